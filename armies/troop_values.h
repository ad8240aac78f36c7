// Per human player 1..6 and troop kind: the field value, the siege value and
// the speed that new armies and the month take for that player's troops,
// with the other figures the tally of the player's forces keeps.
#pragma once

#include <cstdint>

#include "world/table.h"

namespace kalvor {

// Gives the bounds 1 and 6 once for every per-player row, so changing them changes the index range
// of all 48 rows of TroopKindValueTable together.
template <typename T>
using PerPlayerTroop = Arr<T, 1, 6>;

// Three parallel groups, field power, siege power and speed, each listing the same sixteen troop
// kinds in the same order, so one kind's three figures for a player sit at matching positions in
// the groups.
struct TroopKindValueTable {
    PerPlayerTroop<uint8_t> FieldPowerLightInfantry;
    PerPlayerTroop<uint8_t> FieldPowerHeavyInfantry;
    PerPlayerTroop<uint8_t> FieldPowerEliteInfantry;
    PerPlayerTroop<uint8_t> FieldPowerLightCavalry;
    PerPlayerTroop<uint8_t> FieldPowerHeavyCavalry;
    PerPlayerTroop<uint8_t> FieldPowerMountedArchers;
    PerPlayerTroop<uint8_t> FieldPowerArchers;
    PerPlayerTroop<uint8_t> FieldPowerEliteArchers;
    // The four siege engines and both ship kinds hold their field and siege values in 16 bits, so
    // only these may pass 255; every speed row, engines and ships included, stays a byte.
    PerPlayerTroop<uint16_t> FieldPowerCatapults;
    PerPlayerTroop<uint16_t> FieldPowerSiegeTowers;
    PerPlayerTroop<uint16_t> FieldPowerRamDevices;
    PerPlayerTroop<uint16_t> FieldPowerMobileLadders;
    PerPlayerTroop<uint16_t> FieldPowerGalleys;
    PerPlayerTroop<uint16_t> FieldPowerSailingShips;
    PerPlayerTroop<uint8_t> FieldPowerCamelWarriors;
    PerPlayerTroop<uint8_t> FieldPowerMountainWarriors;

    PerPlayerTroop<uint8_t> SiegePowerLightInfantry;
    PerPlayerTroop<uint8_t> SiegePowerHeavyInfantry;
    PerPlayerTroop<uint8_t> SiegePowerEliteInfantry;
    PerPlayerTroop<uint8_t> SiegePowerLightCavalry;
    PerPlayerTroop<uint8_t> SiegePowerHeavyCavalry;
    PerPlayerTroop<uint8_t> SiegePowerMountedArchers;
    PerPlayerTroop<uint8_t> SiegePowerArchers;
    PerPlayerTroop<uint8_t> SiegePowerEliteArchers;
    PerPlayerTroop<uint16_t> SiegePowerCatapults;
    PerPlayerTroop<uint16_t> SiegePowerSiegeTowers;
    PerPlayerTroop<uint16_t> SiegePowerRamDevices;
    PerPlayerTroop<uint16_t> SiegePowerMobileLadders;
    PerPlayerTroop<uint16_t> SiegePowerGalleys;
    PerPlayerTroop<uint16_t> SiegePowerSailingShips;
    PerPlayerTroop<uint8_t> SiegePowerCamelWarriors;
    PerPlayerTroop<uint8_t> SiegePowerMountainWarriors;

    PerPlayerTroop<uint8_t> SpeedLightInfantry;
    PerPlayerTroop<uint8_t> SpeedHeavyInfantry;
    PerPlayerTroop<uint8_t> SpeedEliteInfantry;
    PerPlayerTroop<uint8_t> SpeedLightCavalry;
    PerPlayerTroop<uint8_t> SpeedHeavyCavalry;
    PerPlayerTroop<uint8_t> SpeedMountedArchers;
    PerPlayerTroop<uint8_t> SpeedArchers;
    PerPlayerTroop<uint8_t> SpeedEliteArchers;
    PerPlayerTroop<uint8_t> SpeedCatapults;
    PerPlayerTroop<uint8_t> SpeedSiegeTowers;
    PerPlayerTroop<uint8_t> SpeedRamDevices;
    PerPlayerTroop<uint8_t> SpeedMobileLadders;
    PerPlayerTroop<uint8_t> SpeedGalleys;
    PerPlayerTroop<uint8_t> SpeedSailingShips;
    PerPlayerTroop<uint8_t> SpeedCamelWarriors;
    PerPlayerTroop<uint8_t> SpeedMountainWarriors;
};

// None of these fields has a player index, unlike the table above; as a byte, PlayerArmyCount tops
// out at 255.
struct MilitaryTally {
    uint8_t PlayerArmyCount = 0;  // the local player's armies that have men
    // Signed 32 bits where the count is a byte, so the pay total can go far past 255 and can also
    // hold values below zero.
    int32_t ArmySalary = 0;       // the armies' yearly pay
    // [1] missiles, [2] fire, [3] engines.
    Arr<uint8_t, 1, 3> MilitaryTechLevels;
};

}  // namespace kalvor
