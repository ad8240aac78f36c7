// The countryside at the start of a game: farmland, castles and
// strongholds, ports, observation posts, settlements, depots and ruins,
// the capitals' garrisons and walls, the fortresses' defenders, the
// production of farmland and of the land about settlements, and the
// decoration picture of every tile.
#include <algorithm>

#include "core/sim.h"
#include "world/gen/gen_util.h"
#include "world/gen/init_new_world_phases.h"
#include "world/gen/map_passes.h"
#include "world/gen/maps/map_gen.h"

namespace kalvor::maps {

using worldgen::between;
using worldgen::oneOf;

namespace {

// Membership tests: inR1 takes a region number, and the inN tests take the owner nation of the
// tile's region. Each one only adds rolls in structures.
bool inR1(int r) { return oneOf(r, {1, 9, 10, 26, 45, 46}) || between(r, 3, 7) || between(r, 13, 18); }
bool inN1(int n) { return oneOf(n, {3, 4, 5, 7, 9, 10, 26}) || between(n, 13, 18); }
bool inN2(int n) { return oneOf(n, {1, 2, 6, 45, 46}); }
bool inN3(int n) { return oneOf(n, {1, 2, 6, 7, 14, 15, 45, 46}); }
bool inN4(int n) { return oneOf(n, {9, 16, 17, 18}); }
// Capitals with the enhanced wall; all others have the normal one.
bool hasEnhancedWall(int r) {
    return oneOf(r, {8, 9, 11, 12, 85, 86, 90, 95}) || between(r, 16, 20) || between(r, 23, 29) ||
           between(r, 70, 82) || between(r, 97, 100);
}

// Holds the settings of one start sweep, read once by PlaceStartStructures. people and ownNation
// are 0 when the local player is not in 1..kPlayerCount, which turns off every people- and
// nation-specific bonus below.
struct Sweep {
    Sim& sim;
    GameState& st;
    int mapType;
    int sea;
    MapArea area;
    int people;      // the local player's people, 0 when unknown
    int ownNation;   // the local player's nation, 0 when unknown

    // True only when the draw is 1, so every odds value passed in is the argument of the draw.
    bool chance(int n) { return sim.Random(n) == 1; }

    // Tiles per head and wealth of region r, times k.
    int density(int r, int k) const {
        // The divisor is whole steps of 50000 inhabitants times whole steps of 2000 prosperity, at
        // least 1. For example, 150000 and 8000 give 3 × 4 = 12, so 600 tiles with k = 25 give 600
        // × 25 / 12 = 1250. Below 50000 inhabitants the divisor is 1.
        const int divisor = (st.RegionInhabitants[r] / 50000) * (st.RegionProsperity[r] / 2000);
        return st.RegionTileCount[r] * k / std::max(divisor, 1);
    }
    // The random map's chances also follow its size and sea share.
    int randomMapOdds(int r, int k, int a, int b, int c) const {
        // Example: a 100 × 80 map with 30 percent sea, called with (14, 15, 2000, 20), adds 15 +
        // 8000 / 2000 - 20 = -1 to the density.
        return density(r, k) + a + area.width * area.height / b - c;
    }
    // The random map (type 2) uses k2 and the size terms; the fixed and centre maps use density
    // with k alone.
    int odds(int r, int k, int k2, int a, int b, int c) const {
        return mapType == 2 ? randomMapOdds(r, k2, a, b, c) : density(r, k);
    }

