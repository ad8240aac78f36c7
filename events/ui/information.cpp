#include "events/ui/information.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "information",
    .className = "Tinformation",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tinformation::Tinformation(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
