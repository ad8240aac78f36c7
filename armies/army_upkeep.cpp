/*
 * MonthlyArmyUpkeep runs one month of wear for a single army slot. For a player's army it first
 * refreshes siege power from the nation's technology tables. It then works out whether the army
 * stands in its home region, counts rest months, and lets exhaustion recover by 10. After that,
 * famine applies when supply is negative, and the army is removed if it ends worn out or too
 * small. PlayerFieldValue and PlayerSiegeValue map a player 1..kPlayerCount and a troop kind 1..16
 * to that nation's table, and return 0 for anything else.
 */
#include "armies/army_common.h"
#include "armies/monthly_phases.h"

namespace kalvor {

int PlayerFieldValue(const GameState& st, int p, int kind) {
    if (p < 1 || p > kPlayerCount) return 0;
    switch (kind) {
        case 1: return st.FieldPowerLightInfantry[p];
        case 2: return st.FieldPowerHeavyInfantry[p];
        case 3: return st.FieldPowerEliteInfantry[p];
        case 4: return st.FieldPowerLightCavalry[p];
        case 5: return st.FieldPowerHeavyCavalry[p];
        case 6: return st.FieldPowerMountedArchers[p];
        case 7: return st.FieldPowerArchers[p];
        case 8: return st.FieldPowerEliteArchers[p];
        case 9: return st.FieldPowerCatapults[p];
        case 10: return st.FieldPowerSiegeTowers[p];
        case 11: return st.FieldPowerRamDevices[p];
        case 12: return st.FieldPowerMobileLadders[p];
        case 13: return st.FieldPowerGalleys[p];
        case 14: return st.FieldPowerSailingShips[p];
        case 15: return st.FieldPowerCamelWarriors[p];
        case 16: return st.FieldPowerMountainWarriors[p];
        default: return 0;
    }
}

int PlayerSiegeValue(const GameState& st, int p, int kind) {
    if (p < 1 || p > kPlayerCount) return 0;
    switch (kind) {
        case 1: return st.SiegePowerLightInfantry[p];
        case 2: return st.SiegePowerHeavyInfantry[p];
        case 3: return st.SiegePowerEliteInfantry[p];
        case 4: return st.SiegePowerLightCavalry[p];
        case 5: return st.SiegePowerHeavyCavalry[p];
        case 6: return st.SiegePowerMountedArchers[p];
        case 7: return st.SiegePowerArchers[p];
        case 8: return st.SiegePowerEliteArchers[p];
        case 9: return st.SiegePowerCatapults[p];
        case 10: return st.SiegePowerSiegeTowers[p];
        case 11: return st.SiegePowerRamDevices[p];
        case 12: return st.SiegePowerMobileLadders[p];
        case 13: return st.SiegePowerGalleys[p];
        case 14: return st.SiegePowerSailingShips[p];
        case 15: return st.SiegePowerCamelWarriors[p];
        case 16: return st.SiegePowerMountainWarriors[p];
        default: return 0;
    }
}

namespace {

// One row of the famine table: exhaustion gained, motivation kept (num /
// den), and the home region's loss as new size / this (0: none).
struct Famine {
    int exhaustion;
    int motivationNum, motivationDen;
    int inhabitantsDiv;
};
// Rows run from the mildest deficit (0) to the worst (3). Row 2, for example, adds 20 exhaustion,
// keeps 99/100 of motivation and takes size / 1000 inhabitants from the home region.
constexpr Famine kFamine[4] = {{11, 999, 1000, 0}, {13, 997, 1000, 0}, {20, 99, 100, 1000}, {45, 97, 100, 100}};
// Men kept by a land army per row.
constexpr int kLandKeptNum[4] = {999, 299, 99, 29};
constexpr int kLandKeptDen[4] = {1000, 300, 100, 30};
// A device is lost when draw(kDeviceDraw / (n + 1)) gives kDeviceHit.
constexpr int kDeviceDraw[4] = {1300, 400, 130, 40};
// The draw's range shrinks as the army grows. With 9 devices, row 0 draws over 1300 / 10 = 130;
// with 129 devices it draws over 10.
constexpr int kDeviceHit[4] = {0, 0, 1, 1};

void famine(Sim& sim, int a) {
    GameState& st = sim.st();
    const int64_t s = st.ArmySupply[a];
    if (s >= 0) return;
    const int kind = st.ArmyKind[a];
    const int64_t n = st.ArmySize[a];
    int row;
    if (troop::isLandKind(kind)) {
        // Thresholds scale with size. For 10000 men, supply of -50 or above is row 0, down to -100
        // is row 1, down to -200 is row 2, and anything lower is row 3.
        row = s >= -n / 200 ? 0 : s >= -n / 100 ? 1 : s >= -n / 50 ? 2 : 3;
    } else if (troop::isDeviceKind(kind)) {
        // Devices tolerate far deeper deficits. For 10 pieces, -5 is row 0, -10 row 1, -20 row 2.
        row = s >= -n / 2 ? 0 : s >= -n ? 1 : s >= -2 * n ? 2 : 3;
    } else {
        // Kinds 0 or above 16 suffer no famine.
        return;
    }
    const Famine& f = kFamine[row];
    AddSat(st.ArmyExhaustion[a], f.exhaustion);
    ScaleU16(st.ArmyMotivation[a], f.motivationNum, f.motivationDen);
    if (troop::isLandKind(kind)) {
        ScaleU16(st.ArmySize[a], kLandKeptNum[row], kLandKeptDen[row]);
    } else if (sim.Random(static_cast<int>(kDeviceDraw[row] / (n + 1))) == kDeviceHit[row] && st.ArmySize[a] > 0) {
        --st.ArmySize[a];
    }
    const int home = st.ArmyHomeRegion[a];
    // The inhabitants loss uses the size left after this month's cut. Rows 0 and 1 cost the home
    // region nothing.
    if (f.inhabitantsDiv != 0 && isRegion(home))
        AddSat(st.RegionInhabitants[home], -static_cast<int64_t>(st.ArmySize[a]) / f.inhabitantsDiv);
}

}  // namespace

void MonthlyArmyUpkeep(Sim& sim, int a) {
    GameState& st = sim.st();
    // Out-of-range indices and empty slots are skipped.
    if (!isArmySlot(a) || st.ArmyPosX[a] == 0) return;
    const int owner = st.ArmyOwner[a];
    const int kind = st.ArmyKind[a];

    // The players' armies follow their nation's current siege technology.
    if (owner > kComputerNationCount && owner <= kNationCount && kind >= 1 && kind <= 16)
        st.ArmySiegePower[a] = static_cast<uint16_t>(PlayerSiegeValue(st, owner - kComputerNationCount, kind));

    const int x = st.ArmyPosX[a], y = st.ArmyPosY[a];
    // A position off the map counts as away from home.
    st.ArmyAtHome[a] = inMap(x, y) && st.RegionLayer(x, y) == st.ArmyHomeRegion[a] ? 1 : 0;

    // A month with no step in progress adds a rest month, up to 10; any step resets the count.
    // strength() uses RestCount / 10, so only a full 10 months adds to it.
    if (st.ArmyStepDirection[a] == 0) {
        if (st.ArmyRestCount[a] < 10) ++st.ArmyRestCount[a];
    } else {
        st.ArmyRestCount[a] = 0;
    }
    // Recovery is clamped at 0 so the 8-bit field cannot wrap. It comes before famine, so famine's
    // gain is tested at 150 undiminished.
    st.ArmyExhaustion[a] = st.ArmyExhaustion[a] > 10 ? static_cast<uint8_t>(st.ArmyExhaustion[a] - 10) : 0;

    famine(sim, a);

    // Worn out or too small. A slot already freed by the first test is left
    // alone by the next ones.
    if (st.ArmyExhaustion[a] > 149) RemoveArmyFor(st, a, 3);
    // Land armies under 100 men are disbanded, while devices and ships go only at 0.
    if (st.ArmySize[a] < 100 && troop::isLandKind(kind)) RemoveArmyFor(st, a, 3);
    if (st.ArmySize[a] == 0 && troop::isDeviceKind(kind)) RemoveArmyFor(st, a, 3);
}

}  // namespace kalvor
