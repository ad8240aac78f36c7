// What the rules tell the windows: a rule that shows, hides or refreshes a
// window, moves the calendar or the view, or plays a sound pushes a notice;
// the game's presenter applies them on the GUI thread in the order they
// were pushed. A game without windows keeps or drops them.
#pragma once

#include <cstdint>

#include "state/window_list.h"

namespace kalvor {

enum class NoticeKind : uint8_t {
    Show,          // window: make it visible
    Hide,          // window: hide it
    BringToFront,  // window: raise it above the others
    Refresh,       // window: redraw what it shows from the state
    DateChanged,   // the calendar moved: the date window shows Month and Year
    ViewMoved,     // the main map's view origin changed
    Sound,         // a: sound library 1 or 2, b: the sound's index
    ScreenLayout,  // a new game began: the windows take the places of its screen size
    MinimapArmies,  // the mini map redraws its army markers
    CloseProgram,  // the game is over: the program ends
    NetworkGameEnds,  // the host ended the network game: the program ends on the third second
    GameTimers,    // a: 1 every game timer runs (the game starts), 0 they stop
    StartTransfer,  // a: 1 the host's world is on its way to the joined players, 0 it has arrived
};

struct Notice {
    NoticeKind kind = NoticeKind::Refresh;
    WindowId window = WindowId::None;
    int32_t a = 0;
    int32_t b = 0;
    bool operator==(const Notice&) const = default;
};

}  // namespace kalvor
