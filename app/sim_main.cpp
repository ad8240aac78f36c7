// kalvor-sim: runs a game with no window and no display, years of game time
// at top speed on the virtual clock, and prints one line per game year.
//   kalvor-sim --years N --seed S --map europe|random|centre [--dump FILE]
// The same seed gives the same lines (but for the last, the time taken).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "app/sim.h"
#include "app/sim_runner.h"
#include "app/state_schema.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: kalvor-sim --years N --seed S --map europe|random|centre [--dump FILE]\n"
                 "  runs N game years (1..1000) of a new game without windows and prints one line per year\n");
    return 2;
}

bool number(std::string_view text, uint64_t max, uint64_t& out) {
    if (text.empty() || text.size() > 20) return false;
    uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const auto d = static_cast<uint64_t>(c - '0');
        if (v > (max - d) / 10) return false;
        v = v * 10 + d;
    }
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t years = 0, seed = 0;
    int mapType = 0;
    bool haveYears = false, haveSeed = false;
    std::string dumpFile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return usage();
        const std::string_view value = argv[++i];
        if (arg == "--years") {
            if (!number(value, 1000, years) || years == 0) return usage();
            haveYears = true;
        } else if (arg == "--seed") {
            if (!number(value, UINT64_MAX, seed)) return usage();
            haveSeed = true;
        } else if (arg == "--map") {
            if (value == "europe") mapType = 1;
            else if (value == "random") mapType = 2;
            else if (value == "centre") mapType = 3;
            else return usage();
        } else if (arg == "--dump") {
            if (value.empty()) return usage();
            dumpFile = value;
        } else {
            return usage();
        }
    }
    if (!haveYears || !haveSeed || mapType == 0) return usage();

    const auto start = std::chrono::steady_clock::now();
    kalvor::Sim sim(seed);
    kalvor::StartWindowlessGame(sim, static_cast<uint8_t>(mapType));
    for (uint64_t y = 0; y < years; ++y) {
        const bool moved = kalvor::RunMonths(sim, 12);
        std::printf("%s\n", kalvor::YearLine(sim).c_str());
        if (!moved) {
            std::printf("the calendar stands still: the game has ended\n");
            break;
        }
    }
    if (!dumpFile.empty()) {
        std::ofstream out(dumpFile);
        kalvor::DumpState(sim.st(), out);
        if (!out) {
            std::fprintf(stderr, "kalvor-sim: cannot write %s\n", dumpFile.c_str());
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("time %.3f s\n", seconds);
    return 0;
}
