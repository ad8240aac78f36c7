// The window objects of one game, typed, one per row of the window list.
// A window not yet laid out is the generic empty window, an event window
// the generic event window, each typed by its row.
#pragma once

#include "state/window_list.h"
#include "platform/toolkit_only.h"

namespace kalvor {

template <WindowId Id>
class EmptyWindowOf;
template <WindowId Id>
class EventWindowOf;

#define KALVOR_WINDOW_CLASS_Own(object, cls) class cls;
#define KALVOR_WINDOW_CLASS_Empty(object, cls) using cls = EmptyWindowOf<WindowId::object>;
#define KALVOR_WINDOW_CLASS_Event(object, cls) using cls = EventWindowOf<WindowId::object>;
#define KALVOR_WINDOW_CLASS(object, cls, body, ...) KALVOR_WINDOW_CLASS_##body(object, cls)
KALVOR_WINDOWS(KALVOR_WINDOW_CLASS)
#undef KALVOR_WINDOW_CLASS
#undef KALVOR_WINDOW_CLASS_Empty
#undef KALVOR_WINDOW_CLASS_Event
#undef KALVOR_WINDOW_CLASS_Own

struct Windows {
#define KALVOR_WINDOW_POINTER(object, cls, ...) cls* object = nullptr;
    KALVOR_WINDOWS(KALVOR_WINDOW_POINTER)
#undef KALVOR_WINDOW_POINTER
};

}  // namespace kalvor
