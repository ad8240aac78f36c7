#include "realm/ui/diplomatie.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "diplomatie",
    .className = "Tdiplomatie",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tdiplomatie::Tdiplomatie(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
