// Small helpers of the world generator's phases.
#pragma once

#include <initializer_list>

namespace kalvor::worldgen {

constexpr bool between(int n, int lo, int hi) { return n >= lo && n <= hi; }

constexpr bool oneOf(int n, std::initializer_list<int> set) {
    for (int v : set)
        if (v == n) return true;
    return false;
}

}  // namespace kalvor::worldgen
