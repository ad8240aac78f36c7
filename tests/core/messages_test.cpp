// The table of network messages: ids and senders as the protocol has them,
// payloads laid out where the protocol puts their fields, every received
// type handled, every payload read back at the ends of its fields' ranges,
// and what a receiving machine does with a message.
#include "core/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/command_list.h"
#include "core/sim.h"
#include "app/sim_runner.h"
#include "state/state_schema.h"
#include "mapview/army_info.h"
#include "core/message_payloads.h"
#include "state/net_role.h"
#include "core/outbox.h"
#include "multiplayer/receiver.h"
#include "tests/support/posted.h"
#include "state/local_player.h"

namespace kalvor {
namespace messages_test {

// The row of every type the game sends today, with its sender and where
// its blocks go.
struct Expected {
    uint16_t first, last;
    MessageFrom from;
    Addressing to;
};
constexpr MessageFrom H = MessageFrom::Host, J = MessageFrom::Joined;
constexpr Addressing All = Addressing::All, Host = Addressing::Host;
constexpr Addressing Player = Addressing::Player;
const Expected kRows[] = {
    {1, 1, H, All},     {2, 10, H, All},    {11, 11, H, All},   {12, 12, H, All},   {13, 13, H, All},
    {14, 14, H, All},   {15, 15, H, All},   {16, 25, H, All},   {26, 26, H, Player}, {27, 619, H, All},
    {620, 639, H, All}, {640, 669, H, All}, {670, 670, H, All}, {671, 679, H, All}, {680, 689, H, All},
    {690, 709, H, All}, {710, 710, J, Host}, {711, 711, H, All}, {766, 778, H, All},
    {712, 712, H, All}, {713, 713, H, All}, {714, 729, H, All},
    {730, 730, H, All}, {731, 731, H, All}, {732, 732, H, All}, {733, 733, H, Player}, {734, 734, H, Player},
    {735, 735, H, Player}, {736, 736, H, All}, {737, 737, H, All}, {738, 738, H, All}, {739, 739, H, All},
    {740, 740, H, All}, {741, 741, H, All}, {742, 742, H, All}, {743, 743, H, All}, {744, 744, J, Host}, {745, 745, J, Host},
    {746, 746, J, Host}, {747, 747, J, Host}, {748, 748, J, Host}, {749, 749, J, Host}, {750, 750, J, Host},
    {751, 751, J, Host}, {752, 752, J, Host}, {753, 753, J, Host}, {759, 759, J, Host}, {760, 760, J, Host}, {761, 761, J, Host}, {765, 765, J, Host},
    {779, 779, H, All}, {780, 780, H, All}, {781, 781, H, All}, {782, 782, J, Host}, {786, 786, H, All}, {792, 792, H, All},
    // Unrest: the regions' people and moods, the army operation.
    {762, 762, J, Host}, {763, 763, J, Host}, {764, 764, J, Host}, {783, 783, H, All}, {784, 784, H, All},
    {785, 785, H, All},
    // The nations' military totals.
    {793, 793, H, All}, {794, 794, J, Host},
    // The agents' deeds against another player's nation.
    {754, 754, J, Host}, {755, 755, J, Host}, {756, 756, J, Host}, {757, 757, J, Host}, {758, 758, J, Host},
    {787, 787, H, Player}, {788, 788, H, Player}, {789, 789, H, Player}, {790, 790, H, Player},
    {791, 791, H, Player},
    // What the host passes on of a joined player's, to each other joined player.
    {795, 795, H, Player}, {796, 796, H, Player}, {797, 797, H, Player},
};

TEST(MessageTable, IdsSendersAndAddressesAreTheProtocols) {
    ASSERT_EQ(MessageTable().size(), std::size(kRows));
    for (const Expected& e : kRows) {
        SCOPED_TRACE(e.first);
        const MessageRow* row = FindMessage(e.first);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->first, e.first);
        EXPECT_EQ(row->last, e.last);
        EXPECT_EQ(row->from, e.from);
        EXPECT_EQ(row->to, e.to);
        EXPECT_TRUE(row->receive) << "every type the game sends is applied where it arrives";
        EXPECT_LE(row->payload->bytes, static_cast<size_t>(kPayloadBytes));
    }
    // No two rows share an id.
    std::vector<const MessageRow*> rows;
    for (const MessageRow& r : MessageTable()) rows.push_back(&r);
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            EXPECT_TRUE(rows[i]->last < rows[j]->first || rows[j]->last < rows[i]->first)
                << rows[i]->first << " and " << rows[j]->first;
    EXPECT_EQ(FindMessage(0), nullptr);
    EXPECT_EQ(FindMessage(798), nullptr);
}

// Every message of the running game, type by type as the protocol lists
// them (the host's 712..743 and 779..792, a joined player's 744..765 and
// 782): who sends it, where its blocks go, the bytes its fields take in the
// protocol's layout (a row may carry more after them, never less), and
// that the machine it goes to takes its header and applies it. A type
// without a row, or a row that lost a field, fails here by its number.
TEST(MessageTable, EveryGameMessageIsARowTakenWhereItGoes) {
    struct Game {
        uint16_t type;
        MessageFrom from;
        Addressing to;
        size_t bytes;  // payload bytes the protocol's fields take
    };
    const Game kGame[] = {
        {712, H, All, 201},    {713, H, All, 200},    {714, H, All, 247},    {715, H, All, 247},
        {716, H, All, 247},    {717, H, All, 247},    {718, H, All, 247},    {719, H, All, 247},
        {720, H, All, 247},    {721, H, All, 247},    {722, H, All, 247},    {723, H, All, 247},
        {724, H, All, 247},    {725, H, All, 247},    {726, H, All, 247},    {727, H, All, 247},
        {728, H, All, 247},    {729, H, All, 247},    {730, H, All, 100},    {731, H, All, 200},
        {732, H, All, 53},     {733, H, Player, 9},   {734, H, Player, 17},  {735, H, Player, 13},
        {736, H, All, 6},      {737, H, All, 14},     {738, H, All, 7},      {739, H, All, 4},
        {740, H, All, 2},      {741, H, All, 0},      {742, H, All, 2},      {743, H, All, 3},
        {744, J, Host, 0},     {745, J, Host, 0},     {746, J, Host, 0},     {747, J, Host, 25},
        {748, J, Host, 2},     {749, J, Host, 201},   {750, J, Host, 53},    {751, J, Host, 4},
        {752, J, Host, 7},     {753, J, Host, 6},     {754, J, Host, 3},     {755, J, Host, 202},
        {756, J, Host, 15},    {757, J, Host, 204},   {758, J, Host, 2},     {759, J, Host, 2},
        {760, J, Host, 2},     {761, J, Host, 53},    {762, J, Host, 5},     {763, J, Host, 10},
        {764, J, Host, 200},   {765, J, Host, 3},     {779, H, All, 3},      {780, H, All, 9},
        {781, H, All, 10},     {782, J, Host, 14},    {783, H, All, 5},      {784, H, All, 200},
        {785, H, All, 10},     {786, H, All, 53},     {787, H, Player, 3},   {788, H, Player, 202},
        {789, H, Player, 15},  {790, H, Player, 204}, {791, H, Player, 2},   {792, H, All, 0},
    };
    ASSERT_EQ(std::size(kGame), 68u);

    auto host = std::make_unique<GameState>();
    host->MultiplayerMode = 3;
    host->HostFlag = 1;
    host->JoinedPlayerCount = 2;
    host->NetPlayerId[1] = 102;
    auto joined = std::make_unique<GameState>();
    joined->MultiplayerMode = 3;
    joined->ClientFlag = 1;
    joined->LocalPlayer = 2;
    for (const Game& g : kGame) {
        SCOPED_TRACE(g.type);
        const MessageRow* row = FindMessage(g.type);
        ASSERT_NE(row, nullptr) << "every message of the running game is a row";
        EXPECT_TRUE(row->holds(g.type));
        EXPECT_EQ(row->from, g.from);
        EXPECT_EQ(row->to, g.to);
        EXPECT_TRUE(row->receive) << "and is applied where it arrives";
        EXPECT_GE(row->payload->bytes, g.bytes);
        const bool fromHost = g.from == H;
        const GameState& receiver = fromHost ? *joined : *host;
        const GameState& sender = fromHost ? *host : *joined;
        EXPECT_TRUE(TakesHeader(receiver, fromHost ? 1 : 2, g.type));
        EXPECT_FALSE(TakesHeader(sender, fromHost ? 2 : 1, g.type)) << "never at the side that sends it";
    }
}

// Where a field lies in the 260-byte block (the payload starts at byte 4).
TEST(MessageTable, FieldsLieWhereTheProtocolPutsThem) {
    struct Place {
        uint16_t type;
        const char* field;
        int element;  // 1-based element of an array field
        size_t blockOffset;
        int width;
    };
    const Place places[] = {
        {1, "RandomProduction", 1, 4, 1},    {1, "OptionalAims", 1, 7, 1},     {1, "OptionalAims", 8, 14, 1},
        {1, "AiRegionDistribution", 1, 15, 1}, {1, "Difficulty", 1, 34, 1}, {1, "MapHeight", 1, 35, 1},
        {1, "MapWidth", 1, 38, 2},           {2, "Second", 1, 104, 1},        {712, "Inhabitants", 50, 200, 4},
        {712, "GameSpeed", 1, 204, 1},       {714, "Army", 1, 4, 2},          {714, "PosX", 1, 42, 2},
        {714, "TargetX", 19, 116, 2},        {714, "ContactKind", 1, 118, 1}, {714, "ForcedMarch", 1, 137, 1},
        {714, "StrengthIndex", 1, 156, 1},   {714, "TargetY", 1, 175, 1},     {714, "PosY", 1, 194, 1},
        {714, "ProgressX", 1, 213, 1},       {714, "ProgressY", 19, 250, 1},  {730, "Owner", 100, 103, 1},
        {731, "Prosperity", 1, 4, 2},        {732, "Relation", 52, 55, 1},    {732, "Nation", 1, 56, 1},
        {733, "Garrison", 1, 8, 1},          {733, "TileX", 1, 10, 2},        {733, "TileY", 1, 12, 1},
        {734, "Pagans", 1, 16, 4},           {734, "Region", 1, 20, 1},       {735, "Wall", 1, 8, 1},
        {735, "Garrison", 1, 12, 4},         {735, "Region", 1, 16, 1},       {736, "Nation", 1, 6, 1},
        {736, "Army", 1, 8, 2},              {737, "ArmyLow", 1, 9, 1},       {737, "Size", 1, 10, 2},
        {737, "Supply", 1, 16, 2},           {737, "Army", 1, 18, 2},         {738, "Settlement", 1, 7, 1},
        {738, "TileX", 1, 8, 2},             {738, "TileY", 1, 10, 1},        {739, "GridCode", 1, 4, 1},
        {739, "Column", 1, 6, 1},            {739, "Row", 1, 7, 1},           {740, "Arg", 1, 5, 1},
        {743, "Player", 1, 6, 1},            {747, "Volunteers", 1, 20, 4},   {747, "Prosperity", 1, 24, 2},
        {747, "Mood", 1, 26, 2},             {747, "Region", 1, 28, 1},       {748, "Army", 1, 4, 2},
        {749, "SiegePower", 1, 14, 1},       {749, "Speed", 16, 39, 1},       {749, "DeviceFieldPower", 1, 40, 2},
        {749, "DeviceSiegePower", 1, 52, 2}, {749, "Motivation", 1, 64, 2},   {749, "Experience", 20, 142, 2},
        {749, "Guidance", 1, 144, 4},        {749, "ArmyExperience", 1, 148, 4}, {749, "Relation", 1, 152, 1},
        {749, "Player", 1, 204, 1},          {753, "TargetY", 1, 4, 1},       {753, "ForcedMarch", 1, 5, 1},
        {753, "TargetX", 1, 6, 2},           {753, "Army", 1, 8, 2},          {779, "Reason", 1, 6, 1},
        {780, "Army", 1, 8, 2},              {780, "TileY", 1, 12, 1},        {781, "FortValue", 1, 13, 1},
        {782, "PosX", 1, 10, 2},             {782, "PosY", 1, 12, 1},         {782, "HomeRegion", 1, 15, 1},
        {782, "Army", 1, 16, 2},             {762, "Inhabitants", 1, 4, 4},   {762, "Region", 1, 8, 1},
        {783, "Inhabitants", 1, 4, 4},       {783, "Region", 1, 8, 1},
        // The requests name what they ask about in the bytes that used to
        // carry nothing.
        {744, "TileX", 1, 4, 2},             {744, "TileY", 1, 6, 1},         {745, "Region", 1, 4, 1},
        {746, "Region", 1, 4, 1},
        {762, "Inhabitants", 1, 4, 4},       {762, "Region", 1, 8, 1},        {783, "Inhabitants", 1, 4, 4},
        {783, "Region", 1, 8, 1},
        // The agents' deeds; the conversion's layout is the game's own.
        {754, "Target", 1, 4, 1},            {754, "Player", 1, 5, 1},        {754, "Loss", 1, 6, 1},
        {755, "Prosperity", 1, 4, 2},        {755, "Prosperity", 100, 202, 2}, {755, "Player", 1, 204, 1},
        {755, "Target", 1, 205, 1},          {757, "Target", 1, 5, 1},        {757, "Player", 1, 6, 1},
        {757, "Mood", 1, 8, 2},              {757, "Mood", 100, 206, 2},      {758, "Player", 1, 4, 1},
        {758, "Target", 1, 5, 1},            {789, "Region", 1, 4, 1},        {789, "Christians", 1, 8, 4},
        // The rest of the running game's messages, each where the protocol
        // puts it; the host's and the joined player's versions of one
        // message alike.
        {712, "Inhabitants", 1, 4, 4},       {713, "Inhabitants", 1, 4, 4},   {713, "Inhabitants", 50, 200, 4},
        {714, "Army", 19, 40, 2},            {714, "PosX", 19, 78, 2},        {714, "TargetX", 1, 80, 2},
        {729, "ContactKind", 19, 136, 1},    {729, "PosY", 19, 212, 1},       {730, "Owner", 1, 4, 1},
        {731, "Prosperity", 100, 202, 2},    {732, "Relation", 1, 4, 1},      {733, "Volunteers", 1, 4, 4},
        {734, "Mood", 1, 4, 4},              {734, "Christians", 1, 8, 4},    {734, "Moslems", 1, 12, 4},
        {735, "Volunteers", 1, 4, 4},        {736, "Size", 1, 4, 2},          {736, "Kind", 1, 7, 1},
        {737, "Condition", 1, 4, 1},         {737, "RestCount", 1, 5, 1},     {737, "Exhaustion", 1, 6, 1},
        {737, "AtHome", 1, 7, 1},            {737, "HomeRegion", 1, 8, 1},    {737, "Motivation", 1, 12, 2},
        {737, "Experience", 1, 14, 2},       {738, "Fortification", 1, 4, 1}, {738, "AgrarianDepot", 1, 5, 1},
        {738, "ObservationPost", 1, 6, 1},   {739, "Region", 1, 5, 1},        {740, "Kind", 1, 4, 1},
        {742, "Person", 1, 4, 1},            {742, "Kind", 1, 5, 1},          {743, "WarningCode", 1, 4, 1},
        {743, "EndCode", 1, 5, 1},           {747, "Inhabitants", 1, 4, 4},   {747, "Moslems", 1, 8, 4},
        {747, "Christians", 1, 12, 4},       {747, "Pagans", 1, 16, 4},       {749, "FieldPower", 1, 4, 1},
        {749, "FieldPower", 10, 13, 1},      {749, "Speed", 1, 24, 1},        {749, "Relation", 52, 203, 1},
        {750, "Relation", 1, 4, 1},          {750, "Nation", 1, 56, 1},       {751, "GridCode", 1, 4, 1},
        {751, "Region", 1, 5, 1},            {751, "Column", 1, 6, 1},        {751, "Row", 1, 7, 1},
        {752, "Fortification", 1, 4, 1},     {752, "TileX", 1, 8, 2},         {752, "TileY", 1, 10, 1},
        {759, "Person", 1, 4, 1},            {759, "Kind", 1, 5, 1},          {760, "Kind", 1, 4, 1},
        {760, "Arg", 1, 5, 1},               {761, "Relation", 52, 55, 1},    {761, "Nation", 1, 56, 1},
        {763, "Inhabitants", 1, 4, 4},       {763, "Region", 1, 8, 1},        {763, "Size", 1, 10, 2},
        {763, "Army", 1, 12, 2},             {764, "Mood", 1, 4, 2},          {764, "Mood", 100, 202, 2},
        {765, "WarningCode", 1, 4, 1},       {765, "EndCode", 1, 5, 1},       {765, "Player", 1, 6, 1},
        {779, "Army", 1, 4, 2},              {780, "Motivation", 1, 4, 2},    {780, "Experience", 1, 6, 2},
        {780, "TileX", 1, 10, 2},            {781, "Army", 1, 8, 2},          {781, "TileX", 1, 10, 2},
        {781, "TileY", 1, 12, 1},            {782, "Size", 1, 4, 2},          {782, "Motivation", 1, 6, 2},
        {782, "Experience", 1, 8, 2},        {782, "Kind", 1, 13, 1},         {782, "Owner", 1, 14, 1},
        {784, "Mood", 1, 4, 2},              {784, "Mood", 100, 202, 2},      {785, "Inhabitants", 1, 4, 4},
        {785, "Region", 1, 8, 1},            {785, "Size", 1, 10, 2},         {785, "Army", 1, 12, 2},
        {786, "Relation", 1, 4, 1},          {786, "Nation", 1, 56, 1},       {787, "Target", 1, 4, 1},
        {787, "Player", 1, 5, 1},            {787, "Loss", 1, 6, 1},          {788, "Prosperity", 1, 4, 2},
        {788, "Prosperity", 100, 202, 2},    {788, "Player", 1, 204, 1},      {788, "Target", 1, 205, 1},
        {790, "Target", 1, 5, 1},            {790, "Player", 1, 6, 1},        {790, "Mood", 1, 8, 2},
        {790, "Mood", 100, 206, 2},          {791, "Player", 1, 4, 1},        {791, "Target", 1, 5, 1},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(std::to_string(p.type) + " " + p.field);
        const MessageRow* row = FindMessage(p.type);
        ASSERT_NE(row, nullptr);
        const record::FieldDesc* f = nullptr;
        for (const record::FieldDesc& d : row->payload->fields)
            if (d.name == p.field) f = &d;
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->width, p.width);
        EXPECT_EQ(4 + f->offset + static_cast<size_t>((p.element - 1) * f->width), p.blockOffset);
    }
}

