#include "realm/ui/verwaltung.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "verwaltung",
    .className = "Tverwaltung",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tverwaltung::Tverwaltung(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
