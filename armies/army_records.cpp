#include "armies/army_records.h"

#include <array>

#include "armies/army_messages.h"
#include "core/sim.h"
#include "state/game_state.h"
#include "core/outbox.h"
#include "state/guarded.h"

namespace kalvor {

namespace {

// Game figures are 32-bit and wrap on overflow instead of being undefined.
int32_t wrap32(int64_t v) { return static_cast<int32_t>(v); }

// A region number 0 (a muster tile outside every region) or a stray value
// names no region, so no pool of volunteers is touched. A pool may stand
// below 0, but it stops at the word's ends: far below nothing it must not
// wrap into a vast crowd of volunteers.
void addVolunteers(GameState& st, int region, int64_t men) {
    if (!isRegion(region)) return;
    AddSat(st.RegionVolunteers[region], men);
}

void musterAt(GameState& st, int a, int x, int y, int home) {
    const int size = st.ArmySize[a];
    st.ArmyPosX[a] = static_cast<uint16_t>(x);
    st.ArmyPosY[a] = static_cast<uint8_t>(y);
    st.ArmyHomeRegion[a] = static_cast<uint8_t>(home);
    addVolunteers(st, home, -size);
    // Start supply: a sixty-second of the men, or 100 / 62 per device.
    st.ArmySupply[a] = troop::isDeviceKind(st.ArmyKind[a]) ? size * 100 / 62 : size / 62;
    st.ArmyCondition[a] = 100;
    const int n = st.TurnNation;
    if (n >= 1 && n <= kNationCount) {
        st.ArmyMotivation[a] = st.NationArmyMotivation[n];
        st.ArmyExperience[a] = st.NationArmyExperience[n];
    }
    st.ArmyExhaustion[a] = 0;
    st.ArmyAwaitingMuster[a] = 0;
}

void endContactsWith(GameState& st, int opponent) {
    for (int s = 1; s <= kArmySlotCount; ++s) {
        st.ArmyToRemove = static_cast<uint16_t>(s);
        if (st.ArmyContactArmy[s] == opponent) st.ArmyContactKind[s] = contact::kNone;
    }
}

constexpr std::array<int32_t, 18> kLossValues = {
    0,                                   // no kind
    100,   117,   183,   183,   192,     // light / heavy / elite infantry, light / heavy cavalry
    183,   100,   183,                   // mounted archers, archers, elite archers
    42100, 35900, 35900, 35900,          // catapults, siege towers, ram devices, mobile ladders
    41300, 63800,                        // galleys, sailing ships
    166,   105,                          // camel and mountain warriors
    38};                                 // a garrison

void bookLoss(GameState& st, int sign) {
    const int64_t amount = static_cast<int64_t>(st.LossCount) * LossValue(st.LossKind);
    st.LossBalance = wrap32(st.LossBalance + sign * amount);
    st.LossSign = 0;
}

}  // namespace

void RemoveArmy(GameState& st, int a, int reason) {
    if (!isArmySlot(a)) return;
    // Removing a slot that is already empty would queue a second removal
    // notice for the joined players; there is nothing to do.
    if (st.ArmyPosX[a] == 0 && st.ArmySize[a] == 0) return;

    const int size = st.ArmySize[a];
    const int kind = st.ArmyKind[a];

    st.ArmySize[a] = 0;
    st.ArmyPosX[a] = 0;
    st.ArmyPosY[a] = 0;
    st.ArmyProgressX[a] = 50;
    st.ArmyProgressY[a] = 50;
    st.ArmyContactKind[a] = contact::kNone;
    // The next army in the slot starts with no record of a contact: its
    // first contact is new (the player's view jumps to it).
    st.ArmyContactArmy[a] = 0;
    st.ArmyContactRegion[a] = 0;
    st.ArmyContactX[a] = 0;
    st.ArmyContactY[a] = 0;
    st.ArmyRetreating[a] = 0;
    if (isComputerArmySlot(a)) {
        st.ArmyAiOrder[a] = 0;
        st.ArmyAlarmCounter[a] = 0;
    }

    // The men go home: half of a land army, 50 men per device or ship.
    if (troop::isLandKind(kind))
        addVolunteers(st, st.ArmyHomeRegion[a], size / 2);
    else if (troop::isDeviceKind(kind))
        addVolunteers(st, st.ArmyHomeRegion[a], static_cast<int64_t>(size) * 50);

    QueueNetArmyRemoval(st, a, reason);
}

void MusterArmyAtTile(GameState& st, int a, int x, int y) {
    if (!isComputerArmySlot(a) || !inMap(x, y)) return;
    musterAt(st, a, x, y, st.RegionLayer(x, y));
}

void MusterArmyAtPlace(GameState& st, int a, int k) {
    if (!isComputerArmySlot(a) || !isRegion(k)) return;
    const int x = st.CapitalX[k];
    const int y = st.CapitalY[k];
    if (!inMap(x, y)) return;
    musterAt(st, a, x, y, k);
}

void EndContactsWithArmy(GameState& st) { endContactsWith(st, st.CurArmy); }

void EndContactsWithOpponent(GameState& st) { endContactsWith(st, st.OtherArmy); }

int32_t LossValue(int kind) {
    return kind >= 1 && kind <= 17 ? kLossValues[static_cast<std::size_t>(kind)] : 0;
}

void SubtractLossValue(GameState& st) { bookLoss(st, -1); }

void AddLossValue(GameState& st) { bookLoss(st, +1); }

void BookLossValue(GameState& st) {
    if (st.LossSign == 1)
        SubtractLossValue(st);
    else if (st.LossSign == 2)
        AddLossValue(st);
}

void AddArmyBonus(GameState& st) {
    const int p = st.LocalPlayer;
    if (p < 1 || p > kPlayerCount) return;
    for (int s = firstPlayerArmySlot(p); s <= lastPlayerArmySlot(p); ++s) {
        st.CurArmy = static_cast<uint16_t>(s);
        if (st.ArmySize[s] > 0) AddSat(st.ArmyExperience[s], st.ManoeuvreGain);
    }
}

void SetRandomTargetNear(Sim& sim) {
    GameState& st = sim.st();
    const int r = st.TargetAreaRange;
    const int x = st.TargetAreaX - r / 2 + sim.Random(r + 1);
    const int y = st.TargetAreaY - r / 2 + sim.Random(r + 1);
    // The search tile stays on the map for whoever reads it next; a draw
    // beyond the edge itself counts as sea.
    st.TileX = static_cast<uint16_t>(Clamp(x, 1, kMapColumns));
    st.TileY = static_cast<uint8_t>(Clamp(y, 1, kMapRows));
    const int a = st.LoopI;
    // An empty slot is nobody's army and takes no target.
    if (!isArmySlot(a) || st.ArmyPosX[a] == 0) return;
    if (st.TerrainCodeLayer.valueAt(x, y, terrain::kSea) >= 2) {
        st.ArmyTargetX[a] = static_cast<uint16_t>(x);
        st.ArmyTargetY[a] = static_cast<uint8_t>(y);
    }
}

void RaiseSoundGate(GameState& st) {
    // A value above 2 can only come from outside; it would shut the gate for
    // good, so it is read as open.
    st.SoundGate = st.SoundGate < 2 ? static_cast<uint8_t>(st.SoundGate + 1) : 2;
}

bool TakeSoundGate(GameState& st) {
    if (st.SoundGate != 2) return false;
    st.SoundGate = 0;
    return true;
}

}  // namespace kalvor
