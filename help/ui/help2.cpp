#include "help/ui/help2.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "help2",
    .className = "Thelp2",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Thelp2::Thelp2(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
