// The window objects of one game, typed, one per row of the window list.
#pragma once

#include "app/window_list.h"

namespace kalvor {

#define KALVOR_WINDOW_CLASS(object, cls) class cls;
KALVOR_WINDOWS(KALVOR_WINDOW_CLASS)
#undef KALVOR_WINDOW_CLASS

struct Windows {
#define KALVOR_WINDOW_POINTER(object, cls) cls* object = nullptr;
    KALVOR_WINDOWS(KALVOR_WINDOW_POINTER)
#undef KALVOR_WINDOW_POINTER
};

}  // namespace kalvor
