#include "events/ui/eigagentfang.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "eigagentfang",
    .className = "Teigagentfang",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Teigagentfang::Teigagentfang(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
