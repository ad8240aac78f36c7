#include "armies/march_factor.h"

#include <array>

#include "core/sim.h"
#include "state/guarded.h"

namespace kalvor {

namespace {

// Kinds 1..16: infantry 3, 2, 4; cavalry 10, 8, 10; archers 3, 4; devices 2;
// galleys 10, sailing ships 14; camel warriors 7; mountain warriors 3.
constexpr std::array<uint8_t, 17> kPlainMarch = {0, 3, 2, 4, 10, 8, 10, 3, 4, 2, 2, 2, 2, 10, 14, 7, 3};

// Peoples that march faster with one kind.
struct MarchException {
    uint8_t kind;
    uint8_t nation;
    uint8_t value;
};
constexpr MarchException kMarchExceptions[] = {
    {troop::kLightCavalry, 8, 12},   {troop::kLightCavalry, 44, 12},  // Avars, Petschenegs
    {troop::kLightCavalry, 12, 11},                                   // Chasars
    {troop::kGalleys, 9, 14},        {troop::kGalleys, 16, 14},       // the Nordic peoples
    {troop::kGalleys, 17, 14},       {troop::kGalleys, 18, 14},
    {troop::kCamelWarriors, 45, 8},  {troop::kCamelWarriors, 46, 8},  // the caliphates
};

// The tally's speed fields of the players, kind by kind.
using SpeedField = Arr<uint8_t, 1, 6> TroopKindValueTable::*;
constexpr std::array<SpeedField, 17> kPlayerSpeed = {
    nullptr,
    &TroopKindValueTable::SpeedLightInfantry, &TroopKindValueTable::SpeedHeavyInfantry,
    &TroopKindValueTable::SpeedEliteInfantry, &TroopKindValueTable::SpeedLightCavalry,
    &TroopKindValueTable::SpeedHeavyCavalry,  &TroopKindValueTable::SpeedMountedArchers,
    &TroopKindValueTable::SpeedArchers,       &TroopKindValueTable::SpeedEliteArchers,
    &TroopKindValueTable::SpeedCatapults,     &TroopKindValueTable::SpeedSiegeTowers,
    &TroopKindValueTable::SpeedRamDevices,    &TroopKindValueTable::SpeedMobileLadders,
    &TroopKindValueTable::SpeedGalleys,       &TroopKindValueTable::SpeedSailingShips,
    &TroopKindValueTable::SpeedCamelWarriors, &TroopKindValueTable::SpeedMountainWarriors,
};

bool isGreenLand(int code) {
    return code == terrain::kForest || code == terrain::kMeadow || code == terrain::kMountain ||
           code == terrain::kHill || (code >= terrain::kCoastFirst && code <= terrain::kForestEdgeLast);
}

}  // namespace

int PlainMarchValue(int kind) { return kind >= 1 && kind <= 16 ? kPlainMarch[static_cast<size_t>(kind)] : 0; }

int BaseMarchValue(int kind, int owner) {
    for (const MarchException& e : kMarchExceptions)
        if (e.kind == kind && e.nation == owner) return e.value;
    return PlainMarchValue(kind);
}

int PlayerKindSpeed(const GameState& st, int player, int kind) {
    if (player < 1 || player > kPlayerCount || kind < 1 || kind > 16) return 0;
    return (st.*kPlayerSpeed[static_cast<size_t>(kind)])[player];
}

int DriftSeasonalValue(Sim& sim, int army, int v) {
    const GameState& st = sim.st();
    if (v == 0) v = 1;
    if (v > 20) v = 20;
    const int x = st.ArmyPosX[army], y = st.ArmyPosY[army];
    if (!inMap(x, y)) return v;
    const int code = st.TerrainCodeLayer(x, y);
    const bool green = isGreenLand(code), desert = terrain::isDesert(code);
    if (!green && !desert) return v;
    int change = 0;
    if (st.Month >= 2 && st.Month <= 6) change = green ? 1 : -1;
    else if (st.Month >= 8 && st.Month <= 12) change = green ? -1 : 1;
    if (change == 0) return v;
    // High values drift on every step, low ones rarely.
    if (sim.Random(20 / v) == 0) v += change;
    return v;
}

int BendByCondition(int v, int c) {
    // The condition is read once; below 60 both cuts apply, above 150 both
    // gains.
    if (c < 60) v = v * 10 / 12;
    if (c < 80) v = v * 10 / 11;
    if (c > 150) v = v * 10 / 8;
    if (c > 125) v = v * 10 / 9;
    return v;
}

void UpdateArmyMarchFactor(Sim& sim, int a) {
    GameState& st = sim.st();
    if (!isArmySlot(a)) return;
    const int kind = st.ArmyKind[a], owner = st.ArmyOwner[a];
    int v = DriftSeasonalValue(sim, a, BaseMarchValue(kind, owner));

    if (sim.Random(12) == 1) v = BendByCondition(v, st.ArmyCondition[a]);
    v = (st.ArmyForcedMarch[a] + 2) * v / 2;

    // Computer armies take up and break off forced marches by chance; a
    // human player's army marches only as its player orders, on every
    // machine of a network game.
    if (owner >= 1 && owner <= kComputerNationCount) {
        if (st.ArmyForcedMarch[a] == 0 && st.ArmyExhaustion[a] < 50 && sim.Random(100) == 1)
            st.ArmyForcedMarch[a] = 1;
        if (st.ArmyForcedMarch[a] == 1 && st.ArmyExhaustion[a] < 100 && sim.Random(30) == 1)
            st.ArmyForcedMarch[a] = 0;
    }

    // A player's own speed of the kind takes the place of the plain base.
    // Every kind has a speed of at least 2 once the player's forces have
    // been tallied; a 0 means no tally yet, and the army keeps the base
    // rather than standing still.
    if (owner > kComputerNationCount && owner <= kNationCount) {
        const int p = owner - kComputerNationCount;
        if (int s = PlayerKindSpeed(st, p, kind); s != 0) v += s - PlainMarchValue(kind);
    }
    StoreSat(st.ArmyMarchFactor[a], v);

    if (st.ArmyForcedMarch[a] == 1 && st.ArmyStepDirection[a] != 0) AddSat(st.ArmyExhaustion[a], 3);
}


}  // namespace kalvor
