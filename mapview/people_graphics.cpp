/*
 * LoadPeopleGraphics has an empty body and leaves the Game unchanged.
 */
#include "mapview/people_graphics.h"

#include "app/game.h"

namespace kalvor {

void LoadPeopleGraphics(Game&) {}

}  // namespace kalvor
