#!/usr/bin/env bash
# How many source files a change to one header recompiles: the count of
# "Building CXX" steps of a build after the header was touched, over every
# target of the build folder (rules, windows, programs, tests, benchmarks).
#
#   tools/rebuild_count.sh [--build DIR] [--scan | --real] [HEADER...]
#
# With no header it measures every header of state/ and core/sim.h, one line
# each ("count header"), largest first.
#
# By default the count is ninja's dry run (-n) after the touch, and the
# header gets its old time back afterwards, so the build folder stays as it
# was and the headers can be measured one after another in seconds. --real
# builds instead (the figure a developer waits for; the header keeps its new
# time). Either way the build folder must be up to date before, or the
# count would hold what was waiting already: the script refuses then.
#
# --scan needs a configured build folder only, not a built one: it runs the
# preprocessor over every compile command of compile_commands.json (-MM,
# the project's own headers) and counts the objects whose headers hold the
# given one; the same figure as the touch, without building first.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
mode=dry
headers=()
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build="$2"; shift 2 ;;
        --real) mode=real; shift ;;
        --scan) mode=scan; shift ;;
        -h|--help) sed -n '2,21p' "$0"; exit 0 ;;
        *) headers+=("$1"); shift ;;
    esac
done

if [ ! -f "$build/build.ninja" ]; then
    echo "no configured build in $build" >&2
    exit 2
fi
if [ ${#headers[@]} -eq 0 ]; then
    headers=(state/*.h core/sim.h)
fi
for h in "${headers[@]}"; do
    if [ ! -f "$h" ]; then
        echo "no such header: $h" >&2
        exit 2
    fi
done

if [ "$mode" = scan ]; then
    exec python3 - "$build/compile_commands.json" "$(pwd)" "${headers[@]}" <<'EOF'
import concurrent.futures, json, os, shlex, subprocess, sys

commands_file, root, headers = sys.argv[1], sys.argv[2], sys.argv[3:]
entries = json.load(open(commands_file))

def headers_of(entry):
    args = shlex.split(entry["command"])
    if os.path.basename(args[0]) == "ccache":
        args = args[1:]
    kept, skip = [], False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MT", "-MF", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD"):
            continue
        kept.append(a)
    out = subprocess.run(kept + ["-MM"], cwd=entry["directory"], capture_output=True, text=True, check=True).stdout
    words = out.replace("\\\n", " ").split()[1:]  # the rule's target first
    return {os.path.relpath(os.path.realpath(os.path.join(entry["directory"], w)), root) for w in words}

with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
    deps = list(pool.map(headers_of, entries))
counts = [(sum(1 for d in deps if h in d), h) for h in (os.path.normpath(h) for h in headers)]
for n, h in sorted(counts, key=lambda c: (-c[0], c[1])):
    print(n, h)
EOF
fi

compiles() { grep -c 'Building CXX' || true; }

waiting="$(ninja -C "$build" -n | compiles)"
if [ "$waiting" != 0 ]; then
    echo "$build is not up to date ($waiting files to compile): build it first" >&2
    exit 2
fi

stamp="$(mktemp)"
trap 'rm -f "$stamp"' EXIT
results=()
for h in "${headers[@]}"; do
    if [ "$mode" = real ]; then
        touch "$h"
        n="$(ninja -C "$build" | compiles)"
    else
        touch -r "$h" "$stamp"
        touch "$h"
        n="$(ninja -C "$build" -n | compiles)"
        touch -r "$stamp" "$h"
    fi
    results+=("$n $h")
done
printf '%s\n' "${results[@]}" | sort -k1,1nr -k2
