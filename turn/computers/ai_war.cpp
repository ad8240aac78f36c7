#include "turn/computers/ai_war.h"

#include <algorithm>
#include <cstdlib>

#include "core/sim.h"
#include "armies/army_records.h"
#include "turn/computers/ai_common.h"
#include "state/guarded.h"

namespace kalvor {

using namespace aiorder;

namespace {

struct Tile {
    int x, y;
};

Tile capital(const GameState& s, int r) { return {s.CapitalX[r], s.CapitalY[r]}; }

bool standsOn(const GameState& s, int a, Tile t) { return s.ArmyPosX[a] == t.x && s.ArmyPosY[a] == t.y; }

bool ownCapitalUnder(const GameState& s, int n, int a, int r) {
    return s.RegionOwner[r] == n && standsOn(s, a, capital(s, r));
}

void setTarget(GameState& s, int a, int x, int y, uint8_t order) {
    s.ArmyTargetX[a] = static_cast<uint16_t>(x);
    s.ArmyTargetY[a] = static_cast<uint8_t>(y);
    s.ArmyAiOrder[a] = order;
}

bool isLandAt(const GameState& s, int x, int y) { return inMap(x, y) && s.TerrainCodeLayer(x, y) > terrain::kSea; }
bool isSeaAt(const GameState& s, int x, int y) { return inMap(x, y) && s.TerrainCodeLayer(x, y) == terrain::kSea; }

// The land armies: foot, mounted and siege devices.
bool landArmy(int k) { return (k >= 1 && k <= 12) || k == 15 || k == 16; }

// ---- Idle land armies ----------------------------------------------------------

void idleLandArmy(Sim& sim, int n, int a) {
    GameState& s = sim.st();
    const int k = s.ArmyKind[a];
    const int x = s.ArmyPosX[a], y = s.ArmyPosY[a];

    // Archers and catapults garrison the first own capital without one.
    if (k == troop::kArchers || k == troop::kEliteArchers || k == troop::kCatapults) {
        for (int r = 1; r <= kRegionCount; ++r) {
            if (!ownCapitalUnder(s, n, a, r) || s.RegionGarrisonArmy[r] != 0) continue;
            StoreSat(s.RegionGarrisonArmy[r], s.ArmySize[a]);
            s.ArmyAiOrder[a] = kGarrison;
            break;
        }
    }

    // Patrol to the first own capital within 30 tiles on both axes, never
    // one in the army's own column or row.
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != n) continue;
        const Tile c = capital(s, r);
        if (std::abs(c.x - x) > 30 || std::abs(c.y - y) > 30 || c.x == x || c.y == y) continue;
        setTarget(s, a, c.x, c.y, kPatrol);
        break;
    }

    // Light horsemen raid round the first own capital, the more often the
    // more aggressive the nation.
    if ((troop::isMountedKind(k)) && s.ArmySize[a] < 4000 &&
        sim.Random(std::max(0, 9 - 2 * s.NationAggression[n])) < 5) {
        for (int r = 1; r <= kRegionCount; ++r) {
            if (s.RegionOwner[r] != n) continue;
            const Tile c = capital(s, r);
            s.TargetAreaX = static_cast<uint16_t>(c.x);
            s.TargetAreaY = static_cast<uint8_t>(c.y);
            const int tiles = s.RegionTileCount[r];
            s.TargetAreaRange = tiles < 300 ? 8 : tiles > 1200 ? 16 : 12;
            s.ArmyAiOrder[a] = kRaid;
            s.LoopI = static_cast<uint8_t>(a);
            SetRandomTargetNear(sim);
            break;
        }
    }
}

// ---- Land armies at war -------------------------------------------------------

