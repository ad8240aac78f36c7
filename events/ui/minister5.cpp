#include "events/ui/minister5.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "minister5",
    .className = "Tminister5",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tminister5::Tminister5(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
