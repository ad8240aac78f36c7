// Starting the game from the nation story window's "Close": alone, the
// world is made and the game's timers run; as the host, the world is made
// for every player of the session and sent to them, and the host's game
// starts with theirs.
#include "core/command_list.h"
#include "core/sim.h"
#include "multiplayer/start_transfer.h"
#include "state/net_role.h"
#include "world/new_game.h"

namespace kalvor {

namespace {
// How often the host draws a world that does not fit the start transfer
// before it sends what fits of the last one.
constexpr int kNetworkWorldDraws = 20;
}  // namespace

Refusal CheckStartTheGame(const GameState& s, int, const cmd::StartTheGame&) {
    if (s.EndCode != 0 || s.EnemyEndCode != 0) return {"the game is over"};
    return {};
}
int ApplyStartTheGame(Sim& sim, int, const cmd::StartTheGame&) {
    GameState& s = sim.st();
    if (PhaseOf(s) == NetPhase::None) {
        // Alone: the game's timers run from now.
        s.HumanPlayerCount = 1;
        StartNewGame(sim);
        sim.clock().setAllEnabled(true);
        sim.show(WindowId::Hauptkarte2);
        return 0;
    }
    // The host: the players of the game are the host and those who joined.
    // The world must reach them whole: a world with more structures, river
    // or road tiles than the transfer carries is drawn anew. The host's
    // clock waits for the start, so the world it sends is the world it
    // starts in.
    s.HumanPlayerCount = s.JoinedPlayerCount + 1;
    const auto before = std::make_unique<GameState>(s);
    for (int draw = 1;; ++draw) {
        StartNewGame(sim);
        if (StartTransferFits(s) || draw == kNetworkWorldDraws) break;
        const RandomWords drawn = s.RandomGeneratorState;
        s = *before;
        s.RandomGeneratorState = drawn;
    }
    sim.notify({NoticeKind::StartTransfer, WindowId::None, 1});
    PostStartTransfer(s);
    StartWhenAllAnswered(s);
    return 0;
}

}  // namespace kalvor
