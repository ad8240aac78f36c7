// The 375 army slots held as parallel tables: slots 1..255 belong to the
// computer nations, slots 256 + 20 (p - 1) .. 255 + 20 p to human player p.
// A slot is empty while ArmyPosX is 0; removal also sets ArmySize to 0.
// Tables marked "computer" run over slots 1..255 only.
#pragma once

#include <cstdint>

#include "state/fixed_string.h"
#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

inline constexpr int kArmySlotCount = 375;
inline constexpr int kComputerArmySlotCount = 255;
inline constexpr int kPlayerArmySlots = 20;

constexpr bool isArmySlot(int a) { return a >= 1 && a <= kArmySlotCount; }
constexpr bool isComputerArmySlot(int a) { return a >= 1 && a <= kComputerArmySlotCount; }
constexpr int firstPlayerArmySlot(int player) { return 256 + kPlayerArmySlots * (player - 1); }
constexpr int lastPlayerArmySlot(int player) { return 255 + kPlayerArmySlots * player; }
// Army slot a's place 1..kPlayerArmySlots among player's slots; 0 where
// it is not one of them.
constexpr int playerArmySlotPlace(int player, int a) {
    const int k = a - firstPlayerArmySlot(player) + 1;
    return k >= 1 && k <= kPlayerArmySlots ? k : 0;
}

// Troop kinds 1..16 in the order of the troops window.
namespace troop {
inline constexpr uint8_t kLightInfantry = 1, kHeavyInfantry = 2, kEliteInfantry = 3, kLightCavalry = 4,
                         kHeavyCavalry = 5, kMountedArchers = 6, kArchers = 7, kEliteArchers = 8, kCatapults = 9,
                         kSiegeTowers = 10, kRamDevices = 11, kMobileLadders = 12, kGalleys = 13, kSailingShips = 14,
                         kCamelWarriors = 15, kMountainWarriors = 16;
// Foot and mounted kinds count men; no army of them is raised with fewer
// than kSmallestLandArmy.
constexpr bool isLandKind(int k) { return (k >= 1 && k <= 8) || k == 15 || k == 16; }
inline constexpr int kSmallestLandArmy = 500;
// Siege devices and ships count pieces.
constexpr bool isDeviceKind(int k) { return k >= 9 && k <= 14; }
constexpr bool isShipKind(int k) { return k == 13 || k == 14; }
constexpr bool isFootKind(int k) { return (k >= 1 && k <= 3) || k == 7 || k == 8 || k == 16; }
constexpr bool isMountedKind(int k) { return (k >= 4 && k <= 6) || k == 15; }
}  // namespace troop

// ArmyContactKind values.
namespace contact {
inline constexpr uint8_t kNone = 0, kCapital = 1, kFortifiedTile = 2, kArmy = 3;
}

template <typename T>
using PerArmy = Arr<T, 1, kArmySlotCount>;
template <typename T>
using PerComputerArmy = Arr<T, 1, kComputerArmySlotCount>;

