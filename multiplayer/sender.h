// The sender: every 5 ms one step of the outbox leaves (the front
// message's header, or its data block), through the session to the
// players it is addressed to. The data of four messages moves this machine
// on as it leaves: once the start (GameStart) has left, the host's own game
// starts; once a month's speed (MonthInhabitants) has left, the host
// reckons the joined machines' clocks at it, and once a world turn's
// year's end (NationForces) has left, whether their aims may be judged
// (core/report_ledger.h); once the end (GameEnds) has left, the host
// counts the seconds to its program's end, as every other machine does
// when the end arrives.
#pragma once

#include <vector>

#include "core/outbox.h"

namespace kalvor {

class Sim;

std::vector<OutgoingBlock> SenderTick(Sim& sim);

}  // namespace kalvor