// Writes `value` into every element of every field of a row's payload.
Payload filled(const MessageRow& row, bool high) {
    Payload p{};
    for (const record::FieldDesc& f : row.payload->fields) {
        if (f.pad) continue;
        const auto u = static_cast<uint32_t>(static_cast<int32_t>(high ? f.hi : f.lo));
        for (int e = 0; e < f.count; ++e)
            for (int b = 0; b < f.width; ++b)
                p[f.offset + static_cast<size_t>(e * f.width + b)] = static_cast<uint8_t>(u >> (8 * b));
    }
    return p;
}

// Every payload, every field at the bottom and at the top of its range,
// reads back to the same bytes through its record, and in range.
TEST(MessageTable, EveryPayloadReadsBackAtTheEndsOfItsRanges) {
    for (const MessageRow& row : MessageTable()) {
        for (bool high : {false, true}) {
            SCOPED_TRACE(std::to_string(row.first) + (high ? " at the top" : " at the bottom"));
            const Payload bytes = filled(row, high);
            Payload again{};
            ASSERT_TRUE(ReencodePayload(row.first, bytes, again));
            EXPECT_TRUE(bytes == again);
            EXPECT_EQ(PayloadValuesOutOfRange(row.first, bytes), 0);
        }
    }
    // Beyond the ends: a field of 1..375 with 0 and 376.
    msg::ArmyRemoved r{.Army = 0, .Reason = 1};
    EXPECT_EQ(PayloadValuesOutOfRange(779, EncodePayload(r)), 1);
    r.Army = 376;
    r.Reason = 4;
    EXPECT_EQ(PayloadValuesOutOfRange(779, EncodePayload(r)), 2);
}

