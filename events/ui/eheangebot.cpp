#include "events/ui/eheangebot.h"

namespace kalvor {

namespace {
// Not yet laid out: an empty movable window.
const ui::FormDef kLayout{
    .name = "eheangebot",
    .className = "Teheangebot",
    .left = 100,
    .top = 100,
    .width = 320,
    .height = 240,
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
};
}  // namespace

Teheangebot::Teheangebot(Game& game) : GameWindow(game, kLayout) { build(); }

}  // namespace kalvor
