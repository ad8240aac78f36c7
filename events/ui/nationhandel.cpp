#include "events/ui/nationhandel.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "nationhandel",
    .className = "Tnationhandel",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tnationhandel::Tnationhandel(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
