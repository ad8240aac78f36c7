// What the session tells the players while they meet and start (why a
// player was sent away, the joined machine's waiting text, how the session
// is listed), from the compiled-in multiplayer/data/session_texts.txt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "media/host_address.h"

namespace kalvor {

// The text of `key`, its "%1" replaced by `value`; "" for a key the file
// does not hold.
std::string SessionText(std::string_view key, std::string_view value = {});

// Why a player was sent away (media/play_session.h leave_reason), as the
// player sent away is told it ("" for a player who simply left) and as the
// others are told it.
std::string SentAwayText(int reason);
std::string PlayerSentAwayText(int reason);

// A failure the session reports (its text with the code, "Open Failed
// :80AA0005"), with what the code means to a player in plain words where
// the texts hold them; the text alone otherwise.
std::string SessionFailureText(std::string_view reported, int32_t code);

// An address as the player typed it, for a text about it: without the
// spaces around it, and cut short when it is long.
std::string ShownAddress(std::string_view typed);
// What is wrong with a typed address, as the chooser tells it ("" for
// none).
std::string AddressFaultText(media::AddressFault fault, std::string_view typed);

}  // namespace kalvor
