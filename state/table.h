// Fixed-size tables indexed the way the game's data is indexed: most tables
// run from 1 (nation 1..52, region 1..100, army slot 1..375), some from 0.
// Out-of-range access is caught by an assertion in debug builds.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace kalvor {

template <typename T, int Lo, int Hi>
struct Arr {
    static_assert(Hi >= Lo);
    static constexpr int lo = Lo;
    static constexpr int hi = Hi;
    static constexpr std::size_t count = static_cast<std::size_t>(Hi - Lo + 1);
    std::array<T, count> v{};

    // Always inlined, and reading the elements through their pointer: the
    // rules index these tables in their innermost loops, and a build with
    // the sanitizers' checks would otherwise make every access a call.
    [[gnu::always_inline]] constexpr T& operator[](int i) {
        assert(i >= Lo && i <= Hi);
        return v.data()[i - Lo];
    }
    [[gnu::always_inline]] constexpr const T& operator[](int i) const {
        assert(i >= Lo && i <= Hi);
        return v.data()[i - Lo];
    }
    static constexpr bool inRange(int i) { return i >= Lo && i <= Hi; }
    constexpr void fill(const T& x) { v.fill(x); }
    constexpr T* begin() { return v.data(); }
    constexpr T* end() { return v.data() + count; }
    constexpr const T* begin() const { return v.data(); }
    constexpr const T* end() const { return v.data() + count; }
};

// Two and three dimensional tables are tables of tables, so t[a][b] reads
// the same as in the game's formulas.
template <typename T, int Lo1, int Hi1, int Lo2, int Hi2>
using Arr2 = Arr<Arr<T, Lo2, Hi2>, Lo1, Hi1>;

template <typename T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3>
using Arr3 = Arr<Arr<Arr<T, Lo3, Hi3>, Lo2, Hi2>, Lo1, Hi1>;

}  // namespace kalvor
