// The pixel colours of the mini map's five views. The mini map shows one
// pixel per tile; each painter gives the colour of one tile's pixel from the
// map layers, or nothing where the view leaves the pixel as it is.
#pragma once

#include <array>
#include <optional>

#include "platform/bitmap.h"

namespace kalvor {

struct GameState;

// One colour per nation 1..52 (entry 0 unused); every view uses them.
extern const std::array<ui::Color, 53> kNationColours;
// The colour of the main map's view frame; no view ever paints it, so the
// frame can be found again by reading pixels back.
inline constexpr ui::Color kFrameColour = ui::rgb(255, 0, 0);

using MinimapPixel = std::optional<ui::Color>;

MinimapPixel PaintGeographyPixel(const GameState& st, int x, int y);
MinimapPixel PaintForceCentrePixel(const GameState& st, int x, int y);
MinimapPixel PaintTerritoryPixel(const GameState& st, int x, int y);
MinimapPixel PaintArmyLayerPixel(const GameState& st, int x, int y);
MinimapPixel PaintDiplomacyPixel(const GameState& st, int x, int y);
// The owner nation's colour of a tile (unowned land is green).
MinimapPixel PaintOwnerPixel(const GameState& st, int x, int y);
// The painter of view `mode` (1..5); any other mode paints nothing.
MinimapPixel PaintViewPixel(const GameState& st, int mode, int x, int y);
// The colour of nation n (1..52); nothing for any other value.
MinimapPixel NationColour(int n);

}  // namespace kalvor
