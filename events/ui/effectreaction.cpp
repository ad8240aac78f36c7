#include "events/ui/effectreaction.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "effectreaction",
    .className = "Teffectreaction",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Teffectreaction::Teffectreaction(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
