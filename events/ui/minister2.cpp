#include "events/ui/minister2.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "minister2",
    .className = "Tminister2",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tminister2::Tminister2(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
