#!/usr/bin/env bash
# Kalvor's one entry point for a fresh Debian 12 machine:
#   tools/dev.sh play   install what is missing, build, start the game
#   tools/dev.sh test   install what is missing, build, run every test
#   tools/dev.sh fuzz [SECONDS]   run the fuzz targets (60 s each)
# Run it as root, or with sudo when packages are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"

# What the game's build and the game need; what only the tests need (the
# sanitizers' runtime, the walks' display, clicks and pictures, and the
# loopback of the network walks' own network).
packages=(build-essential cmake ninja-build pkg-config git
          libsdl2-dev libsdl2-ttf-dev libenet-dev fonts-liberation2
          libgtest-dev libgmock-dev libbenchmark-dev)
test_packages=(clang libclang-rt-14-dev xvfb xauth xdotool imagemagick iproute2)

# install_missing PACKAGE...: installs those not installed, without the
# packages they merely recommend (documentation, more fonts, Ghostscript
# and the X fonts: nothing the game or its tests use; Xvfb has its fonts
# built in).
updated=""
install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    [ -n "$updated" ] || $sudo apt-get update -qq
    updated=1
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs="$(nproc)"
# The builds and the unit tests keep two more processes going than there
# are cores, as ninja does by default: a process that waits for the disk
# leaves its core to another, and on a machine that other work shares
# each process takes its share of the cores.
work_jobs=$((jobs + 2))

# build DIR [cmake options...]: configures and builds DIR; with `targets`
# set (an array), only those targets.
targets=()
build() {
    local dir="$1"
    shift
    cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$work_jobs" ${targets[@]:+--target "${targets[@]}"}
}

# The game's own build, for playing and for the ordinary tests: optimised as
# the game is played, with line tables only (enough for a crash's stack
# trace; the full debug information costs about a quarter of the build's
# time).
ordinary=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O3 -g1 -DNDEBUG")
build_game() {
    targets=(kalvor)
    build "$root/build" "${ordinary[@]}"
}
# For the test run: first what the walks run (the game and the tool that
# writes their saved games), then the rest: the benchmarks, the tools and,
# of the unit tests, only those CMakeLists.txt leaves to the ordinary build
# (KALVOR_LONG_TESTS: long games, stored pictures, the source scan); the
# sanitizers' build runs every unit test.
build_walked() {
    targets=(kalvor kalvor-walk-saves)
    build "$root/build" "${ordinary[@]}" -DKALVOR_UNIT_TESTS=long
}
build_ordinary_rest() {
    # Configured already: the walks read the build folder meanwhile.
    cmake --build "$root/build" -j "$work_jobs"
}

# stage NAME COMMAND...: runs one stage of the test run and tells how long
# it took; a stage that fails ends the run with its status, and the run
# names the stage.
current_stage=""
stage() {
    local start=$SECONDS
    current_stage="$1"
    shift
    echo "==> $current_stage"
    "$@"
    echo "==> $current_stage: $((SECONDS - start)) s"
    current_stage=""
}
# failed_stage STATUS: names the stage the run (or its part that runs
# beside the walks) ended in.
failed_stage() { [ -z "$current_stage" ] || echo "==> $current_stage: failed ($1)" >&2; }
trap 'failed_stage $?' EXIT

# One clang build serves both the sanitizers' test pass and the fuzz
# targets: everything built with AddressSanitizer and
# UndefinedBehaviorSanitizer at -O1, the rules instrumented for the
# fuzzer's coverage. The test run builds only what it runs there: the unit
# tests, the game (for the walks labelled "checked") and the fuzz targets.
checked="$root/build-sanitize"
build_checked() {  # build_checked [TARGETS...]
    targets=("$@")
    CC=clang CXX=clang++ build "$checked" -DCMAKE_BUILD_TYPE=Sanitize -DKALVOR_SANITIZE=ON -DKALVOR_FUZZ=ON \
        -DKALVOR_BENCH=OFF
}

