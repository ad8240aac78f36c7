// Every refusal of a command is decided by its check, before anything
// changes: in a state where a command must be refused, its row's check
// refuses it with the code its window shows, Sim::issue answers refused with
// the same reason, and the whole state is as it was; in the same state a
// command just inside the bound is applied and changes the game.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>
#include <vector>

#include "core/command_list.h"
#include "core/commands.h"
#include "core/sim.h"
#include "realm/recruitment.h"
#include "state/state_schema.h"
#include "turn/realm/credits.h"

namespace kalvor {
namespace command_refusals_test {

constexpr int N = 47;  // player 1's nation
constexpr int R = 9;   // its capital's region
constexpr int kFortX = 60, kFortY = 60, kPortX = 62, kPortY = 60;
constexpr int kArmy = 256;

// A realm with a capital, a castle, a naval port and an army on the map.
void realm(GameState& s) {
    s.LocalPlayer = 1;
    s.RegionOwner[R] = N;
    s.RegionVolunteers[R] = 5000;
    s.NationVolunteers[N] = 20000;
    s.NationGold[N] = 100000;
    s.CapitalX[R] = 120;
    s.CapitalY[R] = 80;
    for (const auto& [x, y, fort] : {std::tuple{kFortX, kFortY, fortification::kCastle},
                                    std::tuple{kPortX, kPortY, fortification::kNavalPort}}) {
        s.FortificationLayer(x, y) = fort;
        s.OwnerLayer(x, y) = N;
        s.RegionLayer(x, y) = R;
    }
    s.OwnerLayer(kFortX + 1, kFortY) = N;  // an own tile without a fortress
    s.RegionLayer(kFortX + 1, kFortY) = R;
    s.ArmySize[kArmy] = 1000;
    s.ArmyKind[kArmy] = 1;
    s.ArmyOwner[kArmy] = N;
    s.ArmyPosX[kArmy] = 70;
    s.ArmyPosY[kArmy] = 70;
    s.ArmyHomeRegion[kArmy] = R;
}

void allArmySlotsInUse(GameState& s) {
    for (int a = kArmy; a < kArmy + 20; ++a) s.ArmySize[a] = 1;
}

void creditOffer(GameState& s) {
    CreditSlot slot = CreditSlotOf(s, 1);
    slot.state = creditstate::kFree;
    slot.amount = 5000;
    slot.years = 5;
    slot.rate = 5;
}

struct Case {
    const char* what;
    Command refused;
    int code = 0;  // the code the refusal carries for the window
    // Issued by player 1 in the same state; applied, it changes the game
    // (None: no command of the row passes there).
    Command taken{};
    std::function<void(GameState&)> setUp;
    int player = 1;  // who issues the refused command
};

Command capital(int kind, int count) {
    return toCommand(cmd::RecruitInCapital{.Region = R, .Kind = static_cast<uint8_t>(kind), .Count = count, .Forced = 0});
}
Command fortress(int x, int y, int kind, int count) {
    return toCommand(cmd::RecruitInFortress{.X = static_cast<int16_t>(x), .Y = static_cast<uint8_t>(y),
                                            .Kind = static_cast<uint8_t>(kind), .Count = count, .Forced = 0});
}
int capitalCode(CapitalRefusal r) { return static_cast<int>(r); }

std::vector<Case> cases() {
    using namespace cmd;
    auto gold = [](int32_t g) { return [g](GameState& s) { s.NationGold[N] = g; }; };
    return {
        // Recruitment in the capital: each test of the order, a step below
        // and at its bound.
        {"capital: 501 light infantry for 2500 gold", capital(1, 501), capitalCode(CapitalRefusal::Gold),
         capital(1, 500), gold(2500)},
        {"capital: more men than volunteers", capital(1, 5001), capitalCode(CapitalRefusal::Volunteers),
         capital(1, 5000)},
        {"capital: 499 men", capital(5, 499), capitalCode(CapitalRefusal::TooSmall), capital(5, 500)},
        {"capital: galleys inland", capital(13, 3), capitalCode(CapitalRefusal::Ships), capital(1, 500)},
        {"capital: twenty armies", capital(1, 500), capitalCode(CapitalRefusal::NoSlot), {}, allArmySlotsInUse},
        {"capital: an army in training", capital(1, 500), capitalCode(CapitalRefusal::Training), {},
         [](GameState& s) { s.CityRecruitRate[R] = 21; }},
        {"capital: another realm's", capital(1, 500), 0, {}, [](GameState& s) { s.RegionOwner[R] = 5; }},
        // Recruitment in a fortress: half the region's volunteers, a naval
        // port for ships, the twenty armies, one training at a time.
        {"fortress: 501 light infantry for 2500 gold", fortress(kFortX, kFortY, 1, 501), fortcode::kNoGold,
         fortress(kFortX, kFortY, 1, 500), gold(2500)},
        {"fortress: more men than half the volunteers", fortress(kFortX, kFortY, 1, 2501), fortcode::kNoVolunteers,
         fortress(kFortX, kFortY, 1, 2500)},
        {"fortress: 499 men", fortress(kFortX, kFortY, 1, 499), fortcode::kTooSmall, fortress(kFortX, kFortY, 1, 500)},
        {"fortress: no men", fortress(kFortX, kFortY, 9, 0), fortcode::kTooSmall, fortress(kFortX, kFortY, 9, 1)},
        {"fortress: galleys at a castle", fortress(kFortX, kFortY, 13, 1), fortcode::kShipsNeedPort,
         fortress(kPortX, kPortY, 13, 1)},
        {"fortress: twenty armies", fortress(kFortX, kFortY, 1, 500), fortcode::kNoSlot, {}, allArmySlotsInUse},
        {"fortress: an army in training", fortress(kFortX, kFortY, 1, 500), 21, fortress(kPortX, kPortY, 1, 500),
         [](GameState& s) { s.RecruitmentLayer(kFortX, kFortY) = 21; }},
        {"fortress: no fortress there", fortress(kFortX + 1, kFortY, 1, 500), 0, fortress(kFortX, kFortY, 1, 500)},
        // An army's march.
        {"an army not on the map", toCommand(OrderArmy{.TargetY = 50, .ForcedMarch = 0, .TargetX = 50, .Army = kArmy + 1}),
         0, toCommand(OrderArmy{.TargetY = 50, .ForcedMarch = 0, .TargetX = 50, .Army = kArmy})},
        // Foreign affairs.
        {"war on a nation at war", toCommand(DeclareWarOn{.Nation = 3}), 0, toCommand(DeclareWarOn{.Nation = 4}),
         [](GameState& s) {
             s.DiplomacyMatrix[3][N] = s.DiplomacyMatrix[N][3] = relation::kWar;
             s.DiplomacyMatrix[4][N] = s.DiplomacyMatrix[N][4] = relation::kPeace;
         }},
        {"a diplomats' order given twice", toCommand(GiveDiplomatOrder{.Nation = 3, .Order = 6, .On = 1}), 0,
         toCommand(GiveDiplomatOrder{.Nation = 4, .Order = 6, .On = 1}),
         [](GameState& s) { s.OrderMenace[3][1] = 1; }},
        {"agents sent twice", toCommand(SendAgents{.Nation = 5, .Mission = 2, .On = 1}), 0,
         toCommand(SendAgents{.Nation = 6, .Mission = 2, .On = 1}), [](GameState& s) { s.AgentSabotage[5] = 1; }},
        {"a tribute nobody offers", toCommand(AcceptTributeOffer{})},
        // The treasury, the court, the troops and the chart are this
        // machine's player's.
        {"a slot without an offer", toCommand(AcceptCredit{.Slot = 2}), 0, toCommand(AcceptCredit{.Slot = 1}),
         creditOffer},
        {"another player's credit", toCommand(AcceptCredit{.Slot = 1}), 0, toCommand(AcceptCredit{.Slot = 1}),
         creditOffer, 2},
        {"four orations", toCommand(SetCourtAct{.Act = 1, .Count = 4}), 0, toCommand(SetCourtAct{.Act = 1, .Count = 3})},
        {"another player's feasts", toCommand(SetCourtAct{.Act = 3, .Count = 1}), 0,
         toCommand(SetCourtAct{.Act = 3, .Count = 1}), {}, 2},
        {"another player's donation", toCommand(SetDonation{.Confession = 1, .Level = 2}), 0,
         toCommand(SetDonation{.Confession = 1, .Level = 2}), {}, 2},
        {"another player's right", toCommand(SetBasicRight{.Right = 1, .Granted = 1}), 0,
         toCommand(SetBasicRight{.Right = 1, .Granted = 1}), {}, 3},
        {"another player's religion", toCommand(SetLibertyOfReligion{.Granted = 0}), 0,
         toCommand(SetLibertyOfReligion{.Granted = 0}),
         [](GameState& s) {
             s.RealmChristians = 500000;
             s.RealmMoslems = 200000;
             s.RealmPagans = 100000;
         },
         2},
        {"pay above the concession", toCommand(SetSoldierPay{.Rate = 5}), 0, toCommand(SetSoldierPay{.Rate = 4}),
         [](GameState& s) {
             s.ArmyPayDivisor = 2;
             s.ArmyPayRateBefore = 9;
         }},
        {"another player's pay", toCommand(SetSoldierPay{.Rate = 5}), 0, toCommand(SetSoldierPay{.Rate = 5}), {}, 2},
        {"another player's manoeuvres", toCommand(SetManoeuvres{.Count = 2}), 0, toCommand(SetManoeuvres{.Count = 2}),
         {}, 2},
        {"wood parts without a smithy", toCommand(SetWeaponParts{.Part = 2, .On = 1}), 0,
         toCommand(SetWeaponParts{.Part = 1, .On = 0}), [](GameState& s) { s.IronPartsProduction = 1; }},
        {"another player's smithies", toCommand(SetWeaponParts{.Part = 1, .On = 0}), 0,
         toCommand(SetWeaponParts{.Part = 1, .On = 0}), [](GameState& s) { s.IronPartsProduction = 1; }, 4},
        {"another player's forces", toCommand(RecountForces{}), 0, toCommand(RecountForces{}), {}, 2},
        {"another player's chart", toCommand(SetStatIndicator{.Indicator = 2, .Shown = 1}), 0,
         toCommand(SetStatIndicator{.Indicator = 2, .Shown = 1}), {}, 2},
        {"another player's scale", toCommand(SetStatScale{.Scale = 2}), 0, toCommand(SetStatScale{.Scale = 2}), {}, 6},
    };
}

TEST(CommandRefusals, TheCheckRefusesBeforeAnythingChanges) {
    std::set<CommandId> covered;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        covered.insert(c.refused.id);
        Sim sim(7);
        GameState& s = sim.st();
        realm(s);
        if (c.setUp) c.setUp(s);
        const CommandRow* row = FindCommand(c.refused.id);
        ASSERT_NE(row, nullptr);

        const Refusal checked = row->check(s, c.player, c.refused);
        ASSERT_TRUE(checked) << "the check decides the refusal";
        EXPECT_EQ(checked.code, c.code);
        const uint64_t before = StateHash(s);
        const IssueResult r = sim.issue(c.player, c.refused);
        EXPECT_FALSE(r.applied());
        // Another machine's player is turned away at the door already.
        if (c.player == s.LocalPlayer) {
            EXPECT_STREQ(r.refused.why, checked.why);
            EXPECT_EQ(r.refused.code, c.code);
        }
        EXPECT_EQ(StateHash(s), before) << "a refused command changes nothing";

        if (c.taken.id == CommandId::None) continue;
        const IssueResult t = sim.issue(1, c.taken);
        EXPECT_TRUE(t.applied()) << t.refused.why;
        EXPECT_NE(StateHash(s), before) << "the command just inside its bound changes the game";
    }
    // Every command whose rule has a refusal of its own.
    for (const CommandId id :
         {CommandId::RecruitInCapital, CommandId::RecruitInFortress, CommandId::OrderArmy, CommandId::DeclareWarOn,
          CommandId::GiveDiplomatOrder, CommandId::SendAgents, CommandId::AcceptTributeOffer, CommandId::AcceptCredit,
          CommandId::SetCourtAct, CommandId::SetDonation, CommandId::SetBasicRight, CommandId::SetLibertyOfReligion,
          CommandId::SetSoldierPay, CommandId::SetManoeuvres, CommandId::SetWeaponParts, CommandId::RecountForces,
          CommandId::SetStatIndicator, CommandId::SetStatScale})
        EXPECT_TRUE(covered.count(id)) << FindCommand(id)->name();
}

// A fortress order taken changes what it says: the gold, the volunteers,
// the army in its slot and the tile's training code.
TEST(CommandRefusals, AFortressOrderTakenTrainsItsArmy) {
    Sim sim(7);
    GameState& s = sim.st();
    realm(s);
    const IssueResult r = sim.issue(1, fortress(kFortX, kFortY, 1, 500));
    ASSERT_TRUE(r.applied()) << r.refused.why;
    EXPECT_EQ(r.code, 22) << "slot 257, the first free one";
    EXPECT_EQ(s.RecruitmentLayer(kFortX, kFortY), 22);
    EXPECT_EQ(s.ArmySize[kArmy + 1], 500);
    EXPECT_EQ(s.RegionVolunteers[R], 4500);
    EXPECT_LT(s.NationGold[N], 100000);
}

}  // namespace command_refusals_test
}  // namespace kalvor
