#include "events/ui/minister1.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "minister1",
    .className = "Tminister1",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tminister1::Tminister1(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
