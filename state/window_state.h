#pragma once

#include <cstdint>

#include "state/window_list.h"
#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

// Which windows are shown, one byte per row of the window list. The windows
// write it as they are shown and hidden; the rules read it where a rule
// depends on a window being on view (the month runs only while the main
// map is shown), so a game without windows can say what is shown too. The
// save holds the event windows' (a talk goes on while its window is up).
struct WindowVisibility {
#define KALVOR_FIELDS_WindowVisibility(F) \
    F(WindowVisible, partly, Arr<uint8_t, 1, kWindowCount>)
    KALVOR_STATE_FIELDS(WindowVisibility, KALVOR_FIELDS_WindowVisibility)
    KALVOR_STATE_SCOPE(WindowVisibility, machine)
};

}  // namespace kalvor
