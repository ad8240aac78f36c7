// A computer nation's quotas, its recruitment passes and the muster of the
// armies it raised.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/support/posted.h"
#include "tests/turn/computers/computer_nation_fixture.h"
#include "turn/computers/ai_common.h"
#include "turn/computers/ai_muster.h"
#include "turn/computers/ai_recruitment.h"

using namespace kalvor;
using kalvor::testing::NationWorld;

namespace {

// Which kind each computer slot may hold.
int kindOfSlot(int slot) {
    struct Range {
        int first, last, kind;
    };
    static const Range ranges[] = {{1, 70, 1},     {71, 85, 2},    {86, 95, 3},    {96, 110, 4},  {111, 125, 5},
                                   {126, 140, 6},  {141, 170, 7},  {171, 190, 8},  {191, 200, 9}, {201, 205, 10},
                                   {206, 210, 11}, {211, 215, 12}, {216, 225, 13}, {226, 240, 14}, {241, 250, 15},
                                   {251, 255, 16}};
    for (const Range& r : ranges)
        if (slot >= r.first && slot <= r.last) return r.kind;
    return 0;
}

std::vector<int> raisedSlots(const GameState& s, int n) {
    std::vector<int> slots;
    for (int a = 1; a <= kComputerArmySlotCount; ++a)
        if (s.ArmyOwner[a] == n && s.ArmyAwaitingMuster[a] == 1) slots.push_back(a);
    return slots;
}

}  // namespace

TEST(ComputerRecruitment, WarLoadAndQuotas) {
    struct Case {
        const char* what;
        int32_t subjects, gold, volunteers;
        int wars12;  // nations it holds at 12
        uint8_t mix;
        int32_t lightInfantry;  // quota of kind 1
        uint16_t catapults;     // quota of kind 9
    };
    // T = G x 25 div S + W + V div 20000 + 9; D = S div 100000.
    const Case cases[] = {
        {"base term only", 200000, 0, 0, 0, 10, 9 * (10 * 2), 10 * 2 * 9 / 300},
        {"wealth and volunteers", 200000, 80000, 40000, 0, 10, (10 + 2 + 9) * 20, 20 * 21 / 300},
        {"two wars at 12", 200000, 0, 0, 2, 10, (1 + 9) * 20, 20 * 10 / 300},
        {"fewer than 100000 subjects want nothing", 99999, 80000, 40000, 2, 10, 0, 0},
        {"no subjects at all", 0, 80000, 40000, 0, 10, 0, 0},
        {"a word quota keeps its low 16 bits", 100000000, 0, 0, 0, 255, 9 * 255 * 1000, 0},
    };
    for (const Case& c : cases) {
        NationWorld w;
        GameState& s = w.s;
        const int n = 12;
        s.NationSubjects[n] = c.subjects;
        s.NationGold[n] = c.gold;
        s.NationVolunteers[n] = c.volunteers;
        for (int j = 1; j <= c.wars12; ++j) w.war(n, 20 + j, 12);
        for (int i = 1; i <= 16; ++i) s.AiTroopMix[n][i] = c.mix;
        s.AiQuotaLightInfantry[n] = 777;  // last year's figure goes
        ComputeWarLoad(s, n);
        EXPECT_EQ(s.NationWarLoad[n], 9 * c.wars12) << c.what;
        ComputeRecruitQuotas(s, n);
        EXPECT_EQ(s.AiQuotaLightInfantry[n], c.lightInfantry) << c.what;
        if (c.mix == 255) {
            EXPECT_EQ(s.AiQuotaCatapults[n], static_cast<uint16_t>(255 * 1000 * 9 / 300)) << c.what;
        } else {
            EXPECT_EQ(s.AiQuotaCatapults[n], c.catapults) << c.what;
        }
    }
}

