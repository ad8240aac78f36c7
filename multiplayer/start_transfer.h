// The start of a network game: the host hands its generated world to every
// joined player, each joined player answers with its people, and all start
// at once in the same world.
//
// The host posts the whole transfer as one chain when its player closes
// the nation story: the region tables (RegionGoods .. RegionFigures), each
// joined player's number and the players' treasuries (PlayerStart, one to
// each), every one of the 75,900 terrain tiles (Terrain), the structure,
// river and road layers as entries (Fortifications .. Roads) and the
// diplomacy table (Diplomacy). Its game clock waits for the start, so the
// world it sent is the world it starts in. A joined machine takes these in
// exactly this order, each once; after the last it answers with its people
// (PeopleReply). When every player still in the session has answered, the
// host sends the start (GameStart) with every player's people; the host
// starts once the start has left, each joined machine when it arrives.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/message_payloads.h"
#include "core/messages.h"
#include "state/map_layers.h"

namespace kalvor {

class Sim;
struct GameState;

// A map layer of the transfer: its types, the layer, the highest value a
// tile of it holds and the entries a block carries. Roads travel as tiles
// only (every one a road).
struct StartLayer {
    uint16_t first, last;
    const char* name;
    Layer<uint8_t> MapLayers::*layer;
    uint8_t maxValue;
    int perBlock;
    bool tilesOnly;
    // Entries the layer's types carry: every block full, the end entry
    // taking one place.
    int capacity() const { return (last - first + 1) * perBlock - 1; }
};
std::span<const StartLayer> StartLayers();
// The layer whose types hold `type`; nullptr for any other type.
const StartLayer* StartLayerOf(uint16_t type);
// The tiles of the layer that the transfer carries (its non-empty ones).
int StartLayerEntries(const GameState& st, const StartLayer& layer);
// Whether every layer's entries fit its types.
bool StartTransferFits(const GameState& st);

// The host, its world made: the whole transfer as one chain. A layer with
// more entries than its types carry sends its first ones only (the host
// draws its world until it fits, StartTransferFits). False (and nothing
// posted) on a machine that is not a network game's host, or when the
// outbox has no room for the chain.
bool PostStartTransfer(GameState& st);

// The start message the joined machine takes after `type` (the layer
// block's end entry moves the transfer on to the next layer); 0 when the
// transfer does not go on after it.
uint16_t NextStartType(uint16_t type, bool layerEnded);

// The host: the start goes out once every joined player still in the
// session has told its people (at once when none is left). Called on each
// answer and each departure during the transfer.
void StartWhenAllAnswered(GameState& st);

// The messages of the transfer for the world as it stands, and how long
// that many messages take to leave (whole seconds, at least one).
int StartTransferMessages(const GameState& st);
int TransferSecondsFor(int messages);
inline constexpr int kSenderTickMs = 5;

// The host once its whole transfer has left: players still to answer with
// their people. A player that has not answered within kStartAnswerWaitMs
// is sent away and the start goes on without it.
bool StartAwaitsAnswers(const GameState& st);
std::vector<int> PlayersNotAnswered(const GameState& st);
inline constexpr uint64_t kStartAnswerWaitMs = 20000;

// What a joined machine does with each message of the transfer, and the
// host with each people reply, is the handler its row names
// (core/message_handlers.h).

// The host's own start, once the start message has left: its clock runs,
// its main map shows, the game is running.
void StartHostsGame(Sim& sim);

}  // namespace kalvor
