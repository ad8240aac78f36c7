// Whole-army operations: muster and removal with the men going home, the end
// of contacts, the balance of losses, the yearly bonus, random targets and
// the sound gate.
#include <gtest/gtest.h>

#include <vector>

#include <memory>

#include "state/game_state.h"
#include "core/message_payloads.h"
#include "core/outbox.h"
#include "armies/army_records.h"
#include "tests/support/test_game.h"

namespace army_records_test {
using namespace kalvor;

// A small world: region 5 around tile (10, 20) with 1000 volunteers, the
// capital of region 12 at (100, 50), and a raised computer army in slot 7
// of nation 3 waiting for its muster.
struct ArmyFixture : ::testing::Test {
    std::unique_ptr<GameState> owned = std::make_unique<GameState>();
    GameState& st = *owned;

    void SetUp() override {
        st.RegionLayer(10, 20) = 5;
        st.RegionVolunteers[5] = 1000;
        st.CapitalX[12] = 100;
        st.CapitalY[12] = 50;
        st.RegionLayer(100, 50) = 12;
        st.NationArmyMotivation[3] = 10000;
        st.NationArmyExperience[3] = 5000;
        st.TurnNation = 3;
        raise(7, 600, troop::kLightInfantry);
    }

    void raise(int slot, int size, int kind) {
        st.ArmySize[slot] = static_cast<uint16_t>(size);
        st.ArmyKind[slot] = static_cast<uint8_t>(kind);
        st.ArmyOwner[slot] = 3;
        st.ArmyExhaustion[slot] = 40;
        st.ArmyAwaitingMuster[slot] = 1;
    }
    void musterAtTile(int slot, int x, int y) { MusterArmyAtTile(st, slot, x, y); }
    void remove(int slot, int reason = removal::kBattle) { RemoveArmy(st, slot, reason); }
    // The removals waiting in the outbox: (army, reason) of each 779.
    std::vector<std::pair<int, int>> removalsPosted() const {
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < OutboxWaiting(st); ++i) {
            const OutgoingMessage m = OutboxEntry(st, i);
            if (m.type != 779) continue;
            msg::ArmyRemoved r;
            DecodePayload(m.payload, r);
            out.emplace_back(r.Army, r.Reason);
        }
        return out;
    }
    int volunteersTotal() const {
        int sum = 0;
        for (int v : st.RegionVolunteers) sum += v;
        return sum;
    }
};

TEST_F(ArmyFixture, MusterThenRemoveReturnsHalfTheMenHome) {
    musterAtTile(7, 10, 20);
    EXPECT_EQ(st.ArmyPosX[7], 10);
    EXPECT_EQ(st.ArmyPosY[7], 20);
    EXPECT_EQ(st.ArmyHomeRegion[7], 5);
    EXPECT_EQ(st.RegionVolunteers[5], 400);
    EXPECT_EQ(st.ArmySupply[7], 9);  // 600 / 62
    EXPECT_EQ(st.ArmyCondition[7], 100);
    EXPECT_EQ(st.ArmyMotivation[7], 10000);
    EXPECT_EQ(st.ArmyExperience[7], 5000);
    EXPECT_EQ(st.ArmyExhaustion[7], 0);
    EXPECT_EQ(st.ArmyAwaitingMuster[7], 0);

    st.ArmyContactKind[7] = contact::kArmy;
    st.ArmyRetreating[7] = 1;
    st.ArmyAiOrder[7] = 4;
    st.ArmyAlarmCounter[7] = 2;
    st.ArmyProgressX[7] = 80;
    remove(7);
    EXPECT_EQ(st.RegionVolunteers[5], 700);
    EXPECT_EQ(st.ArmySize[7], 0);
    EXPECT_EQ(st.ArmyPosX[7], 0);
    EXPECT_EQ(st.ArmyPosY[7], 0);
    EXPECT_EQ(st.ArmyProgressX[7], 50);
    EXPECT_EQ(st.ArmyProgressY[7], 50);
    EXPECT_EQ(st.ArmyContactKind[7], 0);
    EXPECT_EQ(st.ArmyRetreating[7], 0);
    EXPECT_EQ(st.ArmyAiOrder[7], 0);
    EXPECT_EQ(st.ArmyAlarmCounter[7], 0);
    // The rest stays in the empty slot for the next recruitment to overwrite.
    EXPECT_EQ(st.ArmyKind[7], troop::kLightInfantry);
    EXPECT_EQ(st.ArmyHomeRegion[7], 5);
}

