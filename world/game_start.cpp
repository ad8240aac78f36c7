#include "world/game_start.h"

#include "app/game.h"
#include "world/nationtext.h"

namespace kalvor {

// The first step of the game start; generating the world and laying the
// windows out follow here.
void StartGame(Game& game) {
    if (game.w.nationtext) game.w.nationtext->hide();
}

}  // namespace kalvor
