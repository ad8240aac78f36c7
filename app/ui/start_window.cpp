/*
 * Defines the start window's layout and its two handlers. Creation sets a 3 by 3 view and hides
 * the system task bar if it is shown. Destruction shows the task bar again and resets the shared
 * picture slots, choosing the people-specific ones by the local player's people.
 */
#include "app/ui/start_window.h"

#include "state/game_state.h"
#include "core/ui/game.h"
#include "platform/taskbar.h"

namespace kalvor {

namespace start_layout {
// The onCreate and onDestroy names here are the ones the constructor binds, so build resolves
// both.
const ui::FormDef kLayout{
    .name = "start",
    .className = "Tstart",
    .left = 574,
    .top = 0,
    .width = 104,
    .height = 5,
    .caption = "start",
    .color = ui::kBlack,
    .visible = true,
    .onCreate = "zufall",
    .onDestroy = "bilderende",
};

template <typename Slot>
void release(Slot& slot) {
    slot.reset();
}

// Both ends are inclusive: releaseRange(table, 1, 19) resets 19 slots.
template <typename Table>
void releaseRange(Table& table, int from, int to) {
    for (int i = from; i <= to; ++i) release(table[i]);
}
}  // namespace start_layout

Tstart::Tstart(Game& game) : GameWindow(game, start_layout::kLayout) {
    bind("zufall", &Tstart::zufall);
    bind("bilderende", &Tstart::bilderende);
    // build comes after both binds, so that the layout's handler names find their methods.
    build();
    game.desktop().mainForm = this;
}

// The generator, the local player and its people are the program start's
// (app/program_start.h), which runs before the windows are made.
void Tstart::zufall(const ui::Event&) {
    LocalState& s = local();
    s.ViewColumns = 3;
    s.ViewRows = 3;
    s.TaskbarWindow = ui::findTaskbarWindow();
    if (ui::windowVisible(s.TaskbarWindow)) ui::hideSystemWindow(s.TaskbarWindow);
}

void Tstart::bilderende(const ui::Event&) {
    using start_layout::release;
    using start_layout::releaseRange;
    const auto& s = st();
    auto& b = game.bitmaps;
    if (!ui::windowVisible(s.TaskbarWindow)) ui::showSystemWindow(s.TaskbarWindow);
    releaseRange(b.CityViewBitmaps, 1, 19);
    releaseRange(b.ToolbarBitmaps, 1, 30);
    releaseRange(b.PictureBitmaps, 21, 33);

    // The people's ornament set and picture pair.
    const int p = s.LocalPlayer >= 1 && s.LocalPlayer <= 6 ? s.PlayerPeople[s.LocalPlayer] : 0;
    // The people picks its ornament and picture sets: people 3, for example, resets ornament slots
    // 1–15, 18–33, 39–40 and 64–84 and picture slots 15–16.
    switch (p) {
        case 1: case 2: case 4: case 9:
            releaseRange(b.OrnamentBitmaps, 1, 83);
            releaseRange(b.PictureBitmaps, 17, 18);
            break;
        case 3: case 15: case 16:
            releaseRange(b.OrnamentBitmaps, 1, 15);
            releaseRange(b.OrnamentBitmaps, 18, 33);
            releaseRange(b.OrnamentBitmaps, 39, 40);
            releaseRange(b.OrnamentBitmaps, 64, 84);
            releaseRange(b.PictureBitmaps, 15, 16);
            break;
        case 5: case 6: case 7: case 8: case 10: case 11: case 12: case 13: case 14:
            releaseRange(b.OrnamentBitmaps, 16, 17);
            releaseRange(b.OrnamentBitmaps, 33, 84);
            releaseRange(b.PictureBitmaps, 17, 18);
            break;
        default: break;
    }
    releaseRange(b.PictureBitmaps, 6, 14);
    if (p >= 1 && p <= 16) {
        int texture = 1;
        // The people picks one texture slot: people 4 resets picture slot 4, while people 5, 8, 9
        // and 14 fall to the default slot 1.
        switch (p) {
            case 1: case 4: case 11: texture = 4; break;
            case 2: case 7: case 15: texture = 2; break;
            case 3: case 10: case 16: texture = 5; break;
            case 6: case 12: case 13: texture = 3; break;
            default: texture = 1; break;
        }
        release(b.PictureBitmaps[texture]);
    }
    // Each pass resets an even slot and the odd one before it, so i = 2 to 40 covers citizen slots
    // 1 to 40; slot 41 follows on its own.
    for (int i = 2; i <= 40; i += 2) {
        release(b.CitizenBitmaps[i]);
        release(b.CitizenBitmaps[i - 1]);
    }
    release(b.CitizenBitmaps[41]);
    release(b.SpriteWorkBitmap);
    release(b.SpriteMaskBitmap);
}

}  // namespace kalvor