// The host takes the joined players' types, every other machine the
// host's; a type no row holds nobody takes.
TEST(MessageTable, EachRoleTakesTheOtherSidesTypes) {
    auto st = std::make_unique<GameState>();
    st->MultiplayerMode = 3;
    st->HostFlag = 1;
    EXPECT_TRUE(AcceptsMessage(*st, 753));
    EXPECT_TRUE(AcceptsMessage(*st, 782));
    EXPECT_FALSE(AcceptsMessage(*st, 712)) << "a host never takes its own types";
    st->HostFlag = 0;
    st->ClientFlag = 1;
    EXPECT_TRUE(AcceptsMessage(*st, 712));
    EXPECT_TRUE(AcceptsMessage(*st, 1));
    EXPECT_FALSE(AcceptsMessage(*st, 744)) << "a joined machine never takes a joined player's request";
    EXPECT_TRUE(AcceptsMessage(*st, 742));
    EXPECT_FALSE(AcceptsMessage(*st, 759)) << "a joined machine never takes a joined player's news";
    EXPECT_FALSE(AcceptsMessage(*st, 754)) << "a joined machine never takes a joined player's agents' news";
    EXPECT_TRUE(AcceptsMessage(*st, 787));
    EXPECT_FALSE(AcceptsMessage(*st, 798)) << "no row holds it";
    EXPECT_FALSE(AcceptsMessage(*st, 0));
}

