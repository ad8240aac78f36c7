// A joined player's new army (RaisedArmy) at the host: it never takes the
// place of an army the host holds in that slot. A refused army is put
// right on the sender's machine with what the host holds in the slot: its
// army (NewArmy and ArmyDetails; the month's list brings its place), or
// that the slot is empty (ArmyRemoved). A flood of refused armies finds
// that news waiting and adds nothing to it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/sim_runner.h"
#include "armies/army_messages.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "tests/support/host_and_joined.h"
#include "tests/support/posted.h"
#include "tests/support/yearly_turns.h"

namespace raised_army_test {
using namespace kalvor;

constexpr int kRegion = 12;  // the joined player's region
constexpr int kNation = 48;  // player 2's

// A host and its joined player 2 holding the same world, the region the
// player's with volunteers enough for any army here, in the player's first
// yearly turn.
struct Pair {
    Sim host{51}, joined{51};
    GameState& h = host.st();
    GameState& j = joined.st();
    const int a = firstPlayerArmySlot(2) + 4;
    Pair() {
        StartWindowlessGame(host, 1);
        h.RegionOwner[kRegion] = kNation;
        h.RegionVolunteers[kRegion] = 50000;
        h.OutboxCount = 0;
        kalvor::testing::ShareWorldAsHostAndJoined(h, j);
        kalvor::testing::HoldJoinedClocks(h, host.clock().now());
    }
    // An army of the player's in the slot on one machine.
    void hold(GameState& s, int size, int x, int y, int kind, int motivation, int experience) {
        s.ArmySize[a] = static_cast<uint16_t>(size);
        s.ArmyPosX[a] = static_cast<uint16_t>(x);
        s.ArmyPosY[a] = static_cast<uint8_t>(y);
        s.ArmyKind[a] = static_cast<uint8_t>(kind);
        s.ArmyOwner[a] = kNation;
        s.ArmyHomeRegion[a] = kRegion;
        s.ArmyMotivation[a] = static_cast<uint16_t>(motivation);
        s.ArmyExperience[a] = static_cast<uint16_t>(experience);
        s.ArmyCondition[a] = 80;
        s.ArmySupply[a] = 14;
    }
};

// The player's machine reports the army it holds in the slot five times
// over (each report as its machine sends it); the host holds an army on
// the map, one in training (its men and no place), one whose men are
// gone (a place and no men), or nothing. Over any army the host holds the
// report is refused: the host's army stays, one NewArmy and one
// ArmyDetails wait however many reports came, and the player's machine
// then holds the host's army, its place after the month's list. Into an
// empty slot off its capital the army is refused and undone on the
// player's machine; at its capital it is taken.
TEST(RaisedArmy, NeverOverAnArmyTheHostHoldsAndARefusalPutsTheSlotRight) {
    struct Case {
        const char* what;
        int hostSize, hostX;       // what the host holds in the slot
        bool atCapital;            // where the player's army stands
        std::vector<uint16_t> told;  // what the host posts
        bool taken;
    };
    const Case cases[] = {
        {"over an army on the map", 900, 60, true, {msgid::NewArmy, msgid::ArmyDetails}, false},
        {"over an army in training", 700, 0, true, {msgid::NewArmy, msgid::ArmyDetails}, false},
        {"over an army whose men are gone", 0, 60, true, {msgid::NewArmy, msgid::ArmyDetails}, false},
        {"into an empty slot, off its capital", 0, 0, false, {msgid::ArmyRemoved}, false},
        {"into an empty slot, at its capital", 0, 0, true, {msgid::NewArmy}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pair p;
        GameState& h = p.h;
        GameState& j = p.j;
        const int a = p.a;
        const bool held = c.hostSize != 0 || c.hostX != 0;
        if (held) p.hold(h, c.hostSize, c.hostX, c.hostX == 0 ? 0 : 70, troop::kHeavyInfantry, 3000, 4000);
        // The player's machine holds its own army in the slot, at its
        // capital or a column off it.
        const int x = h.CapitalX[kRegion] + (c.atCapital ? 0 : 1), y = h.CapitalY[kRegion];
        p.hold(j, 5000, x, y, troop::kLightInfantry, 5000, 5000);
        const int reports = c.taken ? 1 : 5;
        for (int i = 0; i < reports; ++i) PostNetRaisedArmy(j, a);
        kalvor::testing::DeliverBlocks(p.joined, p.host, 2);

        EXPECT_EQ(h.RefusedMessages[2], c.taken ? 0u : 5u);
        EXPECT_EQ(PostedTypes(h), c.told);
        if (c.taken) {
            EXPECT_EQ(h.ArmySize[a], 5000);
            EXPECT_EQ(h.ArmyPosX[a], x);
            continue;
        }
        // The host's army, or its empty slot, is as it was.
        EXPECT_EQ(h.ArmySize[a], c.hostSize);
        EXPECT_EQ(h.ArmyPosX[a], c.hostX);
        EXPECT_EQ(h.ArmyKind[a], held ? troop::kHeavyInfantry : 0);
        EXPECT_EQ(h.ArmyMotivation[a], held ? 3000 : 0);

        kalvor::testing::DeliverBlocks(p.host, p.joined, 1);
        EXPECT_EQ(j.ArmySize[a], c.hostSize);
        if (!held) {
            EXPECT_EQ(j.ArmyPosX[a], 0) << "the refused army is undone";
            continue;
        }
        EXPECT_EQ(j.ArmyKind[a], troop::kHeavyInfantry);
        EXPECT_EQ(j.ArmyOwner[a], kNation);
        EXPECT_EQ(j.ArmyMotivation[a], 3000);
        EXPECT_EQ(j.ArmyExperience[a], 4000);
        EXPECT_EQ(j.ArmyCondition[a], 80);
        EXPECT_EQ(j.ArmySupply[a], 14);
        if (c.hostSize != 0 && c.hostX != 0) {
            ASSERT_TRUE(PostMonthlyChain(h));
            kalvor::testing::DeliverBlocks(p.host, p.joined, 1);
            EXPECT_EQ(j.ArmyPosX[a], 60);
            EXPECT_EQ(j.ArmyPosY[a], 70);
        }
    }
}

}  // namespace raised_army_test
