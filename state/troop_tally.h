// The nations' troop tallies by troop kind, and the game's signed 32-bit
// arithmetic in which those figures wrap as they always have.
#pragma once

#include <cstdint>

#include "state/nations.h"

namespace kalvor::ai {

// Game figures are 32-bit and wrap on overflow instead of being undefined.
constexpr int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
constexpr int32_t Mul32(int32_t a, int32_t b) { return Wrap32(static_cast<int64_t>(a) * b); }
constexpr int32_t Add32(int32_t a, int64_t b) { return Wrap32(static_cast<int64_t>(a) + b); }

// The nation's tally of troop kind 1..16 (men, or devices and ships for
// kinds 9..14); 0 for any other kind.
inline int32_t TroopTally(const NationTable& t, int n, int kind) {
    switch (kind) {
        case 1: return t.TroopsLightInfantry[n];
        case 2: return t.TroopsHeavyInfantry[n];
        case 3: return t.TroopsEliteInfantry[n];
        case 4: return t.TroopsLightCavalry[n];
        case 5: return t.TroopsHeavyCavalry[n];
        case 6: return t.TroopsMountedArchers[n];
        case 7: return t.TroopsArchers[n];
        case 8: return t.TroopsEliteArchers[n];
        case 9: return t.TroopsCatapults[n];
        case 10: return t.TroopsSiegeTowers[n];
        case 11: return t.TroopsRamDevices[n];
        case 12: return t.TroopsMobileLadders[n];
        case 13: return t.TroopsGalleys[n];
        case 14: return t.TroopsSailingShips[n];
        case 15: return t.TroopsCamelWarriors[n];
        case 16: return t.TroopsMountainWarriors[n];
        default: return 0;
    }
}

// Adds to the tally of a kind: men wrap as 32-bit figures, the device and
// ship counts as words. Any other kind adds nothing.
inline void AddTroopTally(NationTable& t, int n, int kind, int64_t v) {
    auto word = [v](uint16_t& f) { f = static_cast<uint16_t>(f + v); };
    auto men = [v](int32_t& f) { f = Wrap32(f + v); };
    switch (kind) {
        case 1: men(t.TroopsLightInfantry[n]); break;
        case 2: men(t.TroopsHeavyInfantry[n]); break;
        case 3: men(t.TroopsEliteInfantry[n]); break;
        case 4: men(t.TroopsLightCavalry[n]); break;
        case 5: men(t.TroopsHeavyCavalry[n]); break;
        case 6: men(t.TroopsMountedArchers[n]); break;
        case 7: men(t.TroopsArchers[n]); break;
        case 8: men(t.TroopsEliteArchers[n]); break;
        case 9: word(t.TroopsCatapults[n]); break;
        case 10: word(t.TroopsSiegeTowers[n]); break;
        case 11: word(t.TroopsRamDevices[n]); break;
        case 12: word(t.TroopsMobileLadders[n]); break;
        case 13: word(t.TroopsGalleys[n]); break;
        case 14: word(t.TroopsSailingShips[n]); break;
        case 15: men(t.TroopsCamelWarriors[n]); break;
        case 16: men(t.TroopsMountainWarriors[n]); break;
        default: break;
    }
}

}  // namespace kalvor::ai
