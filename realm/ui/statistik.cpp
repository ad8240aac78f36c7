#include "realm/ui/statistik.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "statistik",
    .className = "Tstatistik",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tstatistik::Tstatistik(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