// ---- What arrives --------------------------------------------------------------

struct Machines {
    Sim host{41}, joined{41};
    Machines() {
        StartWindowlessGame(host, 1);
        joined.st() = host.st();
        host.st().MultiplayerMode = 3;
        host.st().HostFlag = 1;
        GameState& j = joined.st();
        j.MultiplayerMode = 3;
        j.ClientFlag = 1;
        j.LocalPlayer = 2;
    }
    // Every block the sender of `from` sends now goes to `to`, which
    // applies each message as its receiver does. The blocks' kinds and
    // addresses are checked on the way.
    static int deliver(Sim& from, Sim& to, int fromPlayer) {
        int messages = 0;
        uint16_t announced = 0;
        for (int tick = 0; tick < 1000 && OutboxWaiting(from.st()) > 0; ++tick) {
            for (const OutgoingBlock& b : TakeNextBlocks(from.st())) {
                const BlockHead head = ReadBlockHead(b.bytes);
                const int32_t kind = head.kind;
                if (kind == block::kHeader) {
                    announced = static_cast<uint16_t>(head.type);
                    if (!AcceptsMessage(to.st(), announced)) announced = 0;
                    continue;
                }
                EXPECT_EQ(kind, fromPlayer == 1 ? block::kHostData : block::kJoinedData);
                if (fromPlayer != 1) {
                    EXPECT_EQ(b.to, BlockTo::Host);
                }
                if (announced == 0) continue;
                ReceiveMessage(to, announced, fromPlayer, std::span<const uint8_t>(b.bytes).subspan(4));
                announced = 0;
                ++messages;
            }
        }
        return messages;
    }
};

