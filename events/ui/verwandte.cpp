#include "events/ui/verwandte.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "verwandte",
    .className = "Tverwandte",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tverwandte::Tverwandte(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
