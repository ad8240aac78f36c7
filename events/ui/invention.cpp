#include "events/ui/invention.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "invention",
    .className = "Tinvention",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tinvention::Tinvention(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
