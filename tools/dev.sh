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

build() {  # build DIR [cmake options...]
    local dir="$1"
    shift
    cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

# The libFuzzer targets (the save file's reader, which plays a month of every
# file it takes, and the sound, image and map library readers), each for a
# bounded time; a finding (a crash, a leak, any report of the sanitizers)
# fails the run and leaves its input in build-fuzz/. The save file's corpus
# starts from the good file itself.
fuzz() {
    local seconds="${1:-60}"
    CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKALVOR_FUZZ=ON -DKALVOR_BENCH=OFF >/dev/null
    local targets=(fuzz_save_loader fuzz_sound_library fuzz_image_library fuzz_map_library fuzz_receiver)
    cmake --build "$root/build-fuzz" -j "$jobs" --target "${targets[@]}"
    mkdir -p "$root/build-fuzz/corpus-fuzz_save_loader"
    printf '\0\0\0\0\0\0' > "$root/build-fuzz/corpus-fuzz_save_loader/whole-good-file"
    for target in "${targets[@]}"; do
        mkdir -p "$root/build-fuzz/corpus-$target"
        (cd "$root/build-fuzz" && UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
            "./$target" -max_total_time="$seconds" -rss_limit_mb=4096 -max_len=4096 -print_final_stats=1 \
                "corpus-$target" 2>&1 | tail -n 3)
    done
}

case "${1:-}" in
    play)
        install_missing
        build "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
        exec "$root/build/kalvor"
        ;;
    test)
        install_missing
        build "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
        (cd "$root/build" && ctest -j "$jobs" --output-on-failure --timeout 600)
        # The benchmarks run briefly, so that they keep working.
        "$root/build/kalvor_bench" --benchmark_min_time=0.01 >/dev/null
        # Once more with AddressSanitizer and UndefinedBehaviorSanitizer:
        # the program's start to quit and the simulation must run clean.
        build "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DKALVOR_SANITIZE=ON -DKALVOR_BENCH=OFF
        # Of the end-to-end tests, the program's start to quit and a game's
        # first months run here too; the longer walks through the windows
        # ran above and would only repeat the rules' tests slowly. So would
        # the computer nations' long years and the ten years saved across
        # programs: the month soak (every map type, two seeds) and the ten
        # years saved and played on bring the same rules under the
        # sanitizers, and the whole run must stay within half an hour on
        # two cores.
        (cd "$root/build-sanitize" &&
            ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0" \
            UBSAN_OPTIONS=print_stacktrace=1 \
            ctest -j "$jobs" --output-on-failure --timeout 900 \
                -E '^(e2e_(capital|help_window|map_view|money_window|realm_windows|save_and_load|toolkit|persons|research|family|unrest|negotiation|network_setup)|MapTypes/ComputerYearRun\..*|SaveAcrossYears\.TenPlayedYears.*)$')
        fuzz 10
        ;;
    fuzz)
        install_missing
        fuzz "${2:-60}"
        ;;
    *)
        echo "usage: tools/dev.sh play|test|fuzz [SECONDS]" >&2
        exit 2
        ;;
esac
