#include "world/auswahl3.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "auswahl3",
    .className = "Tauswahl3",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tauswahl3::Tauswahl3(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
