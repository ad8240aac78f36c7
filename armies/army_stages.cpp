/*
 * Rates and wears each army in the yearly pass: field power from a text table parsed once into
 * values per kind, terrain class and nation; supply drawn from the tile's depot and production;
 * the local player's people bonuses kept in flags per army entry; border alarms paced by a
 * counter; the seen count; condition drift; war damage to the tile's layers; arrears; and
 * desertion. Every stage works on one army slot through the Sim's GameState, draws chances from
 * sim.Random, and leaves slots outside the army range alone. FogOfWarAndSight then rebuilds the
 * local player's sight from the armies as they stand.
 */
#include "armies/army_stages.h"

#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "armies/army_common.h"
#include "armies/sight.h"
#include "armies/tile_messages.h"
#include "core/outbox.h"

namespace kalvor {

// ---- Field power ------------------------------------------------------------

FieldTerrain FieldTerrainOf(int t) {
    // Terrain codes 21..66 are meadow variants, 67..112 forest and 113..158 desert; code 6, 0 and
    // anything above 158 fall to None, which the table does not cover.
    if (t == 1) return FieldTerrain::Sea;
    if (t == 2 || (t >= 67 && t <= 112)) return FieldTerrain::Forest;
    if (t == 3 || (t >= 21 && t <= 66)) return FieldTerrain::Meadow;
    if (t == 4) return FieldTerrain::Mountain;
    if (t == 5 || (t >= 113 && t <= 158)) return FieldTerrain::Desert;
    if (t == 7) return FieldTerrain::Hill;
    return FieldTerrain::None;
}

namespace {

// Field value by kind (rows 1..16) and terrain class (sea, forest, meadow,
// mountain, desert, hill): the default, then "nations: value" exceptions
// separated by semicolons; "-" where the kind has no value there.
constexpr const char* kSiegeForest = "80; 1, 2: 72; 13, 14, 15, 45, 46: 88";
constexpr const char* kSiegeMeadow = "110; 8, 12, 44: 121";
constexpr const char* kSiegeDesert = "110; 1, 45, 46: 121";
// Rows are kinds 0..16, and columns follow the FieldTerrain order (Sea = 0 … Hill = 5), so the
// enum value indexes a column directly. For example, kind 2 on meadow, "6; 4, 8, 12: 7", is 6 for
// every nation and 7 for nations 4, 8 and 12.
constexpr std::array<std::array<const char*, 6>, 17> kFieldTable = {{
    {"-", "-", "-", "-", "-", "-"},
    {"-", "4; 14, 15: 5", "4; 14, 15: 5", "3; 14, 15: 5", "4; 14, 15: 5", "4; 14, 15: 5"},
    {"-", "6; 1, 2: 5", "6; 4, 8, 12: 7", "4", "6; 1, 45, 46: 7", "5"},
    {"-", "8; 1, 2: 7", "8; 8, 12, 44: 9", "6", "8; 1, 45, 46: 9", "7"},
    {"-", "5; 1, 2: 4", "7; 8, 12, 44: 9", "4", "6; 1, 45, 46: 7", "5"},
    {"-", "7; 1, 2: 6", "9; 8, 12, 44: 10", "5", "8; 1, 45, 46: 9", "6"},
    {"-", "3", "4", "2", "4", "3"},
    {"-", "1", "2", "1", "2", "2"},
    {"-", "2", "4", "2", "4", "4"},
    {"-", kSiegeForest, kSiegeMeadow, "300", kSiegeDesert, "70"},
    {"-", kSiegeForest, kSiegeMeadow, "300", kSiegeDesert, "70"},
    {"-", kSiegeForest, kSiegeMeadow, "300", kSiegeDesert, "70"},
    {"-", kSiegeForest, kSiegeMeadow, "300", kSiegeDesert, "70"},
    {"2000; 2: 3500", kSiegeForest, kSiegeMeadow, "300", kSiegeDesert, "70"},
    {"4000; 2: 7000", kSiegeForest, kSiegeMeadow, "300", kSiegeDesert, "70"},
    {"-", "5; 1, 2: 4; 13, 14, 15: 6", "7; 1, 8, 12, 44: 8", "4; 1: 5", "6; 1, 45, 46: 8", "5; 1: 6"},
    {"-", "4", "4", "-", "-", "-"},
}};

// One value per kind, used where the table cell is "-" or the ground is not classed; siege kinds
// 9..14 share 300, their mountain value.
constexpr std::array<int, 17> kReference = {0, 4, 6, 8, 6, 8, 4, 2, 4, 300, 300, 300, 300, 300, 300, 6, 4};

// The table read once into values per kind, class and nation 0..52.
using FieldValues = std::array<std::array<std::array<int16_t, kNationCount + 1>, 6>, 17>;

// Skips the spaces and commas before a number and consumes its digits. It stops at ';' or ':' so
// the caller can see the separator; where no digits follow, nothing is consumed and 0 is returned.
int readNumber(std::string_view& s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == ',')) s.remove_prefix(1);
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    return v;
}

