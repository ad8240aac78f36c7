#include "events/ui/agententat.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "agententat",
    .className = "Tagententat",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tagententat::Tagententat(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
