// What the realm's windows write for a figure known only as well as the
// clerks and informers report it: a staircase of words, each replacing the
// one before it once the figure exceeds its bound; and the numbers cut to
// the characters their labels hold.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "state/fixed_string.h"

namespace kalvor {

struct WordStep {
    int64_t above;  // the word holds for values above this bound
    std::string_view word;
};

// `base` for values at or below the first bound, then each step's word for
// values above its bound, in the order given.
inline std::string Staircase(int64_t v, std::string_view base, std::initializer_list<WordStep> steps) {
    std::string_view w = base;
    for (const WordStep& s : steps)
        if (v > s.above) w = s.word;
    return std::string(w);
}

// A number as the label shows it: decimal, its leading `width` characters.
inline std::string CutNumber(int64_t v, int width) {
    return utf8Prefix(std::to_string(v), static_cast<std::size_t>(width));
}

// A value rounded down to a multiple of `unit`.
inline int64_t RoundDownTo(int64_t v, int64_t unit) { return v / unit * unit; }

}  // namespace kalvor
