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

    // Pixel size of the chosen screen mode.
    uint16_t ScreenWidth = 0;
    uint16_t ScreenHeight = 0;
    uint8_t MinimapMode = 0;
    uint8_t ScrollSpeed = 0;
    uint16_t MapClickX = 0;
    uint16_t MapClickY = 0;
    uint16_t SelectedArmy = 0;  // the army the army window describes
    uint8_t TargetingArmy = 0;  // own army waiting for a target, as slot - 255
    uint8_t BuildType = 0;      // building kind chosen for the map, 0 none
    uint8_t BuildButtonHeld = 0;
};

}  // namespace kalvor
