#include "events/ui/vorinfo.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "vorinfo",
    .className = "Tvorinfo",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tvorinfo::Tvorinfo(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
