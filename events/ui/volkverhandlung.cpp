#include "events/ui/volkverhandlung.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "volkverhandlung",
    .className = "Tvolkverhandlung",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tvolkverhandlung::Tvolkverhandlung(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
