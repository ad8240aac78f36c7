#include "multiplayer/sender.h"

#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/report_ledger.h"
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
    // The joined machines play at the month's speed from when it reaches
    // them.
    if (dataOf == msgid::MonthInhabitants) {
        msg::MonthInhabitants m;
        const record::Check c = DecodePayload(std::span<const uint8_t>(out.front().bytes).subspan(4), m);
        if (c.good(m, m.GameSpeed)) NoteSpeedTold(s, sim.clock().now(), m.GameSpeed);
    }
    if (dataOf == msgid::GameEnds) sim.notify({NoticeKind::NetworkGameEnds});
    return out;
}

}  // namespace kalvor
