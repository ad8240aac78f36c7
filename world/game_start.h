// The start of a new game, once the nation story window is closed: the
// world is generated and the game's windows are laid out and shown. The
// single player's and the host's story window run it from "Close"; a joined
// machine runs it on the host's start message.
#pragma once

namespace kalvor {

class Game;

// Hides the nation story window, generates the world and lays out the
// main map, the tool bar and the date window for the chosen screen size;
// the calendar and the turn step start at 0.
void StartGame(Game& game);

}  // namespace kalvor
