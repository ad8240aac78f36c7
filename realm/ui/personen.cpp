#include "realm/ui/personen.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "personen",
    .className = "Tpersonen",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tpersonen::Tpersonen(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
