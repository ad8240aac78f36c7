#include "turn/computers/ai_muster.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/sim.h"
#include "armies/army_records.h"
#include "turn/computers/ai_common.h"

namespace kalvor {

namespace {

// Siege value by kind: for most owners, for nation 2, for nations 14 and 15.
struct SiegeValue {
    uint16_t plain, owner2, owners14and15;
};
constexpr SiegeValue kSiegeValues[17] = {
    {0, 0, 0},                                                                     // no kind
    {2, 2, 1},          {2, 2, 2},          {4, 4, 4},          {2, 2, 2},          // LI HI EI LC
    {2, 2, 2},          {4, 4, 4},          {4, 4, 4},          {8, 8, 8},          // HC MA A EA
    {3000, 6000, 3000}, {2500, 2500, 2500}, {2500, 2500, 2500}, {2500, 5000, 2500},  // CA ST RD ML
    {2000, 3500, 2000}, {4000, 7000, 4000},                                         // GA SS
    {2, 2, 2},          {2, 2, 2},                                                  // CW MW
};

// A muster at a fortification needs more than this many volunteers in the
// fortification's region; a muster at a capital more than the negative
// figure (land troops only).
constexpr int32_t kFortVolunteers = 1000;
constexpr int32_t kCapitalVolunteers = -3000;

struct FortTile {
    int x, y, kind;
};

// The nation's castles, strongholds and naval ports in walk order (rows
// from the north, within a row from the west): the only tiles where the
// fortification search does anything.
std::vector<FortTile> ownFortifications(const GameState& s, int n) {
    std::vector<FortTile> tiles;
    // Found in storage order, past the many cells with no fortification,
    // then put in walk order.
    ai::ForEachSetTile(s.FortificationLayer.data(), [&](int x, int y) {
        const int f = s.FortificationLayer(x, y);
        if (f >= fortification::kCastle && f <= fortification::kNavalPort && s.OwnerLayer(x, y) == n)
            tiles.push_back({x, y, f});
    });
    std::sort(tiles.begin(), tiles.end(),
              [](const FortTile& a, const FortTile& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return tiles;
}

void musterAtTile(GameState& s, int a, int x, int y) { MusterArmyAtTile(s, a, x, y); }

bool waiting(const GameState& s, int a) { return s.ArmyAwaitingMuster[a] != 0; }

void fortificationSearch(Sim& sim, int n, int a, const std::vector<FortTile>& forts) {
    GameState& s = sim.st();
    const int kind = s.ArmyKind[a];
    const int z = s.ArmySize[a];
    if (troop::isShipKind(kind)) {
        for (const FortTile& t : forts) {
            if (!waiting(s, a)) return;
            if (t.kind != fortification::kNavalPort || sim.Random(5) != 1) continue;
            if (EnemyTileNear(s, n, t.x, t.y, true)) musterAtTile(s, a, t.x, t.y);
        }
        return;
    }
    if (kind < 1 || kind > 16) return;
    for (const FortTile& t : forts) {
        if (!waiting(s, a)) return;
        const int region = s.RegionLayer(t.x, t.y);
        if (!isRegion(region) || s.RegionVolunteers[region] <= kFortVolunteers) continue;
        // A castle takes armies of up to 4000 men only.
        if (t.kind == fortification::kCastle && z >= 4001) continue;
        if (sim.Random(2) != 1) continue;
        if (EnemyTileNear(s, n, t.x, t.y, false)) musterAtTile(s, a, t.x, t.y);
    }
}

void capitalSearch(Sim& sim, int n, int a) {
    GameState& s = sim.st();
    const int kind = s.ArmyKind[a];
    for (int r = 1; r <= kRegionCount && waiting(s, a); ++r) {
        if (s.RegionOwner[r] != n || sim.Random(5) != 1) continue;
        bool fits = false;
        if (troop::isLandKind(kind))
            fits = s.RegionVolunteers[r] > kCapitalVolunteers;
        else if (kind >= troop::kCatapults && kind <= troop::kMobileLadders)
            fits = true;
        else if (troop::isShipKind(kind))
            fits = s.RegionCoastal[r] != 0;
        if (!fits) continue;
        MusterArmyAtPlace(s, a, r);
    }
}

}  // namespace

uint16_t MusterSiegePower(int kind, int owner) {
    if (kind < 1 || kind > 16) return 0;
    const SiegeValue& v = kSiegeValues[kind];
    if (owner == 2) return v.owner2;
    if (owner == 14 || owner == 15) return v.owners14and15;
    return v.plain;
}

bool EnemyTileNear(const GameState& s, int n, int x, int y, bool coastOnly) {
    if (n < 1 || n > kNationCount) return false;
    // The owners nation n is at war with, by owner code: looked up once
    // for the window instead of once per tile.
    std::array<uint8_t, 256> enemy{};
    for (int o = 1; o <= kNationCount; ++o)
        enemy[static_cast<std::size_t>(o)] = static_cast<uint8_t>(o != n && ai::AtWar(s.DiplomacyMatrix[n][o]));
    // Any tile of the window will do, so it is read as the layers are
    // stored, column by column, clipped to the map; a column is read whole
    // before it is asked whether it held one.
    const int x0 = std::max(1, x - 15), x1 = std::min(kMapColumns, x + 14);
    const int y0 = std::max(1, y - 15), y1 = std::min(kMapRows, y + 14);
    const auto rows = static_cast<std::size_t>(y1 - y0 + 1);
    for (int tx = x0; tx <= x1 && y0 <= y1; ++tx) {
        const uint8_t* owner = &s.OwnerLayer(tx, y0);
        const uint16_t* code = &s.TerrainCodeLayer(tx, y0);
        uint8_t found = 0;
        if (coastOnly) {
            for (std::size_t k = 0; k < rows; ++k)
                found |= static_cast<uint8_t>(enemy[owner[k]] & static_cast<uint8_t>(terrain::isCoast(code[k])));
        } else {
            for (std::size_t k = 0; k < rows; ++k) found |= enemy[owner[k]];
        }
        if (found != 0) return true;
    }
    return false;
}

void ComputerTroopTallyAndMuster(Sim& sim, int n) {
    GameState& s = sim.st();
    if (!isComputerNation(n)) return;
    for (int kind = 1; kind <= 16; ++kind) ai::AddTroopTally(s, n, kind, -int64_t{ai::TroopTally(s, n, kind)});

    std::vector<FortTile> forts;
    bool fortsListed = false;
    for (int a = 1; a <= kComputerArmySlotCount; ++a) {
        if (s.ArmyOwner[a] != n) continue;
        const int z = s.ArmySize[a];
        if (!waiting(s, a)) {
            ai::AddTroopTally(s, n, s.ArmyKind[a], z);
            continue;
        }
        // A waiting army is not counted this year, mustered or not.
        if (const uint16_t siege = MusterSiegePower(s.ArmyKind[a], n); siege != 0) s.ArmySiegePower[a] = siege;
        if (z < 6001) {
            if (!fortsListed) {
                forts = ownFortifications(s, n);
                fortsListed = true;
            }
            fortificationSearch(sim, n, a, forts);
        }
        if (waiting(s, a)) capitalSearch(sim, n, a);
    }
}

}  // namespace kalvor
