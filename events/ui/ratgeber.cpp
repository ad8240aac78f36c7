#include "events/ui/ratgeber.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "ratgeber",
    .className = "Tratgeber",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tratgeber::Tratgeber(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