// All sixteen quotas of a nation, compared whole, with a mix whose entries
// all differ, so that each quota's mix entry and divisor are pinned: men
// T x (m x D), devices and ships m x D x T div 300 (catapults, entry 9),
// 250 (rams, 10), 50 (siege towers, 11; ladders, 16), 400 (galleys, 12) and
// 200 (sailing ships, 13). Two nations: T = 65 and D = 100 for both, reached
// by different roads.
TEST(ComputerRecruitment, EveryQuotaWithItsMixEntryAndDivisor) {
    struct Case {
        const char* what;
        int32_t subjects, gold, volunteers;
        std::vector<uint8_t> relations;  // of the nation towards nations 21, 22, ...
        int mixBase, mixStep;             // entry i = base + step x i
        int warLoad;
        // Light, heavy, elite infantry, light, heavy cavalry, mounted
        // archers, archers, elite archers, catapults, siege towers, rams,
        // ladders, galleys, sailing ships, camel warriors, the extra quota.
        std::array<int32_t, 16> quotas;
    };
    const Case cases[] = {
        // G x 25 div S = 50, W = (9 + 9 + 1) div 10 = 1, V div 20000 = 5:
        // T = 65; mix entry i = 10 + i.
        {"T of 65 from gold", 10'000'000, 20'000'000, 100'000, {12, 12, 4, 13, 3}, 10, 1, 19,
         {71500, 78000, 84500, 91000, 97500, 104000, 110500, 117000,  // 6500 x (10 + i)
          123500 / 300, 136500 / 50, 130000 / 250, 169000 / 50, 143000 / 400, 149500 / 200, 156000, 162500}},
        // G x 25 div S = 49, W = (9 + 9 + 2) div 10 = 2, V div 20000 = 5:
        // T = 65; mix entry i = 40 - i.
        {"T of 65 from war", 10'099'999, 20'000'000, 119'999, {12, 12, 5}, 40, -1, 20,
         {253500, 247000, 240500, 234000, 227500, 221000, 214500, 208000,  // 6500 x (40 - i)
          201500 / 300, 188500 / 50, 195000 / 250, 156000 / 50, 182000 / 400, 175500 / 200, 169000, 162500}},
    };
    constexpr int kKinds[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
    for (const Case& c : cases) {
        NationWorld w;
        GameState& s = w.s;
        const int n = 12;
        s.NationSubjects[n] = c.subjects;
        s.NationGold[n] = c.gold;
        s.NationVolunteers[n] = c.volunteers;
        for (size_t j = 0; j < c.relations.size(); ++j) s.DiplomacyMatrix[n][21 + static_cast<int>(j)] = c.relations[j];
        for (int i = 1; i <= 16; ++i) s.AiTroopMix[n][i] = static_cast<uint8_t>(c.mixBase + c.mixStep * i);
        ComputeWarLoad(s, n);
        ComputeRecruitQuotas(s, n);
        EXPECT_EQ(s.NationWarLoad[n], c.warLoad) << c.what;
        std::array<int32_t, 16> got{};
        for (int q = 0; q < 16; ++q)
            got[static_cast<size_t>(q)] = kKinds[q] == 0 ? s.AiQuotaExtra[n] : RecruitQuota(s, n, kKinds[q]);
        EXPECT_EQ(got, c.quotas) << c.what;
    }
}

// A rich nation fills slots of each kind's own range only, and pays for
// each army from its treasury and volunteers.
TEST(ComputerRecruitment, ArmiesGoIntoTheirKindsSlotsAndArePaidFor) {
    const int32_t costPerUnit[17] = {0, 3, 8, 20, 10, 15, 10, 3, 20, 7000, 7000, 7000, 7000, 9000, 20000, 9, 4};
    int raised = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        NationWorld w(seed);
        GameState& s = w.s;
        const int n = 1;
        s.NationSubjects[n] = 2'000'000;
        s.NationGold[n] = 400'000'000;
        s.NationVolunteers[n] = 10'000'000;
        s.NationFleetAllowed[n] = 1;
        for (int i = 1; i <= 16; ++i) s.AiTroopMix[n][i] = 5;
        w.army(5, 30, 1, 500, 10, 10);  // a slot in use stays as it is
        ComputerRecruitment(w.sim, n);
        int64_t gold = 0, men = 0;
        for (int a : raisedSlots(s, n)) {
            ++raised;
            const int k = s.ArmyKind[a];
            EXPECT_EQ(k, kindOfSlot(a)) << "slot " << a;
            EXPECT_EQ(s.ArmyPosX[a], 0);
            gold += static_cast<int64_t>(s.ArmySize[a]) * costPerUnit[k];
            men += troop::isDeviceKind(k) ? 100 * s.ArmySize[a] : s.ArmySize[a];
        }
        EXPECT_EQ(s.ArmyOwner[5], 30);
        EXPECT_EQ(s.NationGold[n], 400'000'000 - gold);
        EXPECT_EQ(s.NationVolunteers[n], 10'000'000 - men);
    }
    EXPECT_GT(raised, 20 * 30);
}

TEST(ComputerRecruitment, ATreasuryGoneNegativeStopsTheYearsRecruitment) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        NationWorld w(seed);
        GameState& s = w.s;
        s.NationSubjects[1] = 2'000'000;
        s.NationGold[1] = 1;
        s.NationVolunteers[1] = 1'000'000;
        for (int i = 1; i <= 16; ++i) s.AiTroopMix[1][i] = 5;
        ComputerRecruitment(w.sim, 1);
        EXPECT_LE(raisedSlots(s, 1).size(), 1u);
        EXPECT_LE(s.NationGold[1], 1);
    }
}

