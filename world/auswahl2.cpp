#include "world/auswahl2.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "auswahl2",
    .className = "Tauswahl2",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tauswahl2::Tauswahl2(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
