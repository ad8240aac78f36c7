// Per human player 1..6 and troop kind: the field value, the siege value and
// the speed that new armies and the month take for that player's troops,
// with the other figures the tally of the player's forces keeps.
#pragma once

#include <cstdint>

#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

// Player numbers index these directly as 1..6; index 0 or 7 trips Arr's debug assertion, and a new
// table starts all zero.
template <typename T>
using PerPlayerTroop = Arr<T, 1, 6>;

// Three groups of sixteen, each in the troop-kind order of TroopTally's kinds 1..16. Field and
// siege values are uint16_t for the device and ship kinds (Catapults through SailingShips, kinds
// 9..14) and uint8_t for the rest. Speeds are uint8_t throughout.
struct TroopKindValueTable {
// The schema's walk reads each field's shape from its declared type. For example,
// FieldPowerCatapults is PerPlayerTroop<uint16_t>, which gives one dimension 1..6, width 2, six
// elements and a size of 12 bytes; a uint8_t field gives width 1 and 6 bytes.
#define KALVOR_FIELDS_TroopKindValueTable(F) \
    F(FieldPowerLightInfantry, partly, PerPlayerTroop<uint8_t>) \
    F(FieldPowerHeavyInfantry, partly, PerPlayerTroop<uint8_t>) \
    F(FieldPowerEliteInfantry, partly, PerPlayerTroop<uint8_t>) \
    F(FieldPowerLightCavalry, partly, PerPlayerTroop<uint8_t>) \
    F(FieldPowerHeavyCavalry, partly, PerPlayerTroop<uint8_t>) \
    F(FieldPowerMountedArchers, partly, PerPlayerTroop<uint8_t>) \
    F(FieldPowerArchers, partly, PerPlayerTroop<uint8_t>) \
    F(FieldPowerEliteArchers, partly, PerPlayerTroop<uint8_t>) \
    F(FieldPowerCatapults, partly, PerPlayerTroop<uint16_t>) \
    F(FieldPowerSiegeTowers, partly, PerPlayerTroop<uint16_t>) \
    F(FieldPowerRamDevices, partly, PerPlayerTroop<uint16_t>) \
    F(FieldPowerMobileLadders, partly, PerPlayerTroop<uint16_t>) \
    F(FieldPowerGalleys, partly, PerPlayerTroop<uint16_t>) \
    F(FieldPowerSailingShips, partly, PerPlayerTroop<uint16_t>) \
    F(FieldPowerCamelWarriors, partly, PerPlayerTroop<uint8_t>) \
    F(FieldPowerMountainWarriors, partly, PerPlayerTroop<uint8_t>) \
 \
    F(SiegePowerLightInfantry, partly, PerPlayerTroop<uint8_t>) \
    F(SiegePowerHeavyInfantry, partly, PerPlayerTroop<uint8_t>) \
    F(SiegePowerEliteInfantry, partly, PerPlayerTroop<uint8_t>) \
    F(SiegePowerLightCavalry, partly, PerPlayerTroop<uint8_t>) \
    F(SiegePowerHeavyCavalry, partly, PerPlayerTroop<uint8_t>) \
    F(SiegePowerMountedArchers, partly, PerPlayerTroop<uint8_t>) \
    F(SiegePowerArchers, partly, PerPlayerTroop<uint8_t>) \
    F(SiegePowerEliteArchers, partly, PerPlayerTroop<uint8_t>) \
    F(SiegePowerCatapults, partly, PerPlayerTroop<uint16_t>) \
    F(SiegePowerSiegeTowers, partly, PerPlayerTroop<uint16_t>) \
    F(SiegePowerRamDevices, partly, PerPlayerTroop<uint16_t>) \
    F(SiegePowerMobileLadders, partly, PerPlayerTroop<uint16_t>) \
    F(SiegePowerGalleys, partly, PerPlayerTroop<uint16_t>) \
    F(SiegePowerSailingShips, partly, PerPlayerTroop<uint16_t>) \
    F(SiegePowerCamelWarriors, partly, PerPlayerTroop<uint8_t>) \
    F(SiegePowerMountainWarriors, partly, PerPlayerTroop<uint8_t>) \
 \
    F(SpeedLightInfantry, partly, PerPlayerTroop<uint8_t>) \
    F(SpeedHeavyInfantry, partly, PerPlayerTroop<uint8_t>) \
    F(SpeedEliteInfantry, partly, PerPlayerTroop<uint8_t>) \
    F(SpeedLightCavalry, partly, PerPlayerTroop<uint8_t>) \
    F(SpeedHeavyCavalry, partly, PerPlayerTroop<uint8_t>) \
    F(SpeedMountedArchers, partly, PerPlayerTroop<uint8_t>) \
    F(SpeedArchers, partly, PerPlayerTroop<uint8_t>) \
    F(SpeedEliteArchers, partly, PerPlayerTroop<uint8_t>) \
    F(SpeedCatapults, partly, PerPlayerTroop<uint8_t>) \
    F(SpeedSiegeTowers, partly, PerPlayerTroop<uint8_t>) \
    F(SpeedRamDevices, partly, PerPlayerTroop<uint8_t>) \
    F(SpeedMobileLadders, partly, PerPlayerTroop<uint8_t>) \
    F(SpeedGalleys, partly, PerPlayerTroop<uint8_t>) \
    F(SpeedSailingShips, partly, PerPlayerTroop<uint8_t>) \
    F(SpeedCamelWarriors, partly, PerPlayerTroop<uint8_t>) \
    F(SpeedMountainWarriors, partly, PerPlayerTroop<uint8_t>)
    // Because the scope below is own, walkTable marks every field here own. GameStateHash then
    // counts them, but SharedStateHash and the shared table hashes leave them out.
    KALVOR_STATE_FIELDS(TroopKindValueTable, KALVOR_FIELDS_TroopKindValueTable)
    // Each machine works out its own player's troop values; the host hears
    // the joined players' once a year.
    KALVOR_STATE_SCOPE(TroopKindValueTable, own)
};

// This table is also own scope, so its figures differ between machines without changing the shared
// hash.
struct MilitaryTally {
// ArmySalary is int32_t, so the schema describes it as signed. MilitaryTechLevels runs 1..3, and
// index 0 asserts in debug builds.
#define KALVOR_FIELDS_MilitaryTally(F) \
    F(PlayerArmyCount, unsaved, uint8_t) /* the local player's armies that have men */ \
    F(ArmySalary, saved, int32_t) /* the armies' yearly pay */ \
    /* [1] missiles, [2] fire, [3] engines. */ \
    F(MilitaryTechLevels, saved, Arr<uint8_t, 1, 3>)
    KALVOR_STATE_FIELDS(MilitaryTally, KALVOR_FIELDS_MilitaryTally)
    KALVOR_STATE_SCOPE(MilitaryTally, own)
};

}  // namespace kalvor
