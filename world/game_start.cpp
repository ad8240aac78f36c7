#include "world/game_start.h"

#include "app/game.h"
#include "world/gen/init_new_world.h"
#include "world/nationtext.h"

namespace kalvor {

// The story window goes and the new world is generated; laying the
// windows out follows here.
void StartGame(Game& game) {
    if (game.w.nationtext) game.w.nationtext->hide();
    InitNewWorld(game);
}

}  // namespace kalvor