// A joined player's order and building reach the host as commands: the
// host's copy of the army takes the target and the march and restarts from
// its tile's centre; the host's grid takes the whole site.
TEST(Messages, AJoinedPlayersCommandsAreIssuedAtTheHost) {
    Machines m;
    for (Sim* sim : {&m.host, &m.joined}) {
        GameState& s = sim->st();
        s.ArmySize[276] = 900;
        s.ArmyKind[276] = 1;
        s.ArmyOwner[276] = 48;
        s.ArmyPosX[276] = 70;
        s.ArmyPosY[276] = 60;
        s.ArmyProgressX[276] = 12;
        s.ArmyProgressY[276] = 77;
        s.RegionOwner[9] = 48;
        s.NationGold[48] = 50000;
        s.RegionCitySize[9] = 6;
        for (int a = 1; a <= 12; ++a)
            for (int b = 1; b <= 12; ++b) s.CityGrid[9][a][b] = a <= 6 && b <= 6 ? citysquare::kMeadow : 0;
    }
    m.joined.st().CityJobKind.fill(0);
    m.joined.st().JobKind.fill(0);
    ASSERT_TRUE(m.joined.issue(2, cmd::OrderArmy{.TargetY = 66, .ForcedMarch = 1, .TargetX = 80, .Army = 276}));
    ASSERT_TRUE(m.joined.issue(2, cmd::BuildInCapital{.Region = 9, .Column = 2, .Row = 3, .Building = 11}));
    EXPECT_EQ(m.joined.st().ArmyProgressX[276], 12) << "its own machine moves it on from where it stands";
    EXPECT_EQ(Machines::deliver(m.joined, m.host, 2), 2);

    const GameState& h = m.host.st();
    EXPECT_EQ(h.ArmyTargetX[276], 80);
    EXPECT_EQ(h.ArmyTargetY[276], 66);
    EXPECT_EQ(h.ArmyForcedMarch[276], 1);
    EXPECT_EQ(h.ArmyProgressX[276], 50);
    EXPECT_EQ(h.ArmyProgressY[276], 50);
    for (int a = 2; a <= 4; ++a)
        for (int b = 3; b <= 4; ++b) EXPECT_EQ(h.CityGrid[9][a][b], 35) << a << "," << b;
    EXPECT_LT(m.joined.st().NationGold[48], 50000) << "the builder's machine pays";
    EXPECT_EQ(h.NationGold[48], 50000);

    // An order for another player's army, or one outside the map, is refused.
    PostMessage(m.joined.st(), 753, msg::ArmyOrder{.TargetY = 5, .ForcedMarch = 0, .TargetX = 5, .Army = 256});
    PostMessage(m.joined.st(), 753, msg::ArmyOrder{.TargetY = 231, .ForcedMarch = 0, .TargetX = 5, .Army = 276});
    Machines::deliver(m.joined, m.host, 2);
    EXPECT_EQ(h.ArmyTargetX[276], 80);
    EXPECT_NE(h.ArmyTargetX[256], 5);
}

