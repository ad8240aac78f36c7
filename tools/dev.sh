#!/usr/bin/env bash
# Kalvor's one entry point for a fresh Debian 12 machine:
#   tools/dev.sh play   install what is missing, build, start the game
#   tools/dev.sh test   install what is missing, build, run every test
#   tools/dev.sh fuzz [SECONDS]   run the fuzz targets (60 s each)
# Run it as root, or with sudo when packages are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"

packages=(build-essential clang libclang-rt-14-dev cmake ninja-build pkg-config git
          libsdl2-dev libsdl2-ttf-dev libenet-dev fonts-liberation2
          libgtest-dev libgmock-dev libbenchmark-dev
          xvfb xauth xdotool imagemagick)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

jobs="$(nproc)"

# build DIR [cmake options...]: configures and builds DIR; with `targets`
# set (an array), only those targets.
targets=()
build() {
    local dir="$1"
    shift
    cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs" ${targets[@]:+--target "${targets[@]}"}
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
# For the test run: the game, the benchmarks and, of the unit tests, only
# those CMakeLists.txt leaves to the ordinary build (KALVOR_LONG_TESTS: long
# games, stored pictures, the source scan); the sanitizers' build runs every
# unit test.
build_ordinary() {
    build "$root/build" "${ordinary[@]}" -DKALVOR_UNIT_TESTS=long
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
# UndefinedBehaviorSanitizer at -O1, instrumented for the fuzzer's coverage.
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
# corpus starts from the good file itself.
fuzz_targets=(fuzz_save_loader fuzz_sound_library fuzz_image_library fuzz_map_library fuzz_receiver)
run_fuzz() {
    local seconds="${1:-60}"
    mkdir -p "$checked/corpus-fuzz_save_loader"
    printf '\0\0\0\0\0\0' > "$checked/corpus-fuzz_save_loader/whole-good-file"
    for target in "${fuzz_targets[@]}"; do
        mkdir -p "$checked/corpus-$target"
        (cd "$checked" && UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
            "./$target" -max_total_time="$seconds" -rss_limit_mb=4096 -max_len=4096 -print_final_stats=1 \
                "corpus-$target" 2>&1 | tail -n 3)
    done
}

# The ordinary build's tests: its unit tests (the long games at their whole
# length), then every end-to-end test, one at a time.
ordinary_unit_tests() {
    (cd "$root/build" && ctest -j "$jobs" --output-on-failure --timeout 600 -L '^unit$')
}
e2e_tests() {
    (cd "$root/build" && ctest --output-on-failure --timeout 600 -L '^e2e$')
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
sanitizer_ctest() {
    (cd "$checked" &&
        ASAN_OPTIONS=detect_leaks=1:malloc_context_size=10:quarantine_size_mb=64 \
        LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS=print_stacktrace=1 \
        ctest -j "$jobs" --output-on-failure --timeout 1800 "$@")
}
sanitizer_unit_tests() { sanitizer_ctest -L '^unit$'; }
sanitizer_e2e_tests() { sanitizer_ctest -L '^checked$'; }

# The sanitizers' build and unit tests, for the test run to start beside
# the end-to-end walks.
checked_stages() {
    stage "sanitizers' build" build_checked
    stage "sanitizers' unit tests" sanitizer_unit_tests
}

case "${1:-}" in
    play)
        install_missing
        build_game
        exec "$root/build/kalvor"
        ;;
    test)
        start=$SECONDS
        stage "install" install_missing
        stage "build" build_ordinary
        # The end-to-end walks spend most of their time waiting for the
        # game's clock. The sanitizers' build and unit tests take that time:
        # they run beside the walks at the lowest priority, so that the
        # walks keep the processor whenever they want it, and their output
        # follows once they are done.
        checked_log="$root/build/checked-stages.log"
        # A process group of their own, so that a failure of the walks
        # ends them too.
        set -m
        (
            trap 'failed_stage $?' EXIT
            renice -n 19 -p "$BASHPID" >/dev/null
            checked_stages
        ) >"$checked_log" 2>&1 &
        checked_pid=$!
        set +m
        trap 'status=$?; kill -- "-$checked_pid" 2>/dev/null || true; failed_stage $status' EXIT
        stage "end-to-end tests" e2e_tests
        stage "unit tests" ordinary_unit_tests
        stage "benchmarks" benchmarks
        checked_status=0
        stage_wait() { wait "$checked_pid" || checked_status=$?; }
        stage "waiting for the sanitizers' build and unit tests" stage_wait
        cat "$checked_log"
        [ "$checked_status" -eq 0 ] || exit "$checked_status"
        stage "sanitizers' end-to-end tests" sanitizer_e2e_tests
        stage "fuzz" run_fuzz 10
        echo "==> all stages: $((SECONDS - start)) s"
        ;;
    fuzz)
        install_missing
        build_checked "${fuzz_targets[@]}"
        run_fuzz "${2:-60}"
        ;;
    *)
        echo "usage: tools/dev.sh play|test|fuzz [SECONDS]" >&2
        exit 2
        ;;
esac
