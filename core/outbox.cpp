#include "core/outbox.h"

#include <cstring>

#include "core/message_payloads.h"
#include "state/game_state.h"
#include "state/net_role.h"

namespace kalvor {

namespace {

// The entry `i` places behind the front (0 the front), 1-based.
int entryAt(const GameState& st, int i) {
    const int head = st.OutboxHead >= 1 && st.OutboxHead <= kOutboxCapacity ? st.OutboxHead : 1;
    return (head - 1 + i) % kOutboxCapacity + 1;
}

// Whether this machine may send the row's messages now.
bool maySend(const GameState& st, const MessageRow& row) {
    if (PhaseOf(st) == NetPhase::None) return false;
    const NetRole role = RoleOf(st);
    return row.from == MessageFrom::Host ? role == NetRole::Host : role == NetRole::Joined;
}

uint32_t keyOf(const MessageRow& row, const Payload& p) { return row.key ? row.key(p) : 0; }

void store(GameState& st, int e, const OutgoingMessage& m, uint32_t key) {
    st.OutboxType[e] = m.type;
    st.OutboxTo[e] = m.to;
    st.OutboxKey[e] = key;
    std::memcpy(&st.OutboxPayload[e][1], m.payload.data(), kOutboxPayloadBytes);
}

void push(GameState& st, const OutgoingMessage& m, uint32_t key) {
    if (st.OutboxCount == 0) st.OutboxHead = 1;
    store(st, entryAt(st, st.OutboxCount), m, key);
    st.OutboxCount = static_cast<uint16_t>(st.OutboxCount + 1);
    if (st.OutgoingSyncCode == 0) st.OutgoingSyncCode = static_cast<int16_t>(st.OutboxType[entryAt(st, 0)]);
}

// The front message's header has gone: its data is due.
bool frontStarted(const GameState& st) {
    return st.OutboxCount > 0 && st.OutgoingSyncCode == 10000 + st.OutboxType[entryAt(st, 0)];
}

}  // namespace

bool PostMessage(GameState& st, const OutgoingMessage& m) {
    const MessageRow* row = FindMessage(m.type);
    if (!row || !maySend(st, *row)) return false;
    const uint32_t key = keyOf(*row, m.payload);
    if (row->key) {
        // The same thing still waiting takes the later values, unless its
        // header has already gone, or a month's chain waits behind it: the
        // chain's check holds the world as it stood when the chain was
        // posted, so later values must not overtake it; they go behind it.
        const int first = frontStarted(st) ? 1 : 0;
        for (int i = st.OutboxCount - 1; i >= first; --i) {
            const int e = entryAt(st, i);
            if (st.OutboxType[e] == msgid::RegionProsperity) break;
            if (st.OutboxType[e] == m.type && st.OutboxKey[e] == key && st.OutboxTo[e] == m.to) {
                store(st, e, m, key);
                return true;
            }
        }
    }
    if (st.OutboxCount >= kOutboxCapacity) {
        if (st.OutboxDropped < UINT32_MAX) ++st.OutboxDropped;
        return false;
    }
    push(st, m, key);
    return true;
}

void PostToOtherJoined(GameState& st, int sender, const OutgoingMessage& m) {
    for (int p = 2; p <= kPlayerCount; ++p) {
        if (p == sender || !JoinedPlayerPresent(st, p)) continue;
        OutgoingMessage to = m;
        to.to = static_cast<uint8_t>(p);
        PostMessage(st, to);
    }
}

bool PostChain(GameState& st, std::span<const OutgoingMessage> chain) {
    for (const OutgoingMessage& m : chain) {
        const MessageRow* row = FindMessage(m.type);
        if (!row || !maySend(st, *row)) return false;
    }
    if (st.OutboxCount + chain.size() > static_cast<std::size_t>(kOutboxCapacity)) {
        const uint64_t dropped = uint64_t{st.OutboxDropped} + chain.size();
        st.OutboxDropped = static_cast<uint32_t>(dropped > UINT32_MAX ? UINT32_MAX : dropped);
        return false;
    }
    for (const OutgoingMessage& m : chain) push(st, m, 0);
    return true;
}

int OutboxWaiting(const GameState& st) { return st.OutboxCount; }

bool OutboxHolds(const GameState& st, uint16_t type) {
    for (int i = 0; i < st.OutboxCount; ++i)
        if (st.OutboxType[entryAt(st, i)] == type) return true;
    return false;
}

OutgoingMessage OutboxEntry(const GameState& st, int i) {
    OutgoingMessage m;
    if (i < 0 || i >= st.OutboxCount) return m;
    const int e = entryAt(st, i);
    m.type = st.OutboxType[e];
    m.to = st.OutboxTo[e];
    std::memcpy(m.payload.data(), &st.OutboxPayload[e][1], kOutboxPayloadBytes);
    return m;
}

std::vector<OutgoingBlock> TakeNextBlocks(GameState& st) {
    std::vector<OutgoingBlock> out;
    if (st.OutboxCount == 0) {
        st.OutgoingSyncCode = 0;
        return out;
    }
    const int e = entryAt(st, 0);
    const uint16_t type = st.OutboxType[e];
    const MessageRow* row = FindMessage(type);
    const BlockTo toHost = row && row->to == Addressing::Host ? BlockTo::Host : BlockTo::All;
    if (!frontStarted(st)) {
        OutgoingBlock b;
        b.bytes = HeaderBlock(type);
        b.to = toHost;
        // A message to one player announces itself to that player alone.
        if (row && row->to == Addressing::Player) {
            b.to = BlockTo::Player;
            b.player = st.OutboxTo[e];
        }
        out.push_back(b);
        st.OutgoingSyncCode = static_cast<int16_t>(10000 + type);
        return out;
    }
    OutgoingBlock b;
    b.bytes = DataBlock(row && row->from == MessageFrom::Joined ? block::kJoinedData : block::kHostData,
                        OutboxEntry(st, 0).payload);
    if (row && row->to == Addressing::EachJoined) {
        for (int p = 2; p <= st.JoinedPlayerCount + 1 && p <= kPlayerCount; ++p) {
            b.to = BlockTo::Player;
            b.player = p;
            out.push_back(b);
        }
    } else if (row && row->to == Addressing::Player) {
        b.to = BlockTo::Player;
        b.player = st.OutboxTo[e];
        out.push_back(b);
    } else {
        b.to = toHost;
        out.push_back(b);
    }
    st.OutboxHead = static_cast<uint16_t>(entryAt(st, 1));
    st.OutboxCount = static_cast<uint16_t>(st.OutboxCount - 1);
    st.OutgoingSyncCode = st.OutboxCount > 0 ? static_cast<int16_t>(st.OutboxType[entryAt(st, 0)]) : 0;
    return out;
}

// ---- The queue procedures -----------------------------------------------------

namespace {
msg::TileInstallations tileState(const GameState& st, int x, int y) {
    msg::TileInstallations m;
    m.Fortification = st.FortificationLayer(x, y);
    m.AgrarianDepot = st.AgrarianDepotLayer(x, y);
    m.ObservationPost = st.ObservationPostLayer(x, y);
    m.Settlement = st.SettlementLayer(x, y);
    m.TileX = static_cast<int16_t>(x);
    m.TileY = static_cast<uint8_t>(y);
    return m;
}
}  // namespace

void QueueNetTile(GameState& st, int x, int y) {
    if (!RunningAs(st, NetRole::Host) || !inMap(x, y)) return;
    PostMessage(st, msgid::HostTileInstallations, tileState(st, x, y));
}

void QueueNetArmyTile(GameState& st, int army) {
    if (army < 1 || army > kArmySlotCount) return;
    QueueNetTile(st, st.ArmyPosX[army], st.ArmyPosY[army]);
}

void QueueNetTileCapture(GameState& st, int x, int y, int army) {
    if (!NetworkGameRunning(st) || !inMap(x, y) || army < 1 || army > kArmySlotCount) return;
    msg::TileTaken m;
    m.Motivation = st.ArmyMotivation[army];
    m.Experience = st.ArmyExperience[army];
    m.Army = static_cast<int16_t>(army);
    m.TileX = static_cast<int16_t>(x);
    m.TileY = static_cast<uint8_t>(y);
    PostMessage(st, msgid::TileTaken, m);
}

void QueueNetFortChange(GameState& st, int x, int y, int value, int army) {
    if (!NetworkGameRunning(st) || !inMap(x, y) || army < 1 || army > kArmySlotCount) return;
    msg::FortChanged m;
    m.Motivation = st.ArmyMotivation[army];
    m.Experience = st.ArmyExperience[army];
    m.Army = static_cast<int16_t>(army);
    m.TileX = static_cast<int16_t>(x);
    m.TileY = static_cast<uint8_t>(y);
    m.FortValue = static_cast<uint8_t>(value);
    PostMessage(st, msgid::FortChanged, m);
}

void QueueNetJobTile(GameState& st, int slot) {
    if (!NetworkGameRunning(st) || slot < 1 || slot > kJobSlots) return;
    const int x = st.JobX[slot], y = st.JobY[slot];
    if (!inMap(x, y)) return;
    PostMessage(st, RoleOf(st) == NetRole::Host ? msgid::HostTileInstallations : msgid::JoinedTileInstallations,
                tileState(st, x, y));
}

void QueueNetArmyState(GameState& st, int army, int nation) {
    if (RoleOf(st) != NetRole::Host || army < 1 || army > kArmySlotCount) return;
    msg::NewArmy m;
    m.Size = st.ArmySize[army];
    m.Nation = static_cast<uint8_t>(nation);
    m.Kind = st.ArmyKind[army];
    m.Army = static_cast<int16_t>(army);
    PostMessage(st, msgid::NewArmy, m);
}

void QueueNetArmyRemoval(GameState& st, int army, int reason) {
    if (!RunningAs(st, NetRole::Host) || army < 1 || army > kArmySlotCount) return;
    PostMessage(st, msgid::ArmyRemoved,
                msg::ArmyRemoved{.Army = static_cast<int16_t>(army), .Reason = static_cast<uint8_t>(reason)});
}

void PostNetNationEvent(GameState& st, int region) {
    if (!NetworkGameRunning(st)) return;
    PostMessage(st, msgid::RandomEvent, msg::NationEvent{.Kind = st.RandomEventKind, .Arg = static_cast<uint8_t>(region)});
}

void PostNetClientNationEvent(GameState& st, int value) {
    if (!RunningAs(st, NetRole::Joined)) return;
    PostMessage(st, msgid::RealmEvent, msg::NationEvent{.Kind = st.RandomEventKind, .Arg = static_cast<uint8_t>(value)});
}

void PostNetPersonNews(GameState& st, int person, int kind) {
    if (!NetworkGameRunning(st) || !isPerson(person)) return;
    PostMessage(st, RoleOf(st) == NetRole::Host ? msgid::HostPersonNews : msgid::JoinedPersonNews,
                msg::PersonNews{.Person = static_cast<uint8_t>(person),
                                .Kind = static_cast<uint8_t>(kind),
                                .Player = static_cast<uint8_t>(st.LocalPlayer)});
}

void PostNetRegionMoods(GameState& st) {
    if (!NetworkGameRunning(st)) return;
    msg::RegionMoods m;
    for (int r = 1; r <= kRegionCount; ++r) m.Mood[r] = st.RegionMood[r];
    PostMessage(st, RoleOf(st) == NetRole::Host ? msgid::HostRegionMoods : msgid::JoinedRegionMoods, m);
}

void PostNetOwnRegionsChange(GameState& st) {
    if (!NetworkGameRunning(st) || st.LocalPlayer < 1 || st.LocalPlayer > kPlayerCount) return;
    const int nation = playerNation(st.LocalPlayer);
    const uint16_t type = RoleOf(st) == NetRole::Host ? msgid::HostRegionPopulation : msgid::JoinedRegionPopulation;
    for (int r = 1; r <= kRegionCount; ++r)
        if (st.RegionOwner[r] == nation)
            PostMessage(st, type,
                        msg::RegionPopulation{.Inhabitants = st.RegionInhabitants[r], .Region = static_cast<uint8_t>(r)});
}

void PostNetArmyOperation(GameState& st, int region, int army) {
    if (!NetworkGameRunning(st) || !isArmySlot(army) || army <= kComputerArmySlotCount) return;
    const bool named = isRegion(region);
    PostMessage(st, RoleOf(st) == NetRole::Host ? msgid::HostArmyOperation : msgid::JoinedArmyOperation,
                msg::ArmyOperation{.Inhabitants = named ? st.RegionInhabitants[region] : 0,
                                   .Region = static_cast<uint8_t>(named ? region : 0),
                                   .Size = st.ArmySize[army],
                                   .Army = static_cast<int16_t>(army)});
}

namespace {
// Nation n's column of the relation matrix (the rows mirror it).
msg::Relations relationsOf(const GameState& st, int nation) {
    msg::Relations m;
    for (int i = 1; i <= kNationCount; ++i) m.Relation[i] = st.DiplomacyMatrix[i][nation];
    m.Nation = static_cast<uint8_t>(nation);
    return m;
}
}  // namespace

void PostNetRelations(GameState& st, int nation) {
    if (!NetworkGameRunning(st) || nation < 1 || nation > kNationCount) return;
    PostMessage(st, RoleOf(st) == NetRole::Host ? msgid::HostRelations : msgid::JoinedRelations,
                relationsOf(st, nation));
}

void PostNetOwnRelations(GameState& st) {
    if (!NetworkGameRunning(st)) return;
    PostMessage(st, RoleOf(st) == NetRole::Host ? msgid::HostOwnRelations : msgid::JoinedOwnRelations,
                relationsOf(st, playerNation(st.LocalPlayer)));
}

// ---- The agents' deeds ------------------------------------------------------------

namespace {
// The player whose nation `target` is, when this machine may tell of a
// deed against it: a player's nation other than the local one, on the
// host still in the session. 0 otherwise.
int agentTargetPlayer(const GameState& st, int target) {
    if (!NetworkGameRunning(st) || target <= kComputerNationCount || target > kNationCount) return 0;
    const int player = target - kComputerNationCount;
    if (player == st.LocalPlayer) return 0;
    if (RoleOf(st) == NetRole::Host && !JoinedPlayerPresent(st, player)) return 0;
    return player;
}
template <typename P>
void postAgentNews(GameState& st, int target, uint16_t hostType, uint16_t joinedType, const P& m) {
    const int player = agentTargetPlayer(st, target);
    if (player == 0) return;
    if (RoleOf(st) == NetRole::Host)
        PostMessage(st, hostType, m, player);
    else
        PostMessage(st, joinedType, m);
}
}  // namespace

void PostNetAgentKill(GameState& st, int target, int loss) {
    if (loss != msg::agent_loss::kRelative && loss != msg::agent_loss::kAdviser) return;
    postAgentNews(st, target, msgid::HostAgentKill, msgid::JoinedAgentKill,
                  msg::AgentKill{.Target = static_cast<uint8_t>(target),
                                 .Player = static_cast<uint8_t>(st.LocalPlayer),
                                 .Loss = static_cast<uint8_t>(loss)});
}

void PostNetAgentDamage(GameState& st, int target) {
    msg::AgentDamage m;
    for (int r = 1; r <= kRegionCount; ++r) m.Prosperity[r] = st.RegionProsperity[r];
    m.Player = static_cast<uint8_t>(st.LocalPlayer);
    m.Target = static_cast<uint8_t>(target);
    postAgentNews(st, target, msgid::HostAgentDamage, msgid::JoinedAgentDamage, m);
}

void PostNetAgentConversion(GameState& st, int region, int target) {
    if (!isRegion(region)) return;
    auto count = [](int32_t v) { return v < 0 ? 0 : v; };
    postAgentNews(st, target, msgid::HostAgentConversion, msgid::JoinedAgentConversion,
                  msg::AgentConversion{.Region = static_cast<uint8_t>(region),
                                       .Target = static_cast<uint8_t>(target),
                                       .Player = static_cast<uint8_t>(st.LocalPlayer),
                                       .Christians = count(st.RegionChristians[region]),
                                       .Moslems = count(st.RegionMoslems[region]),
                                       .Pagans = count(st.RegionPagans[region])});
}

void PostNetAgentUnrest(GameState& st, int target) {
    msg::AgentUnrest m;
    m.Target = static_cast<uint8_t>(target);
    m.Player = static_cast<uint8_t>(st.LocalPlayer);
    for (int r = 1; r <= kRegionCount; ++r) m.Mood[r] = st.RegionMood[r];
    postAgentNews(st, target, msgid::HostAgentUnrest, msgid::JoinedAgentUnrest, m);
}

void PostNetAgentsCaught(GameState& st, int target) {
    postAgentNews(st, target, msgid::HostAgentsCaught, msgid::JoinedAgentsCaught,
                  msg::AgentsCaught{.Player = static_cast<uint8_t>(st.LocalPlayer),
                                    .Target = static_cast<uint8_t>(target)});
}

}  // namespace kalvor
