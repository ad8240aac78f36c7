// The receiver against a hostile peer: blocks of no kind, of the wrong
// size, from a sender that may not send them, of the other side's types,
// out of their phase or order, repeated, naming another player's things or
// indexes out of their ranges. None of them changes the game; a field out
// of range is left and the rest of its block applied.
#include "multiplayer/receiver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/program_start.h"
#include "core/sim.h"
#include "state/state_schema.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "multiplayer/start_transfer.h"
#include "tests/support/net_machines.h"
#include "tests/support/yearly_turns.h"

namespace kalvor {
namespace receiver_test {

using testing::ActAs;
using testing::Machine;

// A type outside 1..32767 goes as the 16 bits a hostile peer would send.
Block header(int type) { return HeaderBlock(static_cast<uint16_t>(type)); }
// The kind is a raw int32, so a block can carry a kind the receiver has no meaning for, as the 7
// of "a block of no kind" does; EncodePayload turns the message struct into the bytes the block
// carries.
template <typename P>
Block data(int32_t kind, const P& p) {
    return DataBlock(kind, EncodePayload(p));
}
// Host data and joined data differ only in their kind tag; the receiver checks that tag against
// the sender's role, so host data from player 2 or joined data from player 1 is refused.
Block hostData(const auto& p) { return data(block::kHostData, p); }
Block joinedData(const auto& p) { return data(block::kJoinedData, p); }

// One block as a peer hands it over: the sending player's number, the block's bytes, and how many
// of them ReceiveBlock gets. A size below kBlockBytes, such as the 259 of "a block too short",
// gives the receiver only the front part of the block.
struct Sent {
    int from;
    Block bytes;
    size_t size = kBlockBytes;
};

// A machine of a network game with players 1..3.
std::unique_ptr<Sim> machine(Machine m) {
    auto sim = std::make_unique<Sim>(21);
    StartProgram(*sim);
    GameState& s = sim->st();
    // Regions 1..5 go to nation 48 (player 2), 6..10 to nation 49 (player 3) and the rest to
    // nation 3. For example, region 3 is 48's, which the range test expects to keep, and region 7
    // is 49's, so player 2's upload of it names another player's region.
    for (int r = 1; r <= kRegionCount; ++r) s.RegionOwner[r] = static_cast<uint8_t>(r <= 5 ? 48 : r <= 10 ? 49 : 3);
    // An army of player 2 and one of player 3.
    s.ArmySize[280] = 500;
    s.ArmyPosX[280] = 40;
    s.ArmyPosY[280] = 50;
    s.ArmyOwner[280] = 48;
    s.ArmySize[300] = 600;
    s.ArmyPosX[300] = 45;
    s.ArmyPosY[300] = 55;
    s.ArmyOwner[300] = 49;
    // The role is set last, after the state above is filled in.
    ActAs(s, m);
    return sim;
}

// Each case starts from a fresh machine, so a refused block cannot carry state into the next case.
TEST(Receiver, AHostilePeerChangesNothing) {
    msg::RegionGoodsPair goods;
    goods.First.fill(1);
    // Player 3's number: during the set-up it comes before the world, and in a running game it
    // comes a second time.
    const msg::PlayerStart number{.Gold = {}, .Player = 3, .HostPeople = 4};
    // Army 300 is player 3's, so this order sent by player 2 names an army that is not its own.
    const msg::ArmyOrder order{.TargetY = 20, .ForcedMarch = 1, .TargetX = 30, .Army = 300};
    msg::NationUpload upload{};
    upload.Player = 3;
    msg::Relations relations{};
    relations.Relation.fill(12);
    // Nation 49 is player 3's, so player 2 sends relations that are not its own.
    relations.Nation = 49;
    struct Case {
        const char* what;
        Machine at;
        std::vector<Sent> blocks;
    };
    const Case cases[] = {
        {"a block of no kind", Machine::JoinedSettingUp, {{1, data(7, goods)}}},
        {"a block too short", Machine::JoinedSettingUp, {{1, header(2), 259}, {1, hostData(goods), 259}}},
        {"data without a header", Machine::JoinedSettingUp, {{1, hostData(goods)}}},
        {"a header of no type", Machine::JoinedSettingUp, {{1, header(-5)}, {1, hostData(goods)}}},
        {"a start message out of its order", Machine::JoinedSettingUp, {{1, header(3)}, {1, hostData(goods)}}},
        {"the player number before the world", Machine::JoinedSettingUp, {{1, header(26)}, {1, hostData(number)}}},
        {"the host's message from a joined player", Machine::JoinedSettingUp, {{3, header(2)}, {3, hostData(goods)}}},
        {"data of the wrong kind", Machine::JoinedSettingUp, {{1, header(2)}, {1, joinedData(goods)}}},
        {"a header that is not taken ends the one before", Machine::JoinedSettingUp,
         {{1, header(2)}, {1, header(742)}, {1, hostData(goods)}}},
        {"a joined player's type at a joined machine", Machine::JoinedSettingUp,
         {{1, header(753)}, {1, joinedData(order)}}},
        {"a running game's message during the set-up", Machine::JoinedSettingUp,
         {{1, header(736)}, {1, hostData(msg::NewArmy{.Size = 9, .Nation = 3, .Kind = 1, .Army = 7})}}},
        {"the world again in a running game", Machine::JoinedRunning, {{1, header(2)}, {1, hostData(goods)}}},
        {"the player number again", Machine::JoinedRunning, {{1, header(26)}, {1, hostData(number)}}},
        {"the start again", Machine::JoinedRunning, {{1, header(711)}, {1, hostData(msg::GameStart{.People = {}, .Players = 2})}}},
        {"the settings in a running game", Machine::JoinedRunning, {{1, header(1)}, {1, hostData(msg::Settings{})}}},
        {"a player who is not in the session", Machine::HostRunning, {{4, header(753)}, {4, joinedData(order)}}},
        {"the host's own kind from a joined player", Machine::HostRunning, {{2, header(753)}, {2, hostData(order)}}},
        {"an order for another player's army", Machine::HostRunning, {{2, header(753)}, {2, joinedData(order)}}},
        {"another player's new army", Machine::HostRunning,
         {{2, header(782)},
          {2, joinedData(msg::RaisedArmy{.Size = 500, .Motivation = 1, .Experience = 1, .PosX = 5, .PosY = 5,
                                         .Kind = 1, .Owner = 49, .HomeRegion = 6, .Army = 281})}}},
        {"an army in another player's slot", Machine::HostRunning,
         {{2, header(782)},
          {2, joinedData(msg::RaisedArmy{.Size = 500, .Motivation = 1, .Experience = 1, .PosX = 5, .PosY = 5,
                                         .Kind = 1, .Owner = 48, .HomeRegion = 1, .Army = 301})}}},
        {"another player's nation upload", Machine::HostRunning, {{2, header(749)}, {2, joinedData(upload)}}},
        {"another player's region", Machine::HostRunning,
         {{2, header(747)}, {2, joinedData(msg::RegionUpload{.Inhabitants = 5, .Moslems = 5, .Christians = 5,
                                                             .Pagans = 5, .Volunteers = 5, .Prosperity = 5,
                                                             .Mood = 5, .Region = 7})}}},
        {"another nation's own relations", Machine::HostRunning, {{2, header(761)}, {2, joinedData(relations)}}},
        {"another player's end", Machine::HostRunning,
         {{2, header(765)}, {2, joinedData(msg::EndNews{.WarningCode = 1, .EndCode = 101, .Player = 3})}}},
        {"a people in a running game", Machine::HostRunning,
         {{2, header(710)}, {2, joinedData(msg::PeopleReply{.People = 4, .Player = 2})}}},
        {"the host's message at the host", Machine::HostRunning, {{2, header(712)}, {2, hostData(msg::MonthInhabitants{})}}},
        {"a regional event outside the regions", Machine::JoinedRunning,
         {{1, header(740)}, {1, hostData(msg::NationEvent{.Kind = 1, .Arg = 101})}}},
        {"a random event of no kind", Machine::JoinedRunning,
         {{1, header(740)}, {1, hostData(msg::NationEvent{.Kind = 40, .Arg = 1})}}},
        {"an end code the game has not", Machine::JoinedRunning,
         {{1, header(743)}, {1, hostData(msg::EndNews{.WarningCode = 0, .EndCode = 150, .Player = 1})}}},
        {"its own victory passed back by the host", Machine::JoinedRunning,
         {{1, header(743)}, {1, hostData(msg::EndNews{.WarningCode = 3, .EndCode = 5, .Player = 2})}}},
        {"a building passed on in a capital of no joined player", Machine::JoinedRunning,
         {{1, header(795)},
          {1, hostData(msg::CapitalBuilding{.GridCode = 30, .Region = 5, .Column = 2, .Row = 2, .Building = 11})}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto sim = machine(c.at);
        // The hash covers the whole game state, so a change made by any block in the sequence
        // shows up as a differing value.
        const uint64_t before = GameStateHash(sim->st());
        const uint8_t player = sim->st().LocalPlayer;
        // What ReceiveBlock returns is not checked here; only the state after the last block
        // counts. Passing s.size bytes is what cuts a block short.
        for (const Sent& s : c.blocks) ReceiveBlock(*sim, s.from, std::span<const uint8_t>(s.bytes.data(), s.size));
        EXPECT_EQ(GameStateHash(sim->st()), before);
        EXPECT_EQ(sim->st().LocalPlayer, player);
        // A refused block must not make the machine answer, so nothing may wait in its outbox.
        EXPECT_EQ(OutboxWaiting(sim->st()), 0) << "nothing answered";
    }
}

// A field out of its range is left; the rest of the block is applied.
TEST(Receiver, AFieldOutOfRangeIsLeftAndTheRestApplied) {
    // At a joined machine the host is player 1, so every block here comes from sender 1.
    auto sim = machine(Machine::JoinedRunning);
    GameState& s = sim->st();
    msg::RegionOwners owners;
    for (int r = 1; r <= kRegionCount; ++r) owners.Owner[r] = 4;
    // Only region 3 gets an out-of-range owner. It keeps the 48 that machine() gave it, while
    // regions 4 and 100 on either side of it take the 4. This also shows the data block is still
    // reported Applied.
    owners.Owner[3] = 99;
    ASSERT_EQ(ReceiveBlock(*sim, 1, header(730)), BlockTaken::Header);
    ASSERT_EQ(ReceiveBlock(*sim, 1, hostData(owners)), BlockTaken::Applied);
    EXPECT_EQ(s.RegionOwner[3], 48);
    EXPECT_EQ(s.RegionOwner[4], 4);
    EXPECT_EQ(s.RegionOwner[100], 4);

    // An army list entry off the map is left, the next taken.
    msg::ArmyList list{};
    list.Army[1] = 280;
    // Column 400 lies off the map, so this entry is left and army 280 stays at column 40.
    list.PosX[1] = 400;
    list.PosY[1] = 10;
    list.Army[2] = 300;
    list.PosX[2] = 60;
    list.PosY[2] = 70;
    list.TargetX[2] = 61;
    list.TargetY[2] = 71;
    // The end marker closes the list after two entries; a slot beyond it is not read.
    list.Army[3] = msg::kArmyListEnd;
    ReceiveBlock(*sim, 1, header(714));
    ReceiveBlock(*sim, 1, hostData(list));
    EXPECT_EQ(s.ArmyPosX[280], 40);
    // The second entry is taken after the first was left, with both its place and its target.
    EXPECT_EQ(s.ArmyPosX[300], 60);
    EXPECT_EQ(s.ArmyTargetY[300], 71);
}

// A joined player tells the host of its own nation's relations only; what
// names its own army, region and number is taken.
TEST(Receiver, AJoinedPlayerTellsOfItsOwn) {
    // At the host, sender 2 is player 2, whose nation is 48.
    auto sim = machine(Machine::HostRunning);
    GameState& s = sim->st();
    msg::Relations r{};
    r.Relation.fill(9);
    // Nation 5 is not a player's nation. The relation set is between the sender's nation 48 and
    // nation 5, written both ways, as the next two checks show.
    r.Nation = 5;
    ReceiveBlock(*sim, 2, header(750));
    ASSERT_EQ(ReceiveBlock(*sim, 2, joinedData(r)), BlockTaken::Applied);
    EXPECT_EQ(s.DiplomacyMatrix[48][5], 9);
    EXPECT_EQ(s.DiplomacyMatrix[5][48], 9);
    EXPECT_EQ(s.DiplomacyMatrix[3][5], 0) << "a relation of two other nations";
    EXPECT_EQ(s.DiplomacyMatrix[49][5], 0) << "another player's relation";

    // An army at the capital of its home region.
    s.CapitalX[1] = 5;
    s.CapitalY[1] = 6;
    ReceiveBlock(*sim, 2, header(782));
    EXPECT_EQ(ReceiveBlock(*sim, 2, joinedData(msg::RaisedArmy{.Size = 500, .Motivation = 1, .Experience = 1,
                                                                .PosX = 5, .PosY = 6, .Kind = 1, .Owner = 48,
                                                                .HomeRegion = 1, .Army = 281})),
              BlockTaken::Applied);
    EXPECT_EQ(s.ArmySize[281], 500);
    EXPECT_EQ(s.ArmyOwner[281], 48);
    // Region 2 belongs to 48, so this upload is the player's own and its figures are written.
    ReceiveBlock(*sim, 2, header(747));
    ReceiveBlock(*sim, 2, joinedData(msg::RegionUpload{.Inhabitants = 5, .Moslems = 5, .Christians = 5, .Pagans = 5,
                                                        .Volunteers = 5, .Prosperity = 5, .Mood = 5, .Region = 2}));
    EXPECT_EQ(s.RegionInhabitants[2], 5);
    // A victory for a prosperous region, which the host's own figures of
    // the player's realm bear out, once its game judges its aims.
    kalvor::testing::LetAimsBeJudged(s);
    s.RegionOwner[2] = 48;
    s.NationProvinces[48] = 1;
    s.RegionInhabitants[2] = 100000;
    s.RegionProsperity[2] = 55001;
    s.RegionMood[2] = 5000;
    s.NationArmyMotivation[48] = 5000;
    ReceiveBlock(*sim, 2, header(765));
    // This is player 2's own end: the sender is 2 and the news names player 2, unlike the refused
    // case from the same sender naming player 3. It is recorded as the enemy's end code and
    // nation, and the count of refused messages from player 2 stays at 0.
    ReceiveBlock(*sim, 2, joinedData(msg::EndNews{.WarningCode = 1, .EndCode = 5, .Player = 2}));
    EXPECT_EQ(s.EnemyEndCode, 5);
    EXPECT_EQ(s.EnemyEndNation, 2);
    EXPECT_EQ(s.RefusedMessages[2], 0u);
}

// Each start message is taken once: a second player number or a second
// start from the host changes nothing.
TEST(Receiver, EachStartMessageIsTakenOnce) {
    auto sim = machine(Machine::JoinedSettingUp);
    GameState& s = sim->st();
    // Setting the next expected start type to 26 makes the player number the message that is due
    // now.
    s.StartNextType = 26;
    const msg::PlayerStart mine{.Gold = {}, .Player = 3, .HostPeople = 4};
    ASSERT_EQ(ReceiveBlock(*sim, 1, header(26)), BlockTaken::Header);
    ASSERT_EQ(ReceiveBlock(*sim, 1, hostData(mine)), BlockTaken::Applied);
    EXPECT_EQ(s.LocalPlayer, 3);
    const msg::PlayerStart other{.Gold = {}, .Player = 5, .HostPeople = 4};
    // Once it has been applied, the expected type has moved on to 27, so a second header of type
    // 26 is ignored.
    EXPECT_EQ(ReceiveBlock(*sim, 1, header(26)), BlockTaken::Ignored);
    // Data after an ignored header is ignored too; it is not applied to the header taken earlier.
    EXPECT_EQ(ReceiveBlock(*sim, 1, hostData(other)), BlockTaken::Ignored);
    EXPECT_EQ(s.LocalPlayer, 3);
    // The expected type has advanced by exactly one, and the ignored blocks did not move it.
    EXPECT_EQ(s.StartNextType, 27);
    EXPECT_EQ(ReceiveBlock(*sim, 1, header(711)), BlockTaken::Ignored) << "the start comes after the world";
}

}  // namespace receiver_test
}  // namespace kalvor
