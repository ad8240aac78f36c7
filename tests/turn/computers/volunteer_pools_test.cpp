// The pools of volunteers may stand below 0 (a muster and the armies'
// yearly draw take men unchecked), but every writer stops them at the
// ends of their 32-bit word: a pool far below nothing never wraps into a
// vast crowd, nor a full one into a deep debt. A saved game whose pools
// stand at the bottom loads and plays a year without one turning over.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "app/sim_runner.h"
#include "armies/army_records.h"
#include "core/sim.h"
#include "savegame/save_file.h"
#include "tests/turn/computers/computer_nation_fixture.h"
#include "turn/computers/ai_recruitment.h"
#include "turn/computers/ai_war.h"

namespace volunteer_pools_test {
using namespace kalvor;
using kalvor::testing::NationWorld;

constexpr int32_t kBottom = std::numeric_limits<int32_t>::min();
constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

constexpr int kOwn = 10, kEnemy = 20, kHome = 2, kSlot = 30;

// Nation 10 at war with nation 20, its army in slot 30 at home in region 2
// (capital at (70, 80)).
struct Pools : NationWorld {
    Pools() {
        region(1, kOwn, 50, 50);
        region(kHome, kOwn, 70, 80);
        region(3, kEnemy, 100, 50);
        war(kOwn, kEnemy);
        ComputeWarTargets(sim, kOwn);
    }
    // An army on the map that has drawn its men.
    void inTheField(int kind, int size) {
        army(kSlot, kOwn, kind, size, 150, 150, aiorder::kPatrol);
        s.ArmyTargetX[kSlot] = 150;
        s.ArmyTargetY[kSlot] = 150;
        s.ArmyHomeRegion[kSlot] = kHome;
    }
};

// Each writer of a region's pool with the pool just short of the word's
// end, at it and a step inside it: what the rules take or give is
// applied up to the end and no further.
TEST(VolunteerPools, EveryWriterStopsAtTheEndOfTheWord) {
    struct Case {
        const char* writer;
        int32_t before, after;
        void (*run)(Pools&);
    };
    // The yearly draw of a land army of 2000 takes 2000 / 20 = 100 men; of
    // 6 galleys 5 x 6 = 30. A muster of 600 takes 600; removing 600 foot
    // gives half of them, 300, back.
    auto drawFoot = [](Pools& w) {
        w.inTheField(troop::kLightInfantry, 2000);
        OrderComputerArmy(w.sim, kOwn, kSlot);
    };
    auto drawGalleys = [](Pools& w) {
        w.inTheField(troop::kGalleys, 6);
        OrderComputerArmy(w.sim, kOwn, kSlot);
    };
    auto musterAtTile = [](Pools& w) {
        w.waitingArmy(kSlot, kOwn, troop::kLightInfantry, 600);
        w.s.TurnNation = kOwn;
        MusterArmyAtTile(w.s, kSlot, 70, 80);
    };
    auto musterAtCapital = [](Pools& w) {
        w.waitingArmy(kSlot, kOwn, troop::kHeavyCavalry, 600);
        w.s.TurnNation = kOwn;
        MusterArmyAtPlace(w.s, kSlot, kHome);
    };
    auto removeFoot = [](Pools& w) {
        w.inTheField(troop::kLightInfantry, 600);
        RemoveArmy(w.s, kSlot, removal::kBattle);
    };
    const Case cases[] = {
        {"yearly draw of foot, 100 above the bottom", kBottom + 100, kBottom, +drawFoot},
        {"yearly draw of foot, 99 above the bottom", kBottom + 99, kBottom, +drawFoot},
        {"yearly draw of foot, at the bottom", kBottom, kBottom, +drawFoot},
        {"yearly draw of foot, 101 above the bottom", kBottom + 101, kBottom + 1, +drawFoot},
        {"yearly draw of galleys, 29 above the bottom", kBottom + 29, kBottom, +drawGalleys},
        {"yearly draw of galleys, 31 above the bottom", kBottom + 31, kBottom + 1, +drawGalleys},
        {"muster at a tile, 599 above the bottom", kBottom + 599, kBottom, +musterAtTile},
        {"muster at a tile, 601 above the bottom", kBottom + 601, kBottom + 1, +musterAtTile},
        {"muster at a capital, at the bottom", kBottom, kBottom, +musterAtCapital},
        {"muster at a capital, 601 above the bottom", kBottom + 601, kBottom + 1, +musterAtCapital},
        {"removal, 299 below the top", kTop - 299, kTop, +removeFoot},
        {"removal, at the top", kTop, kTop, +removeFoot},
        {"removal, 301 below the top", kTop - 301, kTop - 1, +removeFoot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        Pools w;
        w.s.RegionVolunteers[kHome] = c.before;
        c.run(w);
        EXPECT_EQ(w.s.RegionVolunteers[kHome], c.after);
    }
}

// The yearly draw is an army's in the field: a land army takes a
// twentieth of its men from its home region's pool (2039 men: 101), a
// device army five men a piece; an army raised but still awaiting its
// muster has drawn its men at the muster only and takes nothing more.
TEST(VolunteerPools, AnArmyAwaitingItsMusterDrawsNothingYearly) {
    struct Case {
        const char* what;
        int kind, size;
        bool awaiting;
        int32_t drawn;
    };
    const Case cases[] = {
        {"foot in the field", troop::kLightInfantry, 2039, false, 101},
        {"catapults in the field", troop::kCatapults, 7, false, 35},
        {"foot awaiting its muster", troop::kLightInfantry, 2039, true, 0},
        {"catapults awaiting their muster", troop::kCatapults, 7, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pools w;
        w.inTheField(c.kind, c.size);
        w.s.ArmyAwaitingMuster[kSlot] = c.awaiting ? 1 : 0;
        w.s.RegionVolunteers[kHome] = 5000;
        OrderComputerArmy(w.sim, kOwn, kSlot);
        EXPECT_EQ(w.s.RegionVolunteers[kHome], 5000 - c.drawn);
    }
}

// A computer nation's recruitment spends its nation's pool: at the bottom
// it raises no men, but its siege devices and ships (100 men each) are
// raised against it all the same, and the pool stays at the bottom.
TEST(VolunteerPools, RecruitmentAtTheBottomStaysThere) {
    int devices = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        NationWorld w(seed);
        GameState& s = w.s;
        const int n = 1;  // a nation that builds siege devices and ships
        s.NationSubjects[n] = 2'000'000;
        s.NationGold[n] = 400'000'000;
        s.NationVolunteers[n] = kBottom;
        s.NationFleetAllowed[n] = 1;
        for (int i = 1; i <= 16; ++i) s.AiTroopMix[n][i] = 5;
        ComputerRecruitment(w.sim, n);
        for (int a = 1; a <= kComputerArmySlotCount; ++a) {
            if (s.ArmyOwner[a] != n || s.ArmyAwaitingMuster[a] != 1) continue;
            EXPECT_FALSE(troop::isLandKind(s.ArmyKind[a])) << "men raised from an empty pool in slot " << a;
            ++devices;
        }
        EXPECT_EQ(s.NationVolunteers[n], kBottom) << "seed " << seed;
    }
    EXPECT_GT(devices, 0) << "no device raised: the pool was never drawn on";
}

// A saved game whose every region's pool stands at the bottom loads (the
// rules let a pool go below 0), and a year later no pool stands above what
// a year can bring it to: 19/20 of what it held, the largest share of the
// region's people that joins in a year (one in 15) and the men of every
// army slot coming home.
TEST(VolunteerPools, ASaveWithPoolsAtTheBottomPlaysAYearWithoutWrapping) {
    Sim sim(11);
    StartWindowlessGame(sim, 1);
    auto saved = std::make_unique<GameState>(sim.st());
    for (int r = 1; r <= kRegionCount; ++r) saved->RegionVolunteers[r] = kBottom;
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("kalvor-pools-" + std::to_string(::getpid()) + ".sav"))
                                 .string();
    {
        const std::string text = SaveGameText(*saved);
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    const SaveResult loaded = LoadGameFile(sim, path);
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded) << loaded.message;
    for (int r = 1; r <= kRegionCount; ++r) ASSERT_EQ(sim.st().RegionVolunteers[r], kBottom);

    const int from = MonthsPassed(sim);
    ASSERT_TRUE(RunMonths(sim, 12));
    ASSERT_EQ(MonthsPassed(sim), from + 12);
    const GameState& s = sim.st();
    constexpr int64_t kEveryArmyHome = int64_t{kArmySlotCount} * std::numeric_limits<uint16_t>::max();
    for (int r = 1; r <= kRegionCount; ++r) {
        SCOPED_TRACE("region " + std::to_string(r));
        const int64_t most = int64_t{kBottom} * 19 / 20 + s.RegionInhabitants[r] / 15 + kEveryArmyHome;
        EXPECT_LE(s.RegionVolunteers[r], most);
    }
    // A nation's pool is the sum of its regions': far below 0 for each
    // nation that holds a region.
    for (int n = 1; n <= kNationCount; ++n)
        if (s.NationProvinces[n] > 0) {
            EXPECT_LT(s.NationVolunteers[n], 0) << "nation " << n;
        }
}

}  // namespace volunteer_pools_test
