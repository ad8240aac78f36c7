// Which shared fields of two games differ: what a test of a network game
// names when the shared-scope hashes of two machines disagree.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "state/state_schema.h"

namespace kalvor::testing {

inline std::vector<std::string> DifferingSharedFields(const GameState& a, const GameState& b) {
    std::vector<std::string> out;
    for (const schema::FieldDesc& d : schema::StateFields()) {
        if (!schema::CountsForSharedHash(d)) continue;
        const auto* pa = reinterpret_cast<const unsigned char*>(&a) + d.offset;
        const auto* pb = reinterpret_cast<const unsigned char*>(&b) + d.offset;
        if (std::memcmp(pa, pb, d.size) == 0) continue;
        // The first element that differs, by its place in the field.
        std::size_t at = 0;
        while (at < d.size && pa[at] == pb[at]) ++at;
        out.push_back(d.fullName() + " (element " + std::to_string(at / d.elementSize) + ")");
    }
    return out;
}

// A joined game holds the host's shared state; if not, the fields that
// differ are named.
inline void ExpectSameSharedState(const GameState& host, const GameState& joined) {
    std::string differing;
    if (SharedStateHash(joined) != SharedStateHash(host))
        for (const std::string& f : DifferingSharedFields(host, joined)) differing += f + "\n";
    EXPECT_EQ(SharedStateHash(joined), SharedStateHash(host)) << differing;
}

}  // namespace kalvor::testing
