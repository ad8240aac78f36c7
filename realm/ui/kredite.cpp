#include "realm/ui/kredite.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "kredite",
    .className = "Tkredite",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tkredite::Tkredite(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
