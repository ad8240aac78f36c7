#include "events/ui/geoforsch.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "geoforsch",
    .className = "Tgeoforsch",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tgeoforsch::Tgeoforsch(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
