#include "realm/ui/truppen.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "truppen",
    .className = "Ttruppen",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Ttruppen::Ttruppen(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
