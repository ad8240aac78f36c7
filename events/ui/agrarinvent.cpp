#include "events/ui/agrarinvent.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "agrarinvent",
    .className = "Tagrarinvent",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tagrarinvent::Tagrarinvent(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
