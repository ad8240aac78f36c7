#include "events/ui/effectevent.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "effectevent",
    .className = "Teffectevent",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Teffectevent::Teffectevent(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