    void structures(int x, int y);
    void capital(int r);
    void fortress(int x, int y);
};

// The steps run in a fixed order, and each reads what the earlier ones set. Farmland decides
// strongholds and castles, those decide settlements, observation posts and ports, and depots and
// ruins fill only what is still empty.
void Sweep::structures(int x, int y) {
    const int c = st.TerrainCodeLayer(x, y);
    const int r = st.RegionLayer(x, y);
    const int n = isRegion(r) ? st.RegionOwner[r] : 0;
    uint8_t& ad = st.AgrarianDepotLayer(x, y);
    uint8_t& f = st.FortificationLayer(x, y);
    uint8_t& op = st.ObservationPostLayer(x, y);
    uint8_t& s = st.SettlementLayer(x, y);
    const bool coast = terrain::isCoast(c);
    const int half = sea / 2;

    // Farmland.
    if (st.ProductionLayer(x, y) != 0 && r > 0) {
        // Farmland needs a region and a tile with production, which DeriveRegionPlanes gives to
        // forest, hill, meadow and coast. An agrarian area is rolled only where no centre was set.
        if (mapType == 1 || mapType == 3) {
            if (chance(density(r, 25))) ad = agrarian::kAgrarianCentre;
            if (ad == 0 && chance(density(r, 6))) ad = agrarian::kAgrarianArea;
        } else if (mapType == 2) {
            if (chance(randomMapOdds(r, 14, half, 2000, 20))) ad = agrarian::kAgrarianCentre;
            if (ad == 0 && chance(randomMapOdds(r, 2, half, 2000, 20))) ad = agrarian::kAgrarianArea;
        }
    }
    // Strongholds at farms, more of them in some regions.
    if (ad == agrarian::kAgrarianArea) {
        if (chance(60)) f = fortification::kStronghold;
    } else if (ad == agrarian::kAgrarianCentre) {
        // Random(7) > 0 accepts every draw but 0, whereas chance(60) for an area accepts a single
        // draw.
        if (sim.Random(7) > 0) f = fortification::kStronghold;
    }
    // Extra rolls for the listed regions and for region 2; they can only add a stronghold, never
    // remove one.
    if (inR1(r)) {
        if (ad == agrarian::kAgrarianArea) {
            if (chance(29)) f = fortification::kStronghold;
        } else if (ad == agrarian::kAgrarianCentre) {
            if (sim.Random(14) > 0) f = fortification::kStronghold;
        }
    }
    if (r == 2) {
        if (ad == agrarian::kAgrarianArea) {
            if (chance(8)) f = fortification::kStronghold;
        } else if (ad == agrarian::kAgrarianCentre) {
            if (sim.Random(7) > 0) f = fortification::kStronghold;
        }
    }
    // Castles.
    if (f == 0 && r > 0) {
        // Castles go only where no stronghold was set. Each later roll can turn the tile into a
        // castle, but none resets it.
        if (chance(odds(r, 49, 56, sea * 2, 450, 87))) f = fortification::kCastle;
        if (ad == agrarian::kAgrarianArea) {
            if (chance(12)) f = fortification::kCastle;
        } else if (ad == agrarian::kAgrarianCentre) {
            if (sim.Random(4) > 0) f = fortification::kCastle;
        }
        if (ad == agrarian::kAgrarianArea) {
            if (inR1(r) && sim.Random(11) < 2) f = fortification::kCastle;
            if (r == 2 && sim.Random(9) > 4) f = fortification::kCastle;
        }
    }
    // Lighthouses.
    if (coast) {
        // Lighthouses go by the owner nation, and the observation-post rolls below may replace
        // them.
        if (inN1(n)) {
            if (chance(200)) op = observation::kLighthouse;
        } else if (inN2(n)) {
            if (chance(80)) op = observation::kLighthouse;
        }
    }
    // Settlements.
    if (f == fortification::kCastle ? chance(32) : f == fortification::kStronghold && chance(8))
        s = settlement::kCity;
    // A city above comes only from a castle or stronghold; town and then township are tried only
    // while the tile has no settlement.
    if (s == 0) {
        const bool town = f == fortification::kCastle       ? chance(6)
                          : f == fortification::kStronghold ? chance(7)
                                                            : f == 0 && ad == agrarian::kAgrarianArea && chance(30);
        if (town) s = settlement::kTown;
    }
    if (s == 0) {
        const bool township = f == fortification::kCastle       ? chance(2)
                              : f == fortification::kStronghold ? chance(6)
                                                                : f == 0 && ad == agrarian::kAgrarianArea && chance(10);
        if (township) s = settlement::kTownship;
        // This roll ignores fortification and farmland, so any tile of a region that is still
        // without a settlement can become a township.
        if (r > 0 && chance(odds(r, 250, 210, half, 2000, 20))) s = settlement::kTownship;
    }
    // Observation posts.
    if (inN1(n)) {
        if (f == fortification::kCastle) {
            if (chance(150)) op = observation::kScoutStation;
        } else if (f == fortification::kStronghold) {
            if (chance(30)) op = observation::kReconnaisanceCentre;
            // Within a stronghold the scout-station roll comes last, so it overrides a
            // reconnaissance centre just set.
            if (chance(10)) op = observation::kScoutStation;
        }
    }
    if (inN2(n) && f == fortification::kStronghold && chance(20)) op = observation::kReconnaisanceCentre;
    // Ports.
    if (coast) {
        // A naval port goes only on a coast tile without a fortification, and a commercial port
        // needs a tile that still has no settlement.
        if (f == 0 && (inN3(n) ? chance(130) : inN4(n) && chance(20))) f = fortification::kNavalPort;
        if (s == 0) {
            const bool port = f == fortification::kStronghold ? chance(4)
                              : f == fortification::kNavalPort ? chance(3)
                                                               : f == fortification::kCastle && chance(14);
            if (port) s = settlement::kCommercialPort;
        }
    }
    // Depots.
    if (ad == 0 && r > 0) {
        // Depots go only where no farmland was set. The facility roll comes second and replaces a
        // plain depot.
        if (chance(odds(r, 170, 100, sea * 5, 200, 200))) ad = agrarian::kDepot;
        if (chance(odds(r, 1700, 1000, sea * 50, 20, 2000))) ad = agrarian::kDepotFacility;
    }
    // Ruins.
    if (f == 0 && chance(500)) f = fortification::kRuinOfCastle;
    if (f == 0 && chance(3000)) f = fortification::kRuinOfStronghold;
}

// The capital's garrison is its inhabitants divided by a divisor chosen by the local player's
// people: 300000 inhabitants give 300, or 240 with the 1250 divisor. Walls are set only when the
// host phases run, and the chance extra point is added to whatever wall value the region holds.
void Sweep::capital(int r) {
    int divisor = 1000;
    if (people == 2)
        divisor = 1250;
    else if (people == 14)
        divisor = 1111;
    else if (people == 7 && (r == 91 || r == 92) && st.RegionOwner[r] == ownNation)
        divisor = 833;
    st.RegionGarrison[r] = st.RegionInhabitants[r] / divisor;
    if (worldgen::runsHostPhases(st)) st.RegionWall[r] = hasEnhancedWall(r) ? 10 : 7;
    if (people == 12 && sim.Random(5) < 2) st.RegionWall[r] = static_cast<uint8_t>(st.RegionWall[r] + 1);
}

void Sweep::fortress(int x, int y) {
    const int f = st.FortificationLayer(x, y);
    // Only codes from castle to naval port get a garrison and a defence value. Codes in that range
    // other than castle and stronghold, the naval port among them, keep the defaults 200 and 11.
    if (f < fortification::kCastle || f > fortification::kNavalPort) return;
    const int c = st.TerrainCodeLayer(x, y);
    const int r = st.RegionLayer(x, y);
    // Own-fortress bonuses need a known local nation and a tile owner that matches it.
    const bool own = ownNation != 0 && st.OwnerLayer(x, y) == ownNation;
    const bool high = c == terrain::kMountain || c == terrain::kHill;
    int garrison = 200, defence = 11;
    if (f == fortification::kCastle) {
        garrison = 50;
        if (own) {
            if (people == 7 && (r == 91 || r == 92))
                garrison = 70;
            else if (people == 8 && high && (r == 10 || r == 15))
                garrison = 60;
            else if (people == 14)
                garrison = 45;
        }
        // Hills and mountains defend better than other land, for castles and strongholds alike.
        defence = c == terrain::kHill ? 21 : c == terrain::kMountain ? 26 : 16;
    } else if (f == fortification::kStronghold) {
        if (own) {
            if (people == 7 && (r == 91 || r == 92))
                garrison = 250;
            else if (people == 8 && high && (r == 10 || r == 15))
                garrison = 240;
            else if (people == 14)
                garrison = 180;
        }
        defence = c == terrain::kHill ? 17 : c == terrain::kMountain ? 21 : 13;
    }
    // People 12 gets one more defence point on every garrisoned fortress except naval ports.
    if (f != fortification::kNavalPort && people == 12) ++defence;
    st.GarrisonLayer(x, y) = static_cast<uint8_t>(garrison);
    st.FortressDefenceLayer(x, y) = static_cast<uint8_t>(defence);
}

// A multi-tile picture of `code` covering w x h tiles from (x, y), if every
// tile is of `land`, the start tile has at most a single-tile picture and
// the others none.
bool tryPicture(GameState& st, int x, int y, int w, int h, uint16_t land, uint8_t code) {
    // Every tile is checked before any is written, so a picture is placed whole or not at all.
    // Tiles off the grid read as sea and so never match the mountain or hill that callers ask for.
    for (int b = 0; b < h; ++b)
        for (int a = 0; a < w; ++a) {
            if (st.TerrainCodeLayer.valueAt(x + a, y + b, terrain::kSea) != land) return false;
            const int o = st.OverlayLayer(x + a, y + b);
            // The start tile may already hold a single-tile picture (code up to 100), which the
            // picture replaces; the other tiles must be empty.
            if (a == 0 && b == 0 ? o > 100 : o != 0) return false;
        }
    // The start tile takes the picture code and the rest take kOverlayCovered, which DecorateTile
    // later skips because it only decorates empty overlays.
    for (int b = 0; b < h; ++b)
        for (int a = 0; a < w; ++a) st.OverlayLayer(x + a, y + b) = a == 0 && b == 0 ? code : kOverlayCovered;
    return true;
}

}  // namespace

void RaiseAroundSettlement(GameState& st, int x, int y) {
    const int s = st.SettlementLayer(x, y);
    // Half-widths 2, 3 and 4 give squares of 5, 7 and 9 tiles a side; other settlement codes raise
    // nothing.
    const int half = s == settlement::kTownship ? 2
                     : s == settlement::kTown   ? 3
                     : s == settlement::kCity || s == settlement::kCommercialPort ? 4
                                                                                  : 0;
    if (half == 0) return;
    const bool port = s == settlement::kCommercialPort;
    // A commercial port multiplies by 4 but raises only coast tiles; other settlements multiply
    // every tile of the square by 3.
    const int factor = port ? 4 : 3;
    forEachOnGrid(x - half, y - half, x + half, y + half, [&](int tx, int ty) {
        if (port && !terrain::isCoast(st.TerrainCodeLayer(tx, ty))) return;
        // The bonus mark stops overlapping squares from compounding: a tile is raised only by the
        // first settlement in scan order that reaches it, so 10 becomes 30 once, not 90.
        if (st.SettlementBonusLayer(tx, ty) != 0) return;
        st.ProductionLayer(tx, ty) = static_cast<uint16_t>(st.ProductionLayer(tx, ty) * factor);
        st.ProductionCapLayer(tx, ty) = static_cast<uint16_t>(st.ProductionCapLayer(tx, ty) * factor);
        st.SettlementBonusLayer(tx, ty) = 1;
    });
}

void DecorateTile(Sim& sim, int x, int y) {
    GameState& st = sim.st();
    uint8_t& o = st.OverlayLayer(x, y);
    // Tiles that already hold an overlay are skipped, including those covered by a multi-tile
    // picture.
    if (o != 0) return;
    const int c = st.TerrainCodeLayer(x, y);
    const auto chance = [&](int n) { return sim.Random(n) == 1; };
    const auto set = [&](int code) { o = static_cast<uint8_t>(code); };
    if (c == terrain::kSea) {
        // Within each terrain, later rolls overwrite earlier ones, so the rare codes override the
        // common pick.
        if (const int r = sim.Random(5); r < 3) set(1 + r);
        if (chance(1000)) set(4);
    } else if (c == terrain::kForest) {
        if (const int r = sim.Random(4); r < 3) set(18 + r);
        if (chance(100)) set(16);
        if (chance(100)) set(17);
    } else if (c == terrain::kMeadow) {
        if (const int r = sim.Random(8); r < 7) set(6 + r);
    } else if (c == terrain::kMountain) {
        if (const int r = sim.Random(6); r < 4) set(41 + r);
        static constexpr struct { int w, h; uint8_t code; } kPictures[] = {
            {1, 4, 104}, {3, 1, 103}, {4, 1, 106}, {1, 2, 101}, {2, 1, 102}, {2, 2, 105}};
        // Pictures are tried in this order, and the first one that fits is placed, replacing the
        // single-tile pick just made.
        for (const auto& p : kPictures)
            if (tryPicture(st, x, y, p.w, p.h, terrain::kMountain, p.code)) break;
    } else if (c == terrain::kDesert) {
        if (const int r = sim.Random(4); r < 3) set(26 + r);
        if (chance(50)) set(29);
    } else if (c == terrain::kHill) {
        if (const int r = sim.Random(6); r < 5) set(31 + r);
        tryPicture(st, x, y, 2, 2, terrain::kHill, 111);
    } else if (between(c, 21, 24)) {
        // Each terrain code in a band gets its own block of overlay codes: c = 23 and r = 2 give
        // 121 + 10 + 2 = 133.
        if (const int r = sim.Random(5); r < 4) set(121 + 5 * (c - 21) + r);
    } else if (between(c, 25, 28)) {
        if (const int r = sim.Random(3); r < 2) set(141 + 5 * (c - 25) + r);
    } else if (between(c, 36, 39)) {
        if (chance(2)) set(161 + (c - 36));
    } else if (between(c, 67, 74)) {
        if (chance(2)) set(51 + (c - 67));
    } else if (between(c, 113, 116)) {
        if (const int r = sim.Random(5); r < 4) set(201 + 5 * (c - 113) + r);
    } else if (between(c, 117, 120)) {
        if (chance(2)) set(221 + (c - 117));
    } else if (between(c, 121, 122)) {
        if (const int r = sim.Random(3); r < 2) set(226 + 2 * (c - 121) + r);
    } else if (between(c, 123, 127)) {
        if (chance(2)) set(231 + (c - 123));
    }
}

}  // namespace kalvor::maps

