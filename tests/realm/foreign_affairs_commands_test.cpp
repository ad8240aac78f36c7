// The foreign-affairs decisions as commands: issued through the one door
// they change what their rules change, and every refusal of the rules is a
// refusal of the command that leaves the game as it was. No message carries
// them, so only this machine's player gives them.
#include <gtest/gtest.h>

#include <memory>

#include "core/command_list.h"
#include "core/sim.h"
#include "state/state_schema.h"
#include "realm/foreign_affairs.h"

namespace kalvor {
namespace foreign_affairs_commands_test {

// Nation 47 is the own nation of the local player 1.
constexpr int N = 47;

struct Court {
    // A Sim built with 5 holds the state, and s refers into it; player 1 is local and every pair
    // of nations is at peace.
    std::unique_ptr<Sim> sim = std::make_unique<Sim>(5);
    GameState& s = sim->st();
    Court() {
        s.LocalPlayer = 1;
        for (int a = 1; a <= kNationCount; ++a)
            for (int b = 1; b <= kNationCount; ++b) s.DiplomacyMatrix[a][b] = a == b ? relation::kSelf : relation::kPeace;
    }
};

TEST(ForeignAffairsCommands, AppliedAsTheRulesSay) {
    Court k;
    // issue returns true when the command is applied; order 6 on nation 3 sets the menace column,
    // and each order that comes to stand adds one to DiplomatOrderCount, while withdrawing it
    // takes that one off again.
    ASSERT_TRUE(k.sim->issue(1, cmd::GiveDiplomatOrder{.Nation = 3, .Order = 6, .On = 1}));
    EXPECT_EQ(k.s.OrderMenace[3][1], 1);
    EXPECT_EQ(k.s.DiplomatOrderCount, 1);
    ASSERT_TRUE(k.sim->issue(1, cmd::GiveDiplomatOrder{.Nation = 3, .Order = 6, .On = 0}));
    EXPECT_EQ(k.s.OrderMenace[3][1], 0);
    EXPECT_EQ(k.s.DiplomatOrderCount, 0);

    // A declaration writes war on both sides and marks nation 9's war as pending.
    ASSERT_TRUE(k.sim->issue(1, cmd::DeclareWarOn{.Nation = 9}));
    EXPECT_EQ(k.s.DiplomacyMatrix[9][N], relation::kWar);
    EXPECT_EQ(k.s.DiplomacyMatrix[N][9], relation::kWar);
    EXPECT_EQ(k.s.WarPending[9], 1);

    // Mission 7 on nation 49 sets the rumouring column and counts one mission.
    ASSERT_TRUE(k.sim->issue(1, cmd::SendAgents{.Nation = 49, .Mission = 7, .On = 1}));
    EXPECT_EQ(k.s.AgentRumouring[49], 1);
    EXPECT_EQ(k.s.AgentMissionCount, 1);

    // Nation 4 offers 7000 and asks nothing; the event window is shown first because accepting the
    // offer closes it, as checked below.
    k.s.NationGold[4] = 10000;
    k.s.NationGold[N] = 10000;
    OfferTribute(k.s, 4, 0, 7000);
    k.sim->show(WindowId::diploevent);
    ASSERT_TRUE(k.sim->issue(1, cmd::AcceptTributeOffer{}));
    EXPECT_EQ(k.s.NationGold[4], 3000);
    EXPECT_EQ(k.s.NationGold[N], 17000);
    EXPECT_FALSE(k.sim->shown(WindowId::diploevent)) << "the answer goes once accepted";
}

TEST(ForeignAffairsCommands, RefusalsChangeNothing) {
    // Each case names the issuing player, the command and an optional set-up; a null set-up keeps
    // the fresh Court as it is.
    struct Case {
        const char* what;
        int player;
        Command command;
        void (*setUp)(GameState&);
    };
    const Case cases[] = {
        {"an order that stands already", 1, toCommand(cmd::GiveDiplomatOrder{.Nation = 3, .Order = 6, .On = 1}),
         [](GameState& s) { s.OrderMenace[3][1] = 1; }},
        {"a withdrawn order that does not stand", 1, toCommand(cmd::GiveDiplomatOrder{.Nation = 3, .Order = 8, .On = 0}),
         nullptr},
        {"a spare place of the order table", 1, toCommand(cmd::GiveDiplomatOrder{.Nation = 3, .Order = 7, .On = 1}),
         nullptr},
        {"the empty entry of the list", 1, toCommand(cmd::GiveDiplomatOrder{.Nation = 53, .Order = 6, .On = 1}),
         nullptr},
        {"another player's order", 2, toCommand(cmd::GiveDiplomatOrder{.Nation = 3, .Order = 6, .On = 1}), nullptr},
        {"a joined player's order reaches the host by no message", 2,
         toCommand(cmd::GiveDiplomatOrder{.Nation = 3, .Order = 6, .On = 1}),
         [](GameState& s) {
             // In a network game hosted on this machine, player 2 is a joined player whose order
             // is refused, since no message carries these commands.
             s.MultiplayerMode = 3;
             s.HostFlag = 1;
         }},
        {"war on a nation at war", 1, toCommand(cmd::DeclareWarOn{.Nation = 9}),
         [](GameState& s) { s.DiplomacyMatrix[9][N] = 6; }},
        {"war on the own nation", 1, toCommand(cmd::DeclareWarOn{.Nation = N}), nullptr},
        {"war on the empty entry", 1, toCommand(cmd::DeclareWarOn{.Nation = 53}), nullptr},
        {"a tribute nobody offers", 1, toCommand(cmd::AcceptTributeOffer{}), nullptr},
        {"a mission that runs already", 1, toCommand(cmd::SendAgents{.Nation = 2, .Mission = 1, .On = 1}),
         [](GameState& s) { s.AgentEspionage[2] = 1; }},
        {"a ninth mission", 1, toCommand(cmd::SendAgents{.Nation = 2, .Mission = 9, .On = 1}), nullptr},
        {"agents against no nation", 1, toCommand(cmd::SendAgents{.Nation = 0, .Mission = 1, .On = 1}), nullptr},
    };
    // Every case gets a fresh Court; issue must return false, and the state hash must equal the
    // one taken before.
    for (const Case& c : cases) {
        Court k;
        if (c.setUp) c.setUp(k.s);
        const uint64_t before = StateHash(k.s);
        EXPECT_FALSE(k.sim->issue(c.player, c.command)) << c.what;
        EXPECT_EQ(StateHash(k.s), before) << c.what;
    }
}

}  // namespace foreign_affairs_commands_test
}  // namespace kalvor
