// kalvor-sim: runs a game with no window and no display, years of game time
// at top speed on the virtual clock, and prints one line per game year.
//   kalvor-sim --years N (--seed S --map europe|random|centre | --load FILE)
//              [--save FILE] [--dump FILE]
// The same seed gives the same lines (but for the last, the time taken).
// It stops where the game ends, with a line that names the end code and
// its text; the calendar ends after December 955 at the latest.
#include <chrono>
#include <cstdio>
#include <fstream>

#include "core/sim.h"
#include "app/sim_runner.h"
#include "state/state_schema.h"
#include "savegame/save_file.h"

int main(int argc, char** argv) {
    const auto args = kalvor::ParseSimArgs(argc, argv);
    if (!args) {
        std::fprintf(stderr,
                     "usage: kalvor-sim --years N (--seed S --map europe|random|centre | --load FILE)\n"
                     "                  [--save FILE] [--dump FILE]\n"
                     "  runs N game years (1..1000) without windows, one line per year: of a new game\n"
                     "  from seed S on that map, or of the game saved in FILE (--load);\n"
                     "  --save writes the game to FILE after the run, --dump the whole state as text\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    kalvor::Sim sim(args->seed);
    if (args->loadFile.empty()) {
        kalvor::StartWindowlessGame(sim, args->mapType);
    } else if (const kalvor::SaveResult r = kalvor::LoadWindowlessGame(sim, args->loadFile); !r) {
        std::fprintf(stderr, "kalvor-sim: %s\n", r.message.c_str());
        return 1;
    }
    kalvor::RunYears(sim, args->years, [](const std::string& line) { std::printf("%s\n", line.c_str()); });
    if (!args->dumpFile.empty()) {
        std::ofstream out(args->dumpFile);
        kalvor::DumpState(sim.st(), out);
        out.flush();
        if (!out) {
            std::fprintf(stderr, "kalvor-sim: cannot write %s\n", args->dumpFile.c_str());
            return 1;
        }
    }
    if (!args->saveFile.empty()) {
        if (const kalvor::SaveResult r = kalvor::SaveGameFile(sim, args->saveFile); !r) {
            std::fprintf(stderr, "kalvor-sim: %s\n", r.message.c_str());
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("took %.3f seconds\n", seconds);
    return 0;
}
