/*
 * Builds the window rows from the same list as WindowId, with an empty row 0 for None, so an id's
 * numeric value indexes its row.
 */
#include "state/window_list.h"

#include <iterator>

namespace kalvor {

const WindowRow& windowRow(WindowId w) {
    static constexpr WindowRow kRows[] = {
        {"", "", WindowBody::Own, WindowMouse::Fixed, HideExtra::None},
#define KALVOR_WINDOW_ROW(object, cls, body, mouse, hide) \
    {#object, #cls, WindowBody::body, WindowMouse::mouse, HideExtra::hide},
        KALVOR_WINDOWS(KALVOR_WINDOW_ROW)
#undef KALVOR_WINDOW_ROW
    };
    static_assert(std::size(kRows) == kWindowCount + 1);
    const int i = windowIndex(w);
    // Any id out of range gets the empty row 0.
    return kRows[i >= 0 && i <= kWindowCount ? i : 0];
}

}  // namespace kalvor
