// The computer nations build and give up installations on the map from
// their building budgets: a large budget makes a nation wish for new
// installations, which it starts as construction jobs on one of its tiles;
// a deeply negative one makes it pull installations down.
#include "armies/tile_messages.h"
#include "core/sim.h"
#include "armies/fort_zones.h"
#include "core/outbox.h"
#include "turn/realm/construction_jobs.h"
#include "turn/world/world_phases.h"
#include "state/guarded.h"

namespace kalvor {

namespace {
constexpr int kWishSlots = 12;
constexpr int32_t kWishThreshold = 4000;

// One in this many draws sets the wish of each slot (castle, stronghold,
// lighthouse, city, town, township, scout station, reconnaissance centre,
// naval port, commercial port, depot, depot facility).
constexpr int kWishChance[kWishSlots] = {3, 30, 30, 30, 10, 3, 300, 1000, 50, 10, 200, 1000};

bool isCoast(int terrain) { return terrain >= 21 && terrain <= 66; }

enum class Plane : uint8_t { Fortification, Settlement, Observation, AgrarianDepot };

uint8_t& planeAt(GameState& s, Plane p, int x, int y) {
    switch (p) {
        case Plane::Fortification: return s.FortificationLayer(x, y);
        case Plane::Settlement: return s.SettlementLayer(x, y);
        case Plane::Observation: return s.ObservationPostLayer(x, y);
        case Plane::AgrarianDepot: break;
    }
    return s.AgrarianDepotLayer(x, y);
}

// A building wish: which slot, where it may go, what it costs by what the
// tile already holds, the job it starts (0: built at once) and the site
// it writes.
struct BuildRow {
    int slot;
    Plane plane;
    bool (*fits)(const GameState&, int x, int y);
    int32_t (*cost)(int held);
    uint8_t jobKind;
    uint8_t site;
};

bool anywhere(const GameState&, int, int) { return true; }
bool fortOpen(const GameState& s, int x, int y) {
    const int f = s.FortificationLayer(x, y);
    return f == 0 || (f >= 4 && f <= 10);
}
bool fortOpenOrCastle(const GameState& s, int x, int y) { return fortOpen(s, x, y) || s.FortificationLayer(x, y) == 1; }
bool noCity(const GameState& s, int x, int y) { return s.SettlementLayer(x, y) != 3; }
bool noPost(const GameState& s, int x, int y) { return s.ObservationPostLayer(x, y) == 0; }
bool coastNoPost(const GameState& s, int x, int y) { return isCoast(s.TerrainCodeLayer(x, y)) && noPost(s, x, y); }
bool coastNoFort(const GameState& s, int x, int y) {
    return isCoast(s.TerrainCodeLayer(x, y)) && s.FortificationLayer(x, y) == 0;
}
bool coastNoSettlement(const GameState& s, int x, int y) {
    return isCoast(s.TerrainCodeLayer(x, y)) && s.SettlementLayer(x, y) == 0;
}
bool noDepot(const GameState& s, int x, int y) { return s.AgrarianDepotLayer(x, y) == 0; }

constexpr BuildRow kBuildRows[] = {
    {1, Plane::Fortification, fortOpen, [](int f) -> int32_t { return f == 0 ? 1400 : f == 4 || f == 5 ? 700 : 0; },
     job::kCastle, 6},
    {2, Plane::Fortification, fortOpenOrCastle,
     [](int f) -> int32_t { return f == 0 ? 7000 : f == 4 ? 5000 : f == 5 ? 3500 : 0; }, job::kStronghold, 7},
    {4, Plane::Settlement, noCity, [](int v) -> int32_t { return v == 0 ? 1800 : v == 1 ? 1500 : v == 2 ? 1200 : 0; },
     job::kCity, 7},
    {5, Plane::Settlement, anywhere, [](int v) -> int32_t { return v == 0 ? 1200 : v == 1 ? 900 : 0; }, job::kTown, 6},
    {6, Plane::Settlement, anywhere, [](int) -> int32_t { return 600; }, job::kTownship, 5},
    {7, Plane::Observation, noPost, [](int) -> int32_t { return 1000; }, job::kScoutStation, 5},
    {8, Plane::Observation, anywhere, [](int v) -> int32_t { return v == 0 ? 2000 : v == 2 ? 1000 : 0; },
     job::kReconnaissanceCentre, 6},
    {3, Plane::Observation, coastNoPost, [](int) -> int32_t { return 500; }, job::kLighthouse, 4},
    {9, Plane::Fortification, coastNoFort, [](int) -> int32_t { return 7000; }, job::kNavalPort, 8},
    {10, Plane::Settlement, coastNoSettlement, [](int) -> int32_t { return 800; }, job::kCommercialPort, 8},
    {11, Plane::AgrarianDepot, noDepot, [](int) -> int32_t { return 200; }, 0, 3},
    {12, Plane::AgrarianDepot, noDepot, [](int) -> int32_t { return 1000; }, 0, 4},
};

// A dismantling wish: the installation that must stand on the tile, and
// by how much the tile's region keeps of its prosperity (0: untouched).
struct DismantleRow {
    Plane plane;
    uint8_t code;
    uint8_t leftCode;   // what remains on the tile
    int keep, of;       // prosperity x keep div of
};

constexpr DismantleRow kDismantleRows[kWishSlots] = {
    {Plane::Fortification, 1, 4, 0, 0},  {Plane::Fortification, 2, 5, 0, 0}, {Plane::Observation, 1, 0, 0, 0},
    {Plane::Settlement, 3, 0, 17, 18},   {Plane::Settlement, 2, 0, 24, 25},  {Plane::Settlement, 1, 0, 49, 50},
    {Plane::Observation, 2, 0, 0, 0},    {Plane::Observation, 3, 0, 0, 0},   {Plane::Fortification, 3, 0, 0, 0},
    {Plane::Settlement, 4, 0, 49, 50},   {Plane::AgrarianDepot, 3, 0, 0, 0}, {Plane::AgrarianDepot, 4, 0, 0, 0},
};

void drawWishes(Sim& sim, Arr2<uint8_t, 1, kComputerNationCount, 1, 16>& wishes, int n) {
    GameState& s = sim.st();
    for (int slot = 1; slot <= kWishSlots; ++slot)
        if (sim.Random(kWishChance[slot - 1]) == 1) {
            wishes[n][slot] = 1;
            s.AiProjectPending[n] = 1;
        }
}

void build(Sim& sim, int o, int x, int y) {
    GameState& s = sim.st();
    for (const BuildRow& row : kBuildRows) {
        if (s.AiProjectsA[o][row.slot] == 0 || !row.fits(s, x, y)) continue;
        uint8_t& plane = planeAt(s, row.plane, x, y);
        // With every job slot taken no project starts, and the wish and the
        // budget wait for a free slot.
        int slot = 0;
        if (row.jobKind != 0) {
            slot = AddConstructionJob(s, x, y);
            if (slot == 0) continue;
        }
        AddSat(s.NationInfraBudget[o], -row.cost(plane));
        s.AiProjectsA[o][row.slot] = 0;
        s.AiProjectPending[o] = 0;
        if (slot != 0) s.JobKind[slot] = row.jobKind;
        plane = row.site;
        QueueNetTile(s, x, y);
    }
}

void dismantle(Sim& sim, int o, int x, int y) {
    GameState& s = sim.st();
    for (int slot = 1; slot <= kWishSlots; ++slot) {
        const DismantleRow& row = kDismantleRows[slot - 1];
        uint8_t& plane = planeAt(s, row.plane, x, y);
        if (s.AiProjectsB[o][slot] == 0 || plane != row.code) continue;
        s.AiProjectsB[o][slot] = 0;
        s.AiProjectPending[o] = 0;
        plane = row.leftCode;
        if (row.plane == Plane::Fortification) {
            s.GarrisonLayer(x, y) = 0;
            UnmarkFortZone(s, x, y, FortZoneOf(row.code));
        }
        const int region = s.RegionLayer(x, y);
        if (row.of != 0 && isRegion(region))
            s.RegionProsperity[region] = static_cast<uint16_t>(s.RegionProsperity[region] * row.keep / row.of);
        QueueNetTile(s, x, y);
    }
}
}  // namespace

void ComputerBuildingProjects(Sim& sim) {
    GameState& s = sim.st();
    for (int n = 1; n <= kComputerNationCount; ++n) {
        if (s.NationInfraBudget[n] > kWishThreshold) drawWishes(sim, s.AiProjectsA, n);
        if (s.NationInfraBudget[n] < -kWishThreshold) drawWishes(sim, s.AiProjectsB, n);
    }
    // The first three rows and columns are never built on.
    for (int y = 4; y <= kMapRows; ++y)
        for (int x = 4; x <= kMapColumns; ++x) {
            const int o = s.OwnerLayer(x, y);
            if (!isComputerNation(o) || s.AiProjectPending[o] != 1) continue;
            if (sim.Random(s.NationProvinces[o] * 400) == 0) build(sim, o, x, y);
            dismantle(sim, o, x, y);
        }
}

}  // namespace kalvor
