#include "events/ui/bauinvent.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "bauinvent",
    .className = "Tbauinvent",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tbauinvent::Tbauinvent(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
