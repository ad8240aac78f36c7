// The tally of the local player's forces: troop totals by kind, strength,
// pay, the commanders' guidance, technology levels, the player's per-kind
// field, siege and speed values, and the nation's three power totals.
#include <array>

#include "armies/army_common.h"
#include "armies/monthly_phases.h"
#include "state/troop_tally.h"

namespace kalvor {

namespace {

// Military inventions, by their place in MilitaryInventions.
enum Invention {
    // The names run on from kLongbow = 1, so each is its own index in MilitaryInventions
    // (kChivalry is 18); a name inserted or moved shifts every later index read through I().
    kLongbow = 1, kBoltBallista, kGunpowder, kCombustible, kTurkishBow, kCrossbow, kHelepolis, kMusket, kCanon,
    kGreekSeefire, kSeaCatapult, kAlloy, kChainedArmour, kThoroughbred, kCamels, kNordicShips, kSailingShipsInv,
    kChivalry
};

// Funnels every per-kind write through StoreSat, so each value is stored within the target field's
// type rather than being cast blindly.
template <typename T>
void put(T& field, int64_t v) {
    StoreSat(field, v);
}

// Writes kind `kind`'s field, siege and speed values into player p's slot of the three per-kind
// fields. The case numbers follow the troop kinds 1..16 used everywhere else; any other kind
// writes nothing.
void setValues(GameState& st, int p, int kind, int64_t field, int64_t siege, int64_t speed) {
    switch (kind) {
        case 1: put(st.FieldPowerLightInfantry[p], field); put(st.SiegePowerLightInfantry[p], siege); put(st.SpeedLightInfantry[p], speed); break;
        case 2: put(st.FieldPowerHeavyInfantry[p], field); put(st.SiegePowerHeavyInfantry[p], siege); put(st.SpeedHeavyInfantry[p], speed); break;
        case 3: put(st.FieldPowerEliteInfantry[p], field); put(st.SiegePowerEliteInfantry[p], siege); put(st.SpeedEliteInfantry[p], speed); break;
        case 4: put(st.FieldPowerLightCavalry[p], field); put(st.SiegePowerLightCavalry[p], siege); put(st.SpeedLightCavalry[p], speed); break;
        case 5: put(st.FieldPowerHeavyCavalry[p], field); put(st.SiegePowerHeavyCavalry[p], siege); put(st.SpeedHeavyCavalry[p], speed); break;
        case 6: put(st.FieldPowerMountedArchers[p], field); put(st.SiegePowerMountedArchers[p], siege); put(st.SpeedMountedArchers[p], speed); break;
        case 7: put(st.FieldPowerArchers[p], field); put(st.SiegePowerArchers[p], siege); put(st.SpeedArchers[p], speed); break;
        case 8: put(st.FieldPowerEliteArchers[p], field); put(st.SiegePowerEliteArchers[p], siege); put(st.SpeedEliteArchers[p], speed); break;
        case 9: put(st.FieldPowerCatapults[p], field); put(st.SiegePowerCatapults[p], siege); put(st.SpeedCatapults[p], speed); break;
        case 10: put(st.FieldPowerSiegeTowers[p], field); put(st.SiegePowerSiegeTowers[p], siege); put(st.SpeedSiegeTowers[p], speed); break;
        case 11: put(st.FieldPowerRamDevices[p], field); put(st.SiegePowerRamDevices[p], siege); put(st.SpeedRamDevices[p], speed); break;
        case 12: put(st.FieldPowerMobileLadders[p], field); put(st.SiegePowerMobileLadders[p], siege); put(st.SpeedMobileLadders[p], speed); break;
        case 13: put(st.FieldPowerGalleys[p], field); put(st.SiegePowerGalleys[p], siege); put(st.SpeedGalleys[p], speed); break;
        case 14: put(st.FieldPowerSailingShips[p], field); put(st.SiegePowerSailingShips[p], siege); put(st.SpeedSailingShips[p], speed); break;
        case 15: put(st.FieldPowerCamelWarriors[p], field); put(st.SiegePowerCamelWarriors[p], siege); put(st.SpeedCamelWarriors[p], speed); break;
        case 16: put(st.FieldPowerMountainWarriors[p], field); put(st.SiegePowerMountainWarriors[p], siege); put(st.SpeedMountainWarriors[p], speed); break;
        default: break;
    }
}

// Signed 32-bit products, left to right, as the totals are defined.
int32_t power32(int64_t m, int64_t sum, int64_t e, int64_t g) {
    // Keeps the low 32 bits and reads them as signed, so each product wraps as 32-bit arithmetic
    // would: 3,000,000,000 becomes -1,294,967,296. The 64-bit multiply of two wrapped values
    // cannot overflow.
    auto w = [](int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); };
    // Multiplies ((m × sum) × e) × g, wrapping after each product, then divides by 1000,
    // truncating toward zero. Example: 2, 500, 3, 4 gives 1000, 3000, 12000, then 12.
    return w(int64_t{w(int64_t{w(int64_t{w(m * sum)} * e)} * g)} / 1000);
}

}  // namespace

