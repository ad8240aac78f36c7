// What part of the map the main map shows, and the drag state that every
// movable window shares.
#pragma once

#include <cstdint>

namespace kalvor {

struct WindowDragState {
    uint8_t DragActive = 0;
    uint16_t DragStartX = 0;
    uint16_t DragStartY = 0;
};

struct ViewState {
    int32_t ViewOriginX = 0;
    int32_t ViewOriginY = 0;
    uint8_t ViewColumns = 0;
    uint8_t ViewRows = 0;
    uint8_t ScrollDirection = 0;  // 100 asks the main map to redraw
    WindowDragState WindowDrag;
};

}  // namespace kalvor
