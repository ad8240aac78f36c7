#include "multiplayer/sender.h"

#include "core/messages.h"
#include "core/sim.h"
#include "multiplayer/start_transfer.h"

namespace kalvor {

std::vector<OutgoingBlock> SenderTick(Sim& sim) {
    GameState& s = sim.st();
    // The data block of this type leaves now, if the outbox is at one.
    const int dataOf = s.OutgoingSyncCode > 10000 ? s.OutgoingSyncCode - 10000 : 0;
    std::vector<OutgoingBlock> out = TakeNextBlocks(s);
    if (out.empty() || dataOf == 0) return out;
    if (dataOf == msgid::GameStart) StartHostsGame(sim);
    if (dataOf == msgid::GameEnds) sim.notify({NoticeKind::NetworkGameEnds});
    return out;
}

}  // namespace kalvor
