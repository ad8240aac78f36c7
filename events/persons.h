// Persons in service as the player meets them: the seven windows that offer
// a person's service with the fee he asks there, the informers' report on
// the candidate, the window that announces a death in service, and the
// player's decisions about them (enlisting, dismissing, and whether the
// relatives in administrators' careers take over the administration).
#pragma once

#include "state/window_list.h"

namespace kalvor {

class Sim;
struct GameState;
struct EventView;

// The offer window of number 1..7 (minister1..minister6, ratgeber) and
// back; None and 0 outside them.
WindowId OfferWindowId(int number);
int OfferWindowNumber(WindowId w);

// An offer window takes its event: of the persons of its set who offer
// their service this year, in person order, each becomes its candidate
// with a fee drawn for him; the last (the highest-numbered) stands.
bool TakeOffer(Sim& sim, int window);
// What it shows: its candidate's name, the lines of his offer, his fee and
// his portrait.
void OfferView(const GameState& s, int window, EventView& view);

// The informers' report on the highest-numbered person who offers his
// service this year, as much as the realm's informers know.
void InformersReportView(const GameState& s, EventView& view);

// The window of a death in service takes its event: a condolence is drawn
// and every person who died in service leaves it for good.
bool AnnounceDeaths(Sim& sim);
// The condolence and the designation of the last of them.
void CondolenceView(const GameState& s, EventView& view);

// Ends person p's service for good (state 2, out of service, no fee) and
// keeps his designation for the notice; nothing for a number outside
// 1..94.
void EndPersonService(GameState& s, int p);

// The rows of the event table for these windows take their content here.
template <int Window>
bool TakeOfferOf(Sim& sim) {
    return TakeOffer(sim, Window);
}
template <int Window>
void OfferViewOf(const GameState& s, EventView& view) {
    OfferView(s, Window, view);
}

}  // namespace kalvor
