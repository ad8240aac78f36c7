// Raising armies in capitals and fortresses: the order's tests and costs,
// the training under the game clock's virtual time, the placing with its
// sound, and the faults mended around the slots and the map's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/sim.h"
#include "realm/recruitment.h"

namespace recruitment_test {
using namespace kalvor;

// Nation N owns region R in every test. The player's armies are expected from slot 256 on, and the
// tests check the twenty slots 256 to 275.
constexpr int N = 47, R = 9;
constexpr int kFirstSlot = 256;

// The fixture gives region R to nation N, with its capital at (120, 80) and enough gold and
// volunteers for the orders below. It keeps notices so that sounds can be counted, and it opens
// the sound gate with 2.
struct Realm {
    Sim sim{5};
    GameState& s = sim.st();
    Realm() {
        s.LocalPlayer = 1;
        s.RegionOwner[R] = N;
        s.RegionVolunteers[R] = 5000;
        s.NationVolunteers[N] = 20000;
        s.NationGold[N] = 100000;
        s.CapitalX[R] = 120;
        s.CapitalY[R] = 80;
        s.NationArmyExperience[N] = 1000;
        s.NationArmyMotivation[N] = 500;
        s.GameSpeed = 1;
        s.SoundGate = 2;
        sim.keepNotices = true;
    }
    // Taking the notices empties them. A call made before the phase being measured therefore
    // discards the notices of earlier steps.
    int sounds() {
        auto n = sim.takeNotices();
        return static_cast<int>(std::count_if(n.begin(), n.end(), [](const Notice& x) { return x.kind == NoticeKind::Sound; }));
    }
    // Working ticks of the capitals' training until the army stands, under
    // the clock; returns the virtual milliseconds it took.
    uint64_t msUntilPlaced(int a) {
        uint64_t ms = 0;
        // The loop advances in 167 ms steps and stops either at placement or at the first multiple
        // of 167 at or above 600000. A returned value of 600000 or more therefore means the army
        // was never placed.
        while (s.ArmyPosX[a] == 0 && ms < 600000) {
            sim.advance(167);
            ms += 167;
        }
        return ms;
    }
};

// Every refusal leaves gold, volunteers, the twenty slots and the capital's rate unchanged, and it
// resets RecruitNoticeTicks from 3 to 0. Where several tests fail, the later test's code is
// returned. For example, galleys at an inland capital with neither gold nor volunteers still give
// Ships. The first row shows 500 light infantry refused at 2499 gold, and the next test accepts
// them at 2500.
TEST(CapitalRecruitment, RefusalsLeaveTheStateAndLastTestWins) {
    struct Case {
        int kind, count;
        int32_t gold, volunteers;
        uint8_t coastal;
        CapitalRefusal want;
    };
    const Case cases[] = {
        {1, 500, 2499, 5000, 0, CapitalRefusal::Gold},
        {1, 6000, 100000, 5000, 0, CapitalRefusal::Volunteers},
        {5, 499, 100000, 5000, 0, CapitalRefusal::TooSmall},
        {13, 3, 100000, 5000, 0, CapitalRefusal::Ships},
        {13, 30, 0, 0, 0, CapitalRefusal::Ships},  // gold and volunteers fail too: the ships line stays
        {1, 0, 100000, 5000, 0, CapitalRefusal::Invalid},
        {9, 0, 100000, 5000, 0, CapitalRefusal::Invalid},   // no devices is no order either
        {9, 700, 1 << 30, 1 << 20, 0, CapitalRefusal::Invalid},  // 70,000 men do not fit an army
        {0, 500, 100000, 5000, 0, CapitalRefusal::Invalid},
    };
    for (const Case& c : cases) {
        Realm r;
        r.s.NationGold[N] = c.gold;
        r.s.RegionVolunteers[R] = c.volunteers;
        r.s.RegionCoastal[R] = c.coastal;
        r.s.RecruitNoticeTicks = 3;
        EXPECT_EQ(OrderCapitalArmy(r.sim, R, c.kind, c.count, false), c.want) << c.kind << " x " << c.count;
        EXPECT_EQ(r.s.RecruitNoticeTicks, 0);
        EXPECT_EQ(r.s.NationGold[N], c.gold);
        EXPECT_EQ(r.s.RegionVolunteers[R], c.volunteers);
        for (int a = kFirstSlot; a < kFirstSlot + 20; ++a) EXPECT_EQ(r.s.ArmySize[a], 0) << "no army of size 0 or any size";
        EXPECT_EQ(r.s.CityRecruitRate[R], 0);
    }
}

// With slot 256 in use, the order takes slot 257. It spends exactly 2500 gold and moves 500
// volunteers out of both the region's and the nation's counts. RegionRecruitArmy counts slots from
// 256 as 1, so 257 is stored as 2.
TEST(CapitalRecruitment, OrderPaysAndReservesTheFirstFreeSlot) {
    Realm r;
    r.s.ArmySize[kFirstSlot] = 800;  // slot 256 is in use
    r.s.NationGold[N] = 2500;
    ASSERT_EQ(OrderCapitalArmy(r.sim, R, 1, 500, false), CapitalRefusal::None);
    const int a = kFirstSlot + 1;
    EXPECT_EQ(r.s.NationGold[N], 0);
    EXPECT_EQ(r.s.ArmySize[a], 500);
    EXPECT_EQ(r.s.ArmyOwner[a], N);
    EXPECT_EQ(r.s.ArmyHomeRegion[a], R);
    EXPECT_EQ(r.s.ArmyPosX[a], 0) << "not on the map while training";
    EXPECT_EQ(r.s.ArmySupply[a], 8);
    EXPECT_EQ(r.s.RegionVolunteers[R], 4500);
    EXPECT_EQ(r.s.NationVolunteers[N], 19500);
    EXPECT_EQ(r.s.CityRecruitRate[R], 21);  // 500 x 110 div 5000 + 10
    EXPECT_EQ(r.s.RegionRecruitArmy[R], 2);
    EXPECT_EQ(r.s.TroopsLightInfantry[N], 500);

    Realm d;
    // Ten catapults cost 70000 gold, 7000 each, and take 1000 volunteers. Their supply is 16,
    // against 8 for infantry.
    ASSERT_EQ(OrderCapitalArmy(d.sim, R, 9, 10, false), CapitalRefusal::None);  // 10 catapults
    EXPECT_EQ(d.s.ArmySize[kFirstSlot], 10);
    EXPECT_EQ(d.s.ArmySupply[kFirstSlot], 16);
    EXPECT_EQ(d.s.NationGold[N], 100000 - 70000);
    EXPECT_EQ(d.s.RegionVolunteers[R], 4000);
}

// The army is placed once its progress passes 219. At 7 points a tick, 31 ticks give 217 and 32
// give 224, so 32 working ticks are needed. At speed 1 only every third 167 ms step works, which
// gives 32 × 3 × 167 = 16032 ms, against 5344 ms at speed 3.
TEST(CapitalRecruitment, TrainingFollowsTheSpeedGateAndPlacesWithASound) {
    struct Case {
        int speed;
        uint64_t ms;  // 32 working ticks of 7 points
    };
    for (const Case& c : {Case{1, 32 * 3 * 167}, Case{3, 32 * 167}}) {
        Realm r;
        r.s.GameSpeed = static_cast<uint8_t>(c.speed);
        ASSERT_EQ(OrderCapitalArmy(r.sim, R, 1, 500, false), CapitalRefusal::None);
        // This discards the order's own notices, so the later count of 1 is the placing sound
        // alone.
        r.sounds();
        EXPECT_EQ(r.msUntilPlaced(kFirstSlot), c.ms) << "speed " << c.speed;
        EXPECT_EQ(r.s.ArmyPosX[kFirstSlot], 120);
        EXPECT_EQ(r.s.ArmyPosY[kFirstSlot], 80);
        EXPECT_EQ(r.s.ArmyProgressX[kFirstSlot], 50);
        EXPECT_EQ(r.s.CityRecruitRate[R], 0);
        EXPECT_EQ(r.s.CityRecruitActive, 0);
        EXPECT_EQ(r.sounds(), 1);
        EXPECT_EQ(r.s.SoundGate, 0);
    }
    // At speed 0, one minute of virtual time leaves the progress at 0.
    Realm paused;
    paused.s.GameSpeed = 0;
    ASSERT_EQ(OrderCapitalArmy(paused.sim, R, 1, 500, false), CapitalRefusal::None);
    paused.sim.advance(60000);
    EXPECT_EQ(paused.s.RegionRecruitProgress[R], 0) << "a paused game freezes the bar";
}

// For a forced order of 1000 elite infantry, experience 1000 is cut to 1000 × 900 / 1000 = 900
// when the army is placed. With SoundGate at 1, the placing makes no sound.
TEST(CapitalRecruitment, ForcedOrderCutsExperienceAndClosedGateSkipsTheSound) {
    Realm r;
    r.s.SoundGate = 1;
    ASSERT_EQ(OrderCapitalArmy(r.sim, R, 3, 1000, true), CapitalRefusal::None);
    EXPECT_EQ(r.s.CityRecruitRate[R], 22);  // (22 + 100) - 100
    r.sounds();
    r.s.GameSpeed = 3;
    r.msUntilPlaced(kFirstSlot);
    EXPECT_EQ(r.s.ArmyExperience[kFirstSlot], 900);
    EXPECT_EQ(r.s.FortressRecruitPenalty[1], 0);
    EXPECT_EQ(r.sounds(), 0);
    EXPECT_NE(r.s.ArmyPosX[kFirstSlot], 0) << "placed without its sound";
}

// Two million volunteers leave a single catapult's volunteer share at nothing. The test requires
// only a rate of at least 1 and placement before msUntilPlaced's cap.
TEST(CapitalRecruitment, ForcedOrderWithNoVolunteersShareStillTrains) {
    Realm r;
    r.s.RegionVolunteers[R] = 2000000;
    r.s.GameSpeed = 3;
    ASSERT_EQ(OrderCapitalArmy(r.sim, R, 9, 1, true), CapitalRefusal::None);
    EXPECT_GE(r.s.CityRecruitRate[R], 1);
    EXPECT_LT(r.msUntilPlaced(kFirstSlot), 600000u);
}

// RegionRecruitArmy is cleared to stand for a loaded game, and progress 219 lets one working tick
// at speed 3 finish the training. The army must come from slot 256 and leave the computer's army
// in slot 255 in place.
TEST(CapitalRecruitment, LoadedGameRebuildsTheSlotInsteadOfTakingComputerSlot255) {
    Realm r;
    ASSERT_EQ(OrderCapitalArmy(r.sim, R, 1, 500, false), CapitalRefusal::None);
    // A save keeps the rate and the reserved army but not the slot number.
    r.s.RegionRecruitArmy[R] = 0;
    r.s.ArmySize[255] = 900;
    r.s.ArmyOwner[255] = 3;
    r.s.ArmyPosX[255] = 10;
    r.s.RegionRecruitProgress[R] = 219;
    r.s.GameSpeed = 3;
    r.sim.advance(167);
    EXPECT_EQ(r.s.ArmyPosX[255], 10) << "the computer's army stays where it was";
    EXPECT_EQ(r.s.ArmyPosX[kFirstSlot], 120);

    // A fortress of the same region trains in slot 256; the capital's army
    // is the one in slot 257.
    Realm both;
    // The fortress order returns 21 and takes slot 256, so the capital's 600 men go to 257. After
    // the rebuild, the region's army number is 2 again.
    both.s.FortificationLayer(30, 30) = fortification::kCastle;
    both.s.OwnerLayer(30, 30) = N;
    both.s.RegionLayer(30, 30) = R;
    ASSERT_EQ(OrderFortressArmy(both.sim, 30, 30, 1, 500, false), 21);
    ASSERT_EQ(OrderCapitalArmy(both.sim, R, 1, 600, false), CapitalRefusal::None);
    both.s.RegionRecruitArmy[R] = 0;
    RebuildCapitalRecruitSlots(both.s);
    EXPECT_EQ(both.s.RegionRecruitArmy[R], 2);

    // A rate with no army reserved for the region is cleared by the rebuild.
    Realm lost;
    lost.s.CityRecruitRate[R] = 21;
    lost.s.CityRecruitActive = 1;
    RebuildCapitalRecruitSlots(lost.s);
    EXPECT_EQ(lost.s.CityRecruitRate[R], 0) << "no reserved army: the capital stops training";
}

// For kind 1 the maximum equals the region's volunteers, and owning special regions 2 and 4
// doubles it. Kind 4 does not change, kind 0 rises to 30000, and negative volunteers still give a
// maximum of 1.
TEST(CapitalRecruitment, SliderMaximumFollowsVolunteersAndSpecialRegions) {
    Realm r;
    r.s.RegionVolunteers[R] = 10000;
    EXPECT_EQ(CapitalSliderMax(r.s, R, 1), 10000);
    r.s.SpecialRegionOwned[2] = r.s.SpecialRegionOwned[4] = 1;
    EXPECT_EQ(CapitalSliderMax(r.s, R, 1), 20000);
    EXPECT_EQ(CapitalSliderMax(r.s, R, 4), 10000);
    EXPECT_EQ(CapitalSliderMax(r.s, R, 0), 30000);
    r.s.RegionVolunteers[R] = -5;
    EXPECT_EQ(CapitalSliderMax(r.s, R, 1), 1);
}

// The fortress fixture puts a fortification of the given kind on (x, y) and gives the tile to
// nation N within region R, so the fortress draws on the region's volunteers.
struct Fortress : Realm {
    int x, y;
    Fortress(int fx, int fy, uint8_t kind = fortification::kCastle) : x(fx), y(fy) {
        s.FortificationLayer(x, y) = kind;
        s.OwnerLayer(x, y) = N;
        s.RegionLayer(x, y) = R;
    }
};

// The thresholds are 200 volunteers (199 gives code 1) and 1500 gold (1400 gives code 2). Exile
// gives 3 even with no gold and no volunteers, because the later test wins.
TEST(FortressRecruitment, RefreshCodesWithTheLastTestWinning) {
    struct Case {
        int32_t volunteers, gold;
        uint8_t exile;
        int code;
    };
    const Case cases[] = {{199, 5000, 0, 1}, {200, 1500, 0, 0}, {5000, 1400, 0, 2}, {0, 0, 1, 3}};
    for (const Case& c : cases) {
        Fortress f(50, 50);
        f.s.RegionVolunteers[R] = c.volunteers;
        f.s.NationGold[N] = c.gold;
        f.s.InExile = c.exile;
        EXPECT_EQ(RefreshFortressCode(f.s, f.x, f.y), c.code) << c.volunteers << " " << c.gold;
    }
}

// The order check and the order itself must return the same code, and neither touches slots, gold
// or the tile. Asking for 3000 of 5000 volunteers, more than half, is refused. Ships are refused
// at both a castle and a stronghold.
TEST(FortressRecruitment, OrderCodesAndTheNoticeTimerLiftsThem) {
    struct Case {
        int kind, count;
        uint8_t fort;
        int code;
    };
    const Case cases[] = {
        {1, 499, fortification::kCastle, fortcode::kTooSmall},
        {1, 3000, fortification::kCastle, fortcode::kNoVolunteers},  // more than half the volunteers
        {13, 1, fortification::kCastle, fortcode::kShipsNeedPort},
        {14, 100, fortification::kStronghold, fortcode::kShipsNeedPort},
        {1, 0, fortification::kCastle, fortcode::kTooSmall},
    };
    for (const Case& c : cases) {
        Fortress f(60, 60, c.fort);
        EXPECT_EQ(FortressOrderRefusal(f.s, f.x, f.y, c.kind, c.count), c.code) << c.kind << " x " << c.count;
        EXPECT_EQ(OrderFortressArmy(f.sim, f.x, f.y, c.kind, c.count, false), c.code) << c.kind << " x " << c.count;
        EXPECT_EQ(f.s.ArmySize[kFirstSlot], 0);
        EXPECT_EQ(f.s.NationGold[N], 100000);
        EXPECT_EQ(f.s.RecruitmentLayer(f.x, f.y), 0) << "the refusal is this machine's notice, not the tile's";
        FortressNoticeTick(f.s);
        FortressNoticeTick(f.s);
        EXPECT_EQ(RefreshFortressCode(f.s, f.x, f.y), c.code);
        // This tile of region R has no code of its own, so asking about it gives 0 while the
        // refusal still shows on the first fortress.
        f.s.RegionLayer(f.x + 1, f.y) = R;
        EXPECT_EQ(RefreshFortressCode(f.s, f.x + 1, f.y), 0) << "another fortress offers its controls";
        FortressNoticeTick(f.s);
        EXPECT_EQ(RefreshFortressCode(f.s, f.x, f.y), 0) << "third notice tick";
    }
    Fortress full(60, 60);
    // When all twenty player slots hold armies, the order is refused with kNoSlot, and refresh
    // reports the same code.
    for (int a = kFirstSlot; a < kFirstSlot + 20; ++a) full.s.ArmySize[a] = 1;
    EXPECT_EQ(OrderFortressArmy(full.sim, 60, 60, 1, 500, false), fortcode::kNoSlot);
    EXPECT_EQ(RefreshFortressCode(full.s, 60, 60), fortcode::kNoSlot);

    // A second refusal starts the notice's three ticks again.
    Fortress twice(60, 60);
    // The first refusal has its count restarted by the second, so after two ticks, two more ticks
    // and one more, only the fifth tick clears the ships code.
    OrderFortressArmy(twice.sim, 60, 60, 1, 499, false);
    FortressNoticeTick(twice.s);
    FortressNoticeTick(twice.s);
    OrderFortressArmy(twice.sim, 60, 60, 13, 1, false);
    FortressNoticeTick(twice.s);
    FortressNoticeTick(twice.s);
    EXPECT_EQ(RefreshFortressCode(twice.s, 60, 60), fortcode::kShipsNeedPort);
    FortressNoticeTick(twice.s);
    EXPECT_EQ(RefreshFortressCode(twice.s, 60, 60), 0);
}

TEST(FortressRecruitment, ARefusalSavedOnTheTileLiftsOnTheThirdTick) {
    // A game saved while a refusal's code stood on the tile itself, its
    // notice count started again at that refusal.
    Fortress f(60, 60);
    // With the count already at 1, the second call below is the third tick. It clears the refusal
    // code of 60, 60 but keeps the training's 21 at 70, 70.
    f.s.RecruitmentLayer(60, 60) = fortcode::kNoGold;
    f.s.RecruitmentLayer(70, 70) = 21;  // a training stays
    f.s.FortressTickCount = 1;
    FortressNoticeTick(f.s);
    EXPECT_EQ(RefreshFortressCode(f.s, 60, 60), fortcode::kNoGold);
    FortressNoticeTick(f.s);
    EXPECT_EQ(f.s.RecruitmentLayer(60, 60), 0);
    EXPECT_EQ(f.s.RecruitmentLayer(70, 70), 21);
}

// The capital's notice count runs all game. It answers true once, at the
// second tick after a refusal, when the recruitment box comes back; never
// again while the count climbs, nor once it is held at its top.
TEST(CapitalRecruitment, TheNoticeGivesWayOnceAtTheSecondTick) {
    Realm r;
    // A count of 0 is refused and sets the notice count to 0. Running 70000 ticks, beyond 65535,
    // shows the count stops climbing there.
    ASSERT_NE(OrderCapitalArmy(r.sim, R, 1, 0, false), CapitalRefusal::None);
    ASSERT_EQ(r.s.RecruitNoticeTicks, 0);
    std::vector<int> trueAt;
    for (int tick = 1; tick <= 70000; ++tick)
        if (CapitalNoticeTick(r.s)) trueAt.push_back(tick);
    EXPECT_EQ(trueAt, std::vector<int>{2});
    EXPECT_EQ(r.s.RecruitNoticeTicks, 65535) << "held at its top";
}

// While the first army trains, both the check and the order answer Training, and no second slot is
// reserved. Once the army has been placed, the same order is accepted.
TEST(CapitalRecruitment, ACapitalTrainsOneArmyAtATime) {
    Realm r;
    ASSERT_EQ(OrderCapitalArmy(r.sim, R, 1, 500, false), CapitalRefusal::None);
    EXPECT_EQ(CapitalOrderRefusal(r.s, R, 1, 500), CapitalRefusal::Training);
    EXPECT_EQ(OrderCapitalArmy(r.sim, R, 1, 500, false), CapitalRefusal::Training);
    EXPECT_EQ(r.s.RegionRecruitArmy[R], 1) << "the first army keeps the capital";
    EXPECT_EQ(r.s.ArmySize[kFirstSlot + 1], 0);
    r.s.GameSpeed = 3;
    r.msUntilPlaced(kFirstSlot);
    EXPECT_EQ(OrderCapitalArmy(r.sim, R, 1, 500, false), CapitalRefusal::None) << "placed, the capital trains again";
}

TEST(FortressRecruitment, FortressInTheLastColumnTrainsAndPlacesItsArmy) {
    // The fortress positions include (330, 100) and the corner (1, 1). Two galleys at a naval port
    // cost 18000 gold, 9000 each, and give siege power 2000.
    for (auto [fx, fy] : {std::pair{330, 100}, std::pair{200, 230}, std::pair{1, 1}}) {
        Fortress f(fx, fy, fortification::kNavalPort);
        f.s.GameSpeed = 3;
        ASSERT_EQ(OrderFortressArmy(f.sim, fx, fy, 13, 2, false), 21);  // galleys at a naval port
        EXPECT_EQ(f.s.NationGold[N], 100000 - 18000);
        EXPECT_EQ(f.s.ArmySiegePower[kFirstSlot], 2000);
        f.sounds();
        f.msUntilPlaced(kFirstSlot);
        EXPECT_EQ(f.s.ArmyPosX[kFirstSlot], fx);
        EXPECT_EQ(f.s.ArmyPosY[kFirstSlot], fy);
        EXPECT_EQ(f.s.RecruitmentLayer(fx, fy), 0);
        // The army is placed on the fortress tile and its code is cleared at once, but
        // FortressRecruitActive drops only at the next scan, after another step.
        f.sim.advance(167);
        EXPECT_EQ(f.s.FortressRecruitActive, 0) << "the next scan finds no training";
        EXPECT_EQ(f.sounds(), 1);
    }
}

// A forced catapult at a fortress leaves FortressRecruitRate at 0, but it still gains 7 points a
// tick and is placed after 32 ticks. Its experience falls to 1000 × 890 / 1000 = 890.
TEST(FortressRecruitment, FastCatapultTrainsAtSevenPointsAndLosesElevenPercent) {
    Fortress f(70, 70);
    f.s.RegionVolunteers[R] = 20000;
    ASSERT_EQ(OrderFortressArmy(f.sim, 70, 70, 9, 1, true), 21);
    EXPECT_EQ(f.s.FortressRecruitRate[1], 0);
    f.s.GameSpeed = 3;
    EXPECT_EQ(f.msUntilPlaced(kFirstSlot), 32u * 167);  // 7 points a tick, placed above 219
    EXPECT_EQ(f.s.ArmyExperience[kFirstSlot], 890);
}

// Iron and bronze are taken in full, but the 56 wood needed exceed the 10 held, so no wood is
// taken. The gold credited equals the parts taken: 200 + 28 = 228.
TEST(Recruitment, WeaponPartsCreditShareOfThePrice) {
    Realm r;
    r.s.NationGold[N] = 0;
    r.s.IronParts = 1000;
    r.s.WoodParts = 10;
    r.s.BronzeParts = 1000;
    CreditWeaponParts(r.s, 1, 2800);  // foot: 200 iron, 56 wood (too few), 28 bronze
    EXPECT_EQ(r.s.IronParts, 800);
    EXPECT_EQ(r.s.WoodParts, 10);
    EXPECT_EQ(r.s.BronzeParts, 972);
    EXPECT_EQ(r.s.NationGold[N], 228);
}

}  // namespace recruitment_test
