// The system task bar, hidden while the game runs and shown again at the
// end. Linux desktops have no such window for the game to find, so the
// lookup gives handle 0 and hiding and showing do nothing.
#pragma once

#include "platform/toolkit_only.h"

#include <cstdint>

namespace kalvor::ui {

using WindowHandle = uint32_t;

WindowHandle findTaskbarWindow();
bool windowVisible(WindowHandle h);
void showSystemWindow(WindowHandle h);
void hideSystemWindow(WindowHandle h);

}  // namespace kalvor::ui
