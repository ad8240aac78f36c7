#include "events/ui/armeeverhandlung.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "armeeverhandlung",
    .className = "Tarmeeverhandlung",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tarmeeverhandlung::Tarmeeverhandlung(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