struct ArmyTable {
#define KALVOR_FIELDS_ArmyTable(F) \
    F(ArmySize, saved, PerArmy<uint16_t>) /* men, or devices and ships for kinds 9..14 */ \
    F(ArmyKind, saved, PerArmy<uint8_t>) /* troop kind 1..16 */ \
    F(ArmyOwner, saved, PerArmy<uint8_t>) /* nation 1..52 */ \
    F(ArmyAwaitingMuster, saved, PerComputerArmy<uint8_t>) /* raised, not yet on the map */ \
    F(ArmyAiOrder, saved, PerComputerArmy<uint8_t>) /* computer army's order, 0 none */ \
    F(ArmyMarchFactor, saved, PerArmy<uint16_t>) \
    F(ArmyTerrainSpeed, saved, PerArmy<uint16_t>) \
    F(ArmyFieldPower, saved, PerArmy<uint16_t>) /* per man or device */ \
    F(ArmySiegePower, saved, PerArmy<uint16_t>) /* per man or device */ \
    F(ArmyCondition, saved, PerArmy<uint8_t>) /* 100 at muster */ \
    F(ArmySupply, saved, PerArmy<int32_t>) /* negative: famine */ \
    F(ArmyMotivation, saved, PerArmy<uint16_t>) \
    F(ArmyExperience, saved, PerArmy<uint16_t>) \
    F(ArmyHomeRegion, saved, PerArmy<uint8_t>) /* region 1..100 the men came from */ \
    F(ArmyPosX, saved, PerArmy<uint16_t>) /* column 1..330; 0 empty slot */ \
    F(ArmyPosY, saved, PerArmy<uint8_t>) /* row 1..230 */ \
    F(ArmyTargetX, saved, PerArmy<uint16_t>) /* 0 no target */ \
    F(ArmyTargetY, saved, PerArmy<uint8_t>) \
    F(ArmySavedTargetX, saved, PerComputerArmy<uint16_t>) /* the real target during a detour */ \
    F(ArmySavedTargetY, saved, PerComputerArmy<uint8_t>) \
    F(ArmyStepDirection, saved, PerArmy<uint8_t>) /* heading of the step in progress, 0 none */ \
    F(ArmyProgressX, saved, PerArmy<int32_t>) /* position inside the tile, 50 = centre */ \
    F(ArmyProgressY, saved, PerArmy<int32_t>) \
    F(ArmyTrailX, saved, Arr2<uint16_t, 1, kArmySlotCount, 1, 3>) /* the last three tiles left */ \
    F(ArmyTrailY, saved, Arr2<uint8_t, 1, kArmySlotCount, 1, 3>) \
    F(ArmyAtHome, saved, PerArmy<uint8_t>) /* standing in its home region */ \
    F(ArmyRestCount, saved, PerArmy<uint8_t>) /* months without a step, 0..10 */ \
    F(ArmyContactKind, saved, PerArmy<uint8_t>) /* 0 none, 1 capital, 2 fortified tile, 3 army */ \
    F(ArmyExhaustion, saved, PerArmy<uint8_t>) /* removed at 150 or more */ \
    F(ArmyForcedMarch, saved, PerArmy<uint8_t>) \
    F(ArmySeenCount, saved, PerArmy<uint16_t>) /* drawn only while not 0 */ \
    F(ArmyStrengthIndex, saved, PerArmy<uint8_t>) /* strength figure at the army's icon */ \
    F(ArmyContactArmy, saved, PerArmy<uint16_t>) /* opponent 1..375 of a battle */ \
    F(ArmyContactRegion, saved, PerArmy<uint8_t>) /* region whose capital is attacked */ \
    F(ArmyContactX, saved, PerArmy<uint16_t>) /* fortified tile under siege */ \
    F(ArmyContactY, saved, PerArmy<uint8_t>) \
    F(ArmyRetreating, saved, PerArmy<uint8_t>) \
    F(ArmyAlarmCounter, saved, PerComputerArmy<uint8_t>) /* inside the local player's territory */ \
    F(ArmyBattleSound, saved, PerArmy<uint8_t>) /* report state of the local player's army */ \
 \
    /* The local player's running balance of losses: enemies' losses count */ \
    /* positive, own losses negative, weighted by kind. */ \
    F(LossBalance, saved, int32_t) \
    F(LossCount, saved, uint16_t) /* men or devices of the booking in hand */ \
    F(LossKind, saved, uint8_t) /* 1..16 troop kind, 17 a garrison */ \
    F(LossSign, unsaved, uint8_t) /* 1 own losses, 2 inflicted, 0 nothing to book */ \
 \
    /* The sound rate limiter 0..2: a sound plays only at 2 and closes it. */ \
    F(SoundGate, saved, uint8_t)
    KALVOR_STATE_FIELDS(ArmyTable, KALVOR_FIELDS_ArmyTable)
    // Each machine's own: which armies its player sees, its player's
    // reports and balance of losses, and its sound gate; and the real
    // targets of the computer armies on a detour for food, which only the
    // host plans (the others learn the detour's target from its army list).
#define KALVOR_OWN_ArmyTable(O) \
    O(ArmySeenCount) O(ArmyBattleSound) O(LossBalance) O(LossCount) O(LossKind) O(LossSign) O(SoundGate) \
    O(ArmySavedTargetX) O(ArmySavedTargetY)
    KALVOR_STATE_OWN_FIELDS(ArmyTable, KALVOR_OWN_ArmyTable)
};

}  // namespace kalvor