// The function-local static is built on the first call only. Tracing "4; 14, 15: 5": the row fills
// with 4; the ';' is dropped; 14 and 15 are read up to ':'; the ':' is dropped; 5 is read and
// written to nations 14 and 15. An exception nation indexes the row directly, so it must lie
// within 0..kNationCount.
const FieldValues& fieldValues() {
    static const FieldValues table = [] {
        FieldValues t{};
        for (int k = 0; k <= 16; ++k)
            for (int c = 0; c < 6; ++c) {
                std::string_view cell = kFieldTable[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
                auto& row = t[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
                // "-" marks every nation with -1, which FieldTableValue's callers read as no
                // value.
                if (cell == "-") {
                    row.fill(-1);
                    continue;
                }
                row.fill(static_cast<int16_t>(readNumber(cell)));
                while (!cell.empty()) {
                    cell.remove_prefix(1);  // the ';'
                    std::vector<int> nations;
                    while (!cell.empty() && cell.front() != ':') nations.push_back(readNumber(cell));
                    cell.remove_prefix(1);  // the ':'
                    const int v = readNumber(cell);
                    for (int n : nations) row[static_cast<std::size_t>(n)] = static_cast<int16_t>(v);
                }
            }
        return t;
    }();
    return table;
}

}  // namespace

// An owner outside 0..kNationCount reads column 0. No cell lists nation 0 as an exception, so that
// column holds each cell's default.
int FieldTableValue(int kind, FieldTerrain terrain, int owner) {
    if (kind < 1 || kind > 16 || terrain == FieldTerrain::None) return -1;
    const int n = owner >= 0 && owner <= kNationCount ? owner : 0;
    return fieldValues()[static_cast<std::size_t>(kind)][static_cast<std::size_t>(terrain)][static_cast<std::size_t>(n)];
}

int FieldReferenceValue(int kind) { return kind >= 1 && kind <= 16 ? kReference[static_cast<std::size_t>(kind)] : 0; }

// A nation numbered above kComputerNationCount belongs to a player. It takes the table or
// reference value shifted by its PlayerFieldValue minus the reference: if that value is 10 for
// kind 3 (reference 8), a meadow value of 8 becomes 10.
void UpdateArmyFieldPower(Sim& sim, int a) {
    GameState& st = sim.st();
    if (!isArmySlot(a)) return;
    const int kind = st.ArmyKind[a], owner = st.ArmyOwner[a];
    const int terrain = st.TerrainCodeLayer.valueAt(st.ArmyPosX[a], st.ArmyPosY[a]);
    int64_t v = FieldTableValue(kind, FieldTerrainOf(terrain), owner);
    // Ground the table does not cover (a capital, a land army at sea) takes
    // the kind's reference value, whatever the army before had.
    if (v < 0) v = FieldReferenceValue(kind);
    if (owner > kComputerNationCount && owner <= kNationCount)
        v += PlayerFieldValue(st, owner - kComputerNationCount, kind) - FieldReferenceValue(kind);
    StoreSat(st.ArmyFieldPower[a], v);
}

// ---- Field supply -----------------------------------------------------------

void ArmyFieldSupply(Sim& sim, int a) {
    GameState& st = sim.st();
    if (!isArmySlot(a)) return;
    const int kind = st.ArmyKind[a];
    const int x = st.ArmyPosX[a], y = st.ArmyPosY[a];
    if (kind < 1 || kind > 16 || !inMap(x, y)) return;
    const bool device = troop::isDeviceKind(kind);
    const int64_t size = st.ArmySize[a];
    const int64_t q = device ? size * 100 / 62 : size / 62;
    const int r = st.RegionLayer(x, y);
    const bool hostile = HostileTowards(st, st.ArmyOwner[a], st.OwnerLayer(x, y));
    int32_t& supply = st.ArmySupply[a];

    if (st.TerrainCodeLayer(x, y) > 200) StoreSat(supply, q);
    if (q > supply) {
        AddSat(supply, st.DepotStockLayer(x, y));
        st.DepotStockLayer(x, y) = 0;
    }
    // A stock above the quota is cut back; the excess is lost.
    if (q < supply) StoreSat(supply, q);
    if (q > supply) {
        const int64_t P = st.ProductionLayer(x, y);
        AddSat(supply, P);
        // On hostile ground, the region loses a share of prosperity proportional to the production
        // taken, and the army's home region gains a third of that loss. Inhabitants fall here and
        // again at the hand-back by each amount over 200000.
        if (hostile && isRegion(r)) {
            const int64_t w = P * st.RegionProsperity[r] / 1000;
            StoreSat(st.RegionProsperity[r], int64_t{st.RegionProsperity[r]} - w);
            AddSat(st.RegionInhabitants[r], -(P * st.RegionInhabitants[r] / 200000));
            const int home = st.ArmyHomeRegion[a];
            if (isRegion(home)) AddSat(st.RegionProsperity[home], w / 3);
        }
        st.ProductionLayer(x, y) = 0;
    }
    if (q < supply) {
        StoreSat(st.ProductionLayer(x, y), supply - q);
        if (hostile && isRegion(r))
            AddSat(st.RegionInhabitants[r], -(int64_t{st.ProductionLayer(x, y)} * st.RegionInhabitants[r] / 200000));
        StoreSat(supply, q);
    }

    // Eating, by size bracket and chance (1 in n: a draw of n gives 1).
    auto chance = [&](int n) { return n <= 1 || sim.Random(n) == 1; };
    // Land armies under 125 or above 50000 men, and device armies outside 1..500, eat nothing. 500
    // men lose 4 with a chance of 1 in 25. 3 devices lose 300 / 125 = 2 with a chance of 1 in 50.
    // The top brackets eat every call.
    if (!device) {
        if (size >= 125 && size <= 624) {
            if (chance(25)) AddSat(supply, -(size / 125));
        } else if (size >= 625 && size <= 6249) {
            if (chance(5)) AddSat(supply, -(size / 625));
        } else if (size >= 6250 && size <= 50000) {
            AddSat(supply, -(size / 6250));
        }
    } else {
        if (size >= 1 && size <= 6) {
            if (chance(50)) AddSat(supply, -(size * 100 / 125));
        } else if (size >= 7 && size <= 62) {
            if (chance(10)) AddSat(supply, -(size * 100 / 625));
        } else if (size >= 63 && size <= 500) {
            AddSat(supply, -(size / 62));
        }
    }
}

// ---- People bonuses ---------------------------------------------------------

namespace {
// Values of PlayerPeople; Alans and Turkish peoples share one rule.
constexpr int kRaetians = 1, kAlans = 2, kTuaregs = 3, kGaels = 4, kBasques = 8, kTurkishPeoples = 10, kGoths = 14;

// Motivation when a flag is set (x 11 / 10, in whole tenths) and cleared.
void motivationUp(uint16_t& m) { StoreSat(m, int64_t{m} / 10 * 11); }
// Dividing first drops the remainder, so a round trip can lose motivation: 1005 goes up to 1100
// and back down to 1000.
void motivationDown(uint16_t& m) { StoreSat(m, int64_t{m} / 11 * 10); }

// Sets or clears `flag` by the ground: 1 favourable, 0 unfavourable, -1 neither.
bool follow(uint8_t& flag, int ground) {
    // Only a change of state counts; a ground of -1 keeps the flag. The true result is what lets
    // motivation scale once on entering favourable ground and once on leaving it.
    if (flag == 0 && ground == 1) {
        flag = 1;
        return true;
    }
    if (flag == 1 && ground == 0) {
        flag = 0;
        return true;
    }
    return false;
}
}  // namespace

// Only the local player's own armies qualify. The entry maps the player's twenty slots to 1..20:
// for player 1, slot 256 gives 256 - 235 - 20 = 1. The field power and march additions are
// repeated on every call while their flag stays 1.
void ApplyArmyPeopleBonuses(Sim& sim, int a) {
    GameState& st = sim.st();
    const int p = st.LocalPlayer;
    if (p < 1 || p > kPlayerCount || !isArmySlot(a)) return;
    if (st.ArmyOwner[a] != playerNation(p)) return;
    const int entry = a - 235 - 20 * p;
    if (entry < 1 || entry > 20) return;
    const int x = st.ArmyPosX[a], y = st.ArmyPosY[a];
    if (!inMap(x, y)) return;
    const int people = st.PlayerPeople[p];
    const int kind = st.ArmyKind[a];
    const int t = st.TerrainCodeLayer(x, y);
    const int region = st.RegionLayer(x, y);
    uint16_t& m = st.ArmyMotivation[a];

    if (people == kRaetians) {
        uint8_t& A = st.PeopleBonusFlagsA[entry];
        const bool was = A == 1;
        // `was` is read before follow changes the flag, to choose between the rise and the fall.
        // Region 32 is favourable; any other region, including 0, is unfavourable.
        if (follow(A, region == 32 ? 1 : 0)) (was ? motivationDown : motivationUp)(m);
        if (kind == 16) {
            // Code 4 is mountain in FieldTerrainOf.
            follow(st.PeopleBonusFlagsB[entry], t == 4 ? 1 : 0);
            if (st.PeopleBonusFlagsB[entry] == 1) AddSat(st.ArmyFieldPower[a], 1);
        }
    }
    if ((people == kAlans || people == kTurkishPeoples) && kind >= 4 && kind <= 6) {
        // Meadow codes are favourable and the other classed land codes unfavourable; sea and
        // unclassed codes keep the flag.
        const int ground = (t == 3 || (t >= 21 && t <= 66)) ? 1
                           : (t == 2 || t == 4 || t == 5 || t == 7 || (t >= 67 && t <= 158)) ? 0
                                                                                              : -1;
        follow(st.PeopleBonusFlagsC[entry], ground);
        if (st.PeopleBonusFlagsC[entry] == 1) AddSat(st.ArmyMarchFactor[a], 2);
    }
    if (people == kTuaregs && kind == 15) {
        const int ground = (t == 5 || (t >= 113 && t <= 158)) ? 1
                           : (t == 2 || t == 3 || t == 4 || t == 7 || (t >= 21 && t <= 112)) ? 0
                                                                                              : -1;
        follow(st.PeopleBonusFlagsD[entry], ground);
        if (st.PeopleBonusFlagsD[entry] == 1) AddSat(st.ArmyMarchFactor[a], 2);
    }
    // Gaels and Tuaregs both use flag D. A player has one people, so the two rules never meet on
    // one entry.
    if (people == kGaels && kind == 1 && st.ArmySize[a] <= 3000) {
        uint8_t& D = st.PeopleBonusFlagsD[entry];
        const bool was = D == 1;
        const int ground = region == 1 || region == 2 ? 1 : region >= 3 && region <= 100 ? 0 : -1;
        if (follow(D, ground)) (was ? motivationDown : motivationUp)(m);
    }
    if (people == kBasques && kind == 16) {
        // Regions 10 and 15 are favourable; any other region is unfavourable; region 0 keeps the
        // flag.
        const int ground = region == 10 || region == 15 ? 1 : isRegion(region) ? 0 : -1;
        follow(st.PeopleBonusFlagsE[entry], ground);
        if (st.PeopleBonusFlagsE[entry] == 1) AddSat(st.ArmyFieldPower[a], 1);
    }
    // Goths need no ground: the flag is set and field power rises on every call.
    if (people == kGoths && (kind == 1 || kind == 2)) {
        st.PeopleBonusFlagsF[entry] = 1;
        AddSat(st.ArmyFieldPower[a], 1);
    }
}

// ---- Alarms ------------------------------------------------------------------

int AlarmSound(int s, int kind, int n) {
    // Land armies of 1..1000 men always get 15, and any army of 12001..65000 gets 16. In
    // 1001..12000, the sound depends on foot, mounted or kinds 9..12 and the nation. Combinations
    // not listed fall to 14: a foot army of nation 8 gets 14, while a mounted army of 5000 men of
    // nation 2 gets 4.
    auto in = [n](std::initializer_list<int> list) {
        for (int v : list)
            if (v == n) return true;
        return false;
    };
    if (s >= 1 && s <= 1000 && troop::isLandKind(kind)) return 15;
    if (s >= 1001 && s <= 12000) {
        if (troop::isFootKind(kind)) {
            if (in({1, 6, 45, 46})) return 0;
            if (n == 2) return 3;
            if (n == 3) return 6;
            if (in({4, 5, 7, 13, 14, 15, 21, 24, 26, 27})) return 8;
            if (in({9, 16, 17, 18})) return 10;
            if (in({19, 20, 22, 23})) return 12;
            if (in({32, 37, 38})) return 13;
        } else if (troop::isMountedKind(kind)) {
            if (in({1, 6, 45, 46})) return 1;
            if (n == 2) return 4;
            if (n == 3) return 7;
            if (in({4, 5, 7, 13, 14, 15, 21, 24, 26, 27})) return 9;
            if (in({8, 11, 12, 44})) return 11;
        } else if (kind >= 9 && kind <= 12) {
            if (in({1, 6, 45, 46})) return 2;
            if (n == 2) return 5;
        }
    }
    if (s >= 12001 && s <= 65000) return 16;
    return 14;
}

// Counter 0 means ready. An alarm sets it to 1; the next 49 calls raise it to 50, the following
// one resets it to 0, and only the call after that can sound again. The alarm needs a computer
// army on a border tile of the local nation, a tile scouting value of 2 or 3, and a relation of
// 5..13.
void BorderAlarms(Sim& sim, int a) {
    GameState& st = sim.st();
    if (!isComputerArmySlot(a)) return;
    uint8_t& c = st.ArmyAlarmCounter[a];
    if (c >= 1 && c <= 49) {
        ++c;
        return;
    }
    if (c == 50) {
        c = 0;
        return;
    }
    if (c != 0) return;
    const int x = st.ArmyPosX[a], y = st.ArmyPosY[a];
    const int local = LocalNation(st);
    if (!inMap(x, y) || local == 0 || st.OwnerLayer(x, y) != local || st.BorderLayer(x, y) == 0) return;
    const int seen = st.ScoutingLayer(x, y);
    const int rel = RelationOf(st, st.ArmyOwner[a], local);
    if ((seen != 2 && seen != 3) || rel < 5 || rel > 13) return;
    PlayGated(sim, 1, AlarmSound(st.ArmySize[a], st.ArmyKind[a], st.ArmyOwner[a]));
    c = 1;
}

// ---- Visibility count and condition ------------------------------------------

void CountArmySeen(Sim& sim, int a) {
    // The view window is exclusive at its origin: columns ViewOriginX + 1 … ViewOriginX +
    // ViewColumns. Armies outside it keep their count unchanged; inside, a tile not in sight
    // resets it.
    GameState& st = sim.st();
    if (!isArmySlot(a)) return;
    const int x = st.ArmyPosX[a], y = st.ArmyPosY[a];
    if (!inMap(x, y)) return;
    if (x <= st.ViewOriginX || x > st.ViewOriginX + st.ViewColumns) return;
    if (y <= st.ViewOriginY || y > st.ViewOriginY + st.ViewRows) return;
    const int v = st.ScoutingLayer(x, y);
    if (v >= 2)
        AddSat(st.ArmySeenCount[a], 1);
    else
        st.ArmySeenCount[a] = 0;
}

void ArmyConditionDrift(Sim& sim, int a) {
    GameState& st = sim.st();
    if (!isArmySlot(a)) return;
    const int c = st.ArmyCondition[a];
    // The offset k grows by 10 for each band above 40, so the same draw lifts a worn army and
    // pulls a fresh one back: at condition 150, k is 40.
    const int k = c <= 40 ? 0 : c <= 70 ? 10 : c <= 100 ? 20 : c <= 130 ? 30 : c <= 160 ? 40 : 50;
    StoreSat(st.ArmyCondition[a], c + sim.Random(51) - k);
}

// ---- War damage --------------------------------------------------------------

void ArmyWarDamage(Sim& sim, int a) {
    GameState& st = sim.st();
    if (!isArmySlot(a)) return;
    const int x = st.ArmyPosX[a], y = st.ArmyPosY[a];
    if (!inMap(x, y)) return;
    const int tileOwner = st.OwnerLayer(x, y);
    if (!HostileTowards(st, st.ArmyOwner[a], tileOwner)) return;
    const int r = st.RegionLayer(x, y);
    const int local = LocalNation(st);
    const bool victim = local != 0 && tileOwner == local;
    const bool culprit = local != 0 && st.ArmyOwner[a] == local;
    auto prosperity = [&](int num, int den) {
        if (isRegion(r)) ScaleU16(st.RegionProsperity[r], num, den);
    };

    uint8_t& agr = st.AgrarianDepotLayer(x, y);
    // Levels 1 and 2 step down one level and cut the production cap by 50, plus 50 for a road and
    // 75 for a river, so a tile with both loses 175. Levels 3 and 4 are simply cleared.
    if (agr == 1 || agr == 2) {
        agr = static_cast<uint8_t>(agr - 1);
        int64_t cut = 50;
        if (st.RoadLayer(x, y) != 0) cut += 50;
        if (st.RiverLayer(x, y) != 0) cut += 75;
        StoreSat(st.ProductionCapLayer(x, y), int64_t{st.ProductionCapLayer(x, y)} - cut);
        prosperity(99, 100);
        if (victim) PlayGated(sim, 2, 24);
        if (culprit) PlayGated(sim, 2, 26);
        QueueNetArmyTile(st, a);
    } else if (agr == 3 || agr == 4) {
        agr = 0;
        QueueNetArmyTile(st, a);
    }

    uint8_t& set = st.SettlementLayer(x, y);
    // A level-1 settlement is razed and its production cap drops to a third. Levels 2 and 3 step
    // down one; level 4 is cleared at a higher prosperity cost.
    if (set == 1) {
        set = 0;
        st.ProductionCapLayer(x, y) = static_cast<uint16_t>(st.ProductionCapLayer(x, y) / 3);
        prosperity(49, 50);
        if (victim) PlayGated(sim, 2, 25);
        QueueNetArmyTile(st, a);
    } else if (set == 2 || set == 3) {
        set = static_cast<uint8_t>(set - 1);
        prosperity(49, 50);
        if (victim) PlayGated(sim, 2, 25);
        if (culprit) PlayGated(sim, 2, 27);
        QueueNetArmyTile(st, a);
    } else if (set == 4) {
        set = 0;
        prosperity(32, 33);
        if (victim) PlayGated(sim, 2, 27);
        QueueNetArmyTile(st, a);
    }

    uint8_t& post = st.ObservationPostLayer(x, y);
    if (post >= 1 && post <= 3) {
        post = 0;
        QueueNetArmyTile(st, a);
    }
}

// ---- Arrears and desertion ----------------------------------------------------

void ArmyPayArrears(Sim& sim, int a) {
    GameState& st = sim.st();
    if (!isArmySlot(a)) return;
    const int n = st.ArmyOwner[a];
    if (n < 1 || n > kNationCount) return;
    const int64_t B = isComputerArmySlot(a) ? 0 : 10000;
    const int64_t subjects = st.NationSubjects[n], strength = st.NationStrength[n];
    const int64_t T1 = DivOr(-subjects, strength / (B + 200) + 1);
    const int64_t T2 = DivOr(-subjects, strength / (B + 400) + 1);
    const int64_t gold = st.NationGold[n];
    const int kind = st.ArmyKind[a];
    uint16_t& m = st.ArmyMotivation[a];
    auto sound = [&](int index) {
        // Only the local nation hears it, and then only on a draw of 0 from
        // Random(PlayerArmyCount), so one sound stands for the many armies paying at once.
        if (sim.Random(st.PlayerArmyCount) == 0 && n == LocalNation(st)) PlayGated(sim, 2, index);
    };
    if (T2 < gold && gold < T1) {
        if (troop::isLandKind(kind)) ScaleU16(st.ArmySize[a], 19, 20);
        // Motivation below 1000 is not scaled; higher bands lose larger fractions. Ships and
        // devices keep their size and lose only motivation.
        if (m >= 1000 && m <= 5000) ScaleU16(m, 49, 50);
        else if (m >= 5001 && m <= 10000) ScaleU16(m, 19, 20);
        else if (m >= 10001 && m <= 65000) ScaleU16(m, 9, 10);
        sound(22);
    } else if (gold < T2) {
        if (troop::isLandKind(kind)) ScaleU16(st.ArmySize[a], 4, 5);
        if (m >= 1000 && m <= 5000) ScaleU16(m, 14, 15);
        else if (m >= 5001 && m <= 10000) ScaleU16(m, 4, 5);
        else if (m >= 10001 && m <= 65000) ScaleU16(m, 2, 3);
        sound(23);
    }
}

void ArmyDesertion(Sim& sim, int a) {
    GameState& st = sim.st();
    if (!isArmySlot(a) || st.ArmyPosX[a] == 0) return;
    // Reason 2 is removal::kDisbanded; empty slots are skipped.
    if (st.ArmyMotivation[a] < 2000) RemoveArmyFor(st, a, 2);
}

// ---- Army sight ----------------------------------------------------------------

void FogOfWarAndSight(Sim& sim) {
    GameState& st = sim.st();
    if (st.AllArmiesVisible == 1) return;
    FadeSight(st, scouting::kInSight, scouting::kExplored);
    const int local = LocalNation(st);
    if (local == 0) return;
    for (int a = 1; a <= kArmySlotCount; ++a) {
        const int x = st.ArmyPosX[a], y = st.ArmyPosY[a];
        if (x == 0 || !inMap(x, y)) continue;
        const int rel = RelationOf(st, st.ArmyOwner[a], local);
        if (rel != relation::kClosestAlly && rel != relation::kAlly && rel != relation::kSelf) continue;
        // Sight grows with strength: field 8 and siege 0 with 5000 men give 4, plus the march
        // factor and the average espionage level. Ships stamp on sea, other kinds on land.
        const int64_t v = (int64_t{st.ArmyFieldPower[a]} + st.ArmySiegePower[a]) * st.ArmySize[a] / 10000 +
                          st.ArmyMarchFactor[a] + st.AverageEspionageLevel;
        StampSight(st, x, y, ArmySightShape(v), troop::isShipKind(st.ArmyKind[a]) ? StampGround::Sea : StampGround::Land,
                   scouting::kInSight);
    }
}

}  // namespace kalvor
