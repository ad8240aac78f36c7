#include "events/ui/aleatevent.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "aleatevent",
    .className = "Taleatevent",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Taleatevent::Taleatevent(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
