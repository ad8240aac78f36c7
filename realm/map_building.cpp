/*
 * Runs the local player's building on the map. A table lists the installations by menu column and
 * row range. Choosing a row stores the kind in the local view and marks each owned, scouted tile
 * where that kind may stand. A drag then places installations on marked tiles. Placing one queues
 * a construction job for the kinds built over time, pays gold and stock, writes the tile layers
 * and sends the changed tile to the other players. EndBuildDrag resets the kind, the held button
 * and the option layer.
 */
#include "realm/map_building.h"

#include <array>

#include "armies/tile_messages.h"
#include "core/sim.h"
#include "core/outbox.h"
#include "realm/city_building.h"
#include "turn/realm/construction_jobs.h"
#include "state/guarded.h"
#include "state/local_player.h"
#include "world/gen/map_passes.h"

namespace kalvor {

namespace {
// Each row gives the kind, the name, a text, the menu column and the first and last menu y of its
// entry. Kinds 15 and 16 have no row.
constexpr std::array<Installation, kInstallationCount> kInstallations{{
    {1, "Castle", "1400", 1, 1, 25},
    {2, "Stronghold", "7000", 1, 26, 57},
    {3, "Naval Port", "7000", 1, 58, 89},
    {4, "Township", "600", 1, 90, 118},
    {5, "Town", "1200", 1, 119, 146},
    {6, "City", "1800", 1, 147, 177},
    {7, "Comercial Port", "800", 1, 178, 204},
    {8, "Agrarian Area", "250", 1, 205, 233},
    {9, "Agrarian Centre", "600", 1, 234, 265},
    {10, "Scout-Station", "1000", 2, 1, 25},
    {11, "Recon-Centre", "2000", 2, 26, 56},
    {12, "Lighthouse", "500", 2, 57, 84},
    {13, "Depot", "200", 2, 85, 113},
    {14, "Depot-Facility", "1000", 2, 114, 147},
    {17, "Road", "100", 2, 148, 178},
}};

// Terrain codes 21..66 count as coast for ports and the lighthouse.
bool isCoast(int terrain) { return terrain >= 21 && terrain <= 66; }

bool mayStand(const GameState& s, int kind, int x, int y) {
    const int fort = s.FortificationLayer(x, y);
    const bool coast = isCoast(s.TerrainCodeLayer(x, y));
    const bool productive = s.ProductionLayer(x, y) > 0;
    switch (kind) {
        // A castle may stand on a tile whose fortification is 0, 4 or 5. A stronghold may also
        // stand on 1, and on that tile applyKind charges it nothing.
        case 1: return fort == 0 || fort == 4 || fort == 5;
        case 2: return fort == 0 || fort == 1 || fort == 4 || fort == 5;
        case 3: return (fort == 0 || fort == 1 || fort == 4 || fort == 5) && coast;
        // A settlement needs a productive tile with no settlement; a farmland needs a productive
        // tile with no agrarian or depot entry.
        case 4: case 5: case 6: return productive && s.SettlementLayer(x, y) == 0;
        case 7: return productive && s.SettlementLayer(x, y) == 0 && coast;
        case 8: case 9: return productive && s.AgrarianDepotLayer(x, y) == 0;
        case 10: case 11: return s.ObservationPostLayer(x, y) == 0;
        case 12: return s.ObservationPostLayer(x, y) == 0 && coast;
        case 13: case 14: return s.AgrarianDepotLayer(x, y) == 0;
        case 17: return s.RoadLayer(x, y) == 0;
        default: return false;
    }
}

// The prosperity a farmland order brings its region, by the tile's
// settlement bonus and road; 0 for any other bonus value.
int farmlandBonus(int kind, int bonus, bool hasRoad) {
    static constexpr int kArea[3] = {25, 75, 100};
    if (bonus < 0 || bonus > 2) return 0;
    // Bonus 1 on an agrarian centre with a road gives 75 * 2 * 2 = 300; bonus 0 on an agrarian
    // area without a road gives 25.
    const int base = kArea[bonus] * (kind == 9 ? 2 : 1);
    return hasRoad ? 2 * base : base;
}

void payGold(GameState& s, int n, int gold) { AddSat(s.NationGold[n], -int64_t{gold}); }

void applyKind(Sim& sim, int kind, int x, int y) {
    GameState& s = sim.st();
    const int n = LocalNation(s);
    const int fort = s.FortificationLayer(x, y);
    switch (kind) {
        case 1:
            // Building on fortification 4 or 5 halves the castle's 1400 gold.
            payGold(s, n, fort == 4 || fort == 5 ? 700 : 1400);
            s.FortificationLayer(x, y) = fortification::kSiteOfCastle;
            break;
        case 2:
            payGold(s, n, fort == 1 ? 0 : fort == 4 ? 5000 : fort == 5 ? 3500 : 7000);
            s.FortificationLayer(x, y) = fortification::kSiteOfStronghold;
            break;
        case 3:
            payGold(s, n, 7000);
            s.FortificationLayer(x, y) = fortification::kSiteOfNavalPort;
            break;
        case 4: case 5: case 6: case 7: {
            // The tables are indexed by kind - 4. A city (6) takes 720 from stock 1, 360 from
            // stock 2 and 1800 gold.
            static constexpr int kWood[4] = {240, 480, 720, 480}, kMarble[4] = {60, 180, 360, 80},
                                 kGold[4] = {600, 1200, 1800, 800};
            PayFromStock(s, 1, kWood[kind - 4]);
            PayFromStock(s, 2, kMarble[kind - 4]);
            payGold(s, n, kGold[kind - 4]);
            // The four site values must follow one another from kSiteOfTownship in kind order.
            s.SettlementLayer(x, y) = static_cast<uint8_t>(settlement::kSiteOfTownship + kind - 4);
            break;
        }
        case 8: case 9: {
            const int region = s.RegionLayer(x, y);
            const int bonus = farmlandBonus(kind, s.SettlementBonusLayer(x, y), s.RoadLayer(x, y) != 0);
            if (isRegion(region)) AddSat(s.RegionProsperity[region], bonus);
            PayFromStock(s, 1, kind == 8 ? 100 : 240);
            payGold(s, n, kind == 8 ? 250 : 600);
            // Farmland and depots take effect at once, with final values rather than sites.
            s.ProductionLayer(x, y) = kind == 8 ? 50 : 100;
            s.AgrarianDepotLayer(x, y) = kind == 8 ? agrarian::kAgrarianArea : agrarian::kAgrarianCentre;
            break;
        }
        case 10: case 11: case 12:
            payGold(s, n, kind == 10 ? 1000 : kind == 11 ? 2000 : 500);
            s.ObservationPostLayer(x, y) = kind == 10   ? observation::kSiteOfScoutStation
                                           : kind == 11 ? observation::kSiteOfReconnaisanceCentre
                                                        : observation::kSiteOfLighthouse;
            break;
        case 13: case 14:
            payGold(s, n, kind == 13 ? 40 : 200);
            s.DepotStockLayer(x, y) = kind == 13 ? 20 : 100;
            s.AgrarianDepotLayer(x, y) = kind == 13 ? agrarian::kDepot : agrarian::kDepotFacility;
            break;
        case 17:
            payGold(s, n, 100);
            // Production is doubled (saturating) before the road is marked. The pieces are then
            // chosen for this tile and its road neighbours.
            StoreSat(s.ProductionLayer(x, y), int64_t{s.ProductionLayer(x, y)} * 2);
            s.RoadLayer(x, y) = 1;
            ChooseRoadPieces(sim, x, y);
            break;
        default: break;
    }
}

// Only these kinds go through a construction job; the others are finished by applyKind alone.
bool builtOverTime(int kind) { return (kind >= 1 && kind <= 7) || (kind >= 10 && kind <= 12); }
}  // namespace

const Installation& installation(int index) {
    // The argument is a table index, not a kind, and is clamped: installation(14) and
    // installation(20) both give the road.
    return kInstallations[static_cast<size_t>(Clamp(index, 0, kInstallationCount - 1))];
}

int InstallationAt(int column, int y) {
    for (const Installation& i : kInstallations)
        if (i.column == column && y >= i.fromY && y <= i.toY) return i.kind;
    return 0;
}

std::string_view InfraStatusLine(const GameState& s) {
    std::string_view line = "Construcion Of Installations In The Map";
    const int n = LocalNation(s);
    if (MapJobsInUse(s) >= kJobSlots) line = "There are too many building Sites!";
    // Later checks overwrite earlier ones, so exile wins over a lack of gold, and a lack of gold
    // wins over too many sites.
    if (n == 0 || s.NationGold[n] <= 0) line = "There can not be built without Gold!";
    if (s.InExile != 0) line = "There can not be built in the exile!";
    return line;
}

bool MayChooseInstallation(const GameState& s) {
    const int n = LocalNation(s);
    return n != 0 && MapJobsInUse(s) < kJobSlots && s.NationGold[n] > 0 && s.InExile == 0;
}

bool BuildOptionAt(const GameState& s, int kind, int x, int y) {
    const int n = LocalNation(s);
    // The same tests as ComputeBuildOptions, plus the map bounds, for one tile.
    if (n == 0 || x < 4 || y < 4 || !inMap(x, y)) return false;
    if (s.OwnerLayer(x, y) != n || s.TerrainCodeLayer(x, y) >= 200 || s.ScoutingLayer(x, y) == 0) return false;
    return mayStand(s, kind, x, y);
}

void ComputeBuildOptions(const GameState& s, LocalState& view) {
    const int n = LocalNation(s);
    for (int y = 4; y <= kMapRows; ++y)
        for (int x = 4; x <= kMapColumns; ++x) {
            // Skipped tiles keep their earlier value; EndBuildDrag's fill is what clears them.
            if (n == 0 || s.OwnerLayer(x, y) != n || s.TerrainCodeLayer(x, y) >= 200 || s.ScoutingLayer(x, y) == 0)
                continue;
            view.BuildOptionLayer(x, y) = mayStand(s, s.BuildType, x, y) ? 1 : 0;
        }
}

void ChooseInstallation(const GameState& s, LocalState& view, int column, int y) {
    if (!MayChooseInstallation(s)) return;
    // A row outside every entry keeps the earlier kind, but the options are still recomputed.
    if (int kind = InstallationAt(column, y)) view.BuildType = static_cast<uint8_t>(kind);
    ComputeBuildOptions(s, view);
}

void StartBuildDrag(const GameState& s, LocalState& view) {
    const int n = LocalNation(s);
    // The drag starts only with a kind chosen and gold above zero.
    if (s.BuildType > 0 && n != 0 && s.NationGold[n] > 0) view.BuildButtonHeld = 1;
}

bool MayPlaceInstallationAt(const GameState& s, int x, int y) {
    const int n = LocalNation(s);
    if (s.BuildButtonHeld != 1 || n == 0 || s.NationGold[n] <= 0) return false;
    return inMap(x, y) && s.BuildOptionLayer(x, y) != 0;
}

void PlaceInstallation(Sim& sim, int kind, int x, int y) {
    GameState& s = sim.st();
    if (builtOverTime(kind)) {
        // When AddConstructionJob gives slot 0 the kind is not recorded.
        if (int slot = AddConstructionJob(s, x, y)) s.JobKind[slot] = static_cast<uint8_t>(kind);
    }
    // The tile is read before applyKind so that the network message can tell what changed.
    const msg::TileInstallations before = TileInstallationsAt(s, x, y);
    applyKind(sim, kind, x, y);
    // The other players see the tile as it now stands: the site, the
    // farmland or the depot.
    QueueNetBuildingTile(s, x, y, before);
}

void EndBuildDrag(LocalState& view) {
    view.BuildType = 0;
    view.BuildButtonHeld = 0;
    view.BuildOptionLayer.fill(0);
}

void ChooseRoadPieces(Sim& sim, int x, int y) {
    GameState& s = sim.st();
    if (!inMap(x, y)) return;
    // The new tile and the road tiles around it, whose ends now reach it:
    // a road dragged square by square stays one line.
    ChooseRoadPiecesAt(s, x, y);
    // Headings 1..8 give the eight neighbours. Only tiles that already carry a road are re-pieced,
    // and only in multiplayer mode 3 are they queued.
    for (int h = 1; h <= 8; ++h) {
        const int nx = x + kHeadingDx[h], ny = y + kHeadingDy[h];
        if (!inMap(nx, ny) || s.RoadLayer(nx, ny) == 0) continue;
        // A neighbour whose pieces changed reaches the other players too.
        if (ChooseRoadPiecesAt(s, nx, ny) && s.MultiplayerMode == 3) QueueNetTile(s, nx, ny);
    }
}

}  // namespace kalvor
