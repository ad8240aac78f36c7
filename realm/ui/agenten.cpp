#include "realm/ui/agenten.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "agenten",
    .className = "Tagenten",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tagenten::Tagenten(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
