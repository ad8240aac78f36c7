#include "events/ui/kolonie.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "kolonie",
    .className = "Tkolonie",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tkolonie::Tkolonie(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
