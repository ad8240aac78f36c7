#include "events/ui/agentenfang.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "agentenfang",
    .className = "Tagentenfang",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tagentenfang::Tagentenfang(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
