#include "realm/ui/infra.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "infra",
    .className = "Tinfra",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tinfra::Tinfra(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
