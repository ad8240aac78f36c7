// What a receiving machine does with each message: the handler every row
// of core/message_list.def names, declared from the list, and the fill of
// each carrying row that names one. Each is written beside the rule its
// message carries, in that rule's folder (the armies' news in
// armies/army_messages.cpp, the capitals' in realm/capital_messages.cpp,
// the start transfer's and the monthly chain's in multiplayer/, ...); the
// table (core/messages.cpp) needs only their declarations. Rows of one
// layout may share a handler, which then tells them apart by the type it
// received (Received::type).
#pragma once

#include "core/message_payloads.h"
#include "core/messages.h"

namespace kalvor {

#define KALVOR_MESSAGE(Name, Type, Caption, From, To, Payload, Key, Handler) \
    void Handler(Sim& sim, const Received& rc, const msg::Payload& m, const record::Check& c);
#define KALVOR_MESSAGES(Name, First, Last, Caption, From, To, Payload, Key, Handler) \
    KALVOR_MESSAGE(Name, First, Caption, From, To, Payload, Key, Handler)
#define KALVOR_CARRIER(...)
#include "core/message_list.def"
#undef KALVOR_MESSAGE
#undef KALVOR_MESSAGES
#undef KALVOR_CARRIER

// A capital build carries the anchor square's new code (the capital
// building carriers' fill, realm/capital_messages.cpp).
void FillCapitalBuilding(const GameState& s, msg::CapitalBuilding& m);

}  // namespace kalvor
