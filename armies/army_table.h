// The 375 army slots held as parallel tables: slots 1..255 belong to the
// computer nations, slots 256 + 20 (p - 1) .. 255 + 20 p to human player p.
// A slot is empty while ArmyPosX is 0; removal also sets ArmySize to 0.
// Tables marked "computer" run over slots 1..255 only.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

inline constexpr int kArmySlotCount = 375;
inline constexpr int kComputerArmySlotCount = 255;
inline constexpr int kPlayerArmySlots = 20;

constexpr bool isArmySlot(int a) { return a >= 1 && a <= kArmySlotCount; }
constexpr bool isComputerArmySlot(int a) { return a >= 1 && a <= kComputerArmySlotCount; }
constexpr int firstPlayerArmySlot(int player) { return 256 + kPlayerArmySlots * (player - 1); }
constexpr int lastPlayerArmySlot(int player) { return 255 + kPlayerArmySlots * player; }

// Troop kinds 1..16 in the order of the troops window.
namespace troop {
inline constexpr uint8_t kLightInfantry = 1, kHeavyInfantry = 2, kEliteInfantry = 3, kLightCavalry = 4,
                         kHeavyCavalry = 5, kMountedArchers = 6, kArchers = 7, kEliteArchers = 8, kCatapults = 9,
                         kSiegeTowers = 10, kRamDevices = 11, kMobileLadders = 12, kGalleys = 13, kSailingShips = 14,
                         kCamelWarriors = 15, kMountainWarriors = 16;
// Foot and mounted kinds count men.
constexpr bool isLandKind(int k) { return (k >= 1 && k <= 8) || k == 15 || k == 16; }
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
    PerArmy<uint16_t> ArmySize;  // men, or devices and ships for kinds 9..14
    PerArmy<uint8_t> ArmyKind;   // troop kind 1..16
    PerArmy<uint8_t> ArmyOwner;  // nation 1..52
    PerComputerArmy<uint8_t> ArmyAwaitingMuster;  // raised, not yet on the map
    PerComputerArmy<uint8_t> ArmyAiOrder;         // computer army's order, 0 none
    PerArmy<uint16_t> ArmyMarchFactor;
    PerArmy<uint16_t> ArmyTerrainSpeed;
    PerArmy<uint16_t> ArmyFieldPower;   // per man or device
    PerArmy<uint16_t> ArmySiegePower;   // per man or device
    PerArmy<uint8_t> ArmyCondition;     // 100 at muster
    PerArmy<int32_t> ArmySupply;        // negative: famine
    PerArmy<uint16_t> ArmyMotivation;
    PerArmy<uint16_t> ArmyExperience;
    PerArmy<uint8_t> ArmyHomeRegion;    // region 1..100 the men came from
    PerArmy<uint16_t> ArmyPosX;         // column 1..330; 0 empty slot
    PerArmy<uint8_t> ArmyPosY;          // row 1..230
    PerArmy<uint16_t> ArmyTargetX;      // 0 no target
    PerArmy<uint8_t> ArmyTargetY;
    PerComputerArmy<uint16_t> ArmySavedTargetX;  // the real target during a detour
    PerComputerArmy<uint8_t> ArmySavedTargetY;
    PerArmy<uint8_t> ArmyStepDirection;  // heading of the step in progress, 0 none
    PerArmy<int32_t> ArmyProgressX;      // position inside the tile, 50 = centre
    PerArmy<int32_t> ArmyProgressY;
    Arr2<uint16_t, 1, kArmySlotCount, 1, 3> ArmyTrailX;  // the last three tiles left
    Arr2<uint8_t, 1, kArmySlotCount, 1, 3> ArmyTrailY;
    PerArmy<uint8_t> ArmyAtHome;         // standing in its home region
    PerArmy<uint8_t> ArmyRestCount;      // months without a step, 0..10
    PerArmy<uint8_t> ArmyContactKind;    // 0 none, 1 capital, 2 fortified tile, 3 army
    PerArmy<uint8_t> ArmyExhaustion;     // removed at 150 or more
    PerArmy<uint8_t> ArmyForcedMarch;
    PerArmy<uint16_t> ArmySeenCount;     // drawn only while not 0
    PerArmy<uint8_t> ArmyStrengthIndex;  // strength figure at the army's icon
    PerArmy<uint16_t> ArmyContactArmy;   // opponent 1..375 of a battle
    PerArmy<uint8_t> ArmyContactRegion;  // region whose capital is attacked
    PerArmy<uint16_t> ArmyContactX;      // fortified tile under siege
    PerArmy<uint8_t> ArmyContactY;
    PerArmy<uint8_t> ArmyRetreating;
    PerComputerArmy<uint8_t> ArmyAlarmCounter;  // inside the local player's territory
    PerArmy<uint8_t> ArmyBattleSound;    // report state of the local player's army

    // The local player's running balance of losses: enemies' losses count
    // positive, own losses negative, weighted by kind.
    int32_t LossBalance = 0;
    uint16_t LossCount = 0;  // men or devices of the booking in hand
    uint8_t LossKind = 0;    // 1..16 troop kind, 17 a garrison
    uint8_t LossSign = 0;    // 1 own losses, 2 inflicted, 0 nothing to book

    // The sound rate limiter 0..2: a sound plays only at 2 and closes it.
    uint8_t SoundGate = 0;
};

}  // namespace kalvor
