// The commands of the credits, basic-rights, troops and statistics windows
// through the core's one door: each holds the bound of its rule, and a
// refused one changes nothing.
#include <gtest/gtest.h>

#include "core/command_list.h"
#include "core/sim.h"
#include "state/state_schema.h"
#include "turn/realm/credits.h"

namespace kalvor {
namespace {

struct Core {
    Sim sim{3};
    GameState& s = sim.st();
    Core() { s.LocalPlayer = 1; }
    template <typename T>
    bool issue(const T& record) {
        return static_cast<bool>(sim.issue(1, toCommand(record)));
    }
    // Issues a command that must be refused, and checks that the game stays.
    template <typename T>
    void refused(const T& record, const char* what) {
        const uint64_t before = StateHash(s);
        EXPECT_FALSE(issue(record)) << what;
        EXPECT_EQ(StateHash(s), before) << what;
    }
};

TEST(TreasuryCommands, EachHoldsItsRulesBound) {
    Core c;
    // A credit only where an offer stands.
    CreditSlot slot = CreditSlotOf(c.s, 2);
    slot.state = creditstate::kFree;
    slot.amount = 0;
    c.refused(cmd::AcceptCredit{.Slot = 2}, "a slot without an offer");
    slot.amount = 1000;
    slot.years = 2;
    slot.rate = 10;
    EXPECT_TRUE(c.issue(cmd::AcceptCredit{.Slot = 2}));
    EXPECT_EQ(c.s.CreditAmount2, 1210);
    EXPECT_EQ(c.s.NationGold[47], 1000);
    c.refused(cmd::AcceptCredit{.Slot = 2}, "a credit taken twice");

    // Three orations or travels a year, five of the rest.
    c.refused(cmd::SetCourtAct{.Act = 1, .Count = 4}, "four orations");
    c.refused(cmd::SetCourtAct{.Act = 2, .Count = 4}, "four travels");
    EXPECT_TRUE(c.issue(cmd::SetCourtAct{.Act = 3, .Count = 5}));
    EXPECT_EQ(c.s.Feasts, 5);
    EXPECT_TRUE(c.issue(cmd::SetCourtAct{.Act = 5, .Count = 5}));
    EXPECT_EQ(c.s.Tournaments, 5);

    // The pay within what a concession allows: a rate of 9 halved.
    c.s.ArmyPayDivisor = 2;
    c.s.ArmyPayRateBefore = 9;
    c.refused(cmd::SetSoldierPay{.Rate = 5}, "above the concession");
    EXPECT_TRUE(c.issue(cmd::SetSoldierPay{.Rate = 4}));
    c.s.ArmyPayRateBefore = 1;
    c.refused(cmd::SetSoldierPay{.Rate = 1}, "above a concession down to nothing");
    EXPECT_TRUE(c.issue(cmd::SetSoldierPay{.Rate = 0}));

    // Weapon parts need a smithy; stopping them does not.
    c.refused(cmd::SetWeaponParts{.Part = 1, .On = 1}, "no smithy");
    c.s.SmithyCount = 1;
    EXPECT_TRUE(c.issue(cmd::SetWeaponParts{.Part = 3, .On = 1}));
    EXPECT_EQ(c.s.BronzePartsProduction, 1);
    c.s.SmithyCount = 0;
    EXPECT_TRUE(c.issue(cmd::SetWeaponParts{.Part = 3, .On = 0}));

    // A donation to one confession ends the others.
    EXPECT_TRUE(c.issue(cmd::SetDonation{.Confession = 2, .Level = 3}));
    EXPECT_TRUE(c.issue(cmd::SetDonation{.Confession = 3, .Level = 4}));
    EXPECT_EQ(c.s.DonationMoslems, 0);
    EXPECT_EQ(c.s.DonationPagans, 4);

    EXPECT_TRUE(c.issue(cmd::SetBasicRight{.Right = 2, .Granted = 1}));
    EXPECT_EQ(c.s.RepressiveJustice, 1);
    c.s.RealmChristians = 500000;
    c.s.RealmMoslems = 200000;
    c.s.RealmPagans = 100000;
    EXPECT_TRUE(c.issue(cmd::SetLibertyOfReligion{.Granted = 0}));
    EXPECT_EQ(c.s.PagansSuppressed, 1);
    EXPECT_TRUE(c.issue(cmd::SetStatScale{.Scale = 3}));
    EXPECT_EQ(c.s.StatScale, 3);
    EXPECT_TRUE(c.issue(cmd::SetStatIndicator{.Indicator = 8, .Shown = 0}));
    EXPECT_EQ(c.s.StatIndicatorShown[8], 0);
}

}  // namespace
}  // namespace kalvor