// A selection on a joined machine asks the host, which answers with the
// army's details, the army named in full.
TEST(Messages, ASelectedArmysDetailsComeBackFromTheHost) {
    Machines m;
    GameState& h = m.host.st();
    h.ArmySize[300] = 4321;
    h.ArmyPosX[300] = 33;
    h.ArmyPosY[300] = 44;
    h.ArmyCondition[300] = 77;
    h.ArmySupply[300] = 1234;
    m.joined.st().ArmyPosX[300] = 33;
    ASSERT_TRUE(m.joined.issue(2, cmd::RequestArmyDetails{.Army = 300}));
    EXPECT_EQ(PostedTypes(m.joined.st()), (std::vector<uint16_t>{748}));
    EXPECT_EQ(Machines::deliver(m.joined, m.host, 2), 1);
    EXPECT_EQ(PostedTypes(h), (std::vector<uint16_t>{737}));
    EXPECT_EQ(Machines::deliver(m.host, m.joined, 1), 1);
    EXPECT_EQ(m.joined.st().ArmySize[300], 4321);
    EXPECT_EQ(m.joined.st().ArmyCondition[300], 77);
    EXPECT_EQ(m.joined.st().ArmySupply[300], 1234);
}

// A host's change of nation 50's relations sets both halves of the table;
// a nation outside 1..52 changes nothing.
TEST(Messages, RelationsStaySymmetric) {
    Machines m;
    GameState& h = m.host.st();
    h.DiplomacyMatrix[3][50] = 11;
    msg::Relations r;
    for (int i = 1; i <= kNationCount; ++i) r.Relation[i] = h.DiplomacyMatrix[i][50];
    r.Nation = 50;
    ASSERT_TRUE(PostMessage(h, 732, r));
    Machines::deliver(m.host, m.joined, 1);
    EXPECT_EQ(m.joined.st().DiplomacyMatrix[3][50], 11);
    EXPECT_EQ(m.joined.st().DiplomacyMatrix[50][3], 11);
    const uint64_t before = GameStateHash(m.joined.st());
    r.Nation = 53;
    r.Relation[3] = 2;
    ASSERT_TRUE(ReceiveMessage(m.joined, 732, 1, EncodePayload(r)));
    EXPECT_EQ(GameStateHash(m.joined.st()), before);
}

