// The window that stands in for every window not yet laid out: an empty,
// movable window made from its row of the window list. Its name and class
// come from the row, its gestures and the extra action of a right-click
// hide from the row as every window's do, and an event window's double
// click opens the help at the topic of its event row.
#pragma once

#include "core/ui/game_window.h"
#include "core/ui/windows.h"

namespace kalvor {

class EmptyWindow : public GameWindow {
public:
    EmptyWindow(Game& game, WindowId id);
    // The layout of the window of that row.
    static const ui::FormDef& layoutOf(WindowId id);
};

// Typed by its row, so that Windows keeps a pointer of its own type per
// window (Tadult* adult) until the window gets a class of its own.
template <WindowId Id>
class EmptyWindowOf : public EmptyWindow {
public:
    explicit EmptyWindowOf(Game& game) : EmptyWindow(game, Id) {}
};

}  // namespace kalvor
