// kalvor-walk-saves: writes a saved game that an end-to-end walk loads.
//   kalvor-walk-saves NAME FILE
// NAME is one of the games of tools/walk_saves/walk_saves.h
// (marriage-offer, army-talk, trade-talk, agents-before, agents-murder,
// counsel).
#include <cstdio>

#include "tools/walk_saves/walk_saves.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kalvor-walk-saves NAME FILE\n  writes the saved game NAME to FILE; NAME is one of");
        for (const auto& w : kalvor::walk_saves::kWalkSaves)
            std::fprintf(stderr, " %.*s", static_cast<int>(w.name.size()), w.name.data());
        std::fprintf(stderr, "\n");
        return 2;
    }
    if (const kalvor::SaveResult r = kalvor::walk_saves::WriteWalkSave(argv[1], argv[2]); !r) {
        std::fprintf(stderr, "kalvor-walk-saves: %s\n", r.message.c_str());
        return 1;
    }
    return 0;
}