# The libFuzzer targets (the save file's reader, which plays a month of every
# file it takes, and the sound, image and map library readers), each for a
# bounded time; a finding (a crash, a leak, any report of the sanitizers)
# fails the run and leaves its input in build-sanitize/. The save file's
# corpus starts from the good file itself, the receiver's from the real
# block sequences its seeds' writer recorded when it was built.
fuzz_targets=(fuzz_save_loader fuzz_sound_library fuzz_image_library fuzz_map_library fuzz_receiver)
fuzz_one() {  # fuzz_one TARGET SECONDS
    local target="$1" seconds="$2"
    mkdir -p "$checked/corpus-$target"
    # A target's recorded seeds (seeds-TARGET, written when it is built) are
    # read beside its corpus.
    local seeds=()
    [ -d "$checked/seeds-$target" ] && seeds=("seeds-$target")
    cd "$checked" && UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "./$target" -max_total_time="$seconds" -rss_limit_mb=4096 -max_len=4096 -print_final_stats=1 \
            "corpus-$target" "${seeds[@]}"
}
# The targets run side by side, one a core (each takes its whole time);
# each one's last lines follow, and the whole output of one that failed.
run_fuzz() {
    local seconds="${1:-60}" target failed=0
    mkdir -p "$checked/corpus-fuzz_save_loader"
    printf '\0\0\0\0\0\0' > "$checked/corpus-fuzz_save_loader/whole-good-file"
    for target in "${fuzz_targets[@]}"; do
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
        (
            status=0
            fuzz_one "$target" "$seconds" >"$checked/$target.log" 2>&1 || status=$?
            echo "$status" >"$checked/$target.status"
        ) &
    done
    wait
    for target in "${fuzz_targets[@]}"; do
        echo "$target:"
        if [ "$(cat "$checked/$target.status")" = 0 ]; then
            tail -n 3 "$checked/$target.log"
        else
            cat "$checked/$target.log"
            failed=1
        fi
    done
    return $failed
}

# The ordinary build's tests: its unit tests (the long games at their whole
# length), and every end-to-end test, two at a time (each mostly waits
# for its game's clock).
ordinary_unit_tests() {
    (cd "$root/build" && ctest -j "$work_jobs" --output-on-failure --timeout 600 -L '^unit$')
}
e2e_tests() {
    (cd "$root/build" && $walk_nice ctest -j 2 --output-on-failure --timeout 600 -L '^e2e$')
}

# The benchmarks run briefly, so that they keep working.
benchmarks() {
    "$root/build/kalvor_bench" --benchmark_min_time=0.01 >/dev/null
}

# Once more with AddressSanitizer and UndefinedBehaviorSanitizer: every unit
# test, the long games at the shorter length they take under the sanitizers
# (tests/support/sanitized.h), and the end-to-end tests labelled "checked".
# A report names ten frames of where the memory was taken and given back
# (thirty by default), and freed memory waits 64 MB before it is handed out
# again (256 by default): each of the tests' games takes and frees tens of
# megabytes, and the defaults made the tests a third slower.
# sanitizer_ctest COMMAND...: runs the ctest command given in that build.
sanitizer_ctest() {
    (cd "$checked" &&
        ASAN_OPTIONS=detect_leaks=1:malloc_context_size=10:quarantine_size_mb=64 \
        LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS=print_stacktrace=1 \
        "$@" --output-on-failure --timeout 1800)
}
sanitizer_unit_tests() { sanitizer_ctest ctest -j "$work_jobs" -L '^unit$'; }
sanitizer_e2e_tests() { sanitizer_ctest $walk_nice ctest -j "$jobs" -L '^checked$'; }