namespace kalvor {

using namespace maps;

// Reads the region, owner, tile-count and production planes that DeriveRegionPlanes fills. Three
// sweeps follow: structures per tile, then farmland production, then settlement, road and river
// raises, depot stock and decoration.
void PlaceStartStructures(Sim& sim) {
    GameState& st = sim.st();
    const bool host = worldgen::runsHostPhases(st);
    const bool knownPlayer = st.LocalPlayer >= 1 && st.LocalPlayer <= kPlayerCount;
    Sweep sweep{sim,
                st,
                st.MapType,
                seaPercent(st),
                mapArea(st),
                knownPlayer ? st.PlayerPeople[st.LocalPlayer] : 0,
                knownPlayer ? playerNation(st.LocalPlayer) : 0};

    for (int y = 1; y <= kMapRows; ++y)
        for (int x = 1; x <= kMapColumns; ++x) {
            const int c = st.TerrainCodeLayer(x, y);
            // Countryside structures are placed only on the host and only on terrain 2 up to the
            // last desert edge, while capital garrisons and fortress defenders are set on every
            // machine.
            if (host && c >= 2 && c <= terrain::kDesertEdgeLast) sweep.structures(x, y);
            if (terrain::isCapital(c)) sweep.capital(terrain::capitalRegion(c));
            sweep.fortress(x, y);
        }

    for (std::size_t i = 0; i < kMapCells; ++i) {
        const int ad = st.AgrarianDepotLayer.v[i];
        // Farmland replaces the terrain's production with 50 for an area and 100 for a centre,
        // before the settlement raise multiplies it.
        if (ad == agrarian::kAgrarianArea || ad == agrarian::kAgrarianCentre) {
            const uint16_t value = ad == agrarian::kAgrarianArea ? 50 : 100;
            st.ProductionLayer.v[i] = value;
            st.ProductionCapLayer.v[i] = value;
        }
    }

    for (int y = 1; y <= kMapRows; ++y)
        for (int x = 1; x <= kMapColumns; ++x) {
            RaiseAroundSettlement(st, x, y);
            uint16_t& prod = st.ProductionLayer(x, y);
            uint16_t& cap = st.ProductionCapLayer(x, y);
            // The host lays its rivers and roads after this sweep; a joined
            // machine, which has them from the host already, leaves them out
            // too, so that every player's land starts with the same yield.
            if (host && st.RoadLayer(x, y) != 0) {
                prod = static_cast<uint16_t>(prod * 2);
                cap = static_cast<uint16_t>(cap * 2);
            }
            if (host && st.RiverLayer(x, y) != 0) {
                // Rivers raise production by two and a half, rounding down: 25 becomes 62.
                prod = static_cast<uint16_t>(prod * 5 / 2);
                cap = static_cast<uint16_t>(cap * 5 / 2);
            }
            const int ad = st.AgrarianDepotLayer(x, y);
            if (ad == agrarian::kDepot) st.DepotStockLayer(x, y) = 20;
            if (ad == agrarian::kDepotFacility) st.DepotStockLayer(x, y) = 100;
            // Decoration runs in scan order, so a multi-tile picture placed here covers tiles
            // further right and down before they are reached.
            DecorateTile(sim, x, y);
        }
}

}  // namespace kalvor
