// The pictures chosen by the local player's people: event pictures, the
// ornament set, and the frames of the windows that wear them.
#pragma once

namespace kalvor {

class Game;

void LoadPeopleGraphics(Game& game);

}  // namespace kalvor
