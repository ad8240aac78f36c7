// What a receiving machine does with each message: the handler every row
// of core/message_list.def names, declared from the list. The handlers are
// written in multiplayer/ (the running game's in message_handlers.cpp, the
// start transfer's in start_transfer.cpp); the table (core/messages.cpp)
// needs only their declarations. Rows of one layout may share a handler,
// which then tells them apart by the type it received (Received::type).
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

}  // namespace kalvor
