#include "events/ui/agentopfer.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "agentopfer",
    .className = "Tagentopfer",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tagentopfer::Tagentopfer(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
