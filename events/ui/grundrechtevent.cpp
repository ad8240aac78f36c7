#include "events/ui/grundrechtevent.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "grundrechtevent",
    .className = "Tgrundrechtevent",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Tgrundrechtevent::Tgrundrechtevent(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
