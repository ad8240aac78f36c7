// The computer nations' answers on their timer: which order each answer
// fulfils and what it changes, the wars and peaces they begin, the tributes
// they wish or offer, one message a working tick, and the timer's speed.
// The draws each rule makes are named and forced, so that each case shows
// what the rule does with them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "core/sim.h"
#include "realm/diplomatic_answers.h"
#include "realm/foreign_affairs.h"
#include "tests/support/draws.h"

namespace kalvor {
namespace diplomatic_answers_test {

using testing::Draw;
using testing::NoDrawSince;
using testing::SeedForDraws;

// The player's nation is both a row and a column of DiplomacyMatrix, while the per-player tables
// (orders, scores, treaties, NationRelation) index the player by number, 1, in their second place.
constexpr int N = 47;  // player 1's nation
// The only computer nation given provinces here; every score, treaty and order below is set
// against it.
constexpr int kNation = 9;

// One computer nation left in the world (9, "Danish Kindom"), at peace with
// the player, friendly enough to start no war of its own.
struct Answers {
    // The simulation lives on the heap and s is a reference into it, so sim must stay declared
    // before s: members are initialised in declaration order.
    std::unique_ptr<Sim> sim = std::make_unique<Sim>(1);
    GameState& s = sim->st();

    Answers() {
        // Player 1 is local, so the [..][1] entries below are the player's. Speed 3 makes the
        // timer work on every tick (see TheTimerWorksByTheGameSpeed), and year 1 lifts the
        // first-year ban on wars.
        s.LocalPlayer = 1;
        s.GameSpeed = 3;
        s.Year = 1;
        // Nations count from 1 to kNationCount inclusive. Every pair starts at peace and each
        // nation's diagonal entry is kSelf, so no war or treaty exists before a case sets one.
        for (int a = 1; a <= kNationCount; ++a)
            for (int b = 1; b <= kNationCount; ++b) s.DiplomacyMatrix[a][b] = a == b ? relation::kSelf : relation::kPeace;
        for (int n = 1; n <= kComputerNationCount; ++n) {
            // 5000 is the opinion the cases measure from, e.g. 6500 after a non-aggression treaty
            // is +1500. A FriendshipScore of 40000 lies above the 29999 that lets a nation start a
            // war.
            s.NationRelation[n][1] = 5000;
            s.FriendshipScore[n][1] = 40000;
        }
        s.NationProvinces[kNation] = 3;
        s.NationName[kNation] = "Danish Kindom";
        // Nation 4 is named but given no provinces here; OneMessageATickAndTheOthersWait gives it
        // two so that it answers beside nation 9.
        s.NationName[4] = "Lombardian Kingdom";
    }
    // Writes both directions at once. The value is narrowed to uint8_t, so it must lie within
    // 0..255.
    void relation(int nation, int value) {
        s.DiplomacyMatrix[nation][N] = s.DiplomacyMatrix[N][nation] = static_cast<uint8_t>(value);
    }
    // The nation's view of the player. It can differ from playerSide(): after a war the nation
    // starts, R() is kWar while the player's side stays at 6.
    int R() const { return s.DiplomacyMatrix[kNation][N]; }
    int playerSide() const { return s.DiplomacyMatrix[N][kNation]; }
    int32_t opinion() const { return s.NationRelation[kNation][1]; }
    // Orders given through the rule, so that their weight is counted.
    void order(DiplomatOrder o) { ASSERT_TRUE(SetDiplomatOrder(*sim, 1, kNation, static_cast<int>(o), true)); }
    // Reads the order of player 1 towards kNation through the same rule the windows use.
    bool ordered(DiplomatOrder o) const { return DiplomatOrderSet(s, 1, kNation, static_cast<int>(o)); }
    // One run of the answer rule, made directly: the timer and the game speed play no part here.
    void work() { DiplomaticAnswersWork(*sim); }
};

TEST(DiplomaticAnswers, TreatiesAreSignedWhenTheScoresAllowAndFulfilTheirOrders) {
    {
        SCOPED_TRACE("a non-aggression treaty");
        Answers a;
        a.order(DiplomatOrder::NonAggression);
        a.s.GoodwillScore[kNation][1] = 250001;
        // Each pair forces a draw of the given range to come out at the given value. The draw of 3
        // picks one of three wordings, here kNonAggression + 1.
        ASSERT_TRUE(SeedForDraws(*a.sim, {{5, 0}, {3, 1}}));
        a.work();
        EXPECT_EQ(a.s.DiploMessage, answer::kNonAggression + 1);
        EXPECT_EQ(a.s.DiploMessageNation, kNation);
        EXPECT_EQ(DiplomaticAnswerLines(a.s.DiploMessage).first, "A non-agression-treaty is accepted by:");
        EXPECT_EQ(a.s.TreatyNonAggression[kNation][1], 1);
        EXPECT_EQ(a.opinion(), 6500);
        // The treaty moves both sides to 2 from the peace they started at.
        EXPECT_EQ(a.R(), 2);
        EXPECT_EQ(a.playerSide(), 2);
        EXPECT_FALSE(a.ordered(DiplomatOrder::NonAggression));
        // The order leaves its box, but DiplomatOrderCount does not drop back.
        EXPECT_EQ(a.s.DiplomatOrderCount, 1) << "a fulfilled order still weighs";
        EXPECT_TRUE(a.sim->shown(WindowId::diploevent));
    }
    {
        SCOPED_TRACE("an assistance treaty replaces a non-aggression treaty: two steps closer");
        Answers a;
        a.s.TreatyNonAggression[kNation][1] = 1;
        a.order(DiplomatOrder::NonAggression);
        a.order(DiplomatOrder::Assistance);
        a.order(DiplomatOrder::ConcertedAttack);
        a.s.AllianceScore[kNation][1] = 350001;
        // 20 / (1 + 0 + 1): one in ten.
        ASSERT_TRUE(SeedForDraws(*a.sim, {{10, 0}, {3, 0}}));
        a.work();
        EXPECT_EQ(a.s.DiploMessage, answer::kAssistance);
        // The -1500 appears in both cases where a non-aggression treaty in force is replaced (see
        // also the concerted-attack case).
        EXPECT_EQ(a.opinion(), 5000 + 3000 - 1500);
        EXPECT_EQ(a.s.TreatyNonAggression[kNation][1], 0);
        EXPECT_EQ(a.s.TreatyAssistance[kNation][1], 1);
        EXPECT_EQ(a.R(), 1);
        EXPECT_EQ(a.playerSide(), 1);
        EXPECT_FALSE(a.ordered(DiplomatOrder::NonAggression) || a.ordered(DiplomatOrder::Assistance) ||
                     a.ordered(DiplomatOrder::ConcertedAttack));
    }
    {
        SCOPED_TRACE("an assistance treaty with an ally: closest ally, no further");
        Answers a;
        // Both sides already at 1. The answer brings them to 0 and no lower.
        a.relation(kNation, 1);
        a.order(DiplomatOrder::Assistance);
        a.s.AllianceScore[kNation][1] = 350001;
        ASSERT_TRUE(SeedForDraws(*a.sim, {{20, 0}, {3, 2}}));
        a.work();
        EXPECT_EQ(a.s.DiploMessage, answer::kAssistance + 2);
        EXPECT_EQ(a.R(), 0);
        EXPECT_EQ(a.playerSide(), 0);
    }
    {
        SCOPED_TRACE("a concerted-attack treaty makes the partner's enemies the player's");
        Answers a;
        a.s.TreatyNonAggression[kNation][1] = 1;
        a.order(DiplomatOrder::ConcertedAttack);
        a.order(DiplomatOrder::MilitaryAdvisors);
        a.s.GoodwillScore[kNation][1] = 300001;
        // Only the enemy's side towards the partner is set. That side is what decides whether the
        // player joins the war.
        a.s.DiplomacyMatrix[12][kNation] = 7;  // an enemy of the partner, at peace with the player
        a.s.DiplomacyMatrix[13][kNation] = 7;  // another, bound to the player by a treaty
        a.s.TreatyAssistance[13][1] = 1;
        a.s.DiplomacyMatrix[14][kNation] = 5;  // at war with the partner, but not an enemy of 6 or more
        a.s.DiplomacyMatrix[16][kNation] = 8;  // already at war with the player
        a.relation(16, 6);
        a.s.DiplomacyMatrix[50][kNation] = 19;  // a player's nation counts too
        // 10 / (1 + 1): one in five.
        ASSERT_TRUE(SeedForDraws(*a.sim, {{5, 0}, {3, 0}}));
        a.work();
        EXPECT_EQ(a.s.DiploMessage, answer::kConcertedAttack);
        EXPECT_EQ(a.opinion(), 5000 + 2000 - 1500);
        EXPECT_EQ(a.R(), 2);
        EXPECT_EQ(a.s.TreatyConcertedAttack[kNation][1], 1);
        EXPECT_EQ(a.s.TreatyNonAggression[kNation][1], 0);
        EXPECT_EQ(a.s.DiplomacyMatrix[12][N], relation::kWar);
        EXPECT_EQ(a.s.DiplomacyMatrix[N][12], relation::kWar);
        EXPECT_EQ(a.s.DiplomacyMatrix[50][N], relation::kWar);
        EXPECT_EQ(a.s.DiplomacyMatrix[13][N], relation::kPeace);
        EXPECT_EQ(a.s.DiplomacyMatrix[14][N], relation::kPeace);
        // Nation 16 was already hostile to the player at 6, and the treaty leaves that value as it
        // is.
        EXPECT_EQ(a.s.DiplomacyMatrix[16][N], 6);
        EXPECT_FALSE(a.ordered(DiplomatOrder::ConcertedAttack));
        EXPECT_TRUE(a.ordered(DiplomatOrder::MilitaryAdvisors)) << "another order stands";
    }
}

TEST(DiplomaticAnswers, TributesAreWishedAndOfferedAndAcceptedOnlyWhileShown) {
    {
        SCOPED_TRACE("a tribute wished: a respect of 120,000 asks 7,800 .. 9,799");
        Answers a;
        a.order(DiplomatOrder::Tribute);
        a.relation(kNation, 5);
        a.s.RespectScore[kNation][1] = 120000;
        a.s.NationGold[kNation] = 1000;
        a.s.NationGold[N] = 20000;
        // The asked amount is 9000 - 1200 + 1234 = 9034 from the draw of 2000, hence the range
        // 7,800 .. 9,799 named above. The draw of 2 picks the wording: 1 gives kTributeWished + 1,
        // and 0 gives kTributeOffered in the next case.
        ASSERT_TRUE(SeedForDraws(*a.sim, {{10, 1}, {2000, 1234}, {2, 1}}));
        a.work();
        EXPECT_EQ(a.s.DiploMessage, answer::kTributeWished + 1);
        EXPECT_TRUE(IsTributeWish(a.s.DiploMessage));
        EXPECT_EQ(a.s.TributeOfferKind, 1);
        EXPECT_EQ(a.s.TributeAskedAmount, 9000 + 1234 - 1200);
        EXPECT_EQ(a.s.TributeOfferedAmount, 0);
        EXPECT_FALSE(a.ordered(DiplomatOrder::Tribute));
        // Accepting moves the 9034 from the player to the nation, raises the opinion by 3000 and
        // takes the relation one step, from 5 to 4.
        ASSERT_TRUE(AcceptTribute(*a.sim, 1));
        EXPECT_EQ(a.s.NationGold[kNation], 1000 + 9034);
        EXPECT_EQ(a.s.NationGold[N], 20000 - 9034);
        EXPECT_EQ(a.opinion(), 8000);
        EXPECT_EQ(a.R(), 4);
    }
    {
        SCOPED_TRACE("a menaced nation offers a tribute for peace; the next tick takes it away");
        Answers a;
        a.order(DiplomatOrder::Menace);
        a.s.RespectScore[kNation][1] = 150001;
        a.s.NationGold[kNation] = 10000;
        ASSERT_TRUE(SeedForDraws(*a.sim, {{10, 1}, {2000, 500}, {2, 0}}));
        a.work();
        EXPECT_EQ(a.s.DiploMessage, answer::kTributeOffered);
        EXPECT_TRUE(IsTributeOffer(a.s.DiploMessage));
        // 9000 + 500 - 1500 = 8000 offered. The opinion drops by only 30 for the menace that
        // earned it.
        EXPECT_EQ(a.s.TributeOfferedAmount, 9000 + 500 - 1500);
        EXPECT_EQ(a.s.TributeAskedAmount, 0);
        EXPECT_EQ(a.opinion(), 4970);
        EXPECT_FALSE(a.ordered(DiplomatOrder::Menace));
        // The second working tick clears the offer kind and the message and hides the window, so
        // the offer cannot be accepted afterwards and the gold stays put.
        a.work();
        EXPECT_EQ(a.s.TributeOfferKind, 0);
        EXPECT_EQ(a.s.DiploMessage, answer::kNone);
        EXPECT_FALSE(a.sim->shown(WindowId::diploevent));
        EXPECT_FALSE(AcceptTribute(*a.sim, 1)) << "the message is gone";
        EXPECT_EQ(a.s.NationGold[kNation], 10000);
    }
    {
        SCOPED_TRACE("a menace without respect angers; the order stands");
        Answers a;
        a.order(DiplomatOrder::Menace);
        // One below the 150001 that brought the tribute offer: the menace only angers, costing 300
        // of opinion, and the order stays.
        a.s.RespectScore[kNation][1] = 150000;
        ASSERT_TRUE(SeedForDraws(*a.sim, {{10, 1}, {3, 2}}));
        a.work();
        EXPECT_EQ(a.s.DiploMessage, answer::kMenaceAnger + 2);
        EXPECT_EQ(DiplomaticAnswerLines(a.s.DiploMessage).second, "threats:");
        EXPECT_EQ(a.opinion(), 4700);
        EXPECT_TRUE(a.ordered(DiplomatOrder::Menace));
        EXPECT_EQ(a.s.TributeOfferKind, 0);
    }
}

TEST(DiplomaticAnswers, ExchangesOfAdvisorsAndKnowledge) {
    {
        SCOPED_TRACE("military advisors: both sides learn, the player for every army of either");
        Answers a;
        a.s.TreatyAssistance[kNation][1] = 1;
        a.order(DiplomatOrder::MilitaryAdvisors);
        a.s.TradeScore[kNation][1] = 400001;
        a.s.NationArmyGuidance[kNation] = 1000;
        a.s.NationArmyGuidance[N] = 1000;
        a.s.ArmyOwner[10] = kNation;
        a.s.ArmySize[10] = 500;
        a.s.ArmyOwner[11] = kNation;  // an empty slot
        a.s.ArmyOwner[20] = 3;
        a.s.ArmySize[20] = 500;
        // Four army slots are set, yet the player's expected sum below has only three 200s. The
        // empty slot 11 and army 20 of nation 3 show which armies the rule leaves out.
        a.s.ArmyOwner[256] = N;
        a.s.ArmySize[256] = 800;
        ASSERT_TRUE(SeedForDraws(*a.sim, {{10, 1}, {3, 0}}));
        a.work();
        EXPECT_EQ(a.s.DiploMessage, answer::kMilitaryAdvisors);
        EXPECT_EQ(a.opinion(), 6000);
        EXPECT_EQ(a.s.NationArmyGuidance[kNation], 1200);
        EXPECT_EQ(a.s.NationArmyGuidance[N], 1000 + 200 + 200 + 200);
        EXPECT_EQ(a.s.ExchangeMilitaryAdvisors[kNation][1], 1);
        EXPECT_FALSE(a.ordered(DiplomatOrder::MilitaryAdvisors));
    }
    {
        SCOPED_TRACE("the guidance stops at the top of its field");
        Answers a;
        a.s.TreatyAssistance[kNation][1] = 1;
        a.order(DiplomatOrder::MilitaryAdvisors);
        a.s.TradeScore[kNation][1] = 400001;
        // 65500 + 200 and 65400 plus the player's share would pass 65535, the top of an unsigned
        // 16-bit field, so both values stop there.
        a.s.NationArmyGuidance[kNation] = 65500;
        a.s.NationArmyGuidance[N] = 65400;
        ASSERT_TRUE(SeedForDraws(*a.sim, {{10, 1}, {3, 0}}));
        a.work();
        EXPECT_EQ(a.s.NationArmyGuidance[kNation], 65535);
        EXPECT_EQ(a.s.NationArmyGuidance[N], 65535);
    }
    {
        SCOPED_TRACE("knowledge of administration");
        Answers a;
        a.s.TreatyAssistance[kNation][1] = 1;
        a.order(DiplomatOrder::AdminKnowledge);
        a.s.TradeScore[kNation][1] = 400001;
        a.s.NationGold[kNation] = 1000;
        a.s.NationSubjects[kNation] = 500000;
        // Only one draw is forced here, a 5 coming out at 1. This answer makes no wording draw of
        // its own.
        ASSERT_TRUE(SeedForDraws(*a.sim, {{5, 1}}));
        a.work();
        EXPECT_EQ(a.s.DiploMessage, answer::kKnowledge);
        EXPECT_EQ(DiplomaticAnswerLines(a.s.DiploMessage).second, "thinks a foreign ruler:");
        EXPECT_EQ(a.opinion(), 5500);
        EXPECT_EQ(a.s.NationGold[kNation], 1000 + 10000);
        EXPECT_EQ(a.s.ClerkGuidanceBonus, 200);
        EXPECT_EQ(a.s.ExchangeKnowledge[kNation][1], 1);
    }
}

TEST(DiplomaticAnswers, WarsAndPeacesBegin) {
    {
        SCOPED_TRACE("an unfriendly nation starts a war and breaks its treaty");
        Answers a;
        a.s.FriendshipScore[kNation][1] = 29999;
        a.s.TreatyNonAggression[kNation][1] = 1;
        // 5 x (1 + 1): one in ten; then a draw of 5 gives 1.
        ASSERT_TRUE(SeedForDraws(*a.sim, {{10, 0}, {5, 1}, {4, 2}}));
        a.work();
        EXPECT_EQ(a.s.DiploMessage, answer::kWar + 2);
        EXPECT_EQ(DiplomaticAnswerLines(a.s.DiploMessage).first, "A war is iniciated");
        // 5000 x 4/5 - 100, x 3/4 - 150.
        EXPECT_EQ(a.opinion(), 2775);
        // The war also lowers nation 30's opinion of the player by 250, though nation 30 is not a
        // party to it.
        EXPECT_EQ(a.s.NationRelation[30][1], 5000 - 250);
        EXPECT_EQ(a.R(), relation::kWar);
        // The player's side moves to 6, not to kWar; the non-aggression treaty is broken as well.
        EXPECT_EQ(a.playerSide(), 6);
        EXPECT_EQ(a.s.TreatyNonAggression[kNation][1], 0);
    }
    {
        SCOPED_TRACE("no war in the first year");
        Answers a;
        a.s.Year = 0;
        a.s.FriendshipScore[kNation][1] = 29999;
        // The draws that would start a war in year 1 are forced, yet year 0 gives no message and
        // keeps the peace.
        ASSERT_TRUE(SeedForDraws(*a.sim, {{5, 0}, {5, 1}}));
        a.work();
        EXPECT_EQ(a.s.DiploMessage, answer::kNone);
        EXPECT_EQ(a.R(), relation::kPeace);
    }
    {
        SCOPED_TRACE("the player's declaration: the nation answers with the war");
        Answers a;
        // The declaration sets WarPending. The nation's answer then needs only the wording draw of
        // 4.
        ASSERT_TRUE(DeclareWar(*a.sim, 1, kNation));
        ASSERT_TRUE(SeedForDraws(*a.sim, {{4, 0}}));
        a.work();
        EXPECT_EQ(a.s.DiploMessage, answer::kWar);
        EXPECT_EQ(a.s.WarPending[kNation], 0);
        EXPECT_EQ(a.R(), relation::kWar);
        EXPECT_EQ(a.playerSide(), relation::kWar);
        EXPECT_EQ(a.opinion(), 3900);
    }
    {
        SCOPED_TRACE("the diplomats' offer of peace is accepted");
        Answers a;
        // Both sides at 6 before the offer. Acceptance moves both to kCritical and raises the
        // opinion by 1250.
        a.relation(kNation, 6);
        a.order(DiplomatOrder::Peace);
        a.s.FriendshipScore[kNation][1] = 50001;
        ASSERT_TRUE(SeedForDraws(*a.sim, {{5, 1}, {4, 3}}));
        a.work();
        EXPECT_EQ(a.s.DiploMessage, answer::kPeace + 3);
        EXPECT_EQ(a.R(), relation::kCritical);
        EXPECT_EQ(a.playerSide(), relation::kCritical);
        EXPECT_EQ(a.opinion(), 6250);
        EXPECT_FALSE(a.ordered(DiplomatOrder::Peace));
    }
    {
        SCOPED_TRACE("a peace the yearly turn decided");
        Answers a;
        a.relation(kNation, relation::kWar);
        a.s.PeacePending[kNation] = 1;
        // No draws are forced, so the wording is only checked to fall among the four peace
        // messages.
        a.work();
        EXPECT_GE(a.s.DiploMessage, answer::kPeace);
        EXPECT_LT(a.s.DiploMessage, answer::kPeace + 4);
        EXPECT_EQ(a.s.PeacePending[kNation], 0);
        EXPECT_EQ(a.R(), relation::kCritical);
    }
}

// Where a condition fails before a rule's draw, no draw is made and nothing
// changes.
TEST(DiplomaticAnswers, UnmetConditionsDrawNothingAndChangeNothing) {
    struct Case {
        const char* what;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*setUp)(Answers&);
    };
    const Case cases[] = {
        {"goodwill of exactly 250,000",
         [](Answers& a) {
             a.order(DiplomatOrder::NonAggression);
             a.s.GoodwillScore[kNation][1] = 250000;
         }},
        {"a treaty in force already",
         [](Answers& a) {
             a.order(DiplomatOrder::NonAggression);
             // A goodwill far above 250,000 does not help while TreatyFourth is in force.
             a.s.TreatyFourth[kNation][1] = 1;
             a.s.GoodwillScore[kNation][1] = 999999;
         }},
        {"an assistance treaty at war",
         [](Answers& a) {
             a.order(DiplomatOrder::Assistance);
             a.relation(kNation, relation::kWar);
             a.s.AllianceScore[kNation][1] = 999999;
         }},
        {"a concerted attack beside an assistance treaty",
         [](Answers& a) {
             a.order(DiplomatOrder::ConcertedAttack);
             a.s.TreatyAssistance[kNation][1] = 1;
             a.s.GoodwillScore[kNation][1] = 999999;
         }},
        {"a tribute wished in a continuous war",
         [](Answers& a) {
             a.order(DiplomatOrder::Tribute);
             a.relation(kNation, 6);
             a.s.RespectScore[kNation][1] = 999999;
         }},
        {"advisors without an assistance treaty",
         [](Answers& a) {
             a.order(DiplomatOrder::MilitaryAdvisors);
             a.s.TradeScore[kNation][1] = 999999;
         }},
        {"knowledge on a trade score of 400,000",
         [](Answers& a) {
             a.order(DiplomatOrder::AdminKnowledge);
             a.s.TreatyAssistance[kNation][1] = 1;
             a.s.TradeScore[kNation][1] = 400000;
         }},
        {"peace offered to an arch-enemy of 13",
         [](Answers& a) {
             a.order(DiplomatOrder::Peace);
             // A relation of 13 is beyond what a peace offer reaches, however high the friendship.
             a.relation(kNation, 13);
             a.s.FriendshipScore[kNation][1] = 999999;
         }},
        {"peace offered to a nation not at war",
         [](Answers& a) {
             a.order(DiplomatOrder::Peace);
             a.s.FriendshipScore[kNation][1] = 999999;
         }},
        {"a nation without regions",
         [](Answers& a) {
             // With no provinces the nation answers nothing, even with an order, a pending war and
             // zero friendship all set.
             a.s.NationProvinces[kNation] = 0;
             a.order(DiplomatOrder::Menace);
             a.s.WarPending[kNation] = 1;
             a.s.FriendshipScore[kNation][1] = 0;
         }},
        {"a declared war on another player's nation waits for no answer here",
         [](Answers& a) { ASSERT_TRUE(DeclareWar(*a.sim, 1, 49)); }},
    };
    // Each case gets a fresh fixture. The generator state and the matrix are kept so that any draw
    // or any relation change made by the rule shows up.
    for (const Case& c : cases) {
        Answers a;
        c.setUp(a);
        const RandomWords before = a.s.RandomGeneratorState;
        const auto matrix = a.s.DiplomacyMatrix;
        a.work();
        EXPECT_TRUE(NoDrawSince(*a.sim, before)) << c.what;
        EXPECT_EQ(a.s.DiploMessage, answer::kNone) << c.what;
        EXPECT_EQ(a.opinion(), 5000) << c.what;
        EXPECT_EQ(std::memcmp(&a.s.DiplomacyMatrix, &matrix, sizeof matrix), 0) << c.what;
        EXPECT_FALSE(a.sim->shown(WindowId::diploevent)) << c.what;
    }
}

// With two wars pending, nation 4 answers on the first tick and nation 9 only on the next, one
// message per working tick.
TEST(DiplomaticAnswers, OneMessageATickAndTheOthersWait) {
    Answers a;
    a.s.NationProvinces[4] = 2;
    a.s.WarPending[4] = 1;
    a.s.WarPending[kNation] = 1;
    a.work();
    EXPECT_EQ(a.s.DiploMessageNation, 4);
    EXPECT_EQ(a.s.DiplomacyMatrix[4][N], relation::kWar);
    EXPECT_EQ(a.s.WarPending[kNation], 1) << "the second war waits";
    EXPECT_EQ(a.R(), relation::kPeace);
    a.work();
    EXPECT_EQ(a.s.DiploMessageNation, kNation);
    EXPECT_EQ(a.s.WarPending[kNation], 0);
    EXPECT_EQ(a.R(), relation::kWar);
}

TEST(DiplomaticAnswers, TheTimerWorksByTheGameSpeed) {
    struct Case {
        int speed;
        int ticksToWork;  // 0: never
    };
    for (const Case c : {Case{1, 3}, Case{2, 2}, Case{3, 1}, Case{0, 0}}) {
        Answers a;
        // The timer row is looked up by name in the clock and ticked directly, without running the
        // game loop.
        const int row = a.sim->clock().find("diploevent.Timer1");
        ASSERT_GE(row, 0) << "the pause and the resume switch it with the other game timers";
        EXPECT_EQ(a.sim->clock().row(row).interval, 8500);
        EXPECT_TRUE(a.sim->clock().enabled(row));
        a.s.GameSpeed = static_cast<uint8_t>(c.speed);
        a.s.WarPending[kNation] = 1;
        int worked = 0;
        // Stops at the first tick whose run clears WarPending. Speed 0 never works within these
        // six ticks.
        for (int tick = 1; tick <= 6 && worked == 0; ++tick) {
            a.sim->clock().tick(row);
            if (a.s.WarPending[kNation] == 0) worked = tick;
        }
        EXPECT_EQ(worked, c.ticksToWork) << "speed " << c.speed;
        if (c.ticksToWork == 0) continue;
        // Then every third, second or every tick again.
        a.s.WarPending[kNation] = 1;
        for (int tick = 1; tick < c.ticksToWork; ++tick) a.sim->clock().tick(row);
        EXPECT_EQ(a.s.WarPending[kNation], 1) << "speed " << c.speed;
        a.sim->clock().tick(row);
        EXPECT_EQ(a.s.WarPending[kNation], 0) << "speed " << c.speed;
    }
}

TEST(DiplomaticAnswers, EveryMessageHasItsLines) {
    for (int m = 1; m <= answer::kLast; ++m) EXPECT_FALSE(DiplomaticAnswerLines(m).first.empty()) << m;
    // Number 0 and any number outside 1..answer::kLast, negatives included, give an empty first
    // line.
    EXPECT_TRUE(DiplomaticAnswerLines(0).first.empty());
    EXPECT_TRUE(DiplomaticAnswerLines(answer::kLast + 1).first.empty());
    EXPECT_TRUE(DiplomaticAnswerLines(-1).first.empty());
}

}  // namespace diplomatic_answers_test
}  // namespace kalvor
