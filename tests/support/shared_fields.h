// Which shared fields of two games differ: what a test of a network game
// names when the shared-scope hashes of two machines disagree.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "state/state_schema.h"

namespace kalvor::testing {

// Every field in which two games differ, by name.
inline std::vector<std::string> DifferingFields(const GameState& a, const GameState& b) {
    std::vector<std::string> out;
    for (const schema::FieldDesc& f : schema::StateFields()) {
        const auto* pa = reinterpret_cast<const unsigned char*>(&a) + f.offset;
        const auto* pb = reinterpret_cast<const unsigned char*>(&b) + f.offset;
        if (std::memcmp(pa, pb, f.size) != 0) out.push_back(f.fullName());
    }
    return out;
}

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

// The shared fields of two games that differ where the month's check
// compares them (`leftOut` as that check leaves them out), each with its
// first differing element.
inline std::vector<std::string> DifferingCheckedFields(const GameState& a, const GameState& b,
                                                       std::span<const LeftOutField> leftOut) {
    std::vector<std::string> out;
    for (const schema::FieldDesc& d : schema::StateFields()) {
        if (!schema::CountsForSharedHash(d)) continue;
        const LeftOutField* f = nullptr;
        for (const LeftOutField& l : leftOut)
            if (l.name == d.name) f = &l;
        if (f && f->from == 0) continue;
        const auto* pa = reinterpret_cast<const unsigned char*>(&a) + d.offset;
        const auto* pb = reinterpret_cast<const unsigned char*>(&b) + d.offset;
        const std::size_t slice = d.dims > 0 ? d.size / static_cast<std::size_t>(d.dim[0].count()) : d.size;
        for (std::size_t at = 0; at < d.size; ++at) {
            if (pa[at] == pb[at]) continue;
            const int first = d.dims > 0 ? d.dim[0].lo + static_cast<int>(at / slice) : 0;
            if (f && first >= f->from && first <= f->to) continue;
            out.push_back(d.fullName() + " (element " + std::to_string(at / d.elementSize) + ", first index " +
                          std::to_string(first) + ")");
            break;
        }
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