# The priorities. A walk mostly waits for its game's clock, and one kept
# from the processor when it wants it misses its deadlines; the work
# beside the walks wants the processor all the time. Where the run may
# raise a priority (root), the walks run above the normal priority
# (nice -5: a walk weighs three times a normal process with the
# scheduler) and the work beside them at the normal priority: a walk has
# the processor whenever it wants it, and the rest of the run takes what
# the walks leave, and on a machine that other work shares its fair share
# like any other process. A user may not raise a priority (RLIMIT_NICE is
# 0 on Debian): there the walks run at the normal priority and the work
# beside them at nice 4, which still leaves a walk the larger share of a
# core (1,024 against 423 of the scheduler's weights) and lets the work
# progress, at some three tenths of a core that a busy normal process
# also wants. (At nice 19 it would get a seventieth, and a run on a
# shared machine would stand still for hours.)
walk_nice=""
beside_nice=4
if [ "$(nice -n -5 nice 2>/dev/null)" = -5 ]; then
    walk_nice="nice -n -5"
    beside_nice=0
fi

# What the test run does beside the end-to-end walks: the work for the
# processor, while the walks mostly wait for the game's clock. The
# sanitizers' build comes first, so that their walks can follow the
# ordinary ones at once; a file tells when it is done.
checked_built="$root/build/.sanitizers-built"
background_stages() {
    stage "sanitizers' build" build_checked kalvor_tests kalvor "${fuzz_targets[@]}"
    touch "$checked_built"
    stage "the rest of the build" build_ordinary_rest
    stage "unit tests" ordinary_unit_tests
    stage "benchmarks" benchmarks
    stage "sanitizers' unit tests" sanitizer_unit_tests
}

case "${1:-}" in
    play)
        install_missing "${packages[@]}"
        build_game
        exec "$root/build/kalvor"
        ;;
    test)
        start=$SECONDS
        stage "install" install_missing "${packages[@]}"
        # What only the tests need installs while the game builds.
        mkdir -p "$root/build"
        install_log="$root/build/install-tests.log"
        install_missing "${test_packages[@]}" >"$install_log" 2>&1 &
        install_pid=$!
        stage "build" build_walked
        install_wait() { wait "$install_pid" || { cat "$install_log"; return 1; }; cat "$install_log"; }
        stage "install for the tests" install_wait
        # The end-to-end walks spend most of their time waiting for the
        # game's clock. The rest of the run's work takes that time: it
        # runs beside the walks, below them (see "The priorities"), and
        # its output follows once it is done.
        background_log="$root/build/background-stages.log"
        rm -f "$checked_built"
        # A process group of its own, so that a failure of the walks ends
        # it too.
        set -m
        (
            trap 'failed_stage $?' EXIT
            renice -n "$beside_nice" -p "$BASHPID" >/dev/null
            background_stages
        ) >"$background_log" 2>&1 &
        background_pid=$!
        set +m
        trap 'status=$?; kill -- "-$background_pid" 2>/dev/null || true; failed_stage $status' EXIT
        stage "end-to-end tests" e2e_tests
        # The sanitizers' walks need their build, and no other walk beside
        # them.
        background_status=0
        built_wait() {
            until [ -e "$checked_built" ]; do
                kill -0 "$background_pid" 2>/dev/null || return 0
                sleep 1
            done
        }
        stage "waiting for the sanitizers' build" built_wait
        if [ -e "$checked_built" ]; then stage "sanitizers' end-to-end tests" sanitizer_e2e_tests; fi
        stage_wait() { wait "$background_pid" || background_status=$?; }
        stage "waiting for the work beside the walks" stage_wait
        cat "$background_log"
        [ "$background_status" -eq 0 ] || exit "$background_status"
        stage "fuzz" run_fuzz 10
        echo "==> all stages: $((SECONDS - start)) s"
        ;;
    fuzz)
        install_missing "${packages[@]}" "${test_packages[@]}"
        build_checked "${fuzz_targets[@]}"
        run_fuzz "${2:-60}"
        ;;
    *)
        echo "usage: tools/dev.sh play|test|fuzz [SECONDS]" >&2
        exit 2
        ;;
esac
