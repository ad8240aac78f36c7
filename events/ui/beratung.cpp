#include "events/ui/beratung.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "beratung",
    .className = "Tberatung",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tberatung::Tberatung(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
