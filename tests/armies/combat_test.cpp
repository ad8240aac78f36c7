// Battles and sieges figured by hand: fixed draws, strengths chosen so that
// the loss rates come out as plain fractions, and every loss, exhaustion,
// experience, motivation, garrison and capture compared whole with the
// figure worked out on paper from the combat rules. One wrong constant of
// the formulas changes at least one figure of these tables.
#include "tests/armies/month_fixture.h"
#include "tests/support/posted.h"

#include <ostream>
#include <utility>
#include <vector>

using namespace kalvor;
using kalvor::testing::MonthFixture;

namespace {

// A seed whose generator gives exactly these draws, in this order: each
// pair is (range, value).
uint64_t seedFor(const std::vector<std::pair<int, int>>& draws) {
    Sim probe{1};
    for (uint64_t seed = 1; seed < 50'000'000; ++seed) {
        probe.reseed(seed);
        bool all = true;
        for (const auto& [n, v] : draws)
            if (probe.Random(n) != v) {
                all = false;
                break;
            }
        if (all) return seed;
    }
    ADD_FAILURE() << "no seed gives the draws";
    return 0;
}

// ---- Battles ------------------------------------------------------------------

// What a battle leaves of both sides.
struct BattleResult {
    int sizeA, sizeO;
    int exhaustionA, exhaustionO;
    int experienceA, experienceO;
    int motivationA, motivationO;
    int homeLossA, homeLossO;  // inhabitants lost by each side's home region
    int retreatA, retreatO;
    bool removedO;
    int balance;        // the player's balance of losses
    int removalReason;  // queued for the joined players of a network game; 0 none
    int volunteersA = 0;  // men back in the volunteers of a's home region
    bool operator==(const BattleResult&) const = default;
};

std::ostream& operator<<(std::ostream& os, const BattleResult& r) {
    return os << "sizes " << r.sizeA << "/" << r.sizeO << " exhaustion " << r.exhaustionA << "/" << r.exhaustionO
              << " experience " << r.experienceA << "/" << r.experienceO << " motivation " << r.motivationA << "/"
              << r.motivationO << " home losses " << r.homeLossA << "/" << r.homeLossO << " retreat " << r.retreatA
              << "/" << r.retreatO << " opponent removed " << r.removedO << " balance " << r.balance
              << " removal reason " << r.removalReason << " volunteers " << r.volunteersA;
}

struct Side {
    int kind, size, field, siege;
    int rest = 0;
    bool home = false;
    int motivation = 10000;
    int experience = 1000;
    int exhaustion = 0;
};

enum class Place { Open, CapitalUnderA, CapitalUnderO, FortUnderA, FortUnderO };

struct BattleCase {
    const char* name;
    Side a, o;
    Place place;
    int fort, defence;  // the wall, or the fortification and its defence value
    int r1, r2;         // 6 + draw(5) each
    BattleResult expected;
    bool playerIsO = false;  // the player's army is the one attacked
};

// The player's army (nation 47, slot 256) attacks nation 3's army in slot
// 10 on the next tile east, or the other way round. Every army has
// condition 100, exhaustion 0, experience 1000, guidance 1000 and march
// factor 2 unless the case says otherwise; S(x, p) = size^(1/4) p condition
// (150 - exhaustion) (rest/10 + home + 13) experience motivation guidance.
// A capital under the attacker is region 1's, under the opponent region
// 100's.
struct BattleByHand : MonthFixture {
    static constexpr int kHomeA = 3, kHomeO = 4;
    static constexpr int kInhabitants = 1000000;

