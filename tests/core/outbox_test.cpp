// The outbox: what is posted leaves in the order it was posted, one block
// per sender tick, a chain whole; nothing posted is overwritten, and what
// finds no room is counted.
#include "armies/tile_messages.h"
#include "core/outbox.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/message_payloads.h"
#include "tests/support/posted.h"

namespace kalvor {
namespace outbox_test {

struct Host {
    std::unique_ptr<GameState> st = std::make_unique<GameState>();
    Host() {
        st->MultiplayerMode = 3;
        st->HostFlag = 1;
        st->LocalPlayer = 1;
    }
    // The sender's ticks until the outbox is empty: each block's kind and
    // the type its header named, in the order they leave.
    std::vector<std::pair<int32_t, uint16_t>> drain(int maxTicks = 10000) {
        std::vector<std::pair<int32_t, uint16_t>> out;
        uint16_t type = 0;
        for (int tick = 0; tick < maxTicks && OutboxWaiting(*st) > 0; ++tick) {
            const std::vector<OutgoingBlock> blocks = TakeNextBlocks(*st);
            EXPECT_EQ(blocks.size(), 1u) << "one block per tick";
            for (const OutgoingBlock& b : blocks) {
                const BlockHead head = ReadBlockHead(b.bytes);
                if (head.kind == block::kHeader) type = static_cast<uint16_t>(head.type);
                out.emplace_back(head.kind, type);
            }
        }
        return out;
    }
};

msg::TileInstallations tile(int x, int y, uint8_t fort) {
    return msg::TileInstallations{.Fortification = fort, .TileX = static_cast<int16_t>(x), .TileY = static_cast<uint8_t>(y)};
}

// Two messages posted in one tick both leave, header then data, in order;
// the sender's place follows them and is idle after.
TEST(Outbox, TwoPostsInOneTickBothLeaveInOrder) {
    Host h;
    ASSERT_TRUE(PostMessage(*h.st, 741, msg::Empty{}));
    ASSERT_TRUE(PostMessage(*h.st, 740, msg::NationEvent{.Kind = 3, .Arg = 12}));
    EXPECT_EQ(h.st->OutgoingSyncCode, 741);
    const auto sent = h.drain();
    const std::vector<std::pair<int32_t, uint16_t>> want = {
        {block::kHeader, 741}, {block::kHostData, 741}, {block::kHeader, 740}, {block::kHostData, 740}};
    EXPECT_EQ(sent, want);
    EXPECT_EQ(h.st->OutgoingSyncCode, 0);
    EXPECT_TRUE(TakeNextBlocks(*h.st).empty()) << "nothing pending, nothing sent";
}

// A chain keeps its messages together: a post while it is being sent
// leaves after its last message.
TEST(Outbox, AChainIsNotCutByAPostInItsMiddle) {
    Host h;
    h.st->ArmySize[3] = 100;
    h.st->ArmyPosX[3] = 10;
    h.st->ArmyPosY[3] = 10;
    ASSERT_TRUE(PostMonthlyChain(*h.st));
    const std::vector<uint16_t> chain = PostedTypes(*h.st);
    ASSERT_EQ(chain, (std::vector<uint16_t>{712, 713, 714, 730, 731}));
    std::vector<uint16_t> headers;
    for (const auto& [kind, type] : h.drain(3))  // 712 and the header of 713 leave
        if (kind == block::kHeader) headers.push_back(type);
    ASSERT_EQ(headers, (std::vector<uint16_t>{712, 713}));
    ASSERT_TRUE(PostMessage(*h.st, 741, msg::Empty{}));
    for (const auto& [kind, type] : h.drain())
        if (kind == block::kHeader) headers.push_back(type);
    EXPECT_EQ(headers, (std::vector<uint16_t>{712, 713, 714, 730, 731, 741}));
}

// A full outbox takes nothing more: the post fails and is counted, a chain
// that does not fit is counted whole; what waits is untouched.
TEST(Outbox, OverflowIsCountedNeverSilent) {
    Host h;
    for (int i = 0; i < kOutboxCapacity; ++i)
        ASSERT_TRUE(PostMessage(*h.st, 779, msg::ArmyRemoved{.Army = static_cast<int16_t>(1 + i % 375), .Reason = 1}));
    EXPECT_EQ(OutboxWaiting(*h.st), kOutboxCapacity);
    EXPECT_FALSE(PostMessage(*h.st, 741, msg::Empty{}));
    EXPECT_EQ(h.st->OutboxDropped, 1u);
    EXPECT_FALSE(PostMonthlyChain(*h.st));
    EXPECT_EQ(h.st->OutboxDropped, 1u + 5u);
    EXPECT_EQ(OutboxWaiting(*h.st), kOutboxCapacity);
    EXPECT_EQ(PostedPayloads<msg::ArmyRemoved>(*h.st, 779).back().Army, 1 + (kOutboxCapacity - 1) % 375);
    // Room again after a message left: the ring goes round.
    h.drain(2);
    EXPECT_TRUE(PostMessage(*h.st, 741, msg::Empty{}));
    EXPECT_EQ(OutboxEntry(*h.st, OutboxWaiting(*h.st) - 1).type, 741);
}

// A tile posted again while it waits is one message with the later
// values, in its first place; once its header has gone, a new one waits.
// A request waits once however often it is made, asking for what the
// last one named.
TEST(Outbox, KeyedMessagesTakeTheLaterValues) {
    Host h;
    ASSERT_TRUE(PostMessage(*h.st, 738, tile(5, 6, 1)));
    ASSERT_TRUE(PostMessage(*h.st, 741, msg::Empty{}));
    ASSERT_TRUE(PostMessage(*h.st, 738, tile(5, 6, 2)));
    ASSERT_TRUE(PostMessage(*h.st, 738, tile(5, 7, 3)));
    EXPECT_EQ(PostedTypes(*h.st), (std::vector<uint16_t>{738, 741, 738}));
    auto tiles = PostedPayloads<msg::TileInstallations>(*h.st, 738);
    EXPECT_EQ(tiles[0].Fortification, 2);
    EXPECT_EQ(tiles[1].TileY, 7);
    TakeNextBlocks(*h.st);  // the header of the first 738
    ASSERT_TRUE(PostMessage(*h.st, 738, tile(5, 6, 4)));
    EXPECT_EQ(PostedTypes(*h.st), (std::vector<uint16_t>{738, 741, 738, 738}));

    GameState joined{};
    joined.MultiplayerMode = 3;
    joined.ClientFlag = 1;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(PostMessage(joined, 744, msg::FortressRequest{.TileX = static_cast<int16_t>(10 + i), .TileY = 9}));
    EXPECT_EQ(PostedTypes(joined), (std::vector<uint16_t>{744}));
    EXPECT_EQ(PostedPayloads<msg::FortressRequest>(joined, 744)[0].TileX, 12);

    // One tile's answer to two players is two messages, each to its player.
    Host answers;
    const msg::FortressTile garrison{.Volunteers = 10, .Garrison = 3, .TileX = 5, .TileY = 6};
    for (int player : {2, 3}) ASSERT_TRUE(PostMessage(*answers.st, msgid::FortressTile, garrison, player));
    ASSERT_EQ(OutboxWaiting(*answers.st), 2);
    EXPECT_EQ(OutboxEntry(*answers.st, 0).to, 2);
    EXPECT_EQ(OutboxEntry(*answers.st, 1).to, 3);
}

// A message posted once stands for every post of the very same message
// while it waits (a flood of what it answers adds nothing); another
// payload or addressee is a message of its own, and once its header has
// left the same message may wait again.
TEST(Outbox, AMessagePostedOnceWaitsOnce) {
    Host h;
    const msg::ArmyRemoved slot{.Army = 300, .Reason = 2};
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(PostMessageOnce(*h.st, msgid::ArmyRemoved, slot));
    ASSERT_TRUE(PostMessageOnce(*h.st, msgid::ArmyRemoved, msg::ArmyRemoved{.Army = 301, .Reason = 2}));
    EXPECT_EQ(PostedTypes(*h.st), (std::vector<uint16_t>{779, 779}));
    TakeNextBlocks(*h.st);  // the first one's header has left
    ASSERT_TRUE(PostMessageOnce(*h.st, msgid::ArmyRemoved, slot));
    EXPECT_EQ(OutboxWaiting(*h.st), 3);

    // The same answer to two players: each player's copy waits.
    Host two;
    const msg::CapitalForces forces{.Volunteers = 4000, .Wall = 2, .Garrison = 900, .Region = 12};
    for (int i = 0; i < 3; ++i)
        for (int player : {2, 3}) ASSERT_TRUE(PostMessageOnce(*two.st, msgid::CapitalForces, forces, player));
    ASSERT_EQ(OutboxWaiting(*two.st), 2);
    EXPECT_EQ(OutboxEntry(*two.st, 0).to, 2);
    EXPECT_EQ(OutboxEntry(*two.st, 1).to, 3);
}

// The month's chain carries the check of the world as it stood when it was
// posted: later values of something waiting before it go behind it, and
// what waits before it keeps the values the check was taken with. Behind
// the chain, the later values are one message again.
TEST(Outbox, LaterValuesDoNotOvertakeTheMonthsChain) {
    Host h;
    ASSERT_TRUE(PostMessage(*h.st, 738, tile(5, 6, 1)));
    ASSERT_TRUE(PostMonthlyChain(*h.st));
    ASSERT_TRUE(PostMessage(*h.st, 738, tile(5, 6, 2)));
    ASSERT_TRUE(PostMessage(*h.st, 738, tile(5, 6, 3)));
    EXPECT_EQ(PostedTypes(*h.st), (std::vector<uint16_t>{738, 712, 713, 714, 730, 731, 738}));
    const auto tiles = PostedPayloads<msg::TileInstallations>(*h.st, 738);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0].Fortification, 1) << "the values the chain's check was taken with";
    EXPECT_EQ(tiles[1].Fortification, 3);
}

