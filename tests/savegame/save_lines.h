// Where an item of a save layout stands in a saved game's text: the walks
// of the end-to-end tests set such lines in a saved game to bring an event
// at once, and the tests that name the lines hold them where they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "savegame/save_items.h"

namespace kalvor::save_lines {

// The lines a list of nodes gives, loops with all their passes.
inline int64_t linesOf(const std::vector<save::Node>& v) {
    int64_t k = 0;
    for (const save::Node& x : v) k += x.item >= 0 ? 1 : int64_t(x.hi - x.lo + 1) * linesOf(x.body);
    return k;
}

// The line (1-based, within the layout) of an item at the layout's top
// level, or of an item in a loop of the top level in that loop's pass
// `pass` (1-based); 0 for none.
inline int64_t lineOf(const save::Layout& l, std::string_view name, int pass = 1) {
    int64_t at = 1;
    for (const save::Node& n : l.root) {
        if (n.item >= 0) {
            if (l.items[static_cast<std::size_t>(n.item)].name == name) return at;
            ++at;
            continue;
        }
        int64_t inBody = 0;
        for (const save::Node& b : n.body) {
            if (b.item >= 0 && l.items[static_cast<std::size_t>(b.item)].name == name)
                return at + (pass - 1) * linesOf(n.body) + inBody;
            inBody += b.item >= 0 ? 1 : linesOf({b});
        }
        at += int64_t(n.hi - n.lo + 1) * linesOf(n.body);
    }
    return 0;
}

// The text of a line (1-based) of a saved game's text.
inline std::string lineOfText(const std::string& text, int64_t line) {
    std::size_t at = 0;
    for (int64_t i = 1; i < line; ++i) at = text.find("\r\n", at) + 2;
    return text.substr(at, text.find("\r\n", at) - at);
}

}  // namespace kalvor::save_lines
