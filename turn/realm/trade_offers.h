// Trade opportunities, once a year at the local realm's step (every
// machine, its own player): a travelling merchant's barter offer, a
// merchant who asks for a trade negotiation, and the barter offers of the
// computer nations the player's diplomats are ordered to trade with. The
// phase only decides which windows are raised and which nation offers;
// the windows make the offers (events/barter.h).
#pragma once

#include <functional>

namespace kalvor {

class Sim;
struct GameState;

// The year's trade draws with the draws `random` gives (Random(n):
// 0..n-1). `talkOpen` tells whether one of the three negotiations is on
// screen, which keeps the merchant's negotiation away for the year.
void DrawTradeOffers(GameState& s, bool talkOpen, const std::function<int(int)>& random);

// The phase of the yearly turn, with the game's generator.
void YearlyTradeOffers(Sim& sim, int nation);

}  // namespace kalvor