TEST_F(ArmyFixture, MusterAtACapitalTakesThatRegionsVolunteers) {
    raise(8, 1500, troop::kHeavyCavalry);
    st.RegionVolunteers[12] = 200;
    MusterArmyAtPlace(st, 8, 12);
    EXPECT_EQ(st.ArmyPosX[8], 100);
    EXPECT_EQ(st.ArmyPosY[8], 50);
    EXPECT_EQ(st.ArmyHomeRegion[8], 12);
    EXPECT_EQ(st.RegionVolunteers[12], -1300);  // the muster does not check the pool
    EXPECT_EQ(st.ArmyAwaitingMuster[8], 0);
}

TEST_F(ArmyFixture, StartSupplyFollowsSizeAndKind) {
    const struct {
        int size, kind, supply;
    } cases[] = {{600, troop::kLightInfantry, 9},
                 {61, troop::kArchers, 0},
                 {62, troop::kMountainWarriors, 1},
                 {10, troop::kGalleys, 16},  // 1000 / 62
                 {3, troop::kCatapults, 4}};
    for (const auto& c : cases) {
        raise(9, c.size, c.kind);
        musterAtTile(9, 10, 20);
        EXPECT_EQ(st.ArmySupply[9], c.supply) << c.size << " of kind " << c.kind;
    }
}

TEST_F(ArmyFixture, RemovalReturnsMenByKind) {
    const struct {
        int size, kind, returned;
    } cases[] = {{301, troop::kLightInfantry, 150}, {301, troop::kCamelWarriors, 150},
                 {7, troop::kSailingShips, 350},    {2, troop::kMobileLadders, 100},
                 {500, 0, 0},                        {500, 17, 0}};
    for (const auto& c : cases) {
        st.RegionVolunteers[5] = 0;
        raise(20, c.size, c.kind);
        musterAtTile(20, 10, 20);
        st.RegionVolunteers[5] = 0;
        remove(20);
        EXPECT_EQ(st.RegionVolunteers[5], c.returned) << c.size << " of kind " << c.kind;
    }
}

// On the host of a running network game the removal is posted once with
// the reason the caller gave; removing the emptied slot again changes
// nothing and posts nothing.
TEST_F(ArmyFixture, RemovingTwiceDoesNothingTheSecondTime) {
    st.MultiplayerMode = 3;
    st.HostFlag = 1;
    musterAtTile(7, 10, 20);
    remove(7, removal::kDisbanded);
    EXPECT_EQ(st.RegionVolunteers[5], 700);
    EXPECT_EQ(removalsPosted(), (std::vector<std::pair<int, int>>{{7, removal::kDisbanded}}));

    st.ArmyProgressX[7] = 12;
    remove(7, removal::kDisbanded);
    EXPECT_EQ(st.RegionVolunteers[5], 700);
    EXPECT_EQ(removalsPosted().size(), 1u);
    EXPECT_EQ(st.ArmyProgressX[7], 12);
}

TEST_F(ArmyFixture, RemovalIsQueuedOnlyOnTheHostOfARunningGame) {
    const struct {
        int mode, host;
        bool queued;
    } cases[] = {{0, 0, false}, {1, 1, false}, {3, 0, false}, {3, 1, true}};
    for (const auto& c : cases) {
        st.MultiplayerMode = static_cast<uint8_t>(c.mode);
        st.HostFlag = static_cast<uint8_t>(c.host);
        st.OutboxCount = 0;
        raise(7, 600, troop::kLightInfantry);
        musterAtTile(7, 10, 20);
        remove(7, removal::kWornOut);
        EXPECT_EQ(removalsPosted() == (std::vector<std::pair<int, int>>{{7, removal::kWornOut}}), c.queued)
            << "mode " << c.mode << " host " << c.host;
    }

    // A full outbox cannot take the notice: it is counted, and the army is
    // removed all the same.
    st.OutboxCount = kOutboxCapacity;
    const uint32_t dropped = st.OutboxDropped;
    raise(7, 600, troop::kLightInfantry);
    musterAtTile(7, 10, 20);
    remove(7);
    EXPECT_EQ(st.ArmyPosX[7], 0);
    EXPECT_EQ(st.OutboxDropped, dropped + 1);
}

