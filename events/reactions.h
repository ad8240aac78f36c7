// The people's reactions to what the ruler does for them: a successful
// oration, travel, feast, distribution of alms or tournament pleases every
// region of the realm, and too many of them bore it. The yearly turn rolls
// the reactions (turn/realm/court_acts.h); the window applies them when it
// takes them and tells the last one, and in a network game the regions'
// new moods reach the other players.
#pragma once

namespace kalvor {

class Sim;
struct GameState;
struct EventView;

// The orators among the persons: a successful oration held by one of them
// (not both) impresses the people more.
inline constexpr int kOratorFirst = 13, kOratorSecond = 54;

// The window takes the year's reactions: each moves the mood of every
// region of the realm, in the order of the reactions.
bool TakeReactions(Sim& sim);
// The texts of the last reaction of the year.
void ReactionsView(const GameState& s, EventView& view);

}  // namespace kalvor
