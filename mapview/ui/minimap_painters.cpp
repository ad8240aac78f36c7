/*
 * Gives the mini map's per-tile pixel colours for its five views. Each painter reads one tile's
 * layers from GameState. It returns a colour, or an empty MinimapPixel when the pixel should stay
 * as it is. PaintViewPixel picks the painter by view mode. The nation colours indexed 1..52 are
 * shared by the owner, force-centre and army views.
 */
#include "mapview/ui/minimap_painters.h"

#include "state/game_state.h"

namespace kalvor {

using ui::rgb;

// Index n is nation n's colour, so NationColour and the force-centre view can index directly.
// Entry 0 is a filler that no painter reads.
const std::array<ui::Color, 53> kNationColours = {
    0,
    rgb(209, 188, 62),  rgb(232, 29, 60),   rgb(10, 251, 155),  rgb(4, 2, 108),     // 1..4
    rgb(5, 3, 135),     rgb(233, 188, 4),   rgb(13, 2, 151),    rgb(235, 137, 0),   // 5..8
    rgb(0, 176, 178),   rgb(51, 86, 46),    rgb(254, 156, 36),  rgb(63, 35, 0),     // 9..12
    rgb(0, 3, 84),      rgb(26, 1, 65),     rgb(1, 13, 1),      rgb(207, 250, 255), // 13..16
    rgb(188, 255, 255), rgb(176, 254, 235), rgb(76, 50, 0),     rgb(89, 60, 1),     // 17..20
    rgb(0, 13, 97),     rgb(110, 71, 4),    rgb(178, 255, 172), rgb(78, 254, 65),   // 21..24
    rgb(172, 10, 145),  rgb(9, 69, 17),     rgb(158, 254, 152), rgb(192, 1, 176),   // 25..28
    rgb(214, 1, 252),   rgb(251, 1, 233),   rgb(253, 118, 243), rgb(253, 133, 244), // 29..32
    rgb(108, 1, 101),   rgb(123, 1, 115),   rgb(253, 185, 122), rgb(253, 154, 247), // 33..36
    rgb(112, 4, 10),    rgb(147, 5, 13),    rgb(253, 171, 248), rgb(254, 189, 250), // 37..40
    rgb(162, 1, 151),   rgb(155, 1, 145),   rgb(142, 1, 133),   rgb(93, 78, 30),    // 41..44
    rgb(204, 248, 7),   rgb(230, 251, 134), rgb(254, 255, 255), rgb(199, 200, 200), // 45..48
    rgb(149, 150, 150), rgb(99, 100, 100),  rgb(49, 50, 50),    rgb(0, 0, 0),       // 49..52
};

namespace {
// Black marks unscouted tiles and capitals. Sea blue is also used for rivers, so a river looks
// like water on the geography view.
constexpr ui::Color kBlackPixel = rgb(0, 0, 0);
constexpr ui::Color kSeaBlue = rgb(0, 0, 255);
constexpr ui::Color kLandGreen = rgb(0, 128, 0);
}  // namespace

// Any value outside 1..52 gives an empty pixel. For example, 0 or 53 leave the pixel as it was
// rather than indexing past the table.
MinimapPixel NationColour(int n) {
    if (n < 1 || n > 52) return std::nullopt;
    return kNationColours[static_cast<size_t>(n)];
}

// Terrain codes that match no branch leave c empty. Such a tile only gets a colour from a river or
// road. Forest is tested before code 3 and coast, so a code that is both is painted green.
MinimapPixel PaintGeographyPixel(const GameState& st, int x, int y) {
    if (st.ScoutingLayer(x, y) == 0) return kBlackPixel;
    const int code = st.TerrainCodeLayer(x, y);
    if (code >= 201 && code <= 300) return kBlackPixel;  // a capital
    MinimapPixel c;
    if (code == 1) c = kSeaBlue;
    else if (terrain::isForest(code)) c = kLandGreen;
    else if (code == 3 || terrain::isCoast(code)) c = rgb(94, 169, 78);
    else if (code == 4) c = rgb(255, 255, 255);
    else if (terrain::isDesert(code)) c = rgb(128, 128, 0);
    else if (code == 7) c = rgb(128, 128, 128);
    // Rivers and roads override the terrain colour only for codes below 201, which excludes codes
    // above 300. The road test runs last, so a tile with both a river and a road shows grey.
    if (code < 201) {
        if (st.RiverLayer(x, y) != 0) c = kSeaBlue;
        if (st.RoadLayer(x, y) != 0) c = rgb(192, 192, 192);
    }
    return c;
}

// There is no scouting check here; callers that need one do it first. An owner above 52 yields
// nothing, through NationColour.
MinimapPixel PaintOwnerPixel(const GameState& st, int x, int y) {
    const int n = st.OwnerLayer(x, y);
    if (n == 0) return kLandGreen;
    return NationColour(n);
}

MinimapPixel PaintForceCentrePixel(const GameState& st, int x, int y) {
    if (st.ScoutingLayer(x, y) == 0) return kBlackPixel;
    const int v = st.ForceCentreLayer(x, y);
    MinimapPixel c;
    // Values 101..152 map to nation v - 100. For example, 105 gives nation 5's colour. Other
    // values leave c empty.
    if (v == 1) c = kSeaBlue;
    else if (v == 2) c = kLandGreen;
    else if (v >= 101 && v <= 152) c = kNationColours[static_cast<size_t>(v - 100)];
    const int fort = st.FortificationLayer(x, y);
    // A fortified tile (1..3) shows its owner's colour instead. If the owner colour is empty, c
    // keeps the force-centre colour.
    if (fort >= 1 && fort <= 3)
        if (MinimapPixel o = PaintOwnerPixel(st, x, y)) c = o;
    return c;
}

MinimapPixel PaintTerritoryPixel(const GameState& st, int x, int y) {
    if (st.ScoutingLayer(x, y) == 0) return kBlackPixel;
    // Sea is blue whoever owns it, so territory colours appear only on land.
    if (st.TerrainCodeLayer(x, y) == 1) return kSeaBlue;
    return PaintOwnerPixel(st, x, y);
}

MinimapPixel PaintArmyLayerPixel(const GameState& st, int x, int y) {
    const int s = st.ScoutingLayer(x, y);
    const bool sea = st.TerrainCodeLayer(x, y) == 1;
    switch (s) {
        case 0: return kBlackPixel;
        // Scouting level 1 gives darker sea and land colours. Levels 2 and 3 give the full ones,
        // and any other level gives nothing.
        case 1: return sea ? rgb(4, 2, 108) : rgb(9, 69, 17);
        case 2:
        case 3: return sea ? kSeaBlue : kLandGreen;
        default: return std::nullopt;
    }
}

MinimapPixel PaintDiplomacyPixel(const GameState& st, int x, int y) {
    if (st.ScoutingLayer(x, y) == 0) return kBlackPixel;
    const int n = st.OwnerLayer(x, y);
    if (n == 0) return st.TerrainCodeLayer(x, y) == 1 ? kSeaBlue : kLandGreen;
    // The local player's nation number follows the computer nations. The range check keeps both
    // matrix indices within 1..52.
    const int own = kComputerNationCount + st.LocalPlayer;
    if (n > 52 || own < 1 || own > 52) return std::nullopt;
    // The row is the tile's owner and the column is the local player's nation.
    const int r = st.DiplomacyMatrix[n][own];
    static constexpr ui::Color kByRelation[7] = {rgb(189, 190, 190), rgb(174, 175, 175), rgb(139, 140, 140),
                                                 rgb(124, 125, 125), rgb(109, 110, 110), rgb(39, 40, 40),
                                                 rgb(19, 20, 20)};
    // Relations 0..6 give seven greys, darkening as r rises. 7..12 give black, 13..30 white, and
    // anything larger gives nothing.
    if (r <= 6) return kByRelation[r];
    if (r <= 12) return kBlackPixel;
    if (r <= 30) return rgb(255, 255, 255);
    return std::nullopt;
}

MinimapPixel PaintViewPixel(const GameState& st, int mode, int x, int y) {
    switch (mode) {
        case minimap::kGeography: return PaintGeographyPixel(st, x, y);
        case minimap::kForceCentres: return PaintForceCentrePixel(st, x, y);
        case minimap::kTerritories: return PaintTerritoryPixel(st, x, y);
        case minimap::kArmies: return PaintArmyLayerPixel(st, x, y);
        case minimap::kDiplomacy: return PaintDiplomacyPixel(st, x, y);
        default: return std::nullopt;
    }
}

}  // namespace kalvor