    BattleResult fight(const BattleCase& c) {
        const int kA = c.playerIsO ? 10 : 256, kO = c.playerIsO ? 256 : 10;
        army(kA, 30, 30, c.playerIsO ? 3 : 47, c.a.kind, c.a.size);
        army(kO, 31, 30, c.playerIsO ? 47 : 3, c.o.kind, c.o.size);
        for (const auto& [slot, side] : {std::pair{kA, c.a}, std::pair{kO, c.o}}) {
            st.ArmyFieldPower[slot] = static_cast<uint16_t>(side.field);
            st.ArmySiegePower[slot] = static_cast<uint16_t>(side.siege);
            st.ArmyRestCount[slot] = static_cast<uint8_t>(side.rest);
            st.ArmyMotivation[slot] = static_cast<uint16_t>(side.motivation);
            st.ArmyExperience[slot] = static_cast<uint16_t>(side.experience);
            st.ArmyExhaustion[slot] = static_cast<uint8_t>(side.exhaustion);
        }
        st.RegionLayer(30, 30) = 1;
        st.RegionLayer(31, 30) = 2;
        st.ArmyHomeRegion[kA] = c.a.home ? 1 : kHomeA;
        st.ArmyHomeRegion[kO] = c.o.home ? 2 : kHomeO;
        for (int r = 1; r <= 4; ++r) {
            st.RegionInhabitants[r] = kInhabitants;
            st.RegionVolunteers[r] = 0;
        }
        contactArmy(kA, kO);
        st.LossBalance = 0;
        st.MultiplayerMode = 3;  // the host of a network game queues every removal
        st.HostFlag = 1;
        for (int r : {1, 100}) st.CapitalX[r] = st.CapitalY[r] = 0;
        st.FortificationLayer(30, 30) = st.FortificationLayer(31, 30) = 0;
        switch (c.place) {
            case Place::Open: break;
            case Place::CapitalUnderA:
            case Place::CapitalUnderO: {
                const int r = c.place == Place::CapitalUnderA ? 1 : 100;
                st.CapitalX[r] = c.place == Place::CapitalUnderA ? 30 : 31;
                st.CapitalY[r] = 30;
                st.RegionWall[r] = static_cast<uint8_t>(c.fort);
                break;
            }
            case Place::FortUnderA:
            case Place::FortUnderO: {
                const int x = c.place == Place::FortUnderA ? 30 : 31;
                st.FortificationLayer(x, 30) = static_cast<uint8_t>(c.fort);
                st.FortressDefenceLayer(x, 30) = static_cast<uint8_t>(c.defence);
                break;
            }
        }
        sim.reseed(seedFor({{3, 1}, {5, c.r1 - 6}, {5, c.r2 - 6}}));
        const std::size_t removalsBefore = PostedPayloads<msg::ArmyRemoved>(st, 779).size();
        ResolveArmyCombat(sim, kA);
        const auto removals = PostedPayloads<msg::ArmyRemoved>(st, 779);
        const uint8_t removalReason = removals.size() > removalsBefore ? removals.back().Reason : 0;
        const auto home = [&](bool atHome, int tileRegion, int region) {
            return kInhabitants - st.RegionInhabitants[atHome ? tileRegion : region];
        };
        return {st.ArmySize[kA],
                st.ArmySize[kO],
                st.ArmyExhaustion[kA],
                st.ArmyExhaustion[kO],
                st.ArmyExperience[kA],
                st.ArmyExperience[kO],
                st.ArmyMotivation[kA],
                st.ArmyMotivation[kO],
                home(c.a.home, 1, kHomeA),
                home(c.o.home, 2, kHomeO),
                st.ArmyRetreating[kA],
                st.ArmyRetreating[kO],
                st.ArmyPosX[kO] == 0,
                st.LossBalance,
                removalReason,
                st.RegionVolunteers[st.ArmyHomeRegion[kA]]};
    }
};

TEST_F(BattleByHand, LossesWearAndOutcomeByHand) {
    using enum Place;
    const BattleCase cases[] = {
        // S(a) = 10 x 4 x 100 x 150 x (2 + 1 + 13) x 1000 x 10000 x 1000,
        // S(o) = 10 x 2 x 100 x 150 x 13 x ...: S(a)/S(o) = 64/26.
        // Rate A = 2 x 26/64 / 6 = 0.13542: 1354 of 10000; rate B =
        // 2 x 64/26 / 10 = 0.49231: 4923.
        // Exhaustion a 40 + 4923 x 300 / 40000 = 76, o 40 + 1354 x 300 / 20000 = 60.
        // Experience a 1000 + 4923 x 50000 / 40001 = 7153, o 1000 + 1354 x 50000 / 20001 = 4384.
        // Motivation a 10000 + (4923 x 100 / 6354 x 200000 - 8000000) / 10000 = 10740,
        // o 10000 + (1354 x 100 / 9923 x 200000 - 4000000) / 10000 = 9860.
        // o keeps 5077 of 10000 at exhaustion 60 and retreats with
        // (2 + 5)/10: 3553; motivations x 103/100 = 11062 and x 97/100 = 9564.
        // Balance: -1354 x 117 + 4923 x 100 + (5077 - 3553) x 100.
        {"ordinary, the opponent retreats", {troop::kHeavyInfantry, 10000, 4, 2, 25, true},
         {troop::kLightInfantry, 10000, 2, 2}, Open, 0, 0, 6, 10,
         {8646, 3553, 76, 60, 7153, 4384, 11062, 9564, 1354, 4923, 0, 1, false, 486282, 0}},
        // Catapults of field power 714 fight with 714 / 65 = 10 a piece,
        // galleys of 650 with 10: S(a)/S(o) = 5/6 (sizes 625 and 1296).
        // Rate A = 2 x 6/5 / 7: 214 of 625; rate B = 2 x 5/6 / 9: 240 of 1296.
        // Exhaustion 40 + 240 x 300 / (625 x 714) = 40 and 40 + 214 x 300 / (1296 x 650) = 40.
        // Motivation a 60000 + (240 x 100 / 5214 x 200000 - 625 x 714 x 200) / 60000 = 58526.
        // The home regions lose 100 inhabitants per device.
        {"devices fight with a 65th of their power", {troop::kCatapults, 625, 714, 2, 0, false, 60000},
         {troop::kGalleys, 1296, 650, 2, 0, false, 60000}, Open, 0, 0, 7, 9,
         {411, 1056, 40, 40, 1026, 1012, 58526, 57206, 21400, 24000, 0, 0, false, 902600, 0}},
        // S(a) = 2 S(o): rates 1/6 and 2/5 in the open; on a capital of
        // wall 7 rate A x 7 / (2 x 7) = 1/12: 833, rate B x 8 / 4 = 0.8: 8000.
        {"the army stands on a capital", {troop::kHeavyInfantry, 10000, 4, 8}, {troop::kLightInfantry, 10000, 2, 7},
         CapitalUnderA, 7, 0, 6, 10,
         {9167, 2000, 100, 52, 10999, 3082, 11940, 9720, 833, 8000, 0, 0, false, 702539, 0}},
        // The opponent on a capital of wall 10: rate A x 3 / 2 = 1/4: 2500,
        // rate B x 8 / (4 x 10) = 0.08: 800.
        {"the opponent stands on a capital", {troop::kHeavyInfantry, 10000, 4, 8}, {troop::kLightInfantry, 10000, 2, 3},
         CapitalUnderO, 10, 0, 6, 10,
         {7500, 9200, 46, 77, 1999, 7249, 9400, 10460, 2500, 800, 0, 0, false, -212500, 0}},
        // The army in a castle of defence 12, draws 8 and 7: rate A =
        // 2 x 1/2 / 8 x 3 / (12 x 2) = 1/64: 156; rate B = 2 x 2 / 7 x 8 / 4
        // = 8/7, all 10000 men. The winner's motivation 13060 x 105 / 100.
        {"the army holds a castle", {troop::kHeavyInfantry, 10000, 4, 8}, {troop::kLightInfantry, 10000, 2, 3},
         FortUnderA, fortification::kCastle, 12, 8, 7,
         {9844, 0, 115, 42, 13499, 1389, 13713, 9620, 156, 10000, 0, 0, true, 981748, 1}},
        // The opponent in a castle of defence 12: rate A x 3 / 2 = 1/4,
        // rate B x 8 / (12 x 4) = 1/15: 667.
        {"the opponent holds a castle", {troop::kHeavyInfantry, 10000, 4, 8}, {troop::kLightInfantry, 10000, 2, 3},
         FortUnderO, fortification::kCastle, 12, 6, 10,
         {7500, 9333, 45, 77, 1833, 7249, 9360, 10480, 2500, 667, 0, 0, false, -225800, 0}},
        // A fleet attacks the army in a naval port (stored defence 11):
        // against ships the port counts 15. S(o) = 6 x 10 x 13 x 60000 /
        // (10 x 4 x 13 x 10000) S(a) = 9 S(a): rate A = 2 x 9 / 6 x 130 /
        // (15 x 650) = 0.04: 400; rate B = 2 / 9 / 10 x 8 / 4: 58 of 1296.
        {"a fleet against a naval port", {troop::kHeavyInfantry, 10000, 4, 8},
         {troop::kGalleys, 1296, 650, 130, 0, false, 60000}, FortUnderA, fortification::kNavalPort, 11, 6, 10,
         {9600, 1238, 40, 40, 1072, 1023, 9220, 57216, 400, 5800, 0, 0, false, 2348600, 0}},
        // Equal strengths and 10002 men a side at draws 8 and 8: rates of
        // exactly 1/4, losses of 2500.5, which go to the even 2500.
        // Exhaustion 40 + 2500 x 300 / 40008 = 58, experience 1000 + 2500 x
        // 50000 / 40009 = 4124, motivation 10000 + (250000 / 7500 x 200000 -
        // 10002 x 4 x 200) / 10000 = 9860.
        {"halves of a man go to the even neighbour", {troop::kHeavyInfantry, 10002, 4, 2},
         {troop::kHeavyInfantry, 10002, 4, 2}, Open, 0, 0, 8, 8,
         {7502, 7502, 58, 58, 4124, 4124, 9860, 9860, 2500, 2500, 0, 0, false, 0, 0}},
        // 10006 men: 2501.5 goes to 2502.
        {"and 2501.5 to 2502", {troop::kHeavyInfantry, 10006, 4, 2}, {troop::kHeavyInfantry, 10006, 4, 2}, Open, 0,
         0, 8, 8, {7504, 7504, 58, 58, 4125, 4125, 9860, 9860, 2502, 2502, 0, 0, false, 0, 0}},
        // S(a) = 2 S(o), draws 8 and 8: 1250 and 5000 men. The motivation
        // share 5000 x 100 / (1250 + 5000) is exactly 80. The opponent keeps
        // exactly half its men and retreats with 7/10: 3500.
        {"the opponent keeps half and retreats", {troop::kHeavyInfantry, 10000, 4, 2},
         {troop::kLightInfantry, 10000, 2, 2}, Open, 0, 0, 8, 8,
         {8750, 3500, 77, 58, 7249, 4124, 11124, 9544, 1250, 5000, 0, 1, false, 503750, 0}},
        // Catapults of field power 64 have 64 / 65 = 0 a piece, raised to 1:
        // equal strengths against light infantry of power 1. Rates 2/8 and
        // 2/10: 156 of 625 and 125 of 625. Exhaustion of o 40 + 156 x 300 /
        // 625 = 114, experience 1000 + 156 x 50000 / 626 = 13460.
        {"a power of 0 counts as 1", {troop::kCatapults, 625, 64, 2}, {troop::kLightInfantry, 625, 1, 2}, Open, 0,
         0, 8, 10, {469, 500, 40, 114, 1156, 13460, 9240, 10047, 15600, 125, 0, 0, false, -6555100, 0}},
        // Green troops (experience 100) learn fast: a = 2 S(o) at draws 6
        // and 8, 1667 and 5000 men lost. Experience a 100 + 5000 x 50000 /
        // (10000 x 4 x 100 / 1000 + 1) = 62584, o 100 + 1667 x 50000 / 2001 =
        // 41754; motivation a 10000 + (500000 / 6667 x 200000 - 8000000) /
        // 10000 = 10680, then x 103/100 as o retreats.
        {"green troops", {troop::kHeavyInfantry, 10000, 4, 2, 0, false, 10000, 100},
         {troop::kLightInfantry, 10000, 2, 2, 0, false, 10000, 100}, Open, 0, 0, 6, 8,
         {8333, 3500, 77, 65, 62584, 41754, 11000, 9622, 1667, 5000, 0, 1, false, 454961, 0}},
        // A ruin gives no cover: as in the open, rates 1/8 and 4/7.
        {"a ruin is open ground", {troop::kHeavyInfantry, 10000, 4, 8}, {troop::kLightInfantry, 10000, 2, 3},
         FortUnderA, fortification::kRuinOfCastle, 12, 8, 7,
         {8750, 4286, 82, 58, 8142, 4124, 11020, 9820, 1250, 5714, 0, 0, false, -1250 * 117 + 5714 * 100, 0}},
        // A worn army (exhaustion 80) against one of twice its power: S(o) /
        // S(a) = 4 x 150 / (2 x 70) = 30/7. Rate A = 60/70 = 0.857: 8571;
        // rate B = 7/150: 467. At exhaustion 80 + 40 + 467 x 300 / 20000 =
        // 127 with 1429 of 10000 men the army is routed: 1429 x 7/10 = 1000
        // men go home, and half of the rest, 714, with its removal; the
        // winner's motivation 12320 x 105 / 100.
        {"the attacker is routed", {troop::kHeavyInfantry, 10000, 2, 2, 0, false, 10000, 1000, 80},
         {troop::kLightInfantry, 10000, 4, 2}, Open, 0, 0, 10, 10,
         {0, 9533, 127, 104, 2167, 11713, 9660, 12936, 8571, 467, 0, 0, false, -10000 * 117 + 467 * 100, 1, 1714}},
        // The same with the player's army attacked: the bookings change sides.
        {"the player's army routs its attacker", {troop::kHeavyInfantry, 10000, 2, 2, 0, false, 10000, 1000, 80},
         {troop::kLightInfantry, 10000, 4, 2}, Open, 0, 0, 10, 10,
         {0, 9533, 127, 104, 2167, 11713, 9660, 12936, 8571, 467, 0, 0, false, 10000 * 117 - 467 * 100, 1, 1714},
         true},
        {"the player's army retreats", {troop::kHeavyInfantry, 10000, 4, 2, 25, true},
         {troop::kLightInfantry, 10000, 2, 2}, Open, 0, 0, 6, 10,
         {8646, 3553, 76, 60, 7153, 4384, 11062, 9564, 1354, 4923, 0, 1, false, 1354 * 117 - 4923 * 100 - 1524 * 100, 0},
         true},
    };
    for (const BattleCase& c : cases) EXPECT_EQ(fight(c), c.expected) << c.name;
}

TEST_F(BattleByHand, NoBattleInTheOtherTwoMonthsOfThree) {
    for (const int draw : {0, 2}) {
        army(256, 30, 30, 47, troop::kHeavyInfantry, 10000);
        army(10, 31, 30, 3, troop::kLightInfantry, 10000);
        contactArmy(256, 10);
        sim.reseed(seedFor({{3, draw}}));
        ResolveArmyCombat(sim, 256);
        EXPECT_EQ(st.ArmySize[256], 10000) << draw;
        EXPECT_EQ(st.ArmySize[10], 10000) << draw;
        EXPECT_EQ(st.ArmyExhaustion[256], 0) << draw;
    }
}

// Only a fit opponent is fought: some men, exhaustion below 150, in a
// contact of kind 1..3 and not retreating.
TEST_F(BattleByHand, OnlyAFitOpponentIsFought) {
    struct Case {
        const char* what;
        int size, exhaustion, contact, retreating;
        bool fought;
    };
    const Case cases[] = {
        {"fit", 10000, 0, contact::kArmy, 0, true},
        {"one man", 1, 0, contact::kArmy, 0, true},
        {"no men", 0, 0, contact::kArmy, 0, false},
        {"exhaustion 149", 10000, 149, contact::kArmy, 0, true},
        {"exhaustion 150", 10000, 150, contact::kArmy, 0, false},
        {"besieging a capital", 10000, 0, contact::kCapital, 0, true},
        {"besieging a fortified tile", 10000, 0, contact::kFortifiedTile, 0, true},
        {"no contact", 10000, 0, contact::kNone, 0, false},
        {"a contact of kind 4", 10000, 0, 4, 0, false},
        {"retreating", 10000, 0, contact::kArmy, 1, false},
    };
    for (const Case& c : cases) {
        army(256, 30, 30, 47, troop::kHeavyInfantry, 10000);
        army(10, 31, 30, 3, troop::kLightInfantry, c.size);
        contactArmy(256, 10);
        st.ArmyExhaustion[10] = static_cast<uint8_t>(c.exhaustion);
        st.ArmyContactKind[10] = static_cast<uint8_t>(c.contact);
        st.ArmyRetreating[10] = static_cast<uint8_t>(c.retreating);
        sim.reseed(seedFor({{3, 1}}));
        ResolveArmyCombat(sim, 256);
        EXPECT_EQ(st.ArmyExhaustion[256] != 0, c.fought) << c.what;
    }
}

// ---- How a side comes out of its losses -------------------------------------------

// The army after ResolveArmyBattle, or the opponent after its outcome.
struct Fate {
    int size;
    bool removed;
    int retreating;
    int volunteers;         // men back in the home region's volunteers
    int motivation;         // the side's own
    int otherMotivation;    // the other side's
    int balance;            // with the player on the beaten side
    bool operator==(const Fate&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Fate& f) {
    return os << "size " << f.size << " removed " << f.removed << " retreating " << f.retreating << " volunteers "
              << f.volunteers << " motivation " << f.motivation << " other's " << f.otherMotivation << " balance "
              << f.balance;
}

struct FateCase {
    int exhaustion, before, after, kind, march;
    Fate expected;
    bool playersSide = true;  // else the other side is the player's
};

struct Outcomes : MonthFixture {
    static constexpr int kSide = 256, kOther = 1;
    void sides(const FateCase& c) {
        army(kSide, 50, 50, c.playersSide ? 47 : 3, c.kind, c.after);
        army(kOther, 51, 50, c.playersSide ? 3 : 47);
        st.ArmyHomeRegion[kSide] = 8;
        st.RegionVolunteers[8] = 0;
        st.ArmyExhaustion[kSide] = static_cast<uint8_t>(c.exhaustion);
        st.ArmyMarchFactor[kSide] = static_cast<uint16_t>(c.march);
        st.LossBalance = 0;
    }
    Fate fate() {
        return {st.ArmySize[kSide],       st.ArmyPosX[kSide] == 0,   st.ArmyRetreating[kSide],
                st.RegionVolunteers[8],   st.ArmyMotivation[kSide],  st.ArmyMotivation[kOther],
                st.LossBalance};
    }
};

// The attacking army, before = 1000 men: routed at exhaustion 120..149 with
// fewer than half left (7/10 of the rest to the volunteers, then half of it
// again by the removal); retreating at 50..149 with half or more but less
// than two thirds left, keeping (march factor + 5)/10, at most 9/10 (its
// motivation x 97/100, the other's x 103/100); removed at 150; a land army
// below 100 men removed, the other's motivation then x 105/100.
TEST_F(Outcomes, TheArmyAtEveryBoundary) {
    const FateCase cases[] = {
        // Rout: exhaustion 120..149 and 2 s < before.
        {120, 1000, 499, troop::kLightInfantry, 2, {0, true, 0, 349 + 249, 10000, 10500, -49900}},
        {149, 1000, 499, troop::kLightInfantry, 2, {0, true, 0, 349 + 249, 10000, 10500, -49900}},
        {119, 1000, 499, troop::kLightInfantry, 2, {499, false, 0, 0, 10000, 10000, 0}},
        // At exactly half it retreats instead: 500 x 7/10.
        {120, 1000, 500, troop::kLightInfantry, 2, {350, false, 1, 0, 9700, 10300, 0}},
        // Retreat: exhaustion 50..149 and 3 s / 2 < before.
        {50, 1000, 666, troop::kLightInfantry, 2, {466, false, 1, 0, 9700, 10300, 0}},
        {49, 1000, 666, troop::kLightInfantry, 2, {666, false, 0, 0, 10000, 10000, 0}},
        {50, 1000, 667, troop::kLightInfantry, 2, {667, false, 0, 0, 10000, 10000, 0}},
        {149, 1000, 600, troop::kLightInfantry, 2, {420, false, 1, 0, 9700, 10300, 0}},
        // (march factor + 5)/10, at most 9/10.
        {60, 1000, 600, troop::kLightInfantry, 3, {480, false, 1, 0, 9700, 10300, 0}},
        {60, 1000, 600, troop::kLightInfantry, 4, {540, false, 1, 0, 9700, 10300, 0}},
        {60, 1000, 600, troop::kLightInfantry, 5, {540, false, 1, 0, 9700, 10300, 0}},
        // A retreat that leaves fewer than 100 men ends in removal: 133 x
        // 7/10 = 93, of which half go home.
        {60, 200, 133, troop::kLightInfantry, 2, {0, true, 0, 46, 9700, 10815, 0}},
        // Worn out at 150, whatever is left: half of the men go home; no
        // rout and no retreat at 150.
        {150, 1000, 900, troop::kLightInfantry, 2, {0, true, 0, 450, 10000, 10500, 0}},
        {150, 1000, 400, troop::kLightInfantry, 2, {0, true, 0, 200, 10000, 10500, 0}},
        {150, 1000, 600, troop::kLightInfantry, 2, {0, true, 0, 300, 10000, 10500, 0}},
        // A land army of 99 men is removed, of 100 it fights on; one ship is a fleet.
        {0, 1000, 99, troop::kLightInfantry, 2, {0, true, 0, 49, 10000, 10500, 0}},
        {0, 1000, 100, troop::kLightInfantry, 2, {100, false, 0, 0, 10000, 10000, 0}},
        {0, 10, 1, troop::kGalleys, 2, {1, false, 0, 0, 10000, 10000, 0}},
    };
    for (const FateCase& c : cases) {
        sides(c);
        ResolveArmyBattle(st, kSide, kOther, c.before, 1);
        EXPECT_EQ(fate(), c.expected) << "exhaustion " << c.exhaustion << " " << c.after << " of " << c.before
                                      << " march " << c.march;
    }
}

// The opponent, before = 1000 men: removed outright at 150 (no men return);
// routed at 120..149 with fewer than half left (7/10 of the rest to the
// volunteers, booked for the winner); retreating only at 50..119, the men
// given up booked; fewer than 100 left: removed with nothing more; the
// winner's motivation x 105/100 at every removal.
TEST_F(Outcomes, TheOpponentAtEveryBoundary) {
    const FateCase cases[] = {
        {150, 1000, 900, troop::kLightInfantry, 2, {0, true, 0, 0, 10000, 10500, 0}},
        {149, 1000, 499, troop::kLightInfantry, 2, {0, true, 0, 349, 10000, 10500, -49900}},
        {120, 1000, 499, troop::kLightInfantry, 2, {0, true, 0, 349, 10000, 10500, -49900}},
        {120, 1000, 500, troop::kLightInfantry, 2, {500, false, 0, 0, 10000, 10000, 0}},
        {120, 1000, 600, troop::kLightInfantry, 2, {600, false, 0, 0, 10000, 10000, 0}},
        {119, 1000, 600, troop::kLightInfantry, 2, {420, false, 1, 0, 9700, 10300, -18000}},
        {119, 1000, 499, troop::kLightInfantry, 2, {499, false, 0, 0, 10000, 10000, 0}},
        {50, 1000, 666, troop::kLightInfantry, 2, {466, false, 1, 0, 9700, 10300, -20000}},
        {50, 1000, 667, troop::kLightInfantry, 2, {667, false, 0, 0, 10000, 10000, 0}},
        {49, 1000, 600, troop::kLightInfantry, 2, {600, false, 0, 0, 10000, 10000, 0}},
        {80, 1000, 600, troop::kLightInfantry, 7, {540, false, 1, 0, 9700, 10300, -6000}},
        // Retreating to fewer than 100 men: removed, 40 men booked, none go home.
        {60, 200, 133, troop::kLightInfantry, 2, {0, true, 0, 0, 9700, 10815, -4000}},
        {0, 1000, 99, troop::kLightInfantry, 2, {0, true, 0, 0, 10000, 10500, 0}},
        {0, 1000, 100, troop::kLightInfantry, 2, {100, false, 0, 0, 10000, 10000, 0}},
        {0, 10, 1, troop::kCatapults, 2, {1, false, 0, 0, 10000, 10000, 0}},
        // Devices too are gone at 150 and when routed: 4 x 7/10 = 2 men home.
        {150, 10, 5, troop::kCatapults, 2, {0, true, 0, 0, 10000, 10500, 0}},
        {130, 10, 4, troop::kCatapults, 2, {0, true, 0, 2, 10000, 10500, -4 * 42100}},
        // The player's army beats the opponent: the losses count for him.
        {149, 1000, 499, troop::kLightInfantry, 2, {0, true, 0, 349, 10000, 10500, 49900}, false},
        {119, 1000, 600, troop::kLightInfantry, 2, {420, false, 1, 0, 9700, 10300, 18000}, false},
    };
    for (const FateCase& c : cases) {
        sides(c);
        ResolveOpponent(st, kOther, kSide, c.before);
        EXPECT_EQ(fate(), c.expected) << "exhaustion " << c.exhaustion << " " << c.after << " of " << c.before
                                      << " march " << c.march;
    }
}

// ---- Sieges ---------------------------------------------------------------------

// What a siege leaves.
struct SiegeResult {
    int size, exhaustion, experience, motivation;
    int garrison;
    int homeLoss;        // inhabitants lost by the besieger's home region
    int owner;           // of the capital or the fortified tile
    int prosperity, inhabitants;  // of the besieged place's region
    int fortification;
    int balance;
    int order;  // a computer army's order, -1 for the player's army
    int otherContact;  // contact kind of a second besieger in slot 1 after the month
    int volunteers = 0;  // men back in the volunteers of the besieger's home region
    bool operator==(const SiegeResult&) const = default;
};

std::ostream& operator<<(std::ostream& os, const SiegeResult& r) {
    return os << "size " << r.size << " exhaustion " << r.exhaustion << " experience " << r.experience
              << " motivation " << r.motivation << " garrison " << r.garrison << " home loss " << r.homeLoss
              << " owner " << r.owner << " prosperity " << r.prosperity << " inhabitants " << r.inhabitants
              << " fortification " << r.fortification << " balance " << r.balance << " order " << r.order
              << " other's contact " << r.otherContact << " volunteers " << r.volunteers;
}

struct Besieger {
    int kind, size, siege, exhaustion, supply;
    int rest = 0, condition = 100, motivation = 10000, guidance = 1000, experience = 1000;
};

struct SiegeCase {
    const char* name;
    Besieger a;
    int garrison, wall;  // wall of a capital, or defence of a fortified tile
    int fort;            // fortification of the tile; 0 for a capital
    std::vector<std::pair<int, int>> draws;
    SiegeResult expected;
    int slot = 256;  // the player's army; a computer army of nation 9 in slots 1..255
    int owner = 3;   // of the besieged place; 47 is the player
};

// The player's army in slot 256 (nation 47), or a computer army of nation 9
// under order 7, besieges nation 3's capital of region 5 or its fortified
// tile in region 7. The besieged region has prosperity 10000 and 100000
// inhabitants, the besieger's home region 2.
struct SiegeByHand : MonthFixture {
    SiegeResult besiege(const SiegeCase& c) {
        const int kA = c.slot;
        const int nation = kA >= 256 ? 47 : 9;
        army(kA, 21, 20, nation, c.a.kind, c.a.size);
        if (kA < 256) st.ArmyAiOrder[kA] = 7;
        st.ArmySiegePower[kA] = static_cast<uint16_t>(c.a.siege);
        st.ArmyExhaustion[kA] = static_cast<uint8_t>(c.a.exhaustion);
        st.ArmySupply[kA] = c.a.supply;
        st.ArmyRestCount[kA] = static_cast<uint8_t>(c.a.rest);
        st.ArmyCondition[kA] = static_cast<uint8_t>(c.a.condition);
        st.ArmyMotivation[kA] = static_cast<uint16_t>(c.a.motivation);
        st.NationArmyGuidance[nation] = static_cast<uint16_t>(c.a.guidance);
        st.ArmyExperience[kA] = static_cast<uint16_t>(c.a.experience);
        st.ArmyHomeRegion[kA] = 2;
        st.RegionInhabitants[2] = 100000;
        st.RegionVolunteers[2] = 0;
        st.LossBalance = 0;
        const int region = c.fort == 0 ? 5 : 7;
        st.RegionOwner[region] = static_cast<uint8_t>(c.owner);
        st.RegionProsperity[region] = 10000;
        st.RegionInhabitants[region] = 100000;
        if (c.fort == 0) {
            st.CapitalX[5] = 20;
            st.CapitalY[5] = 20;
            st.RegionGarrison[5] = c.garrison;
            st.RegionWall[5] = static_cast<uint8_t>(c.wall);
            st.ArmyContactKind[kA] = contact::kCapital;
            st.ArmyContactRegion[kA] = 5;
        } else {
            st.FortificationLayer(20, 20) = static_cast<uint8_t>(c.fort);
            st.GarrisonLayer(20, 20) = static_cast<uint8_t>(c.garrison);
            st.FortressDefenceLayer(20, 20) = static_cast<uint8_t>(c.wall);
            st.OwnerLayer(20, 20) = static_cast<uint8_t>(c.owner);
            st.RegionLayer(20, 20) = 7;
            st.ArmyContactKind[kA] = contact::kFortifiedTile;
            st.ArmyContactX[kA] = 20;
            st.ArmyContactY[kA] = 20;
        }
        // A second besieger of the same place, in slot 1.
        army(1, 19, 21, 9, troop::kLightInfantry, 1000);
        st.ArmyContactKind[1] = c.fort == 0 ? contact::kCapital : contact::kFortifiedTile;
        st.ArmyContactRegion[1] = c.fort == 0 ? 5 : 0;
        st.ArmyContactX[1] = c.fort == 0 ? 0 : 20;
        st.ArmyContactY[1] = c.fort == 0 ? 0 : 20;
        sim.reseed(seedFor(c.draws));
        ResolveArmyCombat(sim, kA);
        const bool capital = c.fort == 0;
        return {st.ArmySize[kA],
                st.ArmyExhaustion[kA],
                st.ArmyExperience[kA],
                st.ArmyMotivation[kA],
                capital ? st.RegionGarrison[5] : st.GarrisonLayer(20, 20),
                100000 - st.RegionInhabitants[2],
                capital ? st.RegionOwner[5] : st.OwnerLayer(20, 20),
                st.RegionProsperity[region],
                st.RegionInhabitants[region],
                capital ? 0 : st.FortificationLayer(20, 20),
                st.LossBalance,
                kA < 256 ? st.ArmyAiOrder[kA] : -1,
                st.ArmyContactKind[1],
                st.RegionVolunteers[2]};
    }
};

TEST_F(SiegeByHand, CapitalsByHand) {
    const SiegeCase cases[] = {
        // Fed (supply above 0): c1 = 2,000,000, c2 = 60,000,000. S =
        // 8 x 40 x 100 x 140 x 13 x 1000 x 10000 x 1000 = 5.824e17, G =
        // 50625^(1/4) x 7 = 105. Rate A = 105 x 3 x 2e9 x 2e6 / (5 x S) =
        // 0.43269: 1772 of 4096; rate B = S / (3 x 105 x 3 x 2e9 x 6e7) =
        // 0.0051358: 260 of 50625. Exhaustion 10 + 40 + 260 x 5000 /
        // (4096 x 40) - 30 = 27; experience 1000 + 260 x 100000 / 163841 =
        // 1158; motivation 10000 + (26000 / 6772 x 200000 - 4096 x 40 x 200)
        // / 10000 = 6784. 50365 x 5/4 is not below 50625: the wall holds.
        {"fed, the garrison holds", {troop::kHeavyInfantry, 4096, 40, 10, 100}, 50625, 7, 0, {{3, 2}, {3, 0}},
         {2324, 27, 1158, 6784, 50365, 1772, 3, 10000, 100000 - 260, 0, -1772 * 117 + 260 * 38, -1, 1}},
        // Not fed (supply 0): c1 = 10,000,000, c2 = 2,500,000. S = 12 x 20 x
        // 100 x 150 x 13 x 1000 x 30000 x 1000 = 1.404e18, G = 10 x 10.
        // Rate A = 100 x 6e9 x 1e7 / (5 x S) = 0.85470: 17723 of 20736;
        // rate B = S / (5 x 100 x 6e9 x 2.5e6) = 0.1872: 1872 of 10000.
        // Exhaustion 40 + 1872 x 5000 / 414720 = 62, no rest for the hungry.
        {"not fed, the garrison holds", {troop::kHeavyInfantry, 20736, 20, 0, 0, 0, 100, 30000}, 10000, 10, 0,
         {{3, 2}, {3, 2}},
         {3013, 62, 1451, 27289, 8128, 17723, 3, 10000, 100000 - 1872, 0, -17723 * 117 + 1872 * 38, -1, 1}},
        // The breaking point, garrison 16 behind wall 7: G = 14; S = 10 x 28
        // x 100 x 150 x (2 + 13) x 1000 x 60000 x 1000 = 3.78e18. Rate B =
        // S / (r2 x 14 x 6e9 x 6e7): 0.1875 at r2 4 (3 men: 13 x 5/4 = 16,
        // not below 16, holds), 0.25 at r2 3 (4 men: 12 x 5/4 = 15, breaks
        // and the capital falls). Rate A = 14 x 6e9 x 2e6 / (3 x S): 148.
        // Motivation 60000 + (0 - 10000 x 28 x 200) / 60000 = 59067.
        // Supply 1 is fed.
        {"three of sixteen lost: the garrison holds", {troop::kHeavyInfantry, 10000, 28, 0, 1, 20, 100, 60000},
         16, 7, 0, {{3, 0}, {3, 1}},
         {9852, 10, 1001, 59067, 13, 148, 3, 10000, 100000 - 3, 0, -148 * 117 + 3 * 38, -1, 1}},
        // Falls: prosperity x 95/100, motivation x 107/100, not sacked.
        {"four of sixteen lost: the capital falls", {troop::kHeavyInfantry, 10000, 28, 0, 100, 20, 100, 60000}, 16,
         7, 0, {{3, 0}, {3, 0}, {3, 0}},
         {9852, 10, 1001, 63201, 0, 148, 47, 9500, 100000 - 4, 0, -148 * 117 + 4 * 38 + 12 * 38, -1, 0}},
        // Sacked (third draw 1): prosperity (35 + 0) x 9500 / 100,
        // inhabitants (60 + 40) x 99996 / 100.
        {"sacked at the lowest share", {troop::kHeavyInfantry, 10000, 28, 0, 100, 20, 100, 60000}, 16, 7, 0,
         {{3, 0}, {3, 0}, {3, 1}, {41, 0}, {41, 40}},
         {9852, 10, 1001, 63201, 0, 148, 47, 3325, 99996, 0, -148 * 117 + 4 * 38 + 12 * 38, -1, 0}},
        // Sacked: prosperity (35 + 40) x 9500 / 100, inhabitants
        // (60 + 0) x 99996 / 100.
        {"sacked at the highest share", {troop::kHeavyInfantry, 10000, 28, 0, 100, 20, 100, 60000}, 16, 7, 0,
         {{3, 0}, {3, 0}, {3, 1}, {41, 40}, {41, 0}},
         {9852, 10, 1001, 63201, 0, 148, 47, 7125, 59997, 0, -148 * 117 + 4 * 38 + 12 * 38, -1, 0}},
        // A computer army takes the capital: its order is done, and nothing
        // is booked for the player.
        {"a computer army takes the capital", {troop::kHeavyInfantry, 10000, 28, 0, 100, 20, 100, 60000}, 16, 7, 0,
         {{3, 0}, {3, 0}, {3, 0}}, {9852, 10, 1001, 63201, 0, 148, 9, 9500, 100000 - 4, 0, 0, 0, 0}, 30},
        {"the garrison holds against a computer army", {troop::kHeavyInfantry, 10000, 28, 0, 100, 20, 100, 60000}, 16, 7, 0,
         {{3, 0}, {3, 1}}, {9852, 10, 1001, 59067, 13, 148, 3, 10000, 100000 - 3, 0, 0, 7, 1}, 30},
        // A computer army worn to exhaustion 75 before the siege of the
        // player's capital: 40 x 75 makes the same strength as 20 x 150 in
        // the second case, the same losses. At 75 + 40 + 1872 x 5000 /
        // 829440 = 126 with 3013 of 20736 men it is routed: 3013 x 7/10 =
        // 2109 men home and 1506 with its removal. Its losses count for
        // the player, the garrison's against him.
        {"a computer army routed before the player's capital", {troop::kHeavyInfantry, 20736, 40, 75, 0, 0, 100, 30000},
         10000, 10, 0, {{3, 2}, {3, 2}},
         {0, 126, 1225, 24524, 8128, 17723, 47, 10000, 100000 - 1872, 0, 20736 * 117 - 1872 * 38, 0, 1, 3615}, 30, 47},
        // The same worn army as the player's: its losses and its rout count
        // against him; between two computer nations nothing is booked.
        {"the player's army routed before a capital", {troop::kHeavyInfantry, 20736, 40, 75, 0, 0, 100, 30000},
         10000, 10, 0, {{3, 2}, {3, 2}},
         {0, 126, 1225, 24524, 8128, 17723, 3, 10000, 100000 - 1872, 0, -20736 * 117 + 1872 * 38, -1, 1, 3615}},
        {"a computer army routed before another's capital", {troop::kHeavyInfantry, 20736, 40, 75, 0, 0, 100, 30000},
         10000, 10, 0, {{3, 2}, {3, 2}},
         {0, 126, 1225, 24524, 8128, 17723, 3, 10000, 100000 - 1872, 0, 0, 0, 1, 3615}, 30},
        // A computer army takes the player's capital: its losses count for
        // him, the garrison's and the broken rest against him.
        {"a computer army takes the player's capital", {troop::kHeavyInfantry, 10000, 28, 0, 100, 20, 100, 60000}, 16,
         7, 0, {{3, 0}, {3, 0}, {3, 0}},
         {9852, 10, 1001, 63201, 0, 148, 9, 9500, 100000 - 4, 0, 148 * 117 - 4 * 38 - 12 * 38, 0, 0}, 30, 47},
        // A garrison of one against 625 men of siege power 5 (S = 4.875e16):
        // rate A = 7 x 6e9 x 2e6 / (3 x S) = 0.574: 359 men; rate B rounds
        // to no man, and one man is no broken garrison.
        {"a garrison of one holds", {troop::kHeavyInfantry, 625, 5, 0, 100}, 1, 7, 0, {{3, 0}, {3, 0}},
         {266, 10, 1000, 9938, 1, 359, 3, 10000, 100000, 0, -359 * 117, -1, 1}},
        // A hundred times the siege power: rate B = 0.645 of one man is one
        // man, and the capital falls; rate A = 0.00574: 4 of 625.
        // Motivation (0 - 625 x 500 x 200) / 10000 = -6250, then x 107/100.
        {"a garrison of one falls", {troop::kHeavyInfantry, 625, 500, 0, 100}, 1, 7, 0, {{3, 0}, {3, 0}, {3, 0}},
         {621, 10, 1000, 4012, 0, 4, 47, 9500, 100000 - 1, 0, -4 * 117 + 38, -1, 0}},
        // Supply -99 is above -(10000 / 100): the hungry army attacks
        // without the fed constants: rate A = 14 x 6e9 x 1e7 / (3 x S) =
        // 0.0741: 741 men; rate B = S / (3 x 14 x 6e9 x 2.5e6) = 6: all 16.
        {"hungry down to a hundredth", {troop::kHeavyInfantry, 10000, 28, 0, -99, 20, 100, 60000}, 16, 7, 0,
         {{3, 0}, {3, 0}, {3, 0}},
         {9259, 40, 1005, 63201, 0, 741, 47, 9500, 100000 - 16, 0, -741 * 117 + 16 * 38, -1, 0}},
        {"hungrier, no attack", {troop::kHeavyInfantry, 10000, 28, 0, -100, 20, 100, 60000}, 16, 7, 0,
         {{3, 0}, {3, 0}, {3, 0}}, {10000, 0, 1000, 60000, 16, 0, 3, 10000, 100000, 0, 0, -1, 1}},
        // Wear whose whole-number divisions land next to a step, so that
        // each of 40, 5000, 30, 100000, 1000, 1 (experience) and 100, 5000,
        // 200000, 200 (motivation) shows in the figures. For example:
        // exhaustion 10 + 40 + 9243 x 5000 / 1580000 - 30 = 49, experience
        // 200 + 9243 x 100000 / (1580000 x 200 / 1000 + 1) = 3124.
        {"wear at a step, large garrison", {troop::kHeavyInfantry, 10000, 158, 10, 100, 0, 100, 30000, 20000, 200},
         50625, 7, 0, {{3, 2}, {3, 2}},
         {9927, 49, 3124, 20680, 41382, 73, 3, 10000, 100000 - 9243, 0, -73 * 117 + 9243 * 38, -1, 1}},
        // 30 + 40 + 204 x 5000 / 172872 - 30 = 45; 100 + 204 x 100000 /
        // 17288 = 1280.
        {"wear at a step, green troops", {troop::kHeavyInfantry, 2401, 72, 30, 100, 0, 255, 10000, 20000, 100}, 4096, 7,
         0, {{3, 1}, {3, 1}},
         {2300, 45, 1280, 6603, 3892, 101, 3, 10000, 100000 - 204, 0, -101 * 117 + 204 * 38, -1, 1}},
        // 30 + 40 + 401 x 5000 / 640000 - 30 = 43; 100 + 401 x 100000 /
        // 64001 = 726.
        {"wear at a step, worn troops", {troop::kHeavyInfantry, 10000, 64, 30, 100, 0, 100, 30000, 5000, 100}, 50625, 7,
         0, {{3, 2}, {3, 2}},
         {8317, 43, 726, 25774, 50224, 1683, 3, 10000, 100000 - 401, 0, -1683 * 117 + 401 * 38, -1, 1}},
        // 0 + 40 + 534 x 5000 / 333739 - 30 = 18 (8.0002 rounded down).
        {"wear at a step, exhaustion just above", {troop::kHeavyInfantry, 2401, 139, 0, 100, 0, 200, 30000, 1000, 200},
         50625, 10, 0, {{3, 0}, {3, 1}},
         {1768, 18, 1000, 27836, 50091, 633, 3, 10000, 100000 - 534, 0, -633 * 117 + 534 * 38, -1, 1}},
        // 10 + 40 + 375 x 5000 / 170471 - 30 = 30 (10.9988 rounded down).
        {"wear at a step, exhaustion just below", {troop::kHeavyInfantry, 2401, 71, 10, 100, 0, 255, 10000, 20000, 200},
         4096, 7, 0, {{3, 1}, {3, 2}},
         {2357, 30, 1299, 6731, 3721, 44, 3, 10000, 100000 - 375, 0, -44 * 117 + 375 * 38, -1, 1}},
    };
    for (const SiegeCase& c : cases) EXPECT_EQ(besiege(c), c.expected) << c.name;
}

TEST_F(SiegeByHand, FortifiedTilesByHand) {
    using namespace fortification;
    // The breaking point, garrison 16 in a fortification of defence 10: G =
    // 20; S = 6 x 100 x 64 x 150 x 15 x 1000 x 10000 x 100 = 8.64e16. Rate
    // B = S / (r2 x 20 x 6e9 x 1.2e6): 0.15 at r2 4 (2 men: 14 x 6/5 = 16,
    // holds), 0.2 at r2 3 (3 men: 13 x 6/5 = 15, breaks and the tile is
    // taken). Rate A = 20 x 6e9 x 1e6 / (3 x S): 600 of 1296. Motivation
    // 10000 + (0 - 1296 x 100 x 200) / 10000 = 7408; x 103/100 when taken.
    // Supply 1 is fed.
    const Besieger brink{troop::kHeavyInfantry, 1296, 100, 0, 1, 20, 64, 10000, 100};
    const int brinkBalance = -600 * 117 + 3 * 38 + 13 * 38;
    const SiegeCase cases[] = {
        // Not fed: c1 = 4,900,000, c2 = 49,000,000. S = 6 x 100 x 100 x 145
        // x 13 x 1e3 x 1e4 x 1e3 = 1.131e18, G = 3 x 4. Rate A = 12 x 6e9 x
        // 4.9e6 / (4 x S) = 0.077984: 101 of 1296; rate B = S / (5 x 12 x
        // 6e9 x 4.9e7) = 0.064116: 5 of 81. Exhaustion 5 + 40 + 0.
        {"not fed, the garrison holds", {troop::kHeavyInfantry, 1296, 100, 5, 0}, 81, 4, kCastle, {{3, 1}, {3, 2}},
         {1195, 45, 1003, 7408, 76, 101, 3, 10000, 100000 - 5, kCastle, -101 * 117 + 5 * 38, -1, 2}},
        // Fed: c1 = 1,000,000, c2 = 1,200,000. S = 6 x 10 x 100 x 150 x 13
        // x 1e3 x 1e4 x 1e3 = 1.17e17, G = 3 x 12. Rate A = 36 x 6e9 x 1e6 /
        // (5 x S) = 0.36923: 479; rate B = S / (3 x 36 x 6e9 x 1.2e6) =
        // 0.150463: 12 of 81; 69 x 6/5 = 82 holds. Exhaustion 40 + 12 x
        // 5000 / 12960 - 30 = 14.
        {"fed, the garrison holds", {troop::kHeavyInfantry, 1296, 10, 0, 100}, 81, 12, kStronghold, {{3, 2}, {3, 0}},
         {817, 14, 1092, 9741, 69, 479, 3, 10000, 100000 - 12, kStronghold, -479 * 117 + 12 * 38, -1, 2}},
        // Galleys of siege power 714 fight with 10 a piece, and against
        // ships every fortification counts 15 (stored 4): G = 3 x 15. S = 3
        // x 10 x 100 x 150 x 13 x 1e3 x 60000 x 1e3 = 3.51e17. Rate A = 45 x
        // 6e9 x 1e6 / (4 x S) = 0.19231: 16 of 81; rate B = S / (4 x 45 x
        // 6e9 x 1.2e6) = 0.27083: 22 of 81. 59 x 6/5 = 70 breaks: taken.
        {"a fleet takes a castle", {troop::kGalleys, 81, 714, 0, 100, 0, 100, 60000}, 81, 4, kCastle,
         {{3, 1}, {3, 1}, {3, 0}},
         {65, 11, 1038, 61602, 0, 16, 47, 9980, 100000 - 22, kCastle, -16 * 41300 + 22 * 38 + 59 * 38, -1, 0}},
        // Supply -99 is above -(10000 / 100): not fed, S = 10 x 40 x 100 x
        // 150 x 13 x 1e3 x 1e4 x 1e3 = 7.8e17, G = 3 x 4. Rate A = 12 x 6e9 x
        // 4.9e6 / (3 x S) = 0.1508: 1508; rate B = S / (3 x 12 x 6e9 x
        // 4.9e7) = 0.0737: 6 of 81.
        {"a hungry army before a castle", {troop::kHeavyInfantry, 10000, 40, 0, -99}, 81, 4, kCastle, {{3, 0}, {3, 0}},
         {8492, 40, 1001, 2000, 75, 1508, 3, 10000, 100000 - 6, kCastle, -1508 * 117 + 6 * 38, -1, 2}},
        {"a hungrier one does not attack", {troop::kHeavyInfantry, 10000, 40, 0, -100}, 81, 4, kCastle,
         {{3, 0}, {3, 0}}, {10000, 0, 1000, 10000, 81, 0, 3, 10000, 100000, kCastle, 0, -1, 2}},
        // One man behind a defence of 1 is still a fortress: rate B = 2.26,
        // the man is lost and the castle taken; rate A = 6e15 / (3 x
        // 4.875e16) = 0.041: 26 of 625.
        {"a fortress of one man and defence 1", {troop::kHeavyInfantry, 625, 5, 0, 100}, 1, 1, kCastle,
         {{3, 0}, {3, 0}, {3, 0}},
         {599, 11, 1031, 10236, 0, 26, 47, 9980, 100000 - 1, kCastle, -26 * 117 + 38, -1, 0}},
        // Worn to exhaustion 90 and hungry before a castle: 814 of 1296 men
        // lost and no defender; at 130 with 482 men the army is routed: 337
        // men home and 241 with its removal.
        {"the player's army routed before a castle", {troop::kHeavyInfantry, 1296, 20, 90, 0}, 16, 4, kCastle,
         {{3, 1}, {3, 1}}, {0, 130, 1000, 9482, 16, 814, 3, 10000, 100000, kCastle, -1296 * 117, -1, 2, 578}},
        {"a computer army routed before a castle", {troop::kHeavyInfantry, 1296, 20, 90, 0}, 16, 4, kCastle,
         {{3, 1}, {3, 1}}, {0, 130, 1000, 9482, 16, 814, 3, 10000, 100000, kCastle, 0, 0, 2, 578}, 30},
        // A computer army takes the player's castle.
        {"a computer army takes the player's castle", brink, 16, 10, kCastle, {{3, 0}, {3, 0}, {3, 2}},
         {696, 10, 1002, 7630, 0, 600, 9, 9980, 100000 - 3, kCastle, 600 * 117 - 3 * 38 - 13 * 38, 0, 0}, 30, 47},
        {"two of sixteen lost: the garrison holds", brink, 16, 10, kCastle, {{3, 0}, {3, 1}},
         {696, 10, 1001, 7408, 14, 600, 3, 10000, 100000 - 2, kCastle, -600 * 117 + 2 * 38, -1, 2}},
        // Taken: prosperity x 998/1000; the draw spares the castle.
        {"three of sixteen lost: taken, the castle stands", brink, 16, 10, kCastle, {{3, 0}, {3, 0}, {3, 2}},
         {696, 10, 1002, 7630, 0, 600, 47, 9980, 100000 - 3, kCastle, brinkBalance, -1, 0}},
        // Damaged (draw 1): a castle becomes a ruin, prosperity x 99/100.
        {"a castle ruined", brink, 16, 10, kCastle, {{3, 0}, {3, 0}, {3, 1}},
         {696, 10, 1002, 7630, 0, 600, 47, 9880, 99997, kRuinOfCastle, brinkBalance, -1, 0}},
        // A stronghold becomes a ruin, prosperity x 98/100, inhabitants x 99/100.
        {"a stronghold ruined", brink, 16, 10, kStronghold, {{3, 0}, {3, 0}, {3, 1}},
         {696, 10, 1002, 7630, 0, 600, 47, 9780, 98997, kRuinOfStronghold, brinkBalance, -1, 0}},
        // A naval port disappears, the same losses as a stronghold.
        {"a naval port razed", brink, 16, 10, kNavalPort, {{3, 0}, {3, 0}, {3, 1}},
         {696, 10, 1002, 7630, 0, 600, 47, 9780, 98997, 0, brinkBalance, -1, 0}},
    };
    for (const SiegeCase& c : cases) EXPECT_EQ(besiege(c), c.expected) << c.name;
}

}  // namespace

namespace {

// ---- Report sounds ------------------------------------------------------------------

using Sound = std::pair<int, int>;  // (library, index): 1 the options window's, 2 the backdrop's

// The player's army of `kind` fights: begun when both stand, lost when it
// is destroyed, won when it destroys the other; the sound of a pair is
// chosen by a draw of 2 after the battle's own draws (0 the first).
TEST_F(BattleByHand, ReportSoundsOfBattles) {
    enum Outcome { Begun, Lost, Won };
    struct Case {
        int kind;  // of the player's army; for a won battle, of the beaten army
        Outcome outcome;
        int pick;
        Sound sound;
    };
    const Case cases[] = {
        {troop::kLightInfantry, Begun, 0, {1, 17}},  {troop::kArchers, Begun, 1, {1, 18}},
        {troop::kLightCavalry, Begun, 0, {1, 19}},   {troop::kCamelWarriors, Begun, 1, {1, 20}},
        {troop::kCatapults, Begun, 0, {1, 21}},      {troop::kMobileLadders, Begun, 1, {1, 21}},
        {troop::kGalleys, Begun, 0, {1, 22}},        {troop::kSailingShips, Begun, 1, {1, 23}},
        {troop::kMountainWarriors, Lost, 0, {1, 28}}, {troop::kEliteInfantry, Lost, 1, {1, 29}},
        {troop::kHeavyCavalry, Lost, 0, {1, 30}},    {troop::kMountedArchers, Lost, 1, {1, 31}},
        {troop::kSiegeTowers, Lost, 1, {1, 32}},     {troop::kGalleys, Lost, 0, {1, 33}},
        {troop::kSailingShips, Lost, 1, {1, 33}},    {troop::kHeavyInfantry, Won, 1, {2, 11}},
        {troop::kLightCavalry, Won, 0, {2, 12}},     {troop::kRamDevices, Won, 1, {2, 13}},
        {troop::kSailingShips, Won, 0, {2, 14}},
    };
    for (const Case& c : cases) {
        const bool devices = troop::isDeviceKind(c.kind);
        // Begun: equal strength, a fifth lost a side. Lost: 100 men (or one
        // piece) against 10000 of power 100. Won: 10000 men of power 100
        // against the beaten kind's 100 men (or one piece).
        const int mine = c.outcome == Won ? troop::kHeavyInfantry : c.kind;
        const int theirs = c.outcome == Won ? c.kind : troop::kLightInfantry;
        const int myPower = c.outcome == Won ? 100 : devices ? 650 : 10;
        const int theirPower = c.outcome == Lost ? 100 : troop::isDeviceKind(theirs) ? 650 : 10;
        const int mySize = c.outcome == Lost ? (devices ? 1 : 100) : 10000;
        const int theirSize = c.outcome == Won ? (troop::isDeviceKind(theirs) ? 1 : 100) : 10000;
        army(256, 30, 30, 47, mine, mySize);
        army(10, 31, 30, 3, theirs, theirSize);
        st.ArmyFieldPower[256] = static_cast<uint16_t>(myPower);
        st.ArmyFieldPower[10] = static_cast<uint16_t>(theirPower);
        contactArmy(256, 10);
        st.SoundGate = 2;
        sim.takeNotices();
        sim.reseed(seedFor({{3, 1}, {5, 4}, {5, 4}, {2, c.pick}}));
        ResolveArmyCombat(sim, 256);
        EXPECT_EQ(sounds(), std::vector<Sound>{c.sound}) << "kind " << c.kind << " outcome " << c.outcome;
        EXPECT_EQ(st.ArmyBattleSound[256], c.outcome == Begun ? 2 : 0) << "kind " << c.kind;
        EXPECT_EQ(st.SoundGate, 0);
    }
}

// The reports of sieges: the army's first; the besieged capital's or
// fortress's only when the army is not the player's.
TEST_F(SiegeByHand, ReportSoundsOfSieges) {
    using namespace fortification;
    const Besieger brink{troop::kHeavyInfantry, 1296, 100, 0, 100, 20, 64, 10000, 100};
    const Besieger capitalBrink{troop::kHeavyInfantry, 10000, 28, 0, 100, 20, 100, 60000};
    const Besieger worn{troop::kHeavyInfantry, 20736, 40, 75, 0, 0, 100, 30000};
    struct Case {
        const char* what;
        Besieger a;
        int garrison, wall, fort;
        std::vector<std::pair<int, int>> draws;
        int slot, owner;
        Sound sound;
        int armyState, placeState;  // ArmyBattleSound, and RegionSiegeSound or SiegeLayer
    };
    const std::vector<std::pair<int, int>> hold = {{3, 0}, {3, 1}}, take = {{3, 0}, {3, 0}, {3, 0}},
                                           ruin = {{3, 0}, {3, 0}, {3, 1}};
    const Case cases[] = {
        {"the player's attack on a capital begins", capitalBrink, 16, 7, 0, hold, 256, 3, {2, 7}, 2, 0},
        {"the player takes a capital", capitalBrink, 16, 7, 0, take, 256, 3, {2, 15}, 0, 0},
        {"the player's army is routed before a capital", worn, 10000, 10, 0, {{3, 2}, {3, 2}}, 256, 3, {2, 15}, 0, 0},
        {"the player's capital under siege", capitalBrink, 16, 7, 0, hold, 30, 47, {1, 24}, 0, 2},
        {"the player's capital falls", capitalBrink, 16, 7, 0, take, 30, 47, {2, 0}, 0, 0},
        {"the player's attack on a castle begins", brink, 16, 10, kCastle, hold, 256, 3, {2, 10}, 2, 0},
        {"on a stronghold", brink, 16, 10, kStronghold, hold, 256, 3, {2, 9}, 2, 0},
        {"on a naval port", brink, 16, 10, kNavalPort, hold, 256, 3, {2, 8}, 2, 0},
        {"the player takes a castle", brink, 16, 10, kCastle, take, 256, 3, {2, 18}, 0, 0},
        {"a stronghold", brink, 16, 10, kStronghold, take, 256, 3, {2, 17}, 0, 0},
        {"a naval port", brink, 16, 10, kNavalPort, take, 256, 3, {2, 16}, 0, 0},
        {"the player ruins a castle", brink, 16, 10, kCastle, ruin, 256, 3, {2, 21}, 0, 0},
        {"a stronghold", brink, 16, 10, kStronghold, ruin, 256, 3, {2, 20}, 0, 0},
        {"razes a naval port", brink, 16, 10, kNavalPort, ruin, 256, 3, {2, 19}, 0, 0},
        {"the player's castle under siege", brink, 16, 10, kCastle, hold, 30, 47, {1, 27}, 0, 6},
        {"the player's stronghold under siege", brink, 16, 10, kStronghold, hold, 30, 47, {1, 26}, 0, 5},
        {"the player's naval port under siege", brink, 16, 10, kNavalPort, hold, 30, 47, {1, 25}, 0, 4},
        {"the player's castle taken", brink, 16, 10, kCastle, take, 30, 47, {2, 3}, 0, 0},
        {"the player's stronghold taken", brink, 16, 10, kStronghold, take, 30, 47, {2, 2}, 0, 0},
        {"the player's naval port taken", brink, 16, 10, kNavalPort, take, 30, 47, {2, 1}, 0, 0},
        {"the player's castle ruined", brink, 16, 10, kCastle, ruin, 30, 47, {2, 6}, 0, 0},
        {"the player's stronghold ruined", brink, 16, 10, kStronghold, ruin, 30, 47, {2, 5}, 0, 0},
        {"the player's naval port razed", brink, 16, 10, kNavalPort, ruin, 30, 47, {2, 4}, 0, 0},
    };
    for (const Case& c : cases) {
        st.RegionSiegeSound[5] = 0;
        st.SiegeLayer(20, 20) = 0;
        st.SoundGate = 2;
        sim.takeNotices();
        SiegeCase sc{c.what, c.a, c.garrison, c.wall, c.fort, c.draws, {}, c.slot, c.owner};
        besiege(sc);
        EXPECT_EQ(sounds(), std::vector<Sound>{c.sound}) << c.what;
        EXPECT_EQ(st.ArmyBattleSound[c.slot], c.armyState) << c.what;
        EXPECT_EQ(c.fort == 0 ? st.RegionSiegeSound[5] : st.SiegeLayer(20, 20), c.placeState) << c.what;
    }
}

}  // namespace