// Galleys and sailing ships come only to a nation allowed a fleet; whether
// the region with the nation's number happens to be coastal says nothing.
TEST(ComputerRecruitment, ShipsOnlyForANationAllowedAFleet) {
    struct Case {
        uint8_t fleetAllowed, coastOfRegionN;
        bool ships;
    };
    const Case cases[] = {{0, 1, false}, {1, 0, true}, {1, 1, true}, {0, 0, false}};
    for (const Case& c : cases) {
        int ships = 0;
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            NationWorld w(seed);
            GameState& s = w.s;
            const int n = 2;  // a seafaring nation
            s.NationSubjects[n] = 1'000'000;
            s.NationGold[n] = 100'000'000;
            s.NationVolunteers[n] = 1'000'000;
            s.NationFleetAllowed[n] = c.fleetAllowed;
            s.RegionCoastal[n] = c.coastOfRegionN;
            for (int i = 1; i <= 16; ++i) s.AiTroopMix[n][i] = 5;
            ComputerRecruitment(w.sim, n);
            for (int a : raisedSlots(s, n)) ships += troop::isShipKind(s.ArmyKind[a]);
        }
        EXPECT_EQ(ships > 0, c.ships) << int(c.fleetAllowed) << int(c.coastOfRegionN);
    }
}

TEST(ComputerRecruitment, SmallNationsRaiseOnlyFirstDevicesAndMountainWarriors) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        NationWorld w(seed);
        GameState& s = w.s;
        const int n = 6;
        s.NationSubjects[n] = 50'000;  // D = 0: every quota is 0
        s.NationGold[n] = 10'000'000;
        s.NationVolunteers[n] = 100'000;
        s.NationFleetAllowed[n] = 1;
        s.TroopsCatapults[n] = 1;  // already has catapults
        for (int i = 1; i <= 16; ++i) s.AiTroopMix[n][i] = 9;
        ComputerRecruitment(w.sim, n);
        for (int a : raisedSlots(s, n)) {
            const int k = s.ArmyKind[a];
            EXPECT_TRUE(k == troop::kMountainWarriors || k == troop::kEliteInfantry || k == troop::kEliteArchers ||
                        (troop::isDeviceKind(k) && k != troop::kCatapults))
                << "kind " << k << " in slot " << a;
        }
    }
}

// A quota of one catapult is used up by the first train of two or three;
// it must not wrap round and let the next slot raise thousands.
TEST(ComputerRecruitment, AUsedUpDeviceQuotaStaysUsedUp) {
    int trains = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        NationWorld w(seed);
        GameState& s = w.s;
        const int n = 3;  // no siege specialist
        s.NationSubjects[n] = 300'000;
        s.NationGold[n] = 10'000'000;
        s.NationVolunteers[n] = 0;
        s.AiQuotaCatapults[n] = 1;
        RunRecruitPasses(w.sim, n);
        int here = 0;
        for (int a : raisedSlots(s, n)) {
            if (s.ArmyKind[a] != troop::kCatapults) continue;
            ++here;
            EXPECT_LE(s.ArmySize[a], 3);
        }
        EXPECT_LE(here, 1);
        EXPECT_EQ(s.AiQuotaCatapults[n], here == 1 ? 0 : 1);
        trains += here;
        EXPECT_GT(s.NationGold[n], 0);
    }
    EXPECT_GT(trains, 0);
}

TEST(ComputerRecruitment, TheHostAnnouncesEachNewArmy) {
    NationWorld w(3);
    GameState& s = w.s;
    s.HostFlag = 1;
    s.MultiplayerMode = 3;
    s.NationSubjects[1] = 2'000'000;
    s.NationGold[1] = 100'000'000;
    s.NationVolunteers[1] = 10'000'000;
    for (int i = 1; i <= 16; ++i) s.AiTroopMix[1][i] = 5;
    s.TurnNation = 1;
    ComputerRecruitment(w.sim, 1);
    const std::vector<int> slots = raisedSlots(s, 1);
    ASSERT_FALSE(slots.empty());
    // One message for every army, in the order they were raised.
    const auto raised = PostedPayloads<msg::NewArmy>(s, 736);
    ASSERT_EQ(raised.size(), slots.size());
    for (const msg::NewArmy& m : raised) {
        const int a = m.Army;
        EXPECT_EQ(s.ArmyAwaitingMuster[a], 1);
        EXPECT_EQ(m.Size, s.ArmySize[a]);
        EXPECT_EQ(m.Kind, s.ArmyKind[a]);
        EXPECT_EQ(m.Nation, 1);
    }
}

