/*
 * Builds and applies the world transfer that starts a network game. On the host, startChain
 * assembles every message in a fixed order: region data, one start per joined player, terrain, the
 * map layers of kLayers, then diplomacy. PostStartTransfer queues that chain. On a joined machine
 * the handlers write each block back into the state and advance StartNextType, which the receiver
 * uses to take only the next type. The last diplomacy block makes a joined machine answer with its
 * people. Once every present player has answered, the host posts GameStart, and each side starts
 * its game when that message leaves or arrives.
 */
#include "multiplayer/start_transfer.h"

#include <algorithm>
#include <vector>

#include "armies/army_messages.h"
#include "core/message_handlers.h"
#include "core/outbox.h"
#include "core/report_ledger.h"
#include "core/sim.h"
#include "multiplayer/receiver.h"
#include "state/net_role.h"
#include "world/gen/data/world_tables.h"
#include "state/local_player.h"
#include "world/new_game.h"

namespace kalvor {

namespace {

// The row order is the transfer order: NextStartType steps from each row's range to the next
// row's, and after the last row to diplomacy. Each row gives its type range, a name, the map
// plane, two value or entry limits, and whether only tile positions travel.
constexpr StartLayer kLayers[] = {
    {msgid::FortificationsFirst, msgid::FortificationsLast, "fortifications", &MapLayers::FortificationLayer, 8,
     msg::kLayerEntries, false},
    {msgid::AgrarianAreasFirst, msgid::AgrarianAreasLast, "agrarian areas and depots",
     &MapLayers::AgrarianDepotLayer, 4, msg::kLayerEntries, false},
    {msgid::ObservationPosts, msgid::ObservationPosts, "observation posts", &MapLayers::ObservationPostLayer, 6,
     msg::kLayerEntries, false},
    {msgid::SettlementsFirst, msgid::SettlementsLast, "settlements", &MapLayers::SettlementLayer, 8,
     msg::kLayerEntries, false},
    {msgid::RiversFirst, msgid::RiversLast, "rivers", &MapLayers::RiverLayer, 16, msg::kLayerEntries, false},
    {msgid::RoadsFirst, msgid::RoadsLast, "roads", &MapLayers::RoadLayer, 1, msg::kRoadEntries, true},
};

// The five region figures of the RegionFigures types, two messages each.
constexpr PerRegion<int32_t> RegionTable::*kFigureHalves[5] = {
    &RegionTable::RegionVolunteers, &RegionTable::RegionInhabitants, &RegionTable::RegionChristians,
    &RegionTable::RegionMoslems, &RegionTable::RegionPagans};

// Tiles in the transfer's order: rows from the top, each row from the west.
struct Tile {
    // These are a 1-based map column and row.
    int x, y;
};
// Index 0 is tile (1, 1). Index kMapColumns + 2 gives (3, 2): the remainder 2 becomes column 3,
// and the quotient 1 becomes row 2.
Tile tileOf(int index) { return {index % kMapColumns + 1, index / kMapColumns + 1}; }

std::string_view peopleTitle(int people) {
    // Outside 1..16 the title is empty, so a nation named from an unknown people gets a blank
    // name.
    return people >= 1 && people <= 16 ? gen::kPeopleTitles[people] : std::string_view{};
}

void nameHumanNation(GameState& s, int player, int people) {
    // Both sides name a player's nation through this one step, so host and joined machines give it
    // the same title.
    s.PlayerPeople[player] = static_cast<uint8_t>(people);
    s.NationName[playerNation(player)] = peopleTitle(people);
}

void addRegionMessages(const GameState& s, std::vector<OutgoingMessage>& chain) {
    for (uint16_t type = msgid::RegionGoodsFirst; type <= msgid::RegionGoodsLast; ++type) {
        // Each pair type carries two goods: offset i carries goods 2i and 2i + 1. The third type
        // (offset 2) carries goods 4 and 5, and OnRegionGoods reads them back the same way.
        const int g = 2 * (type - msgid::RegionGoodsFirst);
        msg::RegionGoodsPair m;
        for (int r = 1; r <= kRegionCount; ++r) {
            m.First[r] = s.RegionGood(g)[r];
            m.Second[r] = s.RegionGood(g + 1)[r];
        }
        chain.push_back(MakeMessage(type, m));
    }
    msg::RegionGoodAndOwners owners;
    msg::RegionWallsAndCapitalRows walls;
    msg::CapitalColumns columns;
    msg::RegionGarrisons garrisons;
    msg::RegionProsperities prosperity;
    for (int r = 1; r <= kRegionCount; ++r) {
        owners.TrainOil[r] = s.RegionGoodTrainOil[r];
        owners.Owner[r] = s.RegionOwner[r];
        walls.Wall[r] = s.RegionWall[r];
        walls.CapitalY[r] = s.CapitalY[r];
        // The casts fit each value to its message field's width.
        columns.CapitalX[r] = static_cast<int16_t>(s.CapitalX[r]);
        garrisons.Garrison[r] = static_cast<uint16_t>(s.RegionGarrison[r]);
        prosperity.Prosperity[r] = static_cast<int16_t>(s.RegionProsperity[r]);
    }
    chain.push_back(MakeMessage(msgid::RegionGoodAndOwners, owners));
    chain.push_back(MakeMessage(msgid::RegionWallsAndCapitalRows, walls));
    chain.push_back(MakeMessage(msgid::CapitalColumns, columns));
    chain.push_back(MakeMessage(msgid::RegionGarrisons, garrisons));
    chain.push_back(MakeMessage(msgid::StartRegionProsperity, prosperity));
    for (uint16_t type = msgid::RegionFiguresFirst; type <= msgid::RegionFiguresLast; ++type) {
        // Two consecutive types carry one figure: the even offset carries regions 1..50 and the
        // odd offset 51..100. Offset 3 is RegionInhabitants for regions 51..100.
        const PerRegion<int32_t>& figure = s.*kFigureHalves[(type - msgid::RegionFiguresFirst) / 2];
        const int first = (type - msgid::RegionFiguresFirst) % 2 == 0 ? 1 : 51;
        msg::RegionFigureHalf m;
        for (int i = 1; i <= 50; ++i) m.Value[i] = figure[first + i - 1];
        chain.push_back(MakeMessage(type, m));
    }
}

void addPlayerStarts(const GameState& s, std::vector<OutgoingMessage>& chain) {
    msg::PlayerStart m;
    // Every copy carries the same gold for players 2..kPlayerCount and the host's people.
    for (int p = 2; p <= kPlayerCount; ++p) m.Gold[p] = s.NationGold[playerNation(p)];
    m.HostPeople = s.PlayerPeople[1];
    for (int p = 2; p <= kPlayerCount; ++p) {
        // One copy goes to each present joined player, with Player set to its number and p passed
        // to MakeMessage. A machine learns its number this way.
        if (!JoinedPlayerPresent(s, p)) continue;
        m.Player = static_cast<uint8_t>(p);
        chain.push_back(MakeMessage(msgid::PlayerStart, m, p));
    }
}

void addTerrain(const GameState& s, std::vector<OutgoingMessage>& chain) {
    int index = 0;
    for (uint16_t type = msgid::TerrainFirst; type <= msgid::TerrainLast; ++type) {
        msg::TerrainBlock m;
        // One running index crosses all terrain types in tile order. The last block stops at
        // kMapCells, so it fills fewer codes than kTerrainPerBlock.
        for (int i = 1; i <= msg::kTerrainPerBlock && index < static_cast<int>(kMapCells); ++i, ++index) {
            const Tile t = tileOf(index);
            m.Code[i] = s.TerrainCodeLayer(t.x, t.y);
        }
        chain.push_back(MakeMessage(type, m));
    }
}

// A layer's entries in the transfer's order, at most as many as its types
// carry: a layer never runs into the next one's types.
void addLayer(const GameState& s, const StartLayer& layer, std::vector<OutgoingMessage>& chain) {
    const Layer<uint8_t>& plane = s.*layer.layer;
    std::vector<Tile> tiles;
    for (int index = 0; index < static_cast<int>(kMapCells); ++index) {
        const Tile t = tileOf(index);
        // Only nonzero cells travel, at most capacity() of them; tiles past that are not sent, so
        // the layer stays within its own types.
        if (plane(t.x, t.y) != 0 && static_cast<int>(tiles.size()) < layer.capacity()) tiles.push_back(t);
    }
    // The end entry takes the place after the last tile.
    const int blocks = static_cast<int>(tiles.size()) / layer.perBlock + 1;
    // blocks = tiles / perBlock + 1 always leaves room for the end entry. With perBlock 8, 16
    // tiles give 3 blocks, the third holding only the end. 15 tiles give 2 blocks, with the end in
    // the sixteenth place.
    size_t next = 0;
    for (int b = 0; b < blocks; ++b) {
        // Block b goes out as the layer's first type plus b.
        const auto type = static_cast<uint16_t>(layer.first + b);
        if (layer.tilesOnly) {
            msg::RoadBlock m;
            for (int g = 1; g <= layer.perBlock; ++g) {
                if (next == tiles.size()) {
                    // The road end marker sits in the column field; the block stops there, and
                    // OnRoads stops at the same field.
                    m.Column[g] = msg::kRoadEnd;
                    break;
                }
                m.Column[g] = static_cast<int16_t>(tiles[next].x);
                m.Row[g] = static_cast<uint8_t>(tiles[next].y);
                ++next;
            }
            chain.push_back(MakeMessage(type, m));
        } else {
            msg::LayerBlock m;
            for (int g = 1; g <= layer.perBlock; ++g) {
                if (next == tiles.size()) {
                    // The end marker goes in the value field, where OnLayer looks for it.
                    m.Value[g] = msg::kLayerEnd;
                    break;
                }
                m.Value[g] = plane(tiles[next].x, tiles[next].y);
                m.Column[g] = static_cast<int16_t>(tiles[next].x);
                m.Row[g] = static_cast<uint8_t>(tiles[next].y);
                ++next;
            }
            chain.push_back(MakeMessage(type, m));
        }
    }
}

void addDiplomacy(const GameState& s, std::vector<OutgoingMessage>& chain) {
    for (uint16_t type = msgid::DiplomacyFirst; type <= msgid::DiplomacyLast; ++type) {
        // Type k carries matrix columns from 4(k - 1) + 1 of every nation's row, packed at 4(a -
        // 1) + j. Block 2 sends nation 3's column 5 in Relation[9].
        const int k = type - msgid::DiplomacyFirst + 1;
        msg::DiplomacyBlock m;
        for (int a = 1; a <= kNationCount; ++a)
            for (int j = 1; j <= msg::kDiplomacyColumnsPerBlock; ++j)
                m.Relation[4 * (a - 1) + j] = s.DiplomacyMatrix[a][4 * (k - 1) + j];
        chain.push_back(MakeMessage(type, m));
    }
}

}  // namespace

std::span<const StartLayer> StartLayers() { return kLayers; }

// A type outside every layer gives nullptr, which OnLayer, OnRoads and NextStartType treat as not
// a layer type.
const StartLayer* StartLayerOf(uint16_t type) {
    for (const StartLayer& l : kLayers)
        if (type >= l.first && type <= l.last) return &l;
    return nullptr;
}

int StartLayerEntries(const GameState& st, const StartLayer& layer) {
    const Layer<uint8_t>& plane = st.*layer.layer;
    // Every nonzero cell of the plane is counted; addLayer sends at most capacity() of them.
    return static_cast<int>(std::count_if(plane.begin(), plane.end(), [](uint8_t v) { return v != 0; }));
}

// True when no layer holds more entries than its types carry, so addLayer leaves none out.
bool StartTransferFits(const GameState& st) {
    return std::all_of(std::begin(kLayers), std::end(kLayers),
                       [&](const StartLayer& l) { return StartLayerEntries(st, l) <= l.capacity(); });
}

namespace {
// This order is the order NextStartType and the receiver expect. A different order makes a joined
// machine refuse the headers that arrive out of turn.
std::vector<OutgoingMessage> startChain(const GameState& st) {
    std::vector<OutgoingMessage> chain;
    addRegionMessages(st, chain);
    addPlayerStarts(st, chain);
    addTerrain(st, chain);
    for (const StartLayer& l : kLayers) addLayer(st, l, chain);
    addDiplomacy(st, chain);
    return chain;
}
}  // namespace

bool PostStartTransfer(GameState& st) {
    if (!InNetworkGameAs(st, NetRole::Host)) return false;
    // Only a host in a network game posts; PostChain's own result is passed on.
    return PostChain(st, startChain(st));
}

// The whole chain is built just to count its messages.
int StartTransferMessages(const GameState& st) { return static_cast<int>(startChain(st).size()); }

int TransferSecondsFor(int messages) {
    // Each message is a header and a data block, one block per sender tick.
    const int ms = std::max(0, messages) * 2 * kSenderTickMs;
    // At the 5 ms tick of sender.h, 300 messages take 300 * 2 * 5 = 3000 ms, or 3 seconds. Any
    // remainder rounds up, and even zero messages report 1 second.
    return std::max(1, (ms + 999) / 1000);
}

bool StartAwaitsAnswers(const GameState& st) {
    // Answers are awaited only once the outbox has emptied, so only after the whole transfer has
    // left.
    if (!InNetworkGameAs(st, NetRole::Host) || PhaseOf(st) != NetPhase::SettingUp || st.GameStarted == 0) return false;
    if (st.OutboxCount != 0) return false;
    return !PlayersNotAnswered(st).empty();
}

std::vector<int> PlayersNotAnswered(const GameState& st) {
    std::vector<int> out;
    for (int p = 2; p <= kPlayerCount; ++p)
        if (JoinedPlayerPresent(st, p) && st.StartReplied[p] == 0) out.push_back(p);
    return out;
}

uint16_t NextStartType(uint16_t type, bool layerEnded) {
    // From region goods up to the last terrain type, each type is followed by the next one, and
    // the last terrain type leads into the first layer.
    if (type >= msgid::RegionGoodsFirst && type < msgid::TerrainLast) return static_cast<uint16_t>(type + 1);
    if (type == msgid::TerrainLast) return kLayers[0].first;
    if (const StartLayer* l = StartLayerOf(type)) {
        // Within a layer the next type follows until the layer's last type, or until an end entry
        // arrives. After that comes the next layer's first type, and after the last layer the
        // diplomacy blocks.
        if (!layerEnded && type < l->last) return static_cast<uint16_t>(type + 1);
        if (l + 1 != std::end(kLayers)) return (l + 1)->first;
        return msgid::DiplomacyFirst;
    }
    if (type >= msgid::DiplomacyFirst && type < msgid::DiplomacyLast) return static_cast<uint16_t>(type + 1);
    if (type == msgid::DiplomacyLast) return msgid::GameStart;
    // Any type outside the transfer gives 0.
    return 0;
}

void StartWhenAllAnswered(GameState& st) {
    if (!InNetworkGameAs(st, NetRole::Host) || PhaseOf(st) != NetPhase::SettingUp || st.GameStarted == 0) return;
    // A GameStart already waiting is not posted twice; StartWhenAllAnswered runs again with each
    // new reply.
    if (OutboxHolds(st, msgid::GameStart)) return;
    for (int p = 2; p <= kPlayerCount; ++p)
        if (JoinedPlayerPresent(st, p) && st.StartReplied[p] == 0) return;
    msg::GameStart m;
    for (int p = 1; p <= kPlayerCount; ++p) m.People[p] = st.PlayerPeople[p];
    // Players stays within 1..kPlayerCount whatever HumanPlayerCount holds.
    m.Players = static_cast<uint8_t>(std::clamp<int>(st.HumanPlayerCount, 1, kPlayerCount));
    PostMessage(st, msgid::GameStart, m);
}

void StartHostsGame(Sim& sim) {
    GameState& s = sim.st();
    // The host's flag is set, so this step is taken; the clock is enabled right after.
    ChangeNetRole(s, NetRoleStep::GameRunning);
    sim.clock().setAllEnabled(true);
    // The joined machines start theirs when the start reaches them.
    StartJoinedClocks(s, sim.clock().now());
    sim.notify({NoticeKind::GameTimers, WindowId::None, 1});
    sim.notify({NoticeKind::StartTransfer, WindowId::None, 0});
    sim.show(WindowId::Hauptkarte2);
    // The armies the world began with are announced as the host's later
    // ones are: the world's transfer carries none of them, and the army
    // list tells only where they stand.
    for (int a = 1; a <= kArmySlotCount; ++a)
        if (s.ArmySize[a] != 0) QueueNetArmyState(s, a, s.ArmyOwner[a]);
}

// ---- The joined machine's side ----------------------------------------------

using record::Check;

void OnRegionGoods(Sim& sim, const Received& rc, const msg::RegionGoodsPair& m, const Check& c) {
    // The goods pair is taken from the type, so a type outside the range is ignored.
    if (rc.type < msgid::RegionGoodsFirst || rc.type > msgid::RegionGoodsLast) return;
    GameState& s = sim.st();
    const int g = 2 * (rc.type - msgid::RegionGoodsFirst);
    for (int r = 1; r <= kRegionCount; ++r) {
        // A value that fails its range check leaves the earlier value in place.
        if (c.good(m, m.First[r])) s.RegionGood(g)[r] = m.First[r];
        if (c.good(m, m.Second[r])) s.RegionGood(g + 1)[r] = m.Second[r];
    }
}

void OnRegionGoodAndOwners(Sim& sim, const Received&, const msg::RegionGoodAndOwners& m, const Check& c) {
    GameState& s = sim.st();
    for (int r = 1; r <= kRegionCount; ++r) {
        if (c.good(m, m.TrainOil[r])) s.RegionGoodTrainOil[r] = m.TrainOil[r];
        if (c.good(m, m.Owner[r])) s.RegionOwner[r] = m.Owner[r];
    }
}

void OnRegionWallsAndCapitalRows(Sim& sim, const Received&, const msg::RegionWallsAndCapitalRows& m,
                                 const Check& c) {
    GameState& s = sim.st();
    for (int r = 1; r <= kRegionCount; ++r) {
        // Walls are written without the range check the capital row gets.
        s.RegionWall[r] = m.Wall[r];
        if (c.good(m, m.CapitalY[r])) s.CapitalY[r] = m.CapitalY[r];
    }
}

void OnCapitalColumns(Sim& sim, const Received&, const msg::CapitalColumns& m, const Check& c) {
    GameState& s = sim.st();
    for (int r = 1; r <= kRegionCount; ++r)
        if (c.good(m, m.CapitalX[r])) s.CapitalX[r] = static_cast<uint16_t>(m.CapitalX[r]);
}

void OnRegionGarrisons(Sim& sim, const Received&, const msg::RegionGarrisons& m, const Check&) {
    GameState& s = sim.st();
    for (int r = 1; r <= kRegionCount; ++r) s.RegionGarrison[r] = m.Garrison[r];
}

void OnRegionFigureHalf(Sim& sim, const Received& rc, const msg::RegionFigureHalf& m, const Check&) {
    if (rc.type < msgid::RegionFiguresFirst || rc.type > msgid::RegionFiguresLast) return;
    PerRegion<int32_t>& figure = sim.st().*kFigureHalves[(rc.type - msgid::RegionFiguresFirst) / 2];
    // These halves mirror addRegionMessages: an even offset writes regions 1..50, an odd one
    // 51..100.
    const int first = (rc.type - msgid::RegionFiguresFirst) % 2 == 0 ? 1 : 51;
    for (int i = 1; i <= 50; ++i) figure[first + i - 1] = m.Value[i];
}

// This machine learns its player's number; its people is drawn from all
// sixteen.
void OnPlayerStart(Sim& sim, const Received&, const msg::PlayerStart& m, const Check& c) {
    GameState& s = sim.st();
    for (int p = 2; p <= kPlayerCount; ++p) s.NationGold[playerNation(p)] = m.Gold[p];
    if (c.good(m, m.HostPeople)) nameHumanNation(s, 1, m.HostPeople);
    // The name this machine's player typed goes with it to its number.
    const int before = s.LocalPlayer;
    // An out-of-range Player or a refused role step stops here and leaves the local name and
    // people as they were.
    if (!c.good(m, m.Player) || !ChangeNetRole(s, NetRoleStep::Numbered, m.Player)) return;
    // If the number moved from 1 to 3, PlayerName[1] is copied to PlayerName[3].
    if (before != s.LocalPlayer && before >= 1 && before <= kPlayerCount)
        s.PlayerName[s.LocalPlayer] = s.PlayerName[before];
    s.PlayerPeople[s.LocalPlayer] = static_cast<uint8_t>(1 + sim.Random(16));
}

void OnTerrain(Sim& sim, const Received& rc, const msg::TerrainBlock& m, const Check& c) {
    if (rc.type < msgid::TerrainFirst || rc.type > msgid::TerrainLast) return;
    GameState& s = sim.st();
    // The block's offset times kTerrainPerBlock gives its first tile index, as in addTerrain.
    const int first = (rc.type - msgid::TerrainFirst) * msg::kTerrainPerBlock;
    for (int i = 1; i <= msg::kTerrainPerBlock && first + i - 1 < static_cast<int>(kMapCells); ++i) {
        if (!c.good(m, m.Code[i])) continue;
        const Tile t = tileOf(first + i - 1);
        s.TerrainCodeLayer(t.x, t.y) = m.Code[i];
    }
}

// Entries up to the end entry; one outside the map, or with a value the
// layer does not hold, is left out.
void OnLayer(Sim& sim, const Received& rc, const msg::LayerBlock& m, const Check& c) {
    const StartLayer* layer = StartLayerOf(rc.type);
    if (!layer || layer->tilesOnly) return;
    GameState& s = sim.st();
    Layer<uint8_t>& plane = s.*layer->layer;
    bool ended = false;
    for (int g = 1; g <= msg::kLayerEntries; ++g) {
        // The end entry stops the block, and later entries in it are never read.
        if (m.Value[g] == msg::kLayerEnd) {
            ended = true;
            break;
        }
        if (!c.good(m, m.Column[g]) || !c.good(m, m.Row[g]) || !inMap(m.Column[g], m.Row[g])) continue;
        // Zero, or a value above the layer's maxValue, is skipped.
        if (m.Value[g] == 0 || m.Value[g] > layer->maxValue) continue;
        plane(m.Column[g], m.Row[g]) = m.Value[g];
    }
    // When an end entry arrives, NextStartType jumps to the next layer even if this layer has more
    // types.
    s.StartNextType = NextStartType(rc.type, ended);
}

void OnRoads(Sim& sim, const Received& rc, const msg::RoadBlock& m, const Check& c) {
    const StartLayer* layer = StartLayerOf(rc.type);
    if (!layer || !layer->tilesOnly) return;
    GameState& s = sim.st();
    bool ended = false;
    for (int g = 1; g <= msg::kRoadEntries; ++g) {
        if (m.Column[g] == msg::kRoadEnd) {
            ended = true;
            break;
        }
        if (!c.good(m, m.Column[g]) || !c.good(m, m.Row[g]) || !inMap(m.Column[g], m.Row[g])) continue;
        // A road tile is simply set to 1; the message carries no value.
        s.RoadLayer(m.Column[g], m.Row[g]) = 1;
    }
    s.StartNextType = NextStartType(rc.type, ended);
}

// The last block answers with this machine's people.
void OnDiplomacy(Sim& sim, const Received& rc, const msg::DiplomacyBlock& m, const Check& c) {
    if (rc.type < msgid::DiplomacyFirst || rc.type > msgid::DiplomacyLast) return;
    GameState& s = sim.st();
    const int k = rc.type - msgid::DiplomacyFirst + 1;
    for (int a = 1; a <= kNationCount; ++a)
        for (int j = 1; j <= msg::kDiplomacyColumnsPerBlock; ++j) {
            const uint8_t& v = m.Relation[4 * (a - 1) + j];
            if (c.good(m, v)) s.DiplomacyMatrix[a][4 * (k - 1) + j] = v;
        }
    // Only the last block answers, and only when this machine has a people (LocalPeople at least
    // 1).
    if (rc.type == msgid::DiplomacyLast && LocalPeople(s) >= 1)
        PostMessage(s, msgid::PeopleReply,
                    msg::PeopleReply{.People = static_cast<uint8_t>(LocalPeople(s)), .Player = s.LocalPlayer});
}

// A joined player's people: its nation takes that people's title. The
// answer names the player who sends it and no other.
void OnPeopleReply(Sim& sim, const Received& rc, const msg::PeopleReply& m, const Check& c) {
    GameState& s = sim.st();
    // A reply that names any player but its sender, or comes from a player no longer present, is
    // refused and counted.
    if (!c.good(m, m.People) || !c.good(m, m.Player) || m.Player != rc.from || !JoinedPlayerPresent(s, rc.from))
        return RefuseMessage(s, rc.from);
    // A second reply from the same player changes nothing.
    if (s.StartReplied[rc.from] != 0) return;
    nameHumanNation(s, rc.from, m.People);
    s.StartReplied[rc.from] = 1;
    ++s.StartReplyCount;
    // The last missing reply is the one that posts GameStart.
    StartWhenAllAnswered(s);
}

// Every player's nation takes its title; the world the host sent becomes
// this machine's game, which runs from now.
void OnGameStart(Sim& sim, const Received&, const msg::GameStart& m, const Check& c) {
    GameState& s = sim.st();
    for (int p = 1; p <= kPlayerCount; ++p) {
        // A people of 0 or out of range leaves that nation's name as it was.
        if (!c.good(m, m.People[p]) || m.People[p] == 0) continue;
        // This machine's own people is its own; the host only echoes it.
        if (p != s.LocalPlayer) nameHumanNation(s, p, m.People[p]);
        else s.NationName[playerNation(p)] = peopleTitle(s.PlayerPeople[p]);
    }
    // The count is never below the local number: with Players 2, joined player 4 still counts 4.
    if (c.good(m, m.Players)) s.HumanPlayerCount = std::max<int>(m.Players, s.LocalPlayer);
    StartNewGame(sim);
    // The monthly owners sound for a change only: the owners at the start
    // are the ones heard last.
    for (int r = 1; r <= kRegionCount; ++r) s.HeardRegionOwner[r] = s.RegionOwner[r];
    // The role moves to running only after StartNewGame has built the world from the transfer.
    ChangeNetRole(s, NetRoleStep::GameRunning);
    sim.clock().setAllEnabled(true);
    sim.notify({NoticeKind::GameTimers, WindowId::None, 1});
    sim.show(WindowId::Hauptkarte2);
    sim.notify({NoticeKind::StartTransfer, WindowId::None, 0});
    // The start and selection windows close once the game runs.
    for (WindowId w : {WindowId::starteinstellungen, WindowId::auswahl, WindowId::auswahl2, WindowId::auswahl3})
        sim.hide(w);
    // The player learns the story and aims of the nation it now rules.
    sim.show(WindowId::nationtext);
    sim.bringToFront(WindowId::nationtext);
}

// The prosperity of every region, in the world's transfer.
void OnRegionProsperities(Sim& sim, const Received&, const msg::RegionProsperities& m, const record::Check&) {
    // Prosperity is written without a range check.
    for (int r = 1; r <= kRegionCount; ++r) sim.st().RegionProsperity[r] = m.Prosperity[r];
}

}  // namespace kalvor
