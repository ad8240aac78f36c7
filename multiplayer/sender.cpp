#include "multiplayer/sender.h"

#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/report_ledger.h"
#include "core/sim.h"
#include "multiplayer/start_transfer.h"

namespace kalvor {

namespace {
// The payload of the data block leaving now, read back into its record.
template <typename M>
bool leaving(const std::vector<OutgoingBlock>& out, M& m) {
    return DecodePayload(std::span<const uint8_t>(out.front().bytes).subspan(4), m).allGood();
}
}  // namespace

std::vector<OutgoingBlock> SenderTick(Sim& sim) {
    GameState& s = sim.st();
    // The data block of this type leaves now, if the outbox is at one.
    const int dataOf = s.OutgoingSyncCode > 10000 ? s.OutgoingSyncCode - 10000 : 0;
    std::vector<OutgoingBlock> out = TakeNextBlocks(s);
    if (out.empty() || dataOf == 0) return out;
    if (dataOf == msgid::GameStart) StartHostsGame(sim);
    // The joined machines play at the month's speed from when it reaches
    // them.
    if (msg::MonthInhabitants m; dataOf == msgid::MonthInhabitants && leaving(out, m))
        NoteSpeedTold(s, sim.clock().now(), m.GameSpeed);
    // A world turn's year's end: the joined games judge their aims when it
    // reaches them.
    if (msg::NationForces m; dataOf == msgid::NationForces && leaving(out, m) && m.YearEnd == 1)
        NoteYearEndTold(s, sim.clock().now());
    if (dataOf == msgid::GameEnds) sim.notify({NoticeKind::NetworkGameEnds});
    return out;
}

}  // namespace kalvor