// ---- Tally and muster ----------------------------------------------------------

struct MusterWorld : NationWorld {
    static constexpr int n = 10;
    explicit MusterWorld(uint64_t seed) : NationWorld(seed) {
        region(1, n, 50, 50);
        region(2, 20, 70, 50);  // the neighbour
        s.RegionVolunteers[1] = 50'000;
        s.RegionCoastal[1] = 0;
        s.NationArmyMotivation[n] = 5000;
    }
    // A fortification of the nation at (x, y) in region 1.
    void fort(int x, int y, uint8_t kind) {
        s.FortificationLayer(x, y) = kind;
        s.OwnerLayer(x, y) = n;
        s.RegionLayer(x, y) = 1;
    }
};

TEST(ComputerMuster, TallyCountsOnlyArmiesOnTheMap) {
    MusterWorld w(1);
    GameState& s = w.s;
    s.TroopsArchers[MusterWorld::n] = 999;
    w.army(141, MusterWorld::n, troop::kArchers, 1200, 50, 50);
    w.army(142, MusterWorld::n, troop::kArchers, 300, 50, 50);
    w.army(191, MusterWorld::n, troop::kCatapults, 4, 50, 50);
    w.army(143, 11, troop::kArchers, 5000, 50, 50);  // another nation's
    w.waitingArmy(144, MusterWorld::n, troop::kArchers, 2000);
    ComputerTroopTallyAndMuster(w.sim, MusterWorld::n);
    EXPECT_EQ(s.TroopsArchers[MusterWorld::n], 1500);
    EXPECT_EQ(s.TroopsCatapults[MusterWorld::n], 4);
    EXPECT_EQ(s.ArmySiegePower[144], 4);
}

TEST(ComputerMuster, WhereNewArmiesGo) {
    struct Case {
        const char* what;
        int kind, size;
        uint8_t fort;
        bool atWar;
        int32_t regionVolunteers;
        enum { Fort, Capital, Waits } where;
    };
    const Case cases[] = {
        {"castle near an enemy", 1, 4000, fortification::kCastle, true, 50000, Case::Fort},
        {"too big for a castle", 1, 4001, fortification::kCastle, true, 50000, Case::Capital},
        {"stronghold takes up to 6000", 1, 6000, fortification::kStronghold, true, 50000, Case::Fort},
        {"6001 men go to a capital", 1, 6001, fortification::kStronghold, true, 50000, Case::Capital},
        {"no enemy, no fortification", 1, 2000, fortification::kStronghold, false, 50000, Case::Capital},
        {"too few volunteers at the fortification", 1, 2000, fortification::kStronghold, true, 1000, Case::Capital},
        {"no capital for a drained region", 1, 2000, 0, true, -3000, Case::Waits},
        {"siege devices whatever the volunteers", 9, 3, 0, true, -50000, Case::Capital},
        {"ships without port or sea capital wait", 13, 3, 0, true, 50000, Case::Waits},
    };
    for (const Case& c : cases) {
        int atFort = 0, atCapital = 0, waiting = 0;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            MusterWorld w(seed);
            GameState& s = w.s;
            if (c.fort != 0) w.fort(60, 50, c.fort);
            if (c.atWar) w.war(MusterWorld::n, 20);
            s.RegionVolunteers[1] = c.regionVolunteers;
            w.waitingArmy(7, MusterWorld::n, c.kind, c.size);
            s.TurnNation = MusterWorld::n;
            ComputerTroopTallyAndMuster(w.sim, MusterWorld::n);
            if (s.ArmyAwaitingMuster[7] == 1) {
                ++waiting;
                EXPECT_EQ(s.ArmyPosX[7], 0);
            } else if (s.ArmyPosX[7] == 60) {
                ++atFort;
            } else {
                ++atCapital;
                EXPECT_EQ(s.ArmyPosX[7], 50);
                EXPECT_EQ(s.ArmyHomeRegion[7], 1);
                EXPECT_EQ(s.ArmyMotivation[7], 5000);
            }
        }
        switch (c.where) {
            case Case::Fort: EXPECT_GT(atFort, 0) << c.what; break;
            case Case::Capital:
                EXPECT_EQ(atFort, 0) << c.what;
                EXPECT_GT(atCapital, 0) << c.what;
                break;
            case Case::Waits: EXPECT_EQ(waiting, 40) << c.what; break;
        }
    }
}

