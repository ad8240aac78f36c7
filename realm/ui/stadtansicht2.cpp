#include "realm/ui/stadtansicht2.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "stadtansicht2",
    .className = "Tstadtansicht2",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tstadtansicht2::Tstadtansicht2(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
