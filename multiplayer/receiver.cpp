/*
 * Decides, block by block, whether another machine's traffic may change this game. A header block
 * is checked by TakesHeader against the sender, this machine's role and the session phase, and its
 * type is then kept in IncomingSyncType for that sender. The sender's next data block is decoded
 * under that type and must carry its side's block kind. From a joined player it must also pass
 * every field range and any carried command's check before ReceiveMessage applies it. Refusals are
 * counted through RefuseMessage.
 */
#include "multiplayer/receiver.h"

#include "armies/army_records.h"
#include "core/messages.h"
#include "core/report_ledger.h"
#include "core/sim.h"
#include "multiplayer/start_transfer.h"
#include "state/local_player.h"
#include "state/net_role.h"

namespace kalvor {

namespace {

// The host's messages of the world's transfer (the settings come before).
bool isTransferType(int type) {
    // Every type from RegionGoodsFirst to RoadsLast counts; GameStart and the diplomacy range are
    // added beside it.
    return (type >= msgid::RegionGoodsFirst && type <= msgid::RoadsLast) || type == msgid::GameStart ||
           (type >= msgid::DiplomacyFirst && type <= msgid::DiplomacyLast);
}

}  // namespace

bool TakesHeader(const GameState& st, int fromPlayer, int type) {
    // The type must fit the 16-bit announcement and cannot be 0, because 0 means nothing
    // announced.
    if (type <= 0 || type > 0xFFFF) return false;
    const auto t = static_cast<uint16_t>(type);
    if (!FindMessage(t) || !AcceptsMessage(st, t)) return false;
    const NetPhase phase = PhaseOf(st);
    switch (RoleOf(st)) {
        case NetRole::Joined: {
            if (fromPlayer != 1) return false;
            // Settings are taken only before the transfer starts, while StartNextType is still 0.
            if (t == msgid::Settings) return phase == NetPhase::SettingUp && st.StartNextType == 0;
            if (isTransferType(t)) {
                // Transfer messages must arrive strictly in order. While StartNextType is 0 only
                // the first region goods type is taken; afterwards only the type the previous
                // message set.
                const uint16_t next = st.StartNextType == 0 ? msgid::RegionGoodsFirst : st.StartNextType;
                return phase == NetPhase::SettingUp && t == next;
            }
            if (t == msgid::GameEnds) return phase != NetPhase::None;
            return phase == NetPhase::Running;
        }
        case NetRole::Host: {
            if (!JoinedPlayerPresent(st, fromPlayer)) return false;
            // The host takes one people reply per player, and only after posting the start and
            // before that player's StartReplied mark.
            if (t == msgid::PeopleReply)
                return phase == NetPhase::SettingUp && st.GameStarted != 0 && st.StartReplied[fromPlayer] == 0;
            return phase == NetPhase::Running;
        }
        case NetRole::Single: return false;
    }
    return false;
}

namespace {

// A joined player's message is taken whole: every field in its range and,
// for a carried command, the command's own check passed for the sender.
bool joinedMessageSound(const GameState& s, const MessageRow& row, int fromPlayer, std::span<const uint8_t> payload) {
    // One field out of range rejects the whole message. Without a carried command it passes here,
    // and the handler judges what it names.
    if (PayloadValuesOutOfRange(row.first, payload) != 0) return false;
    if (row.command == CommandId::None) return true;
    const CommandRow* cmd = FindCommand(row.command);
    Command c;
    if (!cmd || !CommandFromPayload(row.first, payload, c)) return false;
    // A check result that converts to true refuses the message.
    return !cmd->check(s, fromPlayer, c);
}

}  // namespace

BlockTaken ReceiveBlock(Sim& sim, int fromPlayer, std::span<const uint8_t> block) {
    GameState& s = sim.st();
    if (block.size() != static_cast<size_t>(kBlockBytes) || fromPlayer < 1 || fromPlayer > kPlayerCount)
        return BlockTaken::Ignored;
    // This is a reference to the sender's slot, so each assignment below uses up or replaces that
    // sender's announcement.
    uint16_t& announced = s.IncomingSyncType[fromPlayer];
    const BlockHead head = ReadBlockHead(block);
    const int32_t kind = head.kind;
    if (kind == block::kHeader) {
        if (!TakesHeader(s, fromPlayer, head.type)) {
            announced = 0;
            RefuseMessage(s, fromPlayer);
            return BlockTaken::Ignored;
        }
        announced = static_cast<uint16_t>(head.type);
        return BlockTaken::Header;
    }
    if (kind != block::kHostData && kind != block::kJoinedData) {
        RefuseMessage(s, fromPlayer);
        return BlockTaken::Ignored;
    }
    const uint16_t type = announced;
    // The announcement is spent before any check, so a data block that is refused needs a new
    // header before it can come again.
    announced = 0;
    const MessageRow* row = type != 0 ? FindMessage(type) : nullptr;
    // A data block without a taken header leaves here without counting a refusal.
    if (!row) return BlockTaken::Ignored;
    // The first four bytes are the block head; the payload follows them.
    const std::span<const uint8_t> payload = block.subspan(4);
    const bool fromJoined = row->from == MessageFrom::Joined;
    // A host type must come as kHostData and a joined player's type as kJoinedData.
    if (kind != (fromJoined ? block::kJoinedData : block::kHostData) ||
        (fromJoined && !joinedMessageSound(s, *row, fromPlayer, payload))) {
        RefuseMessage(s, fromPlayer);
        return BlockTaken::Ignored;
    }
    // The transfer moves on past this message; a layer's last block moves
    // it on to the next layer as it is applied.
    if (RoleOf(s) == NetRole::Joined && isTransferType(type)) s.StartNextType = NextStartType(type, false);
    // A joined player's message is measured against where its clock can
    // stand now (core/report_ledger.h).
    if (fromJoined) ReckonJoinedClocks(s, sim.clock().now());
    // A message that the handler refuses after all checks still counts against its sender.
    if (ReceiveMessage(sim, type, fromPlayer, payload)) return BlockTaken::Applied;
    RefuseMessage(s, fromPlayer);
    return BlockTaken::Ignored;
}

}  // namespace kalvor