// A player's army has no computer-only fields; its removal leaves them alone.
TEST_F(ArmyFixture, RemovingAPlayersArmyTouchesNoComputerOnlyField) {
    st.ArmySize[300] = 40;
    st.ArmyKind[300] = troop::kArchers;
    st.ArmyPosX[300] = 10;
    st.ArmyPosY[300] = 20;
    st.ArmyHomeRegion[300] = 5;
    st.ArmyAiOrder[255] = 9;
    remove(300);
    EXPECT_EQ(st.ArmyPosX[300], 0);
    EXPECT_EQ(st.RegionVolunteers[5], 1020);
    EXPECT_EQ(st.ArmyAiOrder[255], 9);
}

// A tile outside every region gives the army home region 0: no pool pays for
// it and none receives its men; nothing is read at region 0.
TEST_F(ArmyFixture, HomeRegionZeroIsNoRegion) {
    const int before = volunteersTotal();
    musterAtTile(7, 40, 40);  // RegionLayer 0 there
    EXPECT_EQ(st.ArmyPosX[7], 40);
    EXPECT_EQ(st.ArmyHomeRegion[7], 0);
    EXPECT_EQ(volunteersTotal(), before);
    remove(7);
    EXPECT_EQ(st.ArmyPosX[7], 0);
    EXPECT_EQ(volunteersTotal(), before);

    // A stray home region above 100 is no region either.
    raise(7, 600, troop::kLightInfantry);
    musterAtTile(7, 10, 20);
    st.ArmyHomeRegion[7] = 200;
    const int afterMuster = volunteersTotal();
    remove(7);
    EXPECT_EQ(volunteersTotal(), afterMuster);
}

// Slot, region and tile numbers outside their ranges change nothing.
TEST_F(ArmyFixture, OutOfRangeInputsChangeNothing) {
    for (int slot : {0, 376, 65535}) remove(slot);
    EXPECT_EQ(st.ArmySize[7], 600);

    musterAtTile(0, 10, 20);
    for (auto [x, y] : {std::pair{0, 20}, std::pair{331, 20}, std::pair{10, 0}, std::pair{10, 231}}) musterAtTile(7, x, y);
    for (int k : {0, 101, 255}) MusterArmyAtPlace(st, 7, k);
    MusterArmyAtPlace(st, 7, 13);  // a region whose capital was never placed
    EXPECT_EQ(st.ArmyAwaitingMuster[7], 1);
    EXPECT_EQ(st.ArmyPosX[7], 0);
    EXPECT_EQ(st.RegionVolunteers[5], 1000);

    // No nation in TurnNation: placed, but nothing is copied from nation 0.
    st.TurnNation = 0;
    st.ArmyMotivation[7] = 123;
    musterAtTile(7, 10, 20);
    EXPECT_EQ(st.ArmyPosX[7], 10);
    EXPECT_EQ(st.ArmyMotivation[7], 123);
}

TEST_F(ArmyFixture, EndingContactsClearsEveryArmyFacingThatOpponent) {
    const struct {
        int slot, kind, opponent;
        bool cleared;
    } armies[] = {{1, contact::kArmy, 300, true},
                  {260, contact::kArmy, 300, true},
                  {5, contact::kCapital, 300, true},  // whatever the contact kind
                  {6, contact::kArmy, 299, false},
                  {375, contact::kArmy, 1, false}};
    for (const auto& a : armies) {
        st.ArmyContactKind[a.slot] = static_cast<uint8_t>(a.kind);
        st.ArmyContactArmy[a.slot] = static_cast<uint16_t>(a.opponent);
    }
    st.CurArmy = 300;
    EndContactsWithArmy(st);
    for (const auto& a : armies) EXPECT_EQ(st.ArmyContactKind[a.slot] == 0, a.cleared) << "slot " << a.slot;
    EXPECT_EQ(st.ArmyToRemove, 375);

    st.OtherArmy = 1;
    st.ArmyToRemove = 0;
    EndContactsWithOpponent(st);
    EXPECT_EQ(st.ArmyContactKind[375], 0);
    EXPECT_EQ(st.ArmyContactKind[6], contact::kArmy);
    EXPECT_EQ(st.ArmyToRemove, 375);
}

