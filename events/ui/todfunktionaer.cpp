#include "events/ui/todfunktionaer.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "todfunktionaer",
    .className = "Ttodfunktionaer",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Ttodfunktionaer::Ttodfunktionaer(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
