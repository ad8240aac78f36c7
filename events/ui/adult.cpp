#include "events/ui/adult.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "adult",
    .className = "Tadult",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tadult::Tadult(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
