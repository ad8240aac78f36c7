#include "mapview/hauptkarte2.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "Hauptkarte2",
    .className = "THauptkarte2",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

THauptkarte2::THauptkarte2(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