void landArmyAtWar(Sim& sim, int n, int a) {
    GameState& s = sim.st();
    const int k = s.ArmyKind[a];
    const int x = s.ArmyPosX[a], y = s.ArmyPosY[a];
    uint8_t& order = s.ArmyAiOrder[a];

    if (order == kHold) order = kNone;
    if (order != kNone && order != kStrike && order != kPatrol) return;

    // Infantry may stay to hold a capital it stands in.
    if (k >= 1 && k <= 3) {
        for (int j = 1; j <= kRegionCount; ++j) {
            if (!ownCapitalUnder(s, n, a, j)) continue;
            if (sim.Random(k + 3 * s.NationAggression[n] + s.NationProvinces[n] + 5) == 0) order = kHold;
        }
    }

    // Sortie from an own capital against a war target's capital within 60
    // tiles, to a point five tiles before it on the way, when the way is
    // land at 5 and at 15 tiles. The highest-numbered target wins.
    for (int from = 1; from <= kRegionCount; ++from) {
        if (!ownCapitalUnder(s, n, a, from)) continue;
        for (int r = 1; r <= kRegionCount; ++r) {
            if (s.NationWarTargets[n][r] != 1) continue;
            if (s.CityDistanceX[from][r] >= 61 || s.CityDistanceY[from][r] >= 61) continue;
            const Tile t = capital(s, r);
            const Tile home = capital(s, from);
            const int dx = ai::StepToward(home.x - t.x), dy = ai::StepToward(home.y - t.y);
            if (!isLandAt(s, t.x + 5 * dx, t.y + 5 * dy) || !isLandAt(s, t.x + 15 * dx, t.y + 15 * dy)) continue;
            setTarget(s, a, t.x + 5 * dx, t.y + 5 * dy, kSortie);
            s.RegionSortieFlag[from] = 1;
        }
    }

    // On the besieged-centre map every army heads for a point north-west of
    // the first war target's capital; near the map's edge the point stays on
    // the map.
    if (s.MapType == 3 && order != kStrike) {
        for (int r = 1; r <= kRegionCount; ++r) {
            if (s.NationWarTargets[n][r] != 1) continue;
            const Tile c = capital(s, r);
            setTarget(s, a, static_cast<int>(Clamp(c.x - 5, 1, kMapColumns)),
                      static_cast<int>(Clamp(c.y - 5, 1, kMapRows)), kNone);
            break;
        }
    }

    if (order != kNone) return;

    // Reinforce an own capital within 50 tiles that sent out a sortie.
    for (int from = 1; from <= kRegionCount; ++from) {
        if (s.RegionSortieFlag[from] != 0 || !ownCapitalUnder(s, n, a, from)) continue;
        for (int r = 1; r <= kRegionCount; ++r) {
            if (s.RegionOwner[r] != n || s.RegionSortieFlag[r] != 1) continue;
            if (s.CityDistanceX[from][r] >= 51 || s.CityDistanceY[from][r] >= 51) continue;
            const Tile c = capital(s, r);
            setTarget(s, a, c.x, c.y, kReinforce);
        }
    }

    // Strike: from a tile of a nation not at war with this one, just south
    // of a structure, at the last hostile tile of the 80 by 80 window.
    const int o = s.OwnerLayer(x, y);
    if (o == 0 || o > kNationCount) return;
    const int rel = s.DiplomacyMatrix[n][o];
    if (!((rel >= 1 && rel <= 4) || (rel >= 13 && rel <= 20))) return;
    if (!inMap(x, y - 1)) return;
    const int structures = s.FortificationLayer(x, y - 1) + s.AgrarianDepotLayer(x, y - 1) +
                           s.ObservationPostLayer(x, y - 1) + s.SettlementLayer(x, y - 1);
    if (structures <= 0) return;
    for (int dx = -40; dx <= 39; ++dx)
        for (int dy = -40; dy <= 39; ++dy) {
            const int tx = x + dx, ty = y + dy;
            if (!inMap(tx, ty)) continue;
            const int owner = s.OwnerLayer(tx, ty);
            if (owner == 0 || owner > kNationCount || !ai::AtWar(s.DiplomacyMatrix[n][owner])) continue;
            setTarget(s, a, tx, ty, kStrike);
        }
}

// ---- Ships --------------------------------------------------------------------

