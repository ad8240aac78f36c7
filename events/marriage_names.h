// First names of the persons that foreign sovereigns offer for marriage. The
// 46 computer nations fall into ten groups by their people; each group has a
// pool of men's names (for a groom) and one of women's names (for a bride).
// The names are data (events/data/marriage_names.txt, compiled in); these
// functions read them once and hand out the pools.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "state/relatives.h"
#include "state/nations.h"

namespace kalvor {

inline constexpr int kMarriageNameGroups = 10;
// An offered person's name becomes a relative's name, so it fits that field.
inline constexpr std::size_t kMarriageNameWidth =
        std::remove_cvref_t<decltype(std::declval<const RelativeTable&>().RelativeName[1])>::capacity;

struct MarriageNamePool {
    std::vector<int> nations;        // the computer nations of the group, ascending
    std::vector<std::string> men;    // in draw order
    std::vector<std::string> women;  // in draw order
    const std::vector<std::string>& names(bool male) const { return male ? men : women; }
};

struct MarriageNamesRead {
    std::array<MarriageNamePool, kMarriageNameGroups> pools;  // in the file's order
    // The group of each computer nation 1..46; -1 where the file gives none.
    std::array<int, kComputerNationCount + 1> groupOf;
    std::vector<std::string> errors;  // one line each: "line 12: ..."
};
// Reads a marriage names text. Any fault is reported with its line; a text
// with errors is not to be used.
MarriageNamesRead ReadMarriageNames(std::string_view text);

// The compiled-in pools, read on first use. A damaged compiled-in file stops
// the program with its errors (std::runtime_error) rather than offering
// half a pool.
// A group outside 0..9 is a fault of the caller (std::out_of_range).
const MarriageNamePool& MarriageNames(int group);  // 0..9
// The group of computer nation 1..46; -1 for any other number.
int MarriageNameGroup(int nation);

}  // namespace kalvor
