#include "world/ui/startwerte.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "startwerte",
    .className = "Tstartwerte",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tstartwerte::Tstartwerte(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
