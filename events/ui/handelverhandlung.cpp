#include "events/ui/handelverhandlung.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "handelverhandlung",
    .className = "Thandelverhandlung",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Thandelverhandlung::Thandelverhandlung(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
