/*
 * Builds, once per process, a plain 320 by 240 layout at 100,100 for each row of the window list,
 * then makes an empty window from the layout its id picks.
 */
#include "core/ui/empty_window.h"

#include <array>

#include "events/event_windows.h"

namespace kalvor {

const ui::FormDef& EmptyWindow::layoutOf(WindowId id) {
    static const auto kLayouts = [] {
        std::array<ui::FormDef, kWindowCount + 1> all{};
        for (int i = 1; i <= kWindowCount; ++i) {
            const WindowId w = static_cast<WindowId>(i);
            const WindowRow& row = windowRow(w);
            const EventWindowDef* ev = FindEventWindow(w);
            // A help value of 1000 or more gives topic value minus 1000 (1012 gives 12); anything
            // else gives -1, so the window binds no help double click.
            const int topic = ev && ev->helpValue >= 1000 ? ev->helpValue - 1000 : -1;
            all[i] = ui::FormDef{.name = row.name,
                                 .className = row.className,
                                 .left = 100,
                                 .top = 100,
                                 .width = 320,
                                 .height = 240,
                                 .helpTopic = topic};
        }
        return all;
    }();
    const int i = windowIndex(id);
    return kLayouts[isWindow(i) ? i : 0];
}

EmptyWindow::EmptyWindow(Game& game, WindowId id) : GameWindow(game, layoutOf(id)) {
    setWindowId(id);
    build();
}

}  // namespace kalvor
