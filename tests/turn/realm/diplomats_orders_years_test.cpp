// Five years of the player's orders to the diplomats towards one nation:
// two realms alike in everything and one seed, one of whose players gives
// the orders. The orders weigh on every score the nations keep of the
// player, year after year as the weight drifts, the marriage order makes
// the nation willing, and the relation itself drifts alike in both, for
// only the nations' answers move it. A declaration of war sets the war on
// both sides and leaves it waiting for the nation's answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "realm/foreign_affairs.h"
#include "tests/turn/realm/realm_fixture.h"
#include "turn/clock/yearly_turn.h"

namespace kalvor {
namespace diplomats_orders_years_test {

using testing::Realm;
constexpr int N = Realm::N;
constexpr int kTarget = 9;  // the Avars
constexpr int kOther = 12;

// The player's realm and two computer nations with a region each, every
// nation at peace with every other.
std::unique_ptr<Realm> makeWorld() {
    auto w = std::make_unique<Realm>();
    GameState& s = w->s;
    for (int a = 1; a <= kNationCount; ++a)
        for (int b = 1; b <= kNationCount; ++b) s.DiplomacyMatrix[a][b] = a == b ? relation::kSelf : relation::kPeace;
    for (int n : {kTarget, kOther}) {
        const int r = 30 + n;
        s.RegionOwner[r] = static_cast<uint8_t>(n);
        s.RegionInhabitants[r] = 400000;
        s.RegionProsperity[r] = 10000;
        s.NationProvinces[n] = 1;
        s.NationSubjects[n] = 400000;
        s.NationRelation[n][1] = 5000;
        s.EconomicStanding[n][1] = 10000;
    }
    s.AgentEspionage[kTarget] = 1;
    s.AgentMissionCount = 1;
    s.GameStarted = 1;
    s.TurnStep = 0;
    return w;
}

// A year of 47 steps; `relationAtStep` keeps each computer nation's
// relation to the player as its step found it, before the drift.
void runYear(Sim& sim, PerComputerNation<int>* relationAtStep = nullptr) {
    for (int step = 1; step <= 47; ++step) {
        const int n = sim.st().TurnStep;  // the next step's nation
        if (relationAtStep && n >= 1 && n <= kComputerNationCount) (*relationAtStep)[n] = sim.st().DiplomacyMatrix[n][N];
        YearlyTurnStep(sim);
    }
}

// The diplomats' weight of a score as the relation scores take it.
int32_t weightOf(const GameState& s) { return s.Diplomats / 500 + 75 - std::max<int32_t>(s.DiplomatOrderCount, 0) / 2; }

TEST(DiplomatsOrders, FiveYearsOfOrdersTowardsOneNation) {
    auto quiet = makeWorld();
    auto busy = makeWorld();
    GameState& a = quiet->s;
    GameState& b = busy->s;
    b.PersonEmployed[6] = a.PersonEmployed[6] = 1;  // Anastasius lightens the weight now and then

    // Six orders towards the Avars.
    for (DiplomatOrder o : {DiplomatOrder::Trade, DiplomatOrder::Marriage, DiplomatOrder::Assistance,
                            DiplomatOrder::NonAggression, DiplomatOrder::Menace, DiplomatOrder::Tribute})
        ASSERT_TRUE(SetDiplomatOrder(*busy->sim, 1, kTarget, static_cast<int>(o), true));
    ASSERT_EQ(b.DiplomatOrderCount, 6);

    for (int year = 1; year <= 5; ++year) {
        PerComputerNation<int> relationA{}, relationB{};
        runYear(*quiet->sim, &relationA);
        runYear(*busy->sim, &relationB);
        SCOPED_TRACE(year);
        // The weight drifts alike in both realms and carries the orders.
        EXPECT_EQ(b.DiplomatOrderCount, a.DiplomatOrderCount + 6);
        // The relation drifts alike: orders alone do not move it.
        EXPECT_EQ(b.DiplomacyMatrix[kTarget][N], a.DiplomacyMatrix[kTarget][N]);
        EXPECT_EQ(b.NationRelation[kTarget][1], a.NationRelation[kTarget][1]);
        EXPECT_EQ(relationB[kTarget], relationA[kTarget]);
        // Every score of every nation carries the weight of the orders:
        // friendship = F x (affinity + opinion) div (relation + 1), with
        // the relation as the nation's step found it.
        for (int n : {kTarget, kOther}) {
            for (const GameState* s : {&a, &b}) {
                const int64_t k = (s == &a ? relationA : relationB)[n] + 1;
                const int64_t sum = int64_t{s->ReligiousAffinity[n][1]} + s->NationRelation[n][1];
                EXPECT_EQ(s->FriendshipScore[n][1], weightOf(*s) * sum / k) << n;
                EXPECT_EQ(s->GoodwillScore[n][1],
                          weightOf(*s) * (s->ReligiousAffinity[n][1] + 2 * int64_t{s->NationRelation[n][1]}) / k)
                    << n;
            }
            if (weightOf(a) > weightOf(b) && a.FriendshipScore[n][1] > 0) {
                EXPECT_LT(b.FriendshipScore[n][1], a.FriendshipScore[n][1]) << n;
            }
        }
        // Marriage is offered only where the order stands.
        EXPECT_EQ(a.MarriageWilling[kTarget][1], 0);
        EXPECT_EQ(b.MarriageWilling[kTarget][1], relationB[kTarget] < 5 && b.AllianceScore[kTarget][1] > 150000 ? 1 : 0);
        EXPECT_EQ(b.MarriageWilling[kOther][1], 0);
        // What the diplomats learn of the spied nation shrinks with the
        // weight as well.
        EXPECT_LE(b.EspionageLevel[kTarget], a.EspionageLevel[kTarget]);
    }

    // The orders withdrawn, the two realms weigh alike again.
    for (int o : {8, 4, 2, 1, 6, 5}) ASSERT_TRUE(SetDiplomatOrder(*busy->sim, 1, kTarget, o, false));
    EXPECT_EQ(b.DiplomatOrderCount, a.DiplomatOrderCount);

    // A declaration of war: both sides at war, the war waiting for the
    // nation's answer through the next year.
    const uint8_t before = b.DiplomacyMatrix[kOther][N];
    ASSERT_LT(before, relation::kWar);
    ASSERT_TRUE(DeclareWar(*busy->sim, 1, kOther));
    EXPECT_EQ(b.DiplomacyMatrix[kOther][N], relation::kWar);
    EXPECT_EQ(b.DiplomacyMatrix[N][kOther], relation::kWar);
    EXPECT_EQ(b.WarPending[kOther], 1);
    runYear(*busy->sim);
    EXPECT_EQ(b.WarPending[kOther], 1);
    // The nation's answer begins the war with its consequences.
    ASSERT_TRUE(StartWarWithPlayer(*busy->sim, 1, kOther));
    EXPECT_EQ(b.DiplomacyMatrix[kOther][N], relation::kWar);
    EXPECT_EQ(b.DiplomacyMatrix[N][kOther], relation::kWar);
}

}  // namespace diplomats_orders_years_test
}  // namespace kalvor
