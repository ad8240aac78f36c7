// The game's windows laid out for the chosen screen size when a game
// starts: the main map, the tool bar and the date window take the places of
// the screen mode, the set-up windows go out of sight and the desktop takes
// the screen's size.
#pragma once

#include "platform/toolkit_only.h"

namespace kalvor {

class Game;

// Applies the layout of the current screen mode to the windows and the
// desktop; another mode changes nothing.
void ApplyScreenLayout(Game& game);

}  // namespace kalvor
