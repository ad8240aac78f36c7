#include "events/ui/verwandtentod.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "verwandtentod",
    .className = "Tverwandtentod",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tverwandtentod::Tverwandtentod(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