// Does nothing unless the local player is 1..kPlayerCount; only that player's armies and fields
// are touched.
void TallyNationForces(GameState& st) {
    const int p = st.LocalPlayer;
    if (p < 1 || p > kPlayerCount) return;
    const int n = playerNation(p);

    // Adding each tally's negative zeroes it, so the totals below hold this run's army sizes
    // instead of piling up run after run.
    for (int k = 1; k <= 16; ++k) ai::AddTroopTally(st, n, k, -int64_t{ai::TroopTally(st, n, k)});
    int count = 0;
    // Slots of size 0 are skipped and not counted as armies.
    for (int a = firstPlayerArmySlot(p); a <= lastPlayerArmySlot(p); ++a) {
        if (st.ArmySize[a] == 0) continue;
        ++count;
        ai::AddTroopTally(st, n, st.ArmyKind[a], st.ArmySize[a]);
    }
    st.PlayerArmyCount = static_cast<uint8_t>(count);
    std::array<int64_t, 17> t{};
    for (int k = 1; k <= 16; ++k) t[static_cast<std::size_t>(k)] = ai::TroopTally(st, n, k);

    int64_t men = 0;
    // Men count one each; devices and ships weigh per piece: catapults and towers 100, rams and
    // ladders 20, galleys 50, sailing ships 100. Example: 1,000 men and 2 catapults give strength
    // 1,200.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 15, 16}) men += t[static_cast<std::size_t>(k)];
    StoreSat(st.NationStrength[n], men + 100 * t[9] + 100 * t[10] + 20 * t[11] + 20 * t[12] + 50 * t[13] + 100 * t[14]);
    StoreSat(st.NationShips[n], t[13] + t[14]);
    StoreSat(st.NationDevices[n], t[9] + t[10] + t[11] + t[12]);

    // The comparison is made in byte arithmetic, so a concession in year 253 ends when the year
    // reads 2.
    if (st.Year == static_cast<uint8_t>(st.ArmyPayConcessionYear + 5)) st.ArmyPayDivisor = 0;
    // 100 light infantry cost 200 here; divided by 50 that gives 4, then multiplied by the pay
    // rate. The division truncates before the multiplication.
    const int64_t pay = 2 * t[1] + 4 * t[2] + 10 * t[3] + 10 * t[4] + 10 * t[5] + 12 * t[6] + 2 * t[7] + 10 * t[8] +
                        10 * t[15] + 2 * t[16] + 1000 * (t[9] + t[10] + t[11] + t[12] + t[13]) + 2000 * t[14];
    StoreSat(st.ArmySalary, pay / 50 * st.SoldierPayRate);

    // Both read 1 only where the stored flag is exactly 1; any other value counts as absent.
    auto P = [&](int person) -> int64_t { return st.PersonEmployed[person] == 1 ? 1 : 0; };
    auto I = [&](int inv) -> int64_t { return st.MilitaryInventions[inv] == 1 ? 1 : 0; };
    // The guidance gain accumulates on every run; it holds at the word's top.
    AddSat(st.NationArmyGuidance[n], 200 * P(93) + 100 * P(32) + 100 * P(90));

    // v takes the value of the last made invention in the list, so the highest step wins; the
    // level only rises. With longbow and crossbow made v is 3, and a level already at 5 stays at
    // 5.
    auto raise = [](uint8_t& level, std::initializer_list<std::pair<int64_t, int>> steps) {
        int v = -1;
        for (auto [made, value] : steps)
            if (made) v = value;
        if (v > level) level = static_cast<uint8_t>(v);
    };
    raise(st.MilitaryTechLevels[1], {{I(kLongbow), 1}, {I(kTurkishBow), 2}, {I(kCrossbow), 3}, {I(kMusket), 5}});
    raise(st.MilitaryTechLevels[2], {{I(kCombustible), 1}, {I(kGreekSeefire), 2}});
    raise(st.MilitaryTechLevels[3], {{I(kBoltBallista), 1}, {I(kHelepolis), 2}, {I(kCanon), 5}});
    const int64_t missile = st.MilitaryTechLevels[1], fire = st.MilitaryTechLevels[2], engine = st.MilitaryTechLevels[3];

    // People 14 gets one more field point for light and heavy infantry but one less siege point
    // for mounted archers.
    const bool goths = st.PlayerPeople[p] == 14;
    const int64_t alloy = I(kAlloy), armour = I(kChainedArmour), horse = I(kThoroughbred), comb = I(kCombustible);
    const int64_t nordic = I(kNordicShips), seaCat = I(kSeaCatapult), sailing = I(kSailingShipsInv);
    // Shared by catapults, ladders, galleys and sailing ships. Example: fire 2, engine 1, person
    // 31 employed gives 20 + 100 + 50 + 300 = 470.
    const int64_t deviceField = 10 * fire + 100 * engine + 50 * P(31) + 300;
    // field, siege, speed by kind
    const int64_t v[17][3] = {
        {0, 0, 0},
        {2 * P(27) + (goths ? 5 : 4), P(27) + 2, P(27) + 3},
        {2 * alloy + armour + P(28) + (goths ? 7 : 6), alloy + 2, P(28) + 2},
        {4 * alloy + 2 * armour + I(kChivalry) + 2 * P(28) + 8, 2 * alloy + armour + I(kChivalry) + P(28) + 4, P(28) + 4},
        {alloy + horse + P(25) + P(64) + 6, 2, 3 * horse + 3 * P(25) + 10},
        {3 * alloy + armour + horse + P(25) + P(64) + 8, alloy + 2, 3 * horse + 2 * P(25) + 8},
        {2 * missile + horse + P(25) + 2 * P(26) + P(64) + 4,
         2 * missile + comb + P(25) + 2 * P(26) + P(64) + (goths ? 3 : 4), 3 * horse + 3 * P(25) + 4 * P(26) + 10},
        {missile + 2, 2 * missile + comb + 4, 3},
        {missile + alloy + armour + 2 * P(29) + 4, 4 * missile + 4 * alloy + 2 * armour + 2 * comb + 3 * P(29) + 8,
         P(29) + 4},
        {deviceField, 3000 * fire + 6000 * engine + 4500 * P(31) + 3000, 2},
        {50 * P(31) + 300, 500 * P(31) + 3000, 2},
        {50 * P(31) + 300, 500 * P(31) + 3000, 2},
        {deviceField, 100 * fire + 1000 * engine + 500 * P(31) + 3000, 2},
        {deviceField,
         400 * nordic + 400 * seaCat + 600 * fire + 500 * P(4) + 500 * P(10) + 500 * P(30) + 200 * P(57) + 200 * P(60) +
             2000,
         4 * nordic + 10},
        {deviceField,
         1000 * sailing + 1000 * nordic + 1000 * seaCat + 1500 * fire + 1000 * P(4) + 1000 * P(30) + 700 * P(57) +
             700 * P(60) + 4000,
         6 * nordic + 10 * sailing + st.NormanBonus + 14},
        {I(kCamels) + 2 * P(63) + 6, P(63) + 2, 3 * I(kCamels) + 7},
        {2 * P(27) + 4, P(27) + 2, P(27) + 3},
    };
    // Stored values may be clamped, which is why the totals below read them back rather than using
    // v.
    for (int k = 1; k <= 16; ++k) setValues(st, p, k, v[k][0], v[k][1], v[k][2]);

    // The values as stored (a byte field holds its top).
    int64_t F = 0, S = 0;
    // Field power leaves out galleys and sailing ships (13, 14); siege power sums every kind,
    // ships included, and naval power takes the ships' siege values alone.
    for (int k = 1; k <= 16; ++k) {
        if (k != 13 && k != 14) F += t[static_cast<std::size_t>(k)] * PlayerFieldValue(st, p, k);
        S += t[static_cast<std::size_t>(k)] * PlayerSiegeValue(st, p, k);
    }
    const int64_t W = t[13] * PlayerSiegeValue(st, p, 13) + t[14] * PlayerSiegeValue(st, p, 14);
    // Integer division: a motivation, experience or guidance below 1,000 becomes 0 and zeroes all
    // three power totals.
    const int64_t M = st.NationArmyMotivation[n] / 1000, E = st.NationArmyExperience[n] / 1000,
                  G = st.NationArmyGuidance[n] / 1000;
    st.NationFieldPower[n] = power32(M, F, E, G);
    st.NationSiegePower[n] = power32(M, S, E, G);
    st.NationNavalPower[n] = power32(M, W, E, G);
}

}  // namespace kalvor