TEST(LossBalance, BookingsFollowSignKindAndCount) {
    auto owned = std::make_unique<GameState>();
    GameState& st = *owned;
    const struct {
        int start, sign, kind, count, balance;
    } cases[] = {
        {0, 0, 1, 10, 0},             // nothing to book
        {0, 1, 9, 10, -421000},       // ten catapults lost
        {1000, 2, 17, 100, 4800},     // a garrison of 100 beaten
        {0, 2, 16, 3, 315},           // mountain warriors
        {0, 1, 14, 1, -63800},        // a sailing ship lost
        {0, 2, 0, 50, 0},             // no kind: nothing booked
        {0, 2, 18, 50, 0},            // kind above 17: nothing booked
        {7, 3, 1, 50, 7},             // an unknown sign books nothing
        {0, 2, 14, 65535, -113834296},  // 32-bit arithmetic wraps
    };
    for (const auto& c : cases) {
        st.LossBalance = c.start;
        st.LossSign = static_cast<uint8_t>(c.sign);
        st.LossKind = static_cast<uint8_t>(c.kind);
        st.LossCount = static_cast<uint16_t>(c.count);
        BookLossValue(st);
        EXPECT_EQ(st.LossBalance, c.balance) << "sign " << c.sign << " kind " << c.kind;
        EXPECT_EQ(st.LossSign, c.sign == 1 || c.sign == 2 ? 0 : c.sign) << "sign " << c.sign;
    }
    EXPECT_EQ(LossValue(1), 100);
    EXPECT_EQ(LossValue(13), 41300);
    EXPECT_EQ(LossValue(17), 38);
}

// What one man or piece of every kind weighs in the balance of losses,
// compared whole: kinds 1..16 in the order of the troops window, then 17
// for a garrison; nothing for no kind or any above 17.
TEST(LossValues, EveryKind) {
    const std::vector<int32_t> expected = {
        0,                                   // no kind
        100, 117, 183, 183, 192, 183, 100, 183,  // infantry, cavalry, mounted archers, archers
        42100, 35900, 35900, 35900,          // catapults, siege towers, ram devices, mobile ladders
        41300, 63800,                        // galleys, sailing ships
        166, 105,                            // camel and mountain warriors
        38,                                  // a garrison
        0, 0};                               // kinds 18 and 19
    std::vector<int32_t> actual;
    for (int kind = 0; kind <= 19; ++kind) actual.push_back(LossValue(kind));
    EXPECT_EQ(actual, expected);
}

// A loss below 0 leaves no experience rather than wrapping to the top.
TEST(ArmyBonus, RaisesTheExperienceOfTheLocalPlayersMannedArmies) {
    auto owned = std::make_unique<GameState>();
    GameState& st = *owned;
    st.LocalPlayer = 2;  // slots 276..295
    st.ManoeuvreGain = -300;
    const struct {
        int slot, size, before, after;
    } armies[] = {{276, 10, 5000, 4700}, {295, 1, 200, 0}, {290, 0, 100, 100}, {275, 10, 7, 7}, {296, 10, 7, 7}};
    for (const auto& a : armies) {
        st.ArmySize[a.slot] = static_cast<uint16_t>(a.size);
        st.ArmyExperience[a.slot] = static_cast<uint16_t>(a.before);
    }
    AddArmyBonus(st);
    for (const auto& a : armies) EXPECT_EQ(st.ArmyExperience[a.slot], a.after) << "slot " << a.slot;
    EXPECT_EQ(st.CurArmy, 295);

    st.LocalPlayer = 0;  // before a game: no player's armies
    AddArmyBonus(st);
    EXPECT_EQ(st.ArmyExperience[276], 4700);
}

struct TargetFixture : ::testing::Test {
    kalvor::testing::TestGame t{7, false};
    GameState& st = t.st();

    void SetUp() override {
        st.TerrainCodeLayer.fill(terrain::kMeadow);
        st.LoopI = 9;
        st.ArmyPosX[9] = 70;
        st.ArmyPosY[9] = 60;
        st.ArmyTargetX[9] = 77;
        st.ArmyTargetY[9] = 66;
    }
    void draw(int cx, int cy, int range) {
        st.TargetAreaX = static_cast<uint16_t>(cx);
        st.TargetAreaY = static_cast<uint8_t>(cy);
        st.TargetAreaRange = static_cast<uint8_t>(range);
        SetRandomTargetNear(t.sim());
    }
};

