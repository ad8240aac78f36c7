#include "events/ui/sezession.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "sezession",
    .className = "Tsezession",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tsezession::Tsezession(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
