// Decades of the computer nations' years on a windowless core, one run per
// map type: wars, recruitment and mustering happen, and the treasuries,
// troops and provinces stay sound step by step.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <string>

#include "core/sim.h"
#include "armies/army_records.h"
#include "tests/world/maps/map_support.h"
#include "turn/computers/ai_upkeep.h"
#include "world/new_game.h"
#include "tests/support/sanitized.h"

namespace computer_year_run_test {
using namespace kalvor;

constexpr int kYears = 50;

constexpr uint64_t kStepMs = 417;  // one turn step at triple speed

struct RunFigures {
    int raised = 0;            // armies that came into a slot
    int mustered = 0;          // armies that went onto the map
    int removed = 0;           // armies that left it
    int nationsAtWar = 0;      // computer nations at war with another computer nation, at the end
    int besiegers = 0;         // computer nations whose war targets are the local player's, at the end
    int withWarTargets = 0;    // computer nations holding war targets, at the end
    int orders = 0;            // computer armies on the map with an order, at the end
    int askedWarOrPeace = 0;   // nations asking the player for war or peace, at the end
    std::string firstFault;    // the first broken check, with its time
};

int regionsOwned(const GameState& s, int n) {
    int count = 0;
    for (int r = 1; r <= kRegionCount; ++r) count += s.RegionOwner[r] == n;
    return count;
}

void checkStep(const GameState& s, RunFigures& f) {
    if (!f.firstFault.empty()) return;
    auto fault = [&](const std::string& what) {
        f.firstFault = what + " in year " + std::to_string(s.Year) + ", step " + std::to_string(s.TurnStep);
    };
    for (int n = 1; n <= kComputerNationCount; ++n) {
        if (s.NationGold[n] < kDebtFloor) return fault("nation " + std::to_string(n) + " below the debt floor");
        if (s.NationProvinces[n] != regionsOwned(s, n))
            return fault("nation " + std::to_string(n) + " counts other provinces than it owns");
        for (int j = 1; j <= kNationCount; ++j)
            if (j != n && s.DiplomacyMatrix[n][j] > relation::kArchEnemy)
                return fault("relation out of range");
    }
    for (int a = 1; a <= kComputerArmySlotCount; ++a) {
        if (s.ArmySize[a] == 0) continue;
        if (!troop::isLandKind(s.ArmyKind[a]) && !troop::isDeviceKind(s.ArmyKind[a])) return fault("army without kind");
        if (!isComputerNation(s.ArmyOwner[a])) return fault("computer slot with a foreign owner");
        if (s.ArmyPosX[a] != 0 && !inMap(s.ArmyPosX[a], s.ArmyPosY[a])) return fault("army off the map");
        if (troop::isDeviceKind(s.ArmyKind[a]) && s.ArmySize[a] > 100) return fault("absurd fleet or siege train");
    }
}

RunFigures runYears(uint8_t mapType, uint64_t seed, int years) {
    Sim sim(seed);
    GameState& s = sim.st();
    kalvor::testing::applyMapSettings(s, {.mapType = mapType});
    StartNewGame(sim);
    sim.show(WindowId::Hauptkarte2);
    s.GameSpeed = 3;

    RunFigures f;
    bool inSlot[kComputerArmySlotCount + 1] = {};
    bool onMap[kComputerArmySlotCount + 1] = {};
    // The war figures of a year; the run keeps the highest of each, since
    // a besieged player may have lost every region by the last year.
    auto warFigures = [&] {
        RunFigures y;
        for (int n = 1; n <= kComputerNationCount; ++n) {
            if (s.NationProvinces[n] == 0) continue;
            bool atWar = false, targets = false;
            for (int j = 1; j <= kComputerNationCount; ++j) atWar |= relation::isHostile(s.DiplomacyMatrix[n][j]);
            for (int r = 1; r <= kRegionCount; ++r) targets |= s.NationWarTargets[n][r] != 0;
            y.nationsAtWar += atWar;
            y.withWarTargets += targets;
            for (int r = 1; r <= kRegionCount; ++r)
                if (s.NationWarTargets[n][r] != 0 && s.RegionOwner[r] == playerNation(1)) {
                    ++y.besiegers;
                    break;
                }
        }
        for (int a = 1; a <= kComputerArmySlotCount; ++a) y.orders += s.ArmyPosX[a] != 0 && s.ArmyAiOrder[a] != 0;
        f.nationsAtWar = std::max(f.nationsAtWar, y.nationsAtWar);
        f.withWarTargets = std::max(f.withWarTargets, y.withWarTargets);
        f.besiegers = std::max(f.besiegers, y.besiegers);
        f.orders = std::max(f.orders, y.orders);
    };
    int lastYear = s.Year;
    while (s.Year < years) {
        sim.advance(kStepMs);
        if (s.Year != lastYear) {
            lastYear = s.Year;
            warFigures();
        }
        for (int a = 1; a <= kComputerArmySlotCount; ++a) {
            const bool nowInSlot = s.ArmySize[a] != 0, nowOnMap = s.ArmyPosX[a] != 0;
            f.raised += nowInSlot && !inSlot[a];
            f.mustered += nowOnMap && !onMap[a];
            f.removed += !nowInSlot && inSlot[a];
            inSlot[a] = nowInSlot;
            onMap[a] = nowOnMap;
        }
        // The nations' answers take up a war or peace asked for within
        // seconds, so the requests are counted as they stand at each step.
        int asked = 0;
        for (int n = 1; n <= kComputerNationCount; ++n) asked += s.WarPending[n] != 0 || s.PeacePending[n] != 0;
        f.askedWarOrPeace = std::max(f.askedWarOrPeace, asked);
        checkStep(s, f);
    }
    return f;
}

class ComputerYearRun : public ::testing::TestWithParam<uint8_t> {};

TEST_P(ComputerYearRun, NationsArmAndGoToWarWhileTheBooksStaySound) {
    // The month soak brings the same rules under the sanitizers; these long
    // years are the ordinary build's.
    if (kalvor::testing::kSanitized) GTEST_SKIP() << "the ordinary build plays these years";
    const int years = kYears;
    const RunFigures f = runYears(GetParam(), 20260 + GetParam(), years);
    std::printf("map %d, %d years: %d armies raised, %d mustered, %d removed; %d nations at war, %d with war "
                "targets, %d against the player; %d armies under orders; %d asked for war or peace\n",
                GetParam(), years, f.raised, f.mustered, f.removed, f.nationsAtWar, f.withWarTargets, f.besiegers, f.orders, f.askedWarOrPeace);
    EXPECT_EQ(f.firstFault, "");
    if (GetParam() == 3) {
        // On the besieged centre every computer nation is the player's
        // enemy and a friend of all the others.
        EXPECT_GT(f.besiegers, 0);
    } else {
        EXPECT_GT(f.nationsAtWar, 0);
    }
    EXPECT_GT(f.withWarTargets, 0);
    EXPECT_GT(f.askedWarOrPeace, 0) << "the drift crosses between war and peace with the player";
    EXPECT_GT(f.raised, kComputerArmySlotCount) << "freed slots are raised again";
    EXPECT_GT(f.mustered, kComputerArmySlotCount);
    EXPECT_GT(f.removed, 0);
    EXPECT_GT(f.orders, 0);
}

std::string mapTypeName(const ::testing::TestParamInfo<uint8_t>& info) {
    static const char* const names[] = {"", "EuropeAndOrient", "RandomMap", "BesiegedCentre"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(MapTypes, ComputerYearRun, ::testing::Values(1, 2, 3), mapTypeName);
}  // namespace computer_year_run_test
