// The words a window shows for a figure it may not show as a number: a
// ladder of bands, each up to and including its bound, the first band that
// holds the value giving its word.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kalvor {

struct Word {
    int64_t upTo;
    std::string_view word;
};

// The word of the first band that holds v; empty past the last.
inline std::string ladder(std::initializer_list<Word> bands, int64_t v) {
    for (const Word& w : bands)
        if (v <= w.upTo) return std::string(w.word);
    return {};
}

// The bound of a ladder's last band, which takes every larger value.
inline constexpr int64_t kAbove = INT64_MAX;

}  // namespace kalvor
