// A joined player's army order and its press on an army reach the host as
// the player's commands (OrderArmy, RequestArmyDetails), which the host
// runs for him; the messages themselves say only what the host sets (the
// order's target and march, the army restarting from its tile's centre)
// and what it answers (the army's details). Both are compared here: the
// host's world after the carried command against the message's own effect
// written field by field.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/sim_runner.h"
#include "core/command_list.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "multiplayer/receiver.h"
#include "tests/support/host_and_joined.h"
#include "tests/support/posted.h"
#include "tests/support/shared_fields.h"

namespace kalvor {
namespace army_order_messages_test {

// Player 2's first army: slots 256 + 20 (p - 1) on.
constexpr int kArmy = 276;
constexpr int kX = 40, kY = 50;

// A host and its joined player 2 holding the same world, with player 2's
// army kArmy on tile (kX, kY), part way across it.
struct Pair {
    Sim host{43}, joined{43};
    explicit Pair(bool trail) {
        StartWindowlessGame(host, 1);
        GameState& h = host.st();
        h.ArmySize[kArmy] = 800;
        h.ArmyKind[kArmy] = 1;
        h.ArmyOwner[kArmy] = 48;
        h.ArmyPosX[kArmy] = kX;
        h.ArmyPosY[kArmy] = kY;
        h.ArmyTargetX[kArmy] = kX;
        h.ArmyTargetY[kArmy] = kY;
        h.ArmyProgressX[kArmy] = 30;
        h.ArmyProgressY[kArmy] = 70;
        h.ArmyForcedMarch[kArmy] = 0;
        h.ArmyCondition[kArmy] = 87;
        h.ArmyRestCount[kArmy] = 4;
        h.ArmyExhaustion[kArmy] = 12;
        h.ArmyAtHome[kArmy] = 1;
        h.ArmyHomeRegion[kArmy] = 31;
        h.ArmyMotivation[kArmy] = 640;
        h.ArmyExperience[kArmy] = 215;
        // 70000 = 65536 + 4464: the details carry the low 16 bits.
        h.ArmySupply[kArmy] = 70000;
        for (int i = 1; i <= 3; ++i) {
            h.ArmyTrailX[kArmy][i] = trail ? static_cast<uint16_t>(kX - i) : 0;
            h.ArmyTrailY[kArmy][i] = trail ? static_cast<uint8_t>(kY) : 0;
        }
        h.OutboxCount = 0;
        GameState& j = joined.st();
        testing::ShareWorldAsHostAndJoined(h, j);
    }
    static void deliver(Sim& from, Sim& to, int fromPlayer) { testing::DeliverBlocks(from, to, fromPlayer); }
};

// The host's army after the joined player's order: the order's target and
// march, the army back at its tile's centre (progress 50 and 50), as the
// message's effect sets them. The command also forgets the tiles the army
// last left, so that the new march may turn back the way it came; that is
// the one other difference, and only where the army had a trail.
TEST(ArmyOrderMessages, TheCarriedOrderSetsWhatTheMessageSetsAndForgetsTheTrail) {
    struct Case {
        const char* what;
        int targetX, targetY, forced;
        bool trail;
    };
    const Case cases[] = {
        {"a march without a trail", 44, 53, 0, false},
        {"a forced march without a trail", 37, 48, 1, false},
        {"a march of an army that has left tiles behind", 330, 230, 1, true},
        {"a march to the map's first tile", 1, 1, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Pair p(k.trail);
        ASSERT_TRUE(p.joined.issue(2, cmd::OrderArmy{.TargetY = static_cast<uint8_t>(k.targetY),
                                                   .ForcedMarch = static_cast<uint8_t>(k.forced),
                                                   .TargetX = static_cast<int16_t>(k.targetX),
                                                   .Army = kArmy}));
        const std::vector<msg::ArmyOrder> sent = PostedPayloads<msg::ArmyOrder>(p.joined.st(), msgid::ArmyOrder);
        ASSERT_EQ(sent.size(), 1u);
        const msg::ArmyOrder& m = sent[0];
        EXPECT_EQ(m.Army, kArmy);
        EXPECT_EQ(m.TargetX, k.targetX);
        EXPECT_EQ(m.TargetY, k.targetY);
        EXPECT_EQ(m.ForcedMarch, k.forced);
        EXPECT_EQ(p.joined.st().ArmyProgressX[kArmy], 30) << "the sender's army goes on from where it stands";

        // The message's own effect at the host.
        auto bytesEffect = std::make_unique<GameState>(p.host.st());
        bytesEffect->ArmyTargetY[m.Army] = m.TargetY;
        bytesEffect->ArmyForcedMarch[m.Army] = m.ForcedMarch;
        bytesEffect->ArmyTargetX[m.Army] = static_cast<uint16_t>(m.TargetX);
        bytesEffect->ArmyProgressX[m.Army] = 50;
        bytesEffect->ArmyProgressY[m.Army] = 50;

        Pair::deliver(p.joined, p.host, 2);
        const GameState& got = p.host.st();
        EXPECT_EQ(got.RefusedMessages[2], 0u);
        EXPECT_EQ(got.ArmyTargetX[kArmy], k.targetX);
        EXPECT_EQ(got.ArmyTargetY[kArmy], k.targetY);
        EXPECT_EQ(got.ArmyForcedMarch[kArmy], k.forced);
        EXPECT_EQ(got.ArmyProgressX[kArmy], 50);
        EXPECT_EQ(got.ArmyProgressY[kArmy], 50);
        const std::vector<std::string> expected =
            k.trail ? std::vector<std::string>{"ArmyTrailX", "ArmyTrailY"} : std::vector<std::string>{};
        EXPECT_EQ(testing::DifferingFields(got, *bytesEffect), expected);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(got.ArmyTrailX[kArmy][i], 0);
            EXPECT_EQ(got.ArmyTrailY[kArmy][i], 0);
        }
        EXPECT_EQ(OutboxWaiting(got), 0) << "the host passes no order on";
    }
}

// The joined player's press on its army asks the host (ArmySelected), and
// the host answers with the army's details as it holds them, leaving its
// world as it was: the message's effect is the answer alone. At the joined
// machine the answer sets the army's fields, the supply as the 16-bit
// value the answer carries.
TEST(ArmyOrderMessages, TheCarriedPressAnswersWithTheArmysDetailsAndChangesNothingElse) {
    Pair p(false);
    ASSERT_TRUE(p.joined.issue(2, cmd::RequestArmyDetails{.Army = kArmy}));
    ASSERT_EQ(PostedTypes(p.joined.st()), (std::vector<uint16_t>{msgid::ArmySelected}));
    const auto before = std::make_unique<GameState>(p.host.st());
    Pair::deliver(p.joined, p.host, 2);
    const GameState& h = p.host.st();
    for (const std::string& f : testing::DifferingFields(h, *before))
        EXPECT_TRUE(f.rfind("Outbox", 0) == 0 || f == "OutgoingSyncCode") << f << ": only the answer waiting";
    EXPECT_EQ(h.OutgoingSyncCode, 737) << "the answer's header is due";

    const std::vector<msg::ArmyDetails> answer = PostedPayloads<msg::ArmyDetails>(h, msgid::ArmyDetails);
    ASSERT_EQ(answer.size(), 1u);
    const msg::ArmyDetails& d = answer[0];
    EXPECT_EQ(d.Condition, 87);
    EXPECT_EQ(d.RestCount, 4);
    EXPECT_EQ(d.Exhaustion, 12);
    EXPECT_EQ(d.AtHome, 1);
    EXPECT_EQ(d.HomeRegion, 31);
    EXPECT_EQ(d.ArmyLow, 276 - 256) << "the army's low byte";
    EXPECT_EQ(d.Size, 800);
    EXPECT_EQ(d.Motivation, 640);
    EXPECT_EQ(d.Experience, 215);
    EXPECT_EQ(d.Supply, 4464);
    EXPECT_EQ(d.Army, kArmy);

    // The joined machine's copy of the army had drifted; the answer sets it.
    GameState& j = p.joined.st();
    j.ArmyCondition[kArmy] = 1;
    j.ArmyRestCount[kArmy] = 0;
    j.ArmyExhaustion[kArmy] = 0;
    j.ArmyAtHome[kArmy] = 0;
    j.ArmyHomeRegion[kArmy] = 2;
    j.ArmySize[kArmy] = 5;
    j.ArmyMotivation[kArmy] = 6;
    j.ArmyExperience[kArmy] = 7;
    j.ArmySupply[kArmy] = 8;
    j.OutboxCount = 0;
    Pair::deliver(p.host, p.joined, 1);
    EXPECT_EQ(j.ArmyCondition[kArmy], 87);
    EXPECT_EQ(j.ArmyRestCount[kArmy], 4);
    EXPECT_EQ(j.ArmyExhaustion[kArmy], 12);
    EXPECT_EQ(j.ArmyAtHome[kArmy], 1);
    EXPECT_EQ(j.ArmyHomeRegion[kArmy], 31);
    EXPECT_EQ(j.ArmySize[kArmy], 800);
    EXPECT_EQ(j.ArmyMotivation[kArmy], 640);
    EXPECT_EQ(j.ArmyExperience[kArmy], 215);
    EXPECT_EQ(j.ArmySupply[kArmy], 4464);
}

}  // namespace army_order_messages_test
}  // namespace kalvor
