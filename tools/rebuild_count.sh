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
# By default the count comes from the build folder's last build: ninja's
# record of the headers each object was compiled from (ninja -t deps),
# counting the objects whose headers hold the given one, which are the files
# a touch of it recompiles. It changes nothing and takes seconds, but needs
# a built folder. --real touches each header and builds, counting what was
# compiled (the figure a developer waits for; it first builds what is
# waiting, so that the count holds the touch alone).
#
# --scan needs a configured build folder only, not a built one: it runs the
# preprocessor over every compile command of compile_commands.json (-MM,
# the project's own headers) and counts the same objects; the figure for a
# tree that was never built, in a minute or two.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
mode=deps
headers=()
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build="$2"; shift 2 ;;
        --real) mode=real; shift ;;
        --scan) mode=scan; shift ;;
        -h|--help) sed -n '2,22p' "$0"; exit 0 ;;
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

if [ "$mode" = deps ]; then
    exec python3 - "$build" "$(pwd)" "${headers[@]}" <<'PY'
import os, subprocess, sys

build, root, headers = sys.argv[1], sys.argv[2], sys.argv[3:]
out = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True, check=True).stdout
deps, current = {}, None
for line in out.splitlines():
    if line and not line.startswith(" "):
        current = line.split(":", 1)[0]
        deps[current] = set()
    elif line.strip() and current is not None:
        deps[current].add(os.path.relpath(os.path.realpath(os.path.join(build, line.strip())), root))
objects = [d for o, d in deps.items() if o.endswith(".o")]
if not objects:
    sys.exit(f"no objects recorded in {build}: build it first")
counts = [(sum(1 for d in objects if h in d), h) for h in (os.path.normpath(h) for h in headers)]
for n, h in sorted(counts, key=lambda c: (-c[0], c[1])):
    print(n, h)
PY
fi

if [ "$mode" = scan ]; then
    exec python3 - "$build/compile_commands.json" "$(pwd)" "${headers[@]}" <<'PY'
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
PY
fi

compiles() { grep -c 'Building CXX' || true; }

ninja -C "$build" > /dev/null
results=()
for h in "${headers[@]}"; do
    touch "$h"
    results+=("$(ninja -C "$build" | compiles) $h")
done
printf '%s\n' "${results[@]}" | sort -k1,1nr -k2
