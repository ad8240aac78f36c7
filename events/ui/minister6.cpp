#include "events/ui/minister6.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "minister6",
    .className = "Tminister6",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tminister6::Tminister6(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
