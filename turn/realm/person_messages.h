// The persons in a player's service as the machines of a network game tell
// one another of them: a person who entered the service of a player or
// died in it (HostPersonNews, JoinedPersonNews), so that a person serves
// one player at most.
#pragma once

namespace kalvor {

struct GameState;

// A running network game: person `person` entered the local player's
// service (kind 1) or died in it (kind 2), as HostPersonNews or
// JoinedPersonNews. Every such news is a message of its own.
void PostNetPersonNews(GameState& st, int person, int kind);

}  // namespace kalvor