TEST(ComputerMuster, ShipsMusterAtANavalPortFacingAnEnemyCoast) {
    int atPort = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        MusterWorld w(seed);
        GameState& s = w.s;
        w.fort(60, 50, fortification::kNavalPort);
        w.war(MusterWorld::n, 20);
        w.waitingArmy(216, MusterWorld::n, troop::kGalleys, 4);
        s.TerrainCodeLayer(70, 51) = terrain::kCoastFirst;  // the enemy's coast
        ComputerTroopTallyAndMuster(w.sim, MusterWorld::n);
        atPort += s.ArmyPosX[216] == 60;
    }
    EXPECT_GT(atPort, 0);
}

// With a troop mix of nothing every quota is 0, so the specialists come
// from the specialty pass alone, to the nations listed for them and only
// below their limits.
TEST(ComputerRecruitment, SpecialistsGoToTheirNationsBelowTheirLimits) {
    struct Case {
        int nation, kind;
        int32_t tally;
        bool raised;
    };
    // 1,000,000 subjects: men below 1000, devices and ships below Random(10).
    const Case cases[] = {
        {1, troop::kEliteInfantry, 0, true},     {3, troop::kEliteInfantry, 0, false},
        {1, troop::kEliteInfantry, 1000, false}, {3, troop::kHeavyCavalry, 0, true},
        {1, troop::kHeavyCavalry, 0, false},     {21, troop::kEliteArchers, 0, true},
        {3, troop::kEliteArchers, 0, false},     {10, troop::kCatapults, 0, true},
        {3, troop::kCatapults, 0, false},        {10, troop::kCatapults, 10, false},
        {46, troop::kMobileLadders, 5, true},    {7, troop::kGalleys, 0, true},
        {30, troop::kGalleys, 0, false},         {7, troop::kSailingShips, 0, true},
    };
    for (const Case& c : cases) {
        bool raised = false;
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            NationWorld w(seed);
            GameState& s = w.s;
            s.NationSubjects[c.nation] = 1'000'000;
            s.NationGold[c.nation] = 100'000'000;
            s.NationVolunteers[c.nation] = 1'000'000;
            s.NationFleetAllowed[c.nation] = 1;
            ai::AddTroopTally(s, c.nation, c.kind, c.tally);
            ComputerRecruitment(w.sim, c.nation);
            for (int a : raisedSlots(s, c.nation)) raised |= s.ArmyKind[a] == c.kind;
        }
        EXPECT_EQ(raised, c.raised) << "nation " << c.nation << ", kind " << c.kind << ", tally " << c.tally;
    }
}

// Specialist fleets go to a seafaring nation that owns a capital on the
// sea, whatever the coast of the region numbered like the nation.
TEST(ComputerRecruitment, SpecialistFleetsFollowTheNationsOwnCoast) {
    struct Case {
        bool fleetAllowed, regionOfItsNumberCoastal, raised;
    };
    for (const Case c : {Case{true, false, true}, Case{false, true, false}}) {
        bool raised = false;
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            NationWorld w(seed);
            GameState& s = w.s;
            const int n = 7;  // a seafaring nation
            s.NationSubjects[n] = 1'000'000;
            s.NationGold[n] = 100'000'000;
            s.NationVolunteers[n] = 1'000'000;
            s.NationFleetAllowed[n] = c.fleetAllowed ? 1 : 0;
            s.RegionCoastal[n] = c.regionOfItsNumberCoastal ? 1 : 0;
            ComputerRecruitment(w.sim, n);
            for (int a : raisedSlots(s, n)) raised |= troop::isShipKind(s.ArmyKind[a]);
        }
        EXPECT_EQ(raised, c.raised) << "fleet allowed " << c.fleetAllowed;
    }
}

TEST(ComputerRecruitment, AFullOutboxLeavesTheArmyRaisedButUnannouncedAndCounted) {
    NationWorld w(3);
    GameState& s = w.s;
    s.HostFlag = 1;
    s.MultiplayerMode = 3;
    s.OutboxCount = kOutboxCapacity;
    s.NationSubjects[1] = 2'000'000;
    s.NationGold[1] = 100'000'000;
    s.NationVolunteers[1] = 10'000'000;
    for (int i = 1; i <= 16; ++i) s.AiTroopMix[1][i] = 5;
    ComputerRecruitment(w.sim, 1);
    const auto raised = raisedSlots(s, 1);
    EXPECT_FALSE(raised.empty());
    EXPECT_EQ(s.OutboxCount, kOutboxCapacity);
    EXPECT_EQ(s.OutboxDropped, raised.size()) << "every army that found no room is counted";
}
