#include "events/ui/minister4.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "minister4",
    .className = "Tminister4",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tminister4::Tminister4(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
