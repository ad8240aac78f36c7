// libFuzzer target: the save file's reader on damaged files, and a month of
// play for every file it takes. Most inputs are read as whole files; one in
// eight is spliced into a good file (a new world's) at an offset taken from
// the input, so that the reader's checks deep inside the 2.1 million lines
// (and the trailer) are reached too. Whatever the input, the reader must
// end with a clear result and touch no memory outside the state; a file it
// takes must play a month without any rule overflowing, dividing by zero
// or reading outside its tables.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "state/game_state.h"
#include "core/sim.h"
#include "app/sim_runner.h"
#include "savegame/save_file.h"

using namespace kalvor;

namespace {
// A new world, made once: the good file and the game each taken file is
// loaded into.
Sim& world() {
    static Sim* sim = [] {
        auto* s = new Sim(1);
        StartWindowlessGame(*s, 1);
        return s;
    }();
    return *sim;
}

// Plays one month of the file's game, as the game would once it is loaded
// (the file's own speed and clock aside: a paused game would play nothing).
void playAMonth(const GameState& loaded) {
    static Sim* sim = new Sim(2);
    sim->st() = loaded;
    sim->clock().takeTiming();
    sim->st().GameSpeed = 3;
    sim->clock().setAllEnabled(true);
    sim->show(WindowId::Hauptkarte2);
    RunMonths(*sim, 1);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string good = SaveGameText(world().st());
    static auto staging = std::make_unique<GameState>();
    if (size == 0) return 0;
    const bool splice = (data[0] & 7) == 0;  // a splice reads all 2.1 million lines: slow
    ++data;
    --size;
    if (!splice) {
        if (ParseSaveText(std::string_view(reinterpret_cast<const char*>(data), size), *staging, "fuzz"))
            playAMonth(*staging);
        return 0;
    }
    if (size < 4) return 0;
    uint32_t at = 0;
    std::memcpy(&at, data, 4);
    data += 4;
    size -= 4;
    std::string text = good;
    const std::size_t pos = at % (text.size() + 1);
    // The first byte of the rest says how many bytes of the good file it
    // replaces (0 inserts), the rest is what goes there.
    const std::size_t cut = size > 0 ? std::min<std::size_t>(data[0], text.size() - pos) : 0;
    const char* repl = reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0);
    text.replace(pos, cut, repl, size > 0 ? size - 1 : 0);
    *staging = world().st();
    if (ParseSaveText(text, *staging, "fuzz")) playAMonth(*staging);
    return 0;
}