TEST_F(TargetFixture, RangeZeroTestsOnlyTheCentre) {
    draw(40, 30, 0);
    EXPECT_EQ(st.TileX, 40);
    EXPECT_EQ(st.TileY, 30);
    EXPECT_EQ(st.ArmyTargetX[9], 40);
    EXPECT_EQ(st.ArmyTargetY[9], 30);

    st.TerrainCodeLayer(50, 60) = terrain::kSea;
    draw(50, 60, 0);
    EXPECT_EQ(st.ArmyTargetX[9], 40) << "a sea tile leaves the old target";
    EXPECT_EQ(st.ArmyTargetY[9], 30);

    st.TerrainCodeLayer(51, 61) = 201;  // a capital is land
    draw(51, 61, 0);
    EXPECT_EQ(st.ArmyTargetX[9], 51);
}

TEST_F(TargetFixture, DrawsStayWithinTheRangeAndNeverLeaveTheMap) {
    bool sawEveryCorner[2][2] = {};
    for (int i = 0; i < 400; ++i) {
        draw(100, 100, 4);
        EXPECT_GE(st.TileX, 98);
        EXPECT_LE(st.TileX, 102);
        EXPECT_GE(st.TileY, 98);
        EXPECT_LE(st.TileY, 102);
        EXPECT_EQ(st.ArmyTargetX[9], st.TileX);
        if ((st.TileX == 98 || st.TileX == 102) && (st.TileY == 98 || st.TileY == 102))
            sawEveryCorner[st.TileX == 102][st.TileY == 102] = true;
    }
    EXPECT_TRUE(sawEveryCorner[0][0] && sawEveryCorner[0][1] && sawEveryCorner[1][0] && sawEveryCorner[1][1]);

    // Around the map's corners part of the square lies outside: such a draw
    // counts as sea and never becomes a target.
    for (auto [cx, cy] : {std::pair{1, 1}, std::pair{330, 230}}) {
        for (int i = 0; i < 200; ++i) {
            draw(cx, cy, 10);
            EXPECT_TRUE(inMap(st.ArmyTargetX[9], st.ArmyTargetY[9]))
                << st.ArmyTargetX[9] << "," << int(st.ArmyTargetY[9]);
        }
    }
}

TEST_F(TargetFixture, TheSearchTileStaysOnTheMapAndEmptySlotsTakeNoTarget) {
    for (int i = 0; i < 200; ++i) {
        draw(2, 229, 10);
        EXPECT_TRUE(inMap(st.TileX, st.TileY)) << st.TileX << "," << int(st.TileY);
    }
    st.ArmyPosX[9] = 0;
    st.ArmyTargetX[9] = 0;
    st.ArmyTargetY[9] = 0;
    draw(40, 30, 0);
    EXPECT_EQ(st.ArmyTargetX[9], 0);
    EXPECT_EQ(st.TileX, 40);
}

// The monthly tick opens the gate step by step; a sound takes it only when
// it is fully open, so at most one sound plays per tick and the next one
// needs two more ticks. A skipped sound is not replayed.
TEST(SoundGate, OpensOverTwoTicksAndClosesOnEverySound) {
    auto owned = std::make_unique<GameState>();
    GameState& st = *owned;
    EXPECT_FALSE(TakeSoundGate(st));
    RaiseSoundGate(st);
    EXPECT_FALSE(TakeSoundGate(st));
    EXPECT_EQ(st.SoundGate, 1);
    RaiseSoundGate(st);
    RaiseSoundGate(st);
    EXPECT_EQ(st.SoundGate, 2);
    EXPECT_TRUE(TakeSoundGate(st));
    EXPECT_EQ(st.SoundGate, 0);
    EXPECT_FALSE(TakeSoundGate(st)) << "a second sound in the same tick is skipped";
    RaiseSoundGate(st);
    EXPECT_FALSE(TakeSoundGate(st));
    RaiseSoundGate(st);
    EXPECT_TRUE(TakeSoundGate(st));

    st.SoundGate = 9;  // from outside the game
    RaiseSoundGate(st);
    EXPECT_TRUE(TakeSoundGate(st));
}

}  // namespace army_records_test
