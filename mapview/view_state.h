// What part of the map the main map shows, how it scrolls, what the mini map
// shows, and the drag state that every movable window shares.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

struct WindowDragState {
    uint8_t DragActive = 0;
    uint16_t DragStartX = 0;
    uint16_t DragStartY = 0;
};

// Largest view of the main map: 26 columns by 20 rows at 1280 x 1024, one
// spare row for the cache.
inline constexpr int kMaxViewColumns = 26;
inline constexpr int kMaxViewRows = 21;
inline constexpr int kTilePixels = 50;

// ScrollDirection codes.
namespace scroll {
inline constexpr uint8_t kNone = 0, kUp = 1, kRight = 2, kDown = 3, kLeft = 4, kUpRight = 12, kUpLeft = 14,
                         kDownRight = 32, kDownLeft = 34;
inline constexpr uint8_t kSearchRequest = 10;  // a region search moved the view
inline constexpr uint8_t kJumpRequest = 100;   // a mini-map click or an army contact moved the view
}  // namespace scroll

// MinimapMode values.
namespace minimap {
inline constexpr uint8_t kGeography = 1, kForceCentres = 2, kTerritories = 3, kArmies = 4, kDiplomacy = 5;
}

struct ViewState {
    int32_t ViewOriginX = 0;
    int32_t ViewOriginY = 0;
    uint8_t ViewColumns = 0;
    uint8_t ViewRows = 0;
    uint8_t ScrollDirection = 0;  // scroll::*; 10 and 100 ask the main map to redraw
    WindowDragState WindowDrag;

    // Pixel size of the chosen screen mode.
    uint16_t ScreenWidth = 0;
    uint16_t ScreenHeight = 0;
    uint8_t MinimapMode = 0;  // minimap::*
    uint8_t ScrollSpeed = 0;  // 1..30, tiles per step grow with it
    uint16_t MapClickX = 0;
    uint16_t MapClickY = 0;
    uint16_t SelectedArmy = 0;  // the army the army window describes
    uint8_t TargetingArmy = 0;  // own army waiting for a target, as slot - 255
    uint8_t ArmyTargetArmed = 0;  // 1 from the press on an own army to the press that gives its target
    uint8_t MapCursorCross = 0;   // the main map shows the cross: an order (or a building) waits; not saved
    uint8_t BuildType = 0;      // building kind chosen for the map, 0 none
    uint8_t BuildButtonHeld = 0;

    // The main map's drawing and scrolling.
    Arr2<uint16_t, 1, kMaxViewColumns, 1, kMaxViewRows> ViewTerrainCache;  // terrain of view cell (c, r)
    uint16_t MapDrawCount = 0;      // items drawn by the last frame
    uint8_t MapRedrawThrottle = 0;  // redraw-rate accumulator, modulo 256
    int32_t ScrollAccumulatorX = 0;
    int32_t ScrollAccumulatorY = 0;

    // The mini map.
    uint8_t MinimapRepaintPending = 0;  // the next main-map tick repaints every pixel
    // Region of each entry of the own-region list; room for every region, so
    // a realm of more than twenty regions can be searched in full.
    Arr<uint8_t, 1, 100> OwnRegionList;
    FixedString<30> MinimapCapitalText;
    FixedString<30> MinimapRegionText;
    FixedString<34> MinimapOwnerText;
    FixedString<2> ScrollSpeedText;
};

}  // namespace kalvor
