#include "events/ui/entdeckung.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "entdeckung",
    .className = "Tentdeckung",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tentdeckung::Tentdeckung(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
