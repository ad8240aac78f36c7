#include "world/starteinstellungen.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "starteinstellungen",
    .className = "Tstarteinstellungen",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tstarteinstellungen::Tstarteinstellungen(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
