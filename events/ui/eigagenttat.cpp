#include "events/ui/eigagenttat.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "eigagenttat",
    .className = "Teigagenttat",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Teigagenttat::Teigagenttat(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
