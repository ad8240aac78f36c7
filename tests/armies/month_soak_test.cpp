// Decades of running games on the windowless core, for several seeds and
// every map type, with the computer nations' armies fighting: the world
// stays sound month after month.
#include <gtest/gtest.h>

#include <string>

#include "core/sim.h"
#include "savegame/save_file.h"
#include "tests/support/sanitized.h"
#include "tests/world/maps/map_support.h"
#include "world/new_game.h"

namespace month_soak_test {
using namespace kalvor;

// Forty years in the ordinary build; under the sanitizers, which make a
// month of play many times slower, ten (wars still change the map by then).
constexpr int kYears = kalvor::testing::kSanitized ? 10 : 40;
constexpr uint64_t kMonthMs = 1667;  // one month a tick at triple speed

std::string fault(const GameState& s) {
    if (const SaveResult r = CheckLoadedState(s); !r) return r.message;
    for (int a = 1; a <= kArmySlotCount; ++a) {
        if (s.ArmyPosX[a] == 0) continue;
        if (!inMap(s.ArmyPosX[a], s.ArmyPosY[a])) return "army " + std::to_string(a) + " off the map";
        if (s.ArmyOwner[a] < 1 || s.ArmyOwner[a] > kNationCount) return "army without a nation";
    }
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] < 1 || s.RegionOwner[r] > kNationCount) return "region " + std::to_string(r) + " unowned";
        if (s.RegionGarrison[r] < 0) return "negative garrison";
        if (s.RegionInhabitants[r] < 0) return "negative inhabitants";
    }
    int capitals[301] = {};
    for (int x = 1; x <= kMapColumns; ++x)
        for (int y = 1; y <= kMapRows; ++y) {
            const int t = s.TerrainCodeLayer(x, y);
            if (t >= 201 && t <= 300) ++capitals[t];
            if (s.OwnerLayer(x, y) > kNationCount) return "tile owner out of range";
        }
    for (int t = 201; t <= 300; ++t)
        if (capitals[t] > 1) return "capital " + std::to_string(t) + " twice";
    for (int n = 1; n <= kNationCount; ++n)
        if (s.NationProvinces[n] > kRegionCount) return "province count wrapped";
    return {};
}

// Movement and the finding of contacts are not part of this run; once a
// year the computer armies are set against their enemies in their stead:
// every other army meets a hostile army beside it, the rest stand before a
// hostile capital.
void stageWars(GameState& s) {
    auto hostile = [&](int n, int m) {
        return n >= 1 && n <= kNationCount && m >= 1 && m <= kNationCount && relation::isHostile(s.DiplomacyMatrix[n][m]);
    };
    auto place = [&](int a, int x, int y) {
        if (!inMap(x, y)) return false;
        s.ArmyPosX[a] = static_cast<uint16_t>(x);
        s.ArmyPosY[a] = static_cast<uint8_t>(y);
        return true;
    };
    for (int a = 1; a <= kComputerArmySlotCount; ++a) {
        if (s.ArmyPosX[a] == 0 || s.ArmyContactKind[a] != 0) continue;
        const int n = s.ArmyOwner[a];
        if (a % 2 == 1) {
            for (int o = a + 1; o <= kArmySlotCount; ++o) {
                if (s.ArmyPosX[o] == 0 || s.ArmyContactKind[o] != 0 || !hostile(n, s.ArmyOwner[o])) continue;
                if (!place(a, s.ArmyPosX[o] + 1, s.ArmyPosY[o])) continue;
                s.ArmyContactKind[a] = s.ArmyContactKind[o] = contact::kArmy;
                s.ArmyContactArmy[a] = static_cast<uint16_t>(o);
                s.ArmyContactArmy[o] = static_cast<uint16_t>(a);
                break;
            }
        } else {
            for (int r = 1; r <= kRegionCount; ++r) {
                if (!hostile(n, s.RegionOwner[r]) || !place(a, s.CapitalX[r] + 1, s.CapitalY[r])) continue;
                s.ArmyContactKind[a] = contact::kCapital;
                s.ArmyContactRegion[a] = static_cast<uint8_t>(r);
                break;
            }
        }
    }
}

struct RunResult {
    std::string firstFault;
    int captures = 0;  // capitals that changed hands
};

RunResult run(uint8_t mapType, uint64_t seed) {
    Sim sim(seed);
    GameState& s = sim.st();
    kalvor::testing::applyMapSettings(s, {.mapType = mapType});
    StartNewGame(sim);
    sim.show(WindowId::Hauptkarte2);
    s.GameSpeed = 3;
    RunResult r;
    uint8_t owners[kRegionCount + 1];
    for (int k = 1; k <= kRegionCount; ++k) owners[k] = s.RegionOwner[k];
    while (s.Year < kYears && r.firstFault.empty()) {
        if (s.Month == 12) stageWars(s);
        sim.advance(kMonthMs);
        for (int k = 1; k <= kRegionCount; ++k) {
            r.captures += owners[k] != s.RegionOwner[k];
            owners[k] = s.RegionOwner[k];
        }
        if (std::string f = fault(s); !f.empty())
            r.firstFault = f + " in year " + std::to_string(s.Year) + ", month " + std::to_string(s.Month);
    }
    return r;
}

TEST(MonthSoak, SeedsTimesMapTypes) {
    int captures = 0;
    for (uint8_t mapType : {1, 2, 3})
        for (uint64_t seed : {11u, 23u}) {
            const RunResult r = run(mapType, seed);
            EXPECT_EQ(r.firstFault, "") << "map type " << int{mapType} << ", seed " << seed;
            captures += r.captures;
        }
    EXPECT_GT(captures, 0) << "the wars should change the map";
}

}  // namespace month_soak_test
