// libFuzzer target: the save file's reader on damaged files. Most inputs
// are read as whole files; one in eight is spliced into a good file at an offset taken from the input, so that the reader's checks deep
// inside the 2.1 million lines (and the trailer) are reached too. Whatever
// the input, the reader must end with a clear result and touch no memory
// outside the state.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "core/game_state.h"
#include "savegame/save_file.h"

using namespace kalvor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string good = [] {
        auto st = std::make_unique<GameState>();
        st->Month = 3;
        st->RegionOwner[5] = 47;
        return SaveGameText(*st);
    }();
    static auto staging = std::make_unique<GameState>();
    if (size == 0) return 0;
    const bool splice = (data[0] & 7) == 0;  // a splice reads all 2.1 million lines: slow
    ++data;
    --size;
    if (!splice) {
        ParseSaveText(std::string_view(reinterpret_cast<const char*>(data), size), *staging, "fuzz");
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
    ParseSaveText(text, *staging, "fuzz");
    return 0;
}
