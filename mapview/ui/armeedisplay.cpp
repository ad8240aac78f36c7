#include "mapview/ui/armeedisplay.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "armeedisplay",
    .className = "Tarmeedisplay",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tarmeedisplay::Tarmeedisplay(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
