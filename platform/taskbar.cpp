/*
 * Task bar stubs: the lookup gives handle 0, the window is never visible, and showing and hiding
 * do nothing.
 */
#include "platform/taskbar.h"

namespace kalvor::ui {

WindowHandle findTaskbarWindow() { return 0; }
bool windowVisible(WindowHandle) { return false; }
void showSystemWindow(WindowHandle) {}
void hideSystemWindow(WindowHandle) {}

}  // namespace kalvor::ui