// The host's secession in year 45 gives region 16 to nation 6 only where
// nation 1 held it.
TEST(Messages, ASecessionTakesOnlyNationOnesRegions) {
    for (const int owner : {1, 2}) {
        Machines m;
        GameState& j = m.joined.st();
        j.Year = 45;
        j.RegionOwner[16] = static_cast<uint8_t>(owner);
        j.RegionOwner[11] = 1;
        ASSERT_TRUE(ReceiveMessage(m.joined, 741, 1, Payload{}));
        EXPECT_EQ(j.RegionOwner[16], owner == 1 ? 6 : 2);
        EXPECT_EQ(j.RegionOwner[11], 6);
        EXPECT_EQ(j.SecessionDone[2], 2) << "done, as on the host";
    }
}

// A removal on the host empties the slot on the joined machine and its men
// go home; an army outside 1..375 is left alone. A random event is stored
// with its kind and arms the window; an unknown kind changes nothing.
TEST(Messages, RemovalsAndRandomEventsArrive) {
    Machines m;
    GameState& j = m.joined.st();
    j.ArmySize[10] = 800;
    j.ArmyKind[10] = 1;
    j.ArmyPosX[10] = 40;
    j.ArmyHomeRegion[10] = 7;
    const int32_t volunteers = j.RegionVolunteers[7];
    ASSERT_TRUE(ReceiveMessage(m.joined, 779, 1, EncodePayload(msg::ArmyRemoved{.Army = 10, .Reason = 1})));
    EXPECT_EQ(j.ArmyPosX[10], 0);
    EXPECT_EQ(j.RegionVolunteers[7], volunteers + 400);
    const uint64_t before = GameStateHash(j);
    ReceiveMessage(m.joined, 779, 1, EncodePayload(msg::ArmyRemoved{.Army = 400, .Reason = 1}));
    EXPECT_EQ(GameStateHash(j), before);

    j.AleateventTrigger = 5;
    ASSERT_TRUE(ReceiveMessage(m.joined, 740, 1, EncodePayload(msg::NationEvent{.Kind = 5, .Arg = 31})));
    EXPECT_EQ(j.RandomEventVolcano, 31);
    EXPECT_EQ(j.RandomEventKind, 5) << "the window shows the event that came";
    EXPECT_EQ(j.AleateventTrigger, 0);
    j.AleateventTrigger = 5;
    ReceiveMessage(m.joined, 740, 1, EncodePayload(msg::NationEvent{.Kind = 99, .Arg = 31}));
    EXPECT_EQ(j.AleateventTrigger, 5);

    // A message of the wrong side, or from no player, changes nothing.
    EXPECT_FALSE(ReceiveMessage(m.joined, 753, 2, Payload{}));
    EXPECT_FALSE(ReceiveMessage(m.joined, 741, 0, Payload{}));
}

