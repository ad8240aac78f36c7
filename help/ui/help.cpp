#include "help/ui/help.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "help",
    .className = "Thelp",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Thelp::Thelp(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
