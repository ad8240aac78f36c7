// Integer arithmetic the way the rules need it: a division by a count that
// may be 0 gives a stated fallback instead of a crash, and a value stored
// into a narrow field stops at the field's limits instead of wrapping (an
// unhappy region must not turn euphoric by underflowing a word).
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace kalvor {

// a / b, or `fallback` when b is 0. Products are widened first by the
// caller: pass int64_t where a can pass 2^31.
template <std::integral T>
constexpr T DivOr(T a, T b, T fallback = 0) {
    return b == 0 ? fallback : a / b;
}
constexpr int64_t DivOr(int64_t a, int64_t b, int64_t fallback = 0) { return b == 0 ? fallback : a / b; }

// v held inside the range of T.
template <std::integral T>
constexpr T Saturate(int64_t v) {
    if (v < static_cast<int64_t>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if constexpr (sizeof(T) < sizeof(int64_t) || std::is_signed_v<T>)
        if (v > static_cast<int64_t>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(v);
}

// Stores v into a narrow field, held inside the field's range.
template <std::integral T>
constexpr void StoreSat(T& field, int64_t v) {
    field = Saturate<T>(v);
}

// Adds d to a narrow field, held inside the field's range.
template <std::integral T>
constexpr void AddSat(T& field, int64_t d) {
    field = Saturate<T>(static_cast<int64_t>(field) + d);
}

// v held inside lo..hi.
constexpr int64_t Clamp(int64_t v, int64_t lo, int64_t hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace kalvor
