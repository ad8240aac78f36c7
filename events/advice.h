// What the advice window shows: who gives the counsel (an administrator
// the ruler enlisted, or a relative serving as one) and the counsel of the
// topic the advisers chose.
#pragma once

namespace kalvor {

struct GameState;
struct EventView;

// The adviser's line, then the lines of the topic in AdviceTopic; no topic
// (0) leaves the counsel's lines as they are, and a topic the game does
// not have shows nothing at all.
void AdviceView(const GameState& s, EventView& view);

}  // namespace kalvor
