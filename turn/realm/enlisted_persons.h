// The persons in the player's service, once a year at the local realm's
// step (every machine, its own player): their fees are paid, fresh offers
// of service are drawn and their windows raised, and some may die in
// service, which raises the window of condolence and tells the other
// players of a network game.
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;

// One offer draw: the person is offered when Random(range) gives `hit`.
struct OfferDraw {
    int range = 0;
    int hit = 1;
};

// Whether person p may be offered this year: free (not in service, state
// 0) and, for some, favoured by the realm's confessions.
bool OfferCandidate(const GameState& s, int p);

// Person p's offer draw with the realm as it stands: the ministers' ranges
// grow with CharactersFrequency and most shrink with each of the two
// recruiters (persons 8 and 9) in service; the advisers' ranges also shrink
// with an easier Difficulty. A range at or below 0 offers the adviser in
// every offer year (Random gives 0 there).
OfferDraw OfferDrawOf(const GameState& s, int p);

// Person 17's extra draw, made before his own while the Moorish missionary
// (person 15) serves: Random(range) = 1 offers him.
int InformantExtraRange(const GameState& s);

// The year's fees, offers and deaths of the persons of `nation`'s player.
void YearlyEnlistedPersons(Sim& sim, int nation);

}  // namespace kalvor