// The month's chain carries every army on the map, the host's strength
// figure worked out for each, and goes on next month where a long list
// stopped; an army that fills the last place of a block is not lost.
TEST(Messages, TheArmyListCarriesEveryArmy) {
    for (const int armies : {19, 20, 330}) {
        SCOPED_TRACE(armies);
        Machines m;
        GameState& h = m.host.st();
        for (int a = 1; a <= kArmySlotCount; ++a) {
            h.ArmySize[a] = 0;
            h.ArmyPosX[a] = 0;
        }
        for (int k = 0; k < armies; ++k) {
            const int a = 1 + k;
            h.ArmySize[a] = 100;
            h.ArmyPosX[a] = static_cast<uint16_t>(10 + k % 300);
            h.ArmyPosY[a] = 20;
            if (isComputerArmySlot(a)) h.ArmyAwaitingMuster[a] = 0;
        }
        // The first army's figure as the host's map works it out.
        h.ArmyFieldPower[1] = 100;
        h.ArmySize[1] = 10000;
        h.ArmyCondition[1] = 100;
        h.ArmyExperience[1] = 5000;
        h.ArmyMotivation[1] = 5000;
        h.ArmyOwner[1] = 3;
        h.NationArmyGuidance[3] = 5000;
        ASSERT_EQ(StrengthIndex(h, 1), 24);
        std::vector<int> seen;
        for (int month = 0; month < 2; ++month) {
            ASSERT_TRUE(PostMonthlyChain(h));
            if (month == 0) {
                const msg::ArmyList first = PostedPayloads<msg::ArmyList>(h, 714).at(0);
                EXPECT_EQ(first.Army[1], 1);
                EXPECT_EQ(first.StrengthIndex[1], 24) << "the host sends every army's figure";
            }
            for (const msg::ArmyList& b : [&] {
                     std::vector<msg::ArmyList> all;
                     for (uint16_t t = 714; t <= 729; ++t)
                         for (const msg::ArmyList& x : PostedPayloads<msg::ArmyList>(h, t)) all.push_back(x);
                     return all;
                 }())
                for (int g = 1; g <= msg::kArmyListEntries && b.Army[g] != msg::kArmyListEnd && b.Army[g] != 0; ++g)
                    seen.push_back(b.Army[g]);
            h.OutboxCount = 0;
            if (h.SyncArmyArg == 0) break;
        }
        std::sort(seen.begin(), seen.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        EXPECT_EQ(seen.size(), static_cast<size_t>(armies));
    }
}

}  // namespace messages_test
}  // namespace kalvor