void shipsAtWar(GameState& s, int n, int a) {
    const int x = s.ArmyPosX[a], y = s.ArmyPosY[a];
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.NationWarTargets[n][r] != 1 || s.RegionCoastal[r] == 0) continue;
        const Tile t = capital(s, r);
        if (std::abs(t.x - x) > 60 || std::abs(t.y - y) > 60) continue;
        const int dx = ai::StepToward(x - t.x), dy = ai::StepToward(y - t.y);
        if (!isSeaAt(s, t.x + 5 * dx, t.y + 5 * dy) || !isSeaAt(s, t.x + 15 * dx, t.y + 15 * dy)) continue;
        setTarget(s, a, t.x + 5 * dx, t.y + 5 * dy, kShipAttack);
    }
}

}  // namespace

void ComputeWarTargets(Sim& sim, int n) {
    GameState& s = sim.st();
    for (int r = 1; r <= kRegionCount; ++r) {
        s.NationWarTargets[n][r] = 0;
        // A capital's sortie is forgotten now and then.
        if (s.RegionOwner[r] == n && sim.Random(10) == 1) s.RegionSortieFlag[r] = 0;
    }
    s.NationAtPeace[n] = 1;
    for (int j = 1; j <= kNationCount; ++j) {
        if (!ai::AtWar(s.DiplomacyMatrix[n][j])) continue;
        s.NationAtPeace[n] = 0;
        for (int r = 1; r <= kRegionCount; ++r)
            if (s.RegionOwner[r] == j) s.NationWarTargets[n][r] = 1;
    }
}

void OrderComputerArmy(Sim& sim, int n, int a) {
    GameState& s = sim.st();
    const int k = s.ArmyKind[a];
    if (landArmy(k)) {
        if (s.ArmyAiOrder[a] == kNone) idleLandArmy(sim, n, a);
        if (s.NationAtPeace[n] == 1) {
            const int order = s.ArmyAiOrder[a];
            if (order == kNone || order == kStrike || order == kPatrol) {
                for (int r = 1; r <= kRegionCount; ++r)
                    if (ownCapitalUnder(s, n, a, r)) s.ArmyAiOrder[a] = kHold;
            }
        } else {
            landArmyAtWar(sim, n, a);
        }
    }
    if (troop::isShipKind(k)) {
        const int order = s.ArmyAiOrder[a];
        if ((order == kNone || order == kPatrol) && s.NationAtPeace[n] == 0) shipsAtWar(s, n, a);
    }

    // The army's yearly draw on its home region's men. The pool may go
    // below 0, but stops at the word's bottom instead of wrapping.
    if (s.ArmyAwaitingMuster[a] == 0 && isRegion(s.ArmyHomeRegion[a])) {
        int32_t& pool = s.RegionVolunteers[s.ArmyHomeRegion[a]];
        if (troop::isLandKind(k))
            AddSat(pool, -(s.ArmySize[a] / 20));
        else if (troop::isDeviceKind(k))
            AddSat(pool, -5 * static_cast<int64_t>(s.ArmySize[a]));
    }

    // Most orders end on arrival; the trail of tiles left is forgotten.
    if (endsOnArrival(s.ArmyAiOrder[a]) && standsOn(s, a, {s.ArmyTargetX[a], s.ArmyTargetY[a]})) {
        s.ArmyAiOrder[a] = kNone;
        for (int i = 1; i <= 3; ++i) {
            s.ArmyTrailX[a][i] = 0;
            s.ArmyTrailY[a][i] = 0;
        }
    }
}

void ComputerWarTargetsAndOrders(Sim& sim, int n) {
    GameState& s = sim.st();
    if (!isComputerNation(n)) return;
    ComputeWarTargets(sim, n);
    for (int a = 1; a <= kComputerArmySlotCount; ++a) {
        if (s.ArmyPosX[a] == 0 || s.ArmyOwner[a] != n) continue;
        OrderComputerArmy(sim, n, a);
    }
}

}  // namespace kalvor
