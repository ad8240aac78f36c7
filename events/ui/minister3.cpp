#include "events/ui/minister3.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "minister3",
    .className = "Tminister3",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tminister3::Tminister3(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
