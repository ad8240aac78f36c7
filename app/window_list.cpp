/*
 * Maps each window id to its object name, using a table built from the same row list as the enum.
 */
#include "app/window_list.h"

namespace kalvor {

const char* windowName(WindowId w) {
    // Row 0 belongs to None, so each id indexes its own name.
    static constexpr const char* kNames[] = {
        "",
#define KALVOR_WINDOW_NAME(object, cls) #object,
        KALVOR_WINDOWS(KALVOR_WINDOW_NAME)
#undef KALVOR_WINDOW_NAME
    };
    const int i = windowIndex(w);
    return i >= 0 && i <= kWindowCount ? kNames[i] : "";
}

}  // namespace kalvor
