// What part of the map the main map shows, how it scrolls, what the mini map
// shows, and the drag state that every movable window shares.
#pragma once

#include <cstdint>

#include "state/fixed_string.h"
#include "state/map_layers.h"
#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

struct WindowDragState {
#define KALVOR_FIELDS_WindowDragState(F) \
    F(DragActive, unsaved, uint8_t) \
    F(DragStartX, unsaved, uint16_t) \
    F(DragStartY, unsaved, uint16_t)
    KALVOR_STATE_FIELDS(WindowDragState, KALVOR_FIELDS_WindowDragState)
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

// Where this machine's maps look and what the player has in hand on them.
struct ViewState {
#define KALVOR_FIELDS_ViewState(F) \
    F(ViewOriginX, saved, int32_t) \
    F(ViewOriginY, saved, int32_t) \
    F(ViewColumns, unsaved, uint8_t) \
    F(ViewRows, unsaved, uint8_t) \
 \
    /* Pixel size of the chosen screen mode. */ \
    F(ScreenWidth, unsaved, uint16_t) \
    F(ScreenHeight, unsaved, uint16_t) \
    F(MinimapMode, saved, uint8_t) /* minimap::* */ \
    F(ScrollSpeed, saved, uint8_t) /* 1..30, tiles per step grow with it */ \
    F(MapClickX, saved, uint16_t) \
    F(MapClickY, saved, uint16_t) \
    F(SelectedArmy, saved, uint16_t) /* the army the army window describes */ \
    F(TargetingArmy, unsaved, uint8_t) /* own army waiting for a target, as slot - 255 */ \
    F(ArmyTargetArmed, unsaved, uint8_t) /* 1 from the press on an own army to the press that gives its target */ \
    F(MapCursorCross, unsaved, uint8_t) /* the main map shows the cross: an order (or a building) waits */ \
    F(BuildType, saved, uint8_t) /* building kind chosen for the map, 0 none */ \
    F(BuildButtonHeld, saved, uint8_t) \
    F(BuildOptionLayer, saved, Layer<uint8_t>) /* 1 where the building kind chosen may go */
    KALVOR_STATE_FIELDS(ViewState, KALVOR_FIELDS_ViewState)
    KALVOR_STATE_SCOPE(ViewState, machine)
};

// What only the map windows read: the drag of every movable window, the
// main map's drawing and scrolling, and the mini map's list and texts.
struct MapDrawState {
#define KALVOR_FIELDS_MapDrawState(F) \
    F(ScrollDirection, unsaved, uint8_t) /* scroll::*; 10 and 100 ask the main map to redraw */ \
    F(WindowDrag, unsaved, WindowDragState) \
    /* Terrain of view cell (c, r). */ \
    F(ViewTerrainCache, unsaved, Arr2<uint16_t, 1, kMaxViewColumns, 1, kMaxViewRows>) \
    F(MapDrawCount, unsaved, uint16_t) /* items drawn by the last frame */ \
    F(MapRedrawThrottle, unsaved, uint8_t) /* redraw-rate accumulator, modulo 256 */ \
    F(ScrollAccumulatorX, unsaved, int32_t) \
    F(ScrollAccumulatorY, unsaved, int32_t) \
 \
    /* The mini map. */ \
    F(MinimapRepaintPending, unsaved, uint8_t) /* the next main-map tick repaints every pixel */ \
    /* Region of each entry of the own-region list; room for every region, so */ \
    /* a realm of more than twenty regions can be searched in full. */ \
    F(OwnRegionList, unsaved, Arr<uint8_t, 1, 100>) \
    F(MinimapCapitalText, unsaved, FixedString<30>) \
    F(MinimapRegionText, unsaved, FixedString<30>) \
    F(MinimapOwnerText, unsaved, FixedString<34>) \
    F(ScrollSpeedText, unsaved, FixedString<2>)
    KALVOR_STATE_FIELDS(MapDrawState, KALVOR_FIELDS_MapDrawState)
    KALVOR_STATE_SCOPE(MapDrawState, view)
};

}  // namespace kalvor
