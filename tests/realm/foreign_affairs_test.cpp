// The player's foreign affairs as rules: the diplomats' orders and their
// weight with the specialists' relief, the declaration of war, a nation's
// war and peace with the player, and an accepted tribute; and the agents'
// missions. Every refused decision leaves the game as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/sim.h"
#include "state/state_schema.h"
#include "realm/agents.h"
#include "core/message_payloads.h"
#include "core/outbox.h"
#include "realm/foreign_affairs.h"

namespace kalvor {
namespace foreign_affairs_test {

// Nation 47 is player 1's own; NationRelation and the order tables are indexed by player 1
// instead.
constexpr int N = 47;
using O = DiplomatOrder;
// SetDiplomatOrder and DiplomatOrderSet take the order as a plain int, so the tests can also pass
// numbers that no order has.
constexpr int order(O o) { return static_cast<int>(o); }

struct Court {
    // Every computer nation's opinion of player 1 starts at 5000; the war test reads the fall at
    // nation 30 from that base.
    std::unique_ptr<Sim> sim = std::make_unique<Sim>(1);
    GameState& s = sim->st();
    Court() {
        s.LocalPlayer = 1;
        for (int a = 1; a <= kNationCount; ++a)
            for (int b = 1; b <= kNationCount; ++b) s.DiplomacyMatrix[a][b] = a == b ? relation::kSelf : relation::kPeace;
        for (int n = 1; n <= kComputerNationCount; ++n) s.NationRelation[n][1] = 5000;
    }
};

// The relief for a nation is 1 minus the weight. Persons 5, 40 and 41 each relieve their own
// nations, and 40 and 41 together relieve nation 19 by 2, so that order lowers the count to -1.
TEST(DiplomatOrders, AnOrderWeighsOneUnlessASpecialistCoversTheNation) {
    struct Case {
        const char* what;
        int nation;
        int persons[2];
        int weight;  // the count after the order is given
    };
    const Case cases[] = {
        {"Menace towards the Franks", 3, {}, 1},
        {"Alexios covers the Arabian Caliphate", 1, {5}, 0},
        {"but not Byzantium", 2, {5}, 1},
        {"Dowell covers the Anglosaxonian Realm", 21, {41}, 0},
        {"Geoffrey alone does not", 21, {40}, 1},
        {"Geoffrey covers nation 22", 22, {40}, 0},
        {"both together towards the Irish Realm", 19, {40, 41}, -1},
        {"Dowell covers 23 too", 23, {41}, 0},
        {"nobody covers 24", 24, {40, 41}, 1},
    };
    for (const Case& c : cases) {
        Court k;
        // Zero entries in persons stand for nobody employed.
        for (int p : c.persons)
            if (p != 0) k.s.PersonEmployed[p] = 1;
        ASSERT_TRUE(SetDiplomatOrder(*k.sim, 1, c.nation, order(O::Trade), true)) << c.what;
        EXPECT_EQ(k.s.OrderTrade[c.nation][1], 1) << c.what;
        EXPECT_EQ(k.s.DiplomatOrderCount, c.weight) << c.what;
        EXPECT_EQ(SpecialistRelief(k.s, c.nation), 1 - c.weight) << c.what;
        // Withdrawn while the same persons serve, the order weighs nothing.
        ASSERT_TRUE(SetDiplomatOrder(*k.sim, 1, c.nation, order(O::Trade), false)) << c.what;
        EXPECT_EQ(k.s.OrderTrade[c.nation][1], 0) << c.what;
        EXPECT_EQ(k.s.DiplomatOrderCount, 0) << c.what;
    }
}

// Each kind lands in its own column of DiplomatOrderTable, reached through member pointers on the
// GameState viewed as that table; nation 5 has no specialist, so every order adds one.
TEST(DiplomatOrders, EachOrderHasItsOwnPlaceAndTheReliefIsThatOfTheMoment) {
    Court k;
    struct Place {
        O kind;
        PerNationAndPlayer<uint8_t> DiplomatOrderTable::*column;
    };
    const Place places[] = {
        {O::NonAggression, &DiplomatOrderTable::OrderNonAggression},
        {O::Assistance, &DiplomatOrderTable::OrderAssistance},
        {O::ConcertedAttack, &DiplomatOrderTable::OrderConcertedAttack},
        {O::Marriage, &DiplomatOrderTable::OrderMarriage},
        {O::Tribute, &DiplomatOrderTable::OrderTribute},
        {O::Menace, &DiplomatOrderTable::OrderMenace},
        {O::Trade, &DiplomatOrderTable::OrderTrade},
        {O::MilitaryAdvisors, &DiplomatOrderTable::OrderMilitaryAdvisors},
        {O::AdminKnowledge, &DiplomatOrderTable::OrderAdminKnowledge},
        {O::Peace, &DiplomatOrderTable::OrderPeace},
    };
    int given = 0;
    for (const Place& p : places) {
        ASSERT_TRUE(SetDiplomatOrder(*k.sim, 1, 5, order(p.kind), true));
        ++given;
        EXPECT_EQ((static_cast<DiplomatOrderTable&>(k.s).*p.column)[5][1], 1) << order(p.kind);
        EXPECT_TRUE(DiplomatOrderSet(k.s, 1, 5, order(p.kind)));
        EXPECT_EQ(k.s.DiplomatOrderCount, given);
    }
    // The ten kinds leave the spare places 7 and 9 untouched.
    EXPECT_EQ(k.s.OrderSpare7[5][1] + k.s.OrderSpare9[5][1], 0);

    // An order given before Alexios came weighs one, and withdrawn with
    // him in service it takes only its relieved weight away.
    ASSERT_TRUE(SetDiplomatOrder(*k.sim, 1, 1, order(O::Peace), true));
    EXPECT_EQ(k.s.DiplomatOrderCount, given + 1);
    k.s.PersonEmployed[5] = 1;
    ASSERT_TRUE(SetDiplomatOrder(*k.sim, 1, 1, order(O::Peace), false));
    // The count stays at given + 1: withdrawing subtracts the relief of the moment, and with
    // person 5 in service that is 0 for nation 1.
    EXPECT_EQ(k.s.DiplomatOrderCount, given + 1);
}

TEST(DiplomatOrders, RefusedOrdersChangeNothing) {
    // One Court is shared: the menace order is made to stand first so that the first case has
    // something to repeat, and each case compares against the hash taken just before it.
    Court k;
    ASSERT_TRUE(SetDiplomatOrder(*k.sim, 1, 3, order(O::Menace), true));
    struct Case {
        const char* what;
        int player, nation, order;
        bool on;
    };
    // Order numbers run from 1 to 12, less the spare 7 and 9; players 2 and 0 are refused for any
    // order.
    const Case cases[] = {
        {"the order already stands", 1, 3, order(O::Menace), true},
        {"an order that does not stand cannot be withdrawn", 1, 3, order(O::Trade), false},
        {"the empty last entry of the list (53)", 1, 53, order(O::Trade), true},
        {"no nation", 1, 0, order(O::Trade), true},
        {"a spare place", 1, 3, 7, true},
        {"the other spare place", 1, 3, 9, true},
        {"no order", 1, 3, 0, true},
        {"past the last order", 1, 3, 13, true},
        {"another machine's player", 2, 3, order(O::Trade), true},
        {"no player", 0, 3, order(O::Trade), true},
    };
    for (const Case& c : cases) {
        const uint64_t before = StateHash(k.s);
        EXPECT_FALSE(SetDiplomatOrder(*k.sim, c.player, c.nation, c.order, c.on)) << c.what;
        EXPECT_EQ(StateHash(k.s), before) << c.what;
    }
    EXPECT_FALSE(DiplomatOrderSet(k.s, 1, 53, order(O::Menace)));
    EXPECT_FALSE(DiplomatOrderSet(k.s, 1, 3, 7));
}

// The count saturates at the int16 ends instead of wrapping round, both when an order is added at
// the top and when one is withdrawn at the bottom.
TEST(DiplomatOrders, TheWeightNeverWraps) {
    Court k;
    k.s.DiplomatOrderCount = INT16_MAX;
    ASSERT_TRUE(SetDiplomatOrder(*k.sim, 1, 3, order(O::Trade), true));
    EXPECT_EQ(k.s.DiplomatOrderCount, INT16_MAX);
    k.s.DiplomatOrderCount = INT16_MIN;
    ASSERT_TRUE(SetDiplomatOrder(*k.sim, 1, 3, order(O::Trade), false));
    EXPECT_EQ(k.s.DiplomatOrderCount, INT16_MIN);
}

TEST(DeclarationOfWar, SetsWarOnBothSidesOnceAndWaitsForTheAnswer) {
    struct Case {
        const char* what;
        int player, nation, before;
        bool applies;
    };
    // Relations 0, 3 and 4 turn to war, while 5 and 13 do not; a player's nation such as 49 can be
    // declared on, but the own nation, 0, 53 and another machine's player are refused.
    const Case cases[] = {
        {"a nation at peace", 1, 9, 3, true},
        {"a closest ally", 1, 9, 0, true},
        {"a critical nation", 1, 9, 4, true},
        {"already at war", 1, 9, 5, false},
        {"an arch-enemy", 1, 9, 13, false},
        {"another player's nation", 1, 49, 3, true},
        {"the own nation", 1, N, relation::kSelf, false},
        {"the empty last entry", 1, 53, 3, false},
        {"no nation", 1, 0, 3, false},
        {"another machine's player", 2, 9, 3, false},
    };
    for (const Case& c : cases) {
        Court k;
        // Relations are written only for a nation in range other than the player's own, so the
        // out-of-range cases write nothing before the hash is taken.
        if (c.nation >= 1 && c.nation <= kNationCount && c.nation != N)
            k.s.DiplomacyMatrix[c.nation][N] = k.s.DiplomacyMatrix[N][c.nation] = static_cast<uint8_t>(c.before);
        const uint64_t before = StateHash(k.s);
        EXPECT_EQ(DeclareWar(*k.sim, c.player, c.nation), c.applies) << c.what;
        if (!c.applies) {
            EXPECT_EQ(StateHash(k.s), before) << c.what;
            continue;
        }
        EXPECT_EQ(k.s.DiplomacyMatrix[c.nation][N], relation::kWar) << c.what;
        EXPECT_EQ(k.s.DiplomacyMatrix[N][c.nation], relation::kWar) << c.what;
        EXPECT_EQ(k.s.WarPending[c.nation], 1) << c.what;
        EXPECT_EQ(k.s.OutgoingSyncCode, 0) << "the declaration itself sends nothing";
        EXPECT_FALSE(DeclareWar(*k.sim, c.player, c.nation)) << "a second declaration: " << c.what;
    }
}

TEST(NationsAnswers, AWarBreaksEveryTreatyAndSoursEveryNation) {
    // Every other computer nation loses 100 from its 5000, plus 150, 300 or 200 for each
    // non-aggression, assistance or concerted treaty broken, giving 4900 with none and 4250 with
    // all three. The player's side becomes 5 with no treaty, 6 after a non-aggression or concerted
    // treaty, and 7 after an assistance or the fourth treaty.
    struct Case {
        const char* what;
        bool nonAggression, assistance, concerted, fourth;
        int32_t opinion;        // of the warring nation
        int32_t otherOpinion;   // of any other computer nation
        int playerSide;
    };
    // Opinion 10,000: x 4/5 = 8,000, less 100 for all = 7,900.
    const Case cases[] = {
        {"no treaty", false, false, false, false, 7900, 4900, 5},
        // 7,900 x 3/4 = 5,925, less 150.
        {"a non-aggression treaty", true, false, false, false, 5775, 4750, 6},
        // 7,900 / 2 = 3,950, less 300.
        {"an assistance treaty", false, true, false, false, 3650, 4600, 7},
        // 7,900 x 2/3 = 5,266, less 200.
        {"a concerted-attack treaty", false, false, true, false, 5066, 4700, 6},
        {"the fourth treaty", false, false, false, true, 3650, 4600, 7},
        // 5,775 / 2 = 2,887 less 300 = 2,587; x 2/3 = 1,724 less 200.
        {"three treaties: the concerted attack's 6 comes last", true, true, true, false, 1524, 4250, 6},
    };
    for (const Case& c : cases) {
        Court k;
        k.s.NationRelation[9][1] = 10000;
        k.s.TreatyNonAggression[9][1] = c.nonAggression;
        k.s.TreatyAssistance[9][1] = c.assistance;
        k.s.TreatyConcertedAttack[9][1] = c.concerted;
        k.s.TreatyFourth[9][1] = c.fourth;
        // Both exchanges are set so the test shows that a war leaves them in place while it clears
        // every treaty.
        k.s.ExchangeMilitaryAdvisors[9][1] = k.s.ExchangeKnowledge[9][1] = 1;
        ASSERT_TRUE(StartWarWithPlayer(*k.sim, 1, 9)) << c.what;
        EXPECT_EQ(k.s.NationRelation[9][1], c.opinion) << c.what;
        EXPECT_EQ(k.s.NationRelation[30][1], c.otherOpinion) << c.what;
        EXPECT_EQ(k.s.DiplomacyMatrix[9][N], relation::kWar) << c.what;
        EXPECT_EQ(k.s.DiplomacyMatrix[N][9], c.playerSide) << c.what;
        EXPECT_EQ(k.s.TreatyNonAggression[9][1] + k.s.TreatyAssistance[9][1] + k.s.TreatyConcertedAttack[9][1] +
                      k.s.TreatyFourth[9][1],
                  0)
            << c.what;
        EXPECT_EQ(k.s.ExchangeMilitaryAdvisors[9][1] + k.s.ExchangeKnowledge[9][1], 2) << "the exchanges survive";
    }
    Court k;
    // Neither the player's own nation 47 nor nation 0 can start a war with player 1, and player 7
    // cannot make peace.
    EXPECT_FALSE(StartWarWithPlayer(*k.sim, 1, 47)) << "only a computer nation answers";
    EXPECT_FALSE(StartWarWithPlayer(*k.sim, 1, 0));
    EXPECT_FALSE(MakePeaceWithPlayer(*k.sim, 7, 9));
}

TEST(NationsAnswers, PeaceFulfilsThePeaceOrderAndIsPostedInANetworkGame) {
    // The game is a network game hosted on this machine, so the answers post messages to the
    // outbox.
    Court k;
    k.s.MultiplayerMode = 3;
    k.s.HostFlag = 1;
    // The type of the message posted last, 0 with none waiting.
    auto lastPosted = [&k] {
        const int n = OutboxWaiting(k.s);
        return n == 0 ? 0 : OutboxEntry(k.s, n - 1).type;
    };
    // The peace order stands before peace comes, so the count is 1 and the answer can fulfil the
    // order.
    ASSERT_TRUE(SetDiplomatOrder(*k.sim, 1, 9, order(O::Peace), true));
    k.s.DiplomacyMatrix[9][N] = 5;
    k.s.DiplomacyMatrix[N][9] = 7;
    k.s.NationRelation[9][1] = 4001;
    ASSERT_TRUE(MakePeaceWithPlayer(*k.sim, 1, 9));
    EXPECT_EQ(k.s.NationRelation[9][1], 5001);  // x 5/4, truncated
    EXPECT_EQ(k.s.DiplomacyMatrix[9][N], relation::kCritical);
    EXPECT_EQ(k.s.DiplomacyMatrix[N][9], relation::kCritical);
    EXPECT_EQ(k.s.OrderPeace[9][1], 0);
    EXPECT_EQ(k.s.DiplomatOrderCount, 1) << "a fulfilled order still weighs";
    EXPECT_EQ(lastPosted(), 786);
    // Improving moves nation 9's side from critical to 3 and posts the relations again, replacing
    // the waiting message instead of adding one.
    ASSERT_TRUE(ImproveRelationWithPlayer(k.s, 1, 9));
    EXPECT_EQ(k.s.DiplomacyMatrix[9][N], 3);
    EXPECT_EQ(OutboxWaiting(k.s), 1) << "the later relations take the waiting message's place";
    msg::Relations m;
    // The waiting payload decodes as the Relations of nation N, carrying the improved 3 for nation
    // 9.
    ASSERT_TRUE(DecodePayload(OutboxEntry(k.s, 0).payload, m).allGood());
    EXPECT_EQ(m.Nation, N);
    EXPECT_EQ(m.Relation[9], 3);
    k.s.DiplomacyMatrix[9][N] = 0;
    EXPECT_FALSE(ImproveRelationWithPlayer(k.s, 1, 9)) << "a closest ally cannot come closer";
    EXPECT_FALSE(ImproveRelationWithPlayer(k.s, 1, 48)) << "only a computer nation";
    EXPECT_EQ(OutboxWaiting(k.s), 1);
    // As a client with player 2 local, starting a war posts its own message type, 761.
    k.s.LocalPlayer = 2;
    k.s.HostFlag = 0;
    k.s.ClientFlag = 1;
    ASSERT_TRUE(StartWarWithPlayer(*k.sim, 2, 9));
    EXPECT_EQ(lastPosted(), 761);
}

TEST(NationsAnswers, AnAcceptedTributeChangesHandsOnBothSides) {
    // A respect of 120,000 puts the amount between 7,800 and 9,799.
    EXPECT_EQ(TributeAmount(120000, 0), 7800);
    EXPECT_EQ(TributeAmount(120000, 1999), 9799);
    EXPECT_EQ(TributeAmount(2000000, 1999), 0) << "great respect asks nothing, never less";

    struct Case {
        const char* what;
        int32_t asked, offered;
        int relation, playerSide;
        int32_t nationGold, playerGold;
        int relationAfter, playerSideAfter;
    };
    // Accepting moves the asked amount to the nation or the offered amount to the player, sets
    // nation 9's opinion to 8000, and brings each side one step closer, stopping at 0: 3 becomes
    // 2, 6 becomes 5, 7 becomes 6 and 2 becomes 1. A negative amount moves no gold, but the
    // relations still improve.
    const Case cases[] = {
        {"a wished tribute goes to the nation", 8000, 0, 3, 3, 18000, 2000, 2, 2},
        {"an offered one comes to the player", 0, 9000, 6, 7, 1000, 19000, 5, 6},
        {"a closest ally stays one", 8000, 0, 0, 0, 18000, 2000, 0, 0},
        {"the player's side stops at closest ally", 8000, 0, 2, 0, 18000, 2000, 1, 0},
        {"a negative amount moves nothing", -500, 0, 3, 3, 10000, 10000, 2, 2},
    };
    for (const Case& c : cases) {
        Court k;
        k.s.NationGold[9] = 10000;
        k.s.NationGold[N] = 10000;
        k.s.DiplomacyMatrix[9][N] = static_cast<uint8_t>(c.relation);
        k.s.DiplomacyMatrix[N][9] = static_cast<uint8_t>(c.playerSide);
        OfferTribute(k.s, 9, c.asked, c.offered);
        ASSERT_TRUE(AcceptTribute(*k.sim, 1)) << c.what;
        EXPECT_EQ(k.s.NationGold[9], c.nationGold) << c.what;
        EXPECT_EQ(k.s.NationGold[N], c.playerGold) << c.what;
        EXPECT_EQ(k.s.NationRelation[9][1], 8000) << c.what;
        EXPECT_EQ(k.s.DiplomacyMatrix[9][N], c.relationAfter) << c.what;
        EXPECT_EQ(k.s.DiplomacyMatrix[N][9], c.playerSideAfter) << c.what;
        const uint64_t spent = StateHash(k.s);
        EXPECT_FALSE(AcceptTribute(*k.sim, 1)) << "accepted once only: " << c.what;
        EXPECT_EQ(StateHash(k.s), spent);
    }

    Court k;
    EXPECT_FALSE(AcceptTribute(*k.sim, 1)) << "no offer stands";
    OfferTribute(k.s, 9, 8000, 0);
    EXPECT_FALSE(AcceptTribute(*k.sim, 2)) << "another machine's player";
    // After WithdrawTributeOffer nothing remains to accept, even for player 1.
    WithdrawTributeOffer(k.s);
    EXPECT_FALSE(AcceptTribute(*k.sim, 1)) << "the next answer took it away";
    OfferTribute(k.s, 47, 8000, 0);
    EXPECT_EQ(k.s.TributeOfferKind, 0) << "only a computer nation offers";
}

TEST(AgentMissions, MissionsSwitchOnAndOffAndAreCounted) {
    // The count moves by one for each mission switched: from 40 to 39 on the withdrawal, to 41
    // with two more, to 42 with nation 49, and to 50 after eight on nation 30.
    Court k;
    // A new game spies on every nation with regions.
    k.s.AgentEspionage[2] = 1;
    k.s.AgentMissionCount = 40;
    ASSERT_TRUE(SetAgentMission(*k.sim, 1, 2, static_cast<int>(AgentMission::Espionage), false));
    EXPECT_EQ(k.s.AgentEspionage[2], 0);
    EXPECT_EQ(k.s.AgentMissionCount, 39);

    ASSERT_TRUE(SetAgentMission(*k.sim, 1, 5, static_cast<int>(AgentMission::Sabotage), true));
    ASSERT_TRUE(SetAgentMission(*k.sim, 1, 5, static_cast<int>(AgentMission::Robbery), true));
    EXPECT_EQ(k.s.AgentSabotage[5] + k.s.AgentRobbery[5], 2);
    EXPECT_EQ(k.s.AgentMissionCount, 41);

    // "Player 3" is nation 49.
    ASSERT_TRUE(SetAgentMission(*k.sim, 1, 49, static_cast<int>(AgentMission::Missioning), true));
    EXPECT_TRUE(AgentMissionSet(k.s, 49, static_cast<int>(AgentMission::Missioning)));

    // The eight columns are in mission order, so mission m reads columns[m - 1].
    const PerNation<uint8_t> AgentMissionTable::*columns[] = {
        &AgentMissionTable::AgentEspionage, &AgentMissionTable::AgentSabotage, &AgentMissionTable::AgentAssassination,
        &AgentMissionTable::AgentBribery,   &AgentMissionTable::AgentRobbery,  &AgentMissionTable::AgentKidnapping,
        &AgentMissionTable::AgentRumouring, &AgentMissionTable::AgentMissioning};
    for (int m = 1; m <= kAgentMissionKinds; ++m) {
        ASSERT_TRUE(SetAgentMission(*k.sim, 1, 30, m, true)) << m;
        EXPECT_EQ((static_cast<const AgentMissionTable&>(k.s).*columns[m - 1])[30], 1) << m;
    }
    EXPECT_EQ(k.s.AgentMissionCount, 50);
}

TEST(AgentMissions, RefusedMissionsChangeNothingAndTheCountNeverWraps) {
    Court k;
    // Sabotage, mission 2, runs on nation 5 with a count of 1, so "already running" repeats it and
    // mission 3 on nation 5 is not running.
    k.s.AgentSabotage[5] = 1;
    k.s.AgentMissionCount = 1;
    struct Case {
        const char* what;
        int player, nation, mission;
        bool on;
    };
    // Only nations 1 to 52, missions 1 to 8 and the local player 1 are accepted; each case
    // compares against the hash taken just before it.
    const Case cases[] = {
        {"already running", 1, 5, 2, true},
        {"not running", 1, 5, 3, false},
        {"no nation chosen", 1, 0, 2, true},
        {"past the list's 52 nations", 1, 53, 2, true},
        {"no mission", 1, 5, 0, true},
        {"past the eighth mission", 1, 5, 9, true},
        {"another machine's player", 3, 5, 3, true},
    };
    for (const Case& c : cases) {
        const uint64_t before = StateHash(k.s);
        EXPECT_FALSE(SetAgentMission(*k.sim, c.player, c.nation, c.mission, c.on)) << c.what;
        EXPECT_EQ(StateHash(k.s), before) << c.what;
    }
    // A count that does not match the table (a damaged game) stops at its
    // ends.
    k.s.AgentMissionCount = 0;
    ASSERT_TRUE(SetAgentMission(*k.sim, 1, 5, 2, false));
    EXPECT_EQ(k.s.AgentMissionCount, 0);
    k.s.AgentMissionCount = UINT16_MAX;
    ASSERT_TRUE(SetAgentMission(*k.sim, 1, 5, 2, true));
    EXPECT_EQ(k.s.AgentMissionCount, UINT16_MAX);
}

}  // namespace foreign_affairs_test
}  // namespace kalvor
