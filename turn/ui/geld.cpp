#include "turn/ui/geld.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "geld",
    .className = "Tgeld",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tgeld::Tgeld(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
