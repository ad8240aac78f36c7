#include "realm/ui/bollwerke.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "bollwerke",
    .className = "Tbollwerke",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tbollwerke::Tbollwerke(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
