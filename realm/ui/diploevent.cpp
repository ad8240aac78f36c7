#include "realm/ui/diploevent.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "diploevent",
    .className = "Tdiploevent",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tdiploevent::Tdiploevent(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
