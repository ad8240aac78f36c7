#include "realm/ui/fortschritt.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "fortschritt",
    .className = "Tfortschritt",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tfortschritt::Tfortschritt(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
