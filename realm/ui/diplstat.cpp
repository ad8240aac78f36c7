#include "realm/ui/diplstat.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "diplstat",
    .className = "Tdiplstat",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tdiplstat::Tdiplstat(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
