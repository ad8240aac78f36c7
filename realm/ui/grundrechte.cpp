#include "realm/ui/grundrechte.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "grundrechte",
    .className = "Tgrundrechte",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tgrundrechte::Tgrundrechte(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
