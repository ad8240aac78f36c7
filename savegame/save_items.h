// The save file's items as one table: every item's name, the field it
// reads and writes, the field's width, its line form, the loops it stands
// in and the values a reader accepts. The writer and the reader walk the
// same table, so they cannot drift apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalvor {

struct GameState;

namespace save {

// How a line is written. Numbers are always written in full and read
// whole: the narrow 5- and 8-character forms of the layout only describe
// what older readers take, and would cut large values.
// Text (trailer only): the name as it stands, in UTF-8, at most as many
// characters as its field holds, no control characters.
enum class Form : uint8_t { Num5, Num8, Flag, Full, Text };

// The field's own width and signedness.
enum class Cell : uint8_t { U8, I8, U16, I16, U32, I32, U64 };

inline constexpr int kMaxDepth = 4;
using Index = int[kMaxDepth];

struct Item {
    int id = 0;            // number of the first item this entry stands for
    int span = 1;          // items it stands for: an array of the single values block counts one item per element
    std::string name;
    Form form = Form::Num5;
    Cell cell = Cell::U8;
    int64_t lo = 0, hi = 0;  // a value outside is refused when read (index ranges, else the cell's range)
    int chars = 0;           // Form::Text: the characters the field holds (hi: its bytes)
    bool zeroOnWrite = false;  // written as 0 and ignored when read (a handle of this machine's session)
    void* (*at)(GameState&, const Index&) = nullptr;  // the field's cell for the loop indexes
    // The bytes of the state the item stands for, for every form (a text's
    // whole FixedString): what the schema's saved flags are checked against.
    void* (*address)(GameState&, const Index&) = nullptr;
    std::size_t bytes = 0;
    // Form::Text: the field's text, and storing a checked one.
    std::string_view (*text)(GameState&, const Index&) = nullptr;
    void (*setText)(GameState&, const Index&, std::string_view) = nullptr;
};

// A loop over lo..hi, or a single item.
struct Node {
    int item = -1;  // index into Layout::items, or -1 for a loop
    int lo = 1, hi = 1;
    std::vector<Node> body;
};

struct Layout {
    std::vector<Item> items;
    std::vector<Node> root;
    int64_t lines = 0;  // lines the layout gives
    int itemCount = 0;  // numbered items
};

// The 831 items of the fixed layout.
const Layout& FixedLayout();
// The trailer after the fixed layout, in sections, each beginning with its
// mark line: a file written by an earlier build ends after the fixed
// layout or after an earlier section.
// The first: what the game needs to go on that the fixed layout leaves out.
const Layout& TrailerLayout();
inline constexpr const char* kTrailerMark = "KALVOR-TRAILER 1";
// The second: the agents' orders against the players' nations after player
// 1's, and the event windows that are open with what they show and answer.
const Layout& SecondTrailerLayout();
inline constexpr const char* kSecondTrailerMark = "KALVOR-TRAILER 2";

}  // namespace save
}  // namespace kalvor
