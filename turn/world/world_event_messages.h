// The random events as the machines of a network game tell one another of
// them: the host's regional events, which every machine shows and applies
// (RandomEvent), and a joined player's events of its own realm, which the
// host hears of (RealmEvent).
#pragma once

namespace kalvor {

struct GameState;

// A running game: the regional random event just raised (RandomEventKind)
// struck `region` (RandomEvent).
void PostNetNationEvent(GameState& st, int region);
// A joined player of a running game: the realm event just raised
// (RandomEventKind), with its good where it has one (RealmEvent).
void PostNetClientNationEvent(GameState& st, int value);

}  // namespace kalvor
