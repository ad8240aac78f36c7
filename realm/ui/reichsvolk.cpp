#include "realm/ui/reichsvolk.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "reichsvolk",
    .className = "Treichsvolk",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Treichsvolk::Treichsvolk(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