// Only a machine of a network game posts, and only the types of its side;
// a payload that is not the type's is refused.
TEST(Outbox, OnlyTheSendingSidePosts) {
    auto alone = std::make_unique<GameState>();
    EXPECT_FALSE(PostMessage(*alone, 741, msg::Empty{}));
    QueueNetTile(*alone, 5, 5);
    EXPECT_EQ(OutboxWaiting(*alone), 0);
    Host h;
    EXPECT_FALSE(PostMessage(*h.st, 744, msg::FortressRequest{.TileX = 5, .TileY = 5})) << "a request is a joined player's";
    EXPECT_FALSE(PostMessage(*h.st, 741, msg::NationEvent{})) << "741 carries nothing";
    EXPECT_FALSE(PostMessage(*h.st, 3, msg::Empty{})) << "no row";
    EXPECT_EQ(OutboxWaiting(*h.st), 0);
    EXPECT_EQ(h.st->OutboxDropped, 0u) << "a refusal is no overflow";
}

// A joined player's blocks go to the host, kind 31, the payload from byte
// 4 on and zero after its fields.
TEST(Outbox, JoinedBlocksGoToTheHost) {
    GameState joined{};
    joined.MultiplayerMode = 3;
    joined.ClientFlag = 1;
    ASSERT_TRUE(PostMessage(joined, 748, msg::ArmySelected{.Army = 300}));
    const auto header = TakeNextBlocks(joined);
    ASSERT_EQ(header.size(), 1u);
    EXPECT_EQ(header[0].to, BlockTo::Host);
    EXPECT_EQ(joined.OutgoingSyncCode, 10748);
    const auto data = TakeNextBlocks(joined);
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].to, BlockTo::Host);
    EXPECT_EQ(ReadBlockHead(data[0].bytes).kind, block::kJoinedData);
    EXPECT_EQ(data[0].bytes[4] | (data[0].bytes[5] << 8), 300);
    for (size_t i = 6; i < data[0].bytes.size(); ++i) EXPECT_EQ(data[0].bytes[i], 0) << i;
}

}  // namespace outbox_test
}  // namespace kalvor
