#include "events/ui/handelevent.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "handelevent",
    .className = "Thandelevent",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Thandelevent::Thandelevent(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
