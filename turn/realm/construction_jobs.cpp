#include "turn/realm/construction_jobs.h"

#include "armies/tile_messages.h"
#include "core/sim.h"
#include "armies/fort_zones.h"
#include "core/outbox.h"
#include "state/guarded.h"
#include "state/local_player.h"
#include "state/net_role.h"

namespace kalvor {

namespace {
struct MapJobRow {
    uint8_t kind;
    uint8_t flatGain;  // a year's progress on a tile not of the local realm
    uint8_t divisor;   // the masons' divisor on the local realm's tiles
};

constexpr MapJobRow kMapJobs[] = {
    {job::kCastle, 51, 12},   {job::kStronghold, 21, 60},     {job::kNavalPort, 21, 60},
    {job::kTownship, 101, 6}, {job::kTown, 101, 10},          {job::kCity, 51, 16},
    {job::kCommercialPort, 101, 6}, {job::kScoutStation, 34, 22}, {job::kReconnaissanceCentre, 26, 44},
    {job::kLighthouse, 101, 8},
};

const MapJobRow* mapJobRow(int kind) {
    for (const MapJobRow& r : kMapJobs)
        if (r.kind == kind) return &r;
    return nullptr;
}

// A capital building: its masons' divisor and its footprint from the
// job's square (rows down, columns right).
struct Footprint {
    int divisor, rows, columns;
};

Footprint footprintOf(int code) {
    switch (code) {
        case 5: case 6: return {20, 1, 2};           // church, mosque
        case 7: case 8: case 10: return {20, 2, 2};  // marketplace, stadium, city port
        case 9: return {50, 2, 2};                   // palace
        case 11: return {90, 3, 2};                  // administration centre
        case 12: return {20, 3, 1};                  // aqueduct
        case 13: return {6, 2, 1};                   // school
        case 14: return {10, 2, 1};                  // dungeon
        case 15: return {6, 2, 1};                   // smithy
        case 16: case 17: case 18: case 19: return {6, 1, 1};  // theatre, baths, library, silo
        default: return {0, 0, 0};
    }
}

void countBuilding(GameState& s, int code, int city) {
    auto raise = [](uint8_t& counter) { AddSat(counter, 1); };
    switch (code) {
        case 5: raise(s.RegionChurches[city]); break;
        case 6: raise(s.RegionMosques[city]); break;
        case 7: raise(s.RegionMarketplaces[city]); break;
        case 8: raise(s.RegionStadiums[city]); break;
        case 9: raise(s.PalaceCount); break;
        case 10: raise(s.RegionCityPorts[city]); break;
        case 11: raise(s.AdminCentreCount); break;
        case 12: raise(s.RegionAqueducts[city]); break;
        case 13: raise(s.RegionSchools[city]); break;
        case 14: raise(s.RegionDungeons[city]); break;
        case 15: raise(s.SmithyCount); break;
        case 16: raise(s.RegionTheatres[city]); break;
        case 17: raise(s.RegionBaths[city]); break;
        case 18: raise(s.RegionLibraries[city]); break;
        case 19: raise(s.RegionSilos[city]); break;
        default: break;
    }
}

bool isCoast(int terrain) { return terrain >= 21 && terrain <= 66; }

// Every tile of the square of side `side` centred on (x, y) that has had
// no settlement's bonus yet takes it: its region gains prosperity, its
// production multiplies.
void settlementBonus(GameState& s, int x, int y, int side, bool coastOnly) {
    const int h = side / 2;
    for (int ty = y - h; ty <= y + h; ++ty)
        for (int tx = x - h; tx <= x + h; ++tx) {
            if (!inMap(tx, ty) || s.SettlementBonusLayer(tx, ty) != 0) continue;
            if (coastOnly && !isCoast(s.TerrainCodeLayer(tx, ty))) continue;
            const int cap = s.ProductionCapLayer(tx, ty);
            const int region = s.RegionLayer(tx, ty);
            if (isRegion(region)) AddSat(s.RegionProsperity[region], coastOnly ? 3 * cap / 4 : cap);
            StoreSat(s.ProductionLayer(tx, ty), int64_t{s.ProductionLayer(tx, ty)} * (coastOnly ? 4 : 3));
            s.SettlementBonusLayer(tx, ty) = coastOnly ? 2 : 1;
        }
}

void completeFortress(GameState& s, int x, int y, int kind, bool own) {
    const int terrain = s.TerrainCodeLayer(x, y);
    const int people = LocalPeople(s);
    int defence = 0;
    if (kind == job::kCastle) {
        MarkFortZone(s, x, y, FortZone::Small);
        s.FortificationLayer(x, y) = 1;
        s.GarrisonLayer(x, y) = 50;
        defence = terrain == 4 ? 26 : terrain == 7 ? 21 : 16;
    } else if (kind == job::kStronghold) {
        MarkFortZone(s, x, y, FortZone::Large);
        s.FortificationLayer(x, y) = 2;
        s.GarrisonLayer(x, y) = 200;
        defence = terrain == 4 ? 21 : terrain == 7 ? 17 : 13;
    } else {
        MarkFortZone(s, x, y, FortZone::Large);
        s.FortificationLayer(x, y) = 3;
        s.GarrisonLayer(x, y) = 200;
        defence = 11;
    }
    if (own) {
        if (people == 12 && kind != job::kNavalPort) ++defence;
        if (s.BuildingProgress[1] > 0) defence = defence / 3 * 4;
    }
    s.FortressDefenceLayer(x, y) = static_cast<uint8_t>(defence);
}

void completeMapJob(GameState& s, int kind, int x, int y) {
    const bool own = s.OwnerLayer(x, y) == LocalNation(s);
    switch (kind) {
        case job::kCastle:
        case job::kStronghold:
        case job::kNavalPort: completeFortress(s, x, y, kind, own); break;
        case job::kTownship:
            settlementBonus(s, x, y, 5, false);
            s.SettlementLayer(x, y) = 1;
            break;
        case job::kTown:
            settlementBonus(s, x, y, 7, false);
            s.SettlementLayer(x, y) = 2;
            break;
        case job::kCity:
            settlementBonus(s, x, y, 9, false);
            s.SettlementLayer(x, y) = 3;
            break;
        case job::kCommercialPort:
            settlementBonus(s, x, y, 9, true);
            s.SettlementLayer(x, y) = 4;
            break;
        case job::kScoutStation: s.ObservationPostLayer(x, y) = 2; break;
        case job::kReconnaissanceCentre: s.ObservationPostLayer(x, y) = 3; break;
        case job::kLighthouse: s.ObservationPostLayer(x, y) = 1; break;
        default: break;
    }
}
}  // namespace

int AddConstructionJob(GameState& st, int x, int y) {
    for (int n = 1; n <= kJobSlots; ++n) {
        if (st.JobKind[n] != 0) continue;
        st.JobX[n] = static_cast<uint16_t>(x);
        st.JobY[n] = static_cast<uint8_t>(y);
        st.JobProgress[n] = 0;
        return n;
    }
    return 0;
}

int32_t MasonsShare(const GameState& s, int divisor) {
    const int32_t leadership = s.ClerkMotivation / 2000 + s.ClerkGuidance / 2000;
    const int32_t jobs = s.MapJobCount + s.CityJobCount;
    const int32_t perJob = DivOr<int32_t>(DivOr<int32_t>(s.Masons, divisor), jobs);
    const int32_t builders = s.BuildingProgress[3] + s.PersonEmployed[33] + s.PersonEmployed[34] +
                             s.PersonEmployed[72] + s.PersonEmployed[81] + s.PersonEmployed[82] +
                             s.BuilderRelativeFlag;
    return leadership * perJob + 12 * builders;
}

void AdvanceMapJobs(Sim& sim) {
    GameState& s = sim.st();
    const int own = LocalNation(s);
    s.MapJobCount = 0;
    for (int n = 1; n <= kJobSlots; ++n)
        if (s.JobKind[n] > 0 && inMap(s.JobX[n], s.JobY[n]) && s.OwnerLayer(s.JobX[n], s.JobY[n]) == own)
            AddSat(s.MapJobCount, 1);
    for (int n = 1; n <= kJobSlots; ++n) {
        const MapJobRow* row = mapJobRow(s.JobKind[n]);
        const int x = s.JobX[n], y = s.JobY[n];
        // A job whose tile lies off the map (only a damaged game holds
        // one) is left alone.
        if (!row || !inMap(x, y)) continue;
        const int gain = s.OwnerLayer(x, y) < own ? row->flatGain : MasonsShare(s, row->divisor);
        AddSat(s.JobProgress[n], gain);
        if (s.JobProgress[n] <= 100) continue;
        // A joined player's machine finishes a job only on a tile of its
        // own: the host takes its word for no other, and an installation
        // that only its own map showed would part its world from the
        // others'. The job waits for the tile to come back.
        if (RunningAs(s, NetRole::Joined) && s.OwnerLayer(x, y) != own) continue;
        s.JobKind[n] = 0;
        const msg::TileInstallations before = TileInstallationsAt(s, x, y);
        completeMapJob(s, row->kind, x, y);
        QueueNetBuildingTile(s, x, y, before);
    }
}

void AdvanceCityJobs(Sim& sim) {
    GameState& s = sim.st();
    const int own = LocalNation(s);
    s.CityJobCount = 0;
    for (int n = 1; n <= kJobSlots; ++n) {
        if (s.CityJobKind[n] == 0) continue;
        const int city = s.CityJobCity[n];
        if (isRegion(city) && s.RegionOwner[city] == own)
            AddSat(s.CityJobCount, 1);
        else
            s.CityJobKind[n] = 0;
    }
    for (int n = 1; n <= kJobSlots; ++n) {
        const int code = s.CityJobKind[n];
        const Footprint f = footprintOf(code);
        if (f.divisor == 0) continue;
        AddSat(s.CityJobProgress[n], MasonsShare(s, f.divisor));
        if (s.CityJobProgress[n] <= 100) continue;
        const int city = s.CityJobCity[n];
        const int r0 = s.CityJobRow[n], c0 = s.CityJobColumn[n];
        // The capital view accepts no order reaching past the grid; a job
        // that does anyway writes only the squares inside it.
        for (int dr = 0; dr < f.rows; ++dr)
            for (int dc = 0; dc < f.columns; ++dc)
                if (r0 + dr >= 1 && r0 + dr <= 12 && c0 + dc >= 1 && c0 + dc <= 12)
                    s.CityGrid[city][r0 + dr][c0 + dc] = static_cast<uint8_t>(code);
        countBuilding(s, code, city);
        s.CityJobKind[n] = 0;
    }
}

}  // namespace kalvor
