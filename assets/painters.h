// The painters of the picture families. Each takes a manifest entry (its
// size and parameters p[0..3]) and returns the drawing; the generator turns
// it into the picture, its white-keyed form or its mask as the entry says.
#pragma once

#include "assets/manifest.h"

namespace kalvor::art {

// ---- map ground (terrain.cpp) ----
enum class Ground : int { Sea, Forest, Meadow, Mountain, Desert, Hill, Coast, ForestEdge, DesertEdge, Whale, Palm };
// p[0] Ground, p[1] shape 1..46 for the edge kinds, p[2] variant 0 base, 1.. A..
Canvas paintGround(const AssetEntry& e);
// p[0] tiles wide, p[1] tiles high, p[2] 0 mountains, 1 hills
Canvas paintRange(const AssetEntry& e);
// p[0] 1 small capital, 2 small town (spare), 3 fortified town (spare), 4 great capital
Canvas paintTown(const AssetEntry& e);

// ---- map symbols (mapsymbols.cpp) ----
// p[0] piece 1..16, p[1] 0 river, 1 road
Canvas paintWaterway(const AssetEntry& e);
// p[0] shape 0 (whole tile) or 1..46, p[1] 0 veil, 1 black field
Canvas paintFog(const AssetEntry& e);
Canvas paintBorderStone(const AssetEntry& e);  // p[0] nation 1..52
Canvas paintNationBar(const AssetEntry& e);    // p[0] nation 1..52
Canvas paintStars(const AssetEntry& e);        // p[0] 1..5
Canvas paintGoldPointer(const AssetEntry& e);  // p[0] 1..4
enum class Structure : int {
    Agrar1, Agrar2, Depot, DepotFacility, Castle, Stronghold, NavalPort, CastleRuin, StrongholdRuin,
    Township, Town, City, CommercialPort, Lighthouse, ScoutStation, ReconCentre, SiteCastle, SiteStronghold,
    SiteNavalPort, SiteTownship, SiteTown, SiteCity, SitePort, SiteLighthouse, SiteScout, SiteRecon,
    RoadWorks, BuildOption
};
// p[0] Structure, p[1] dx, p[2] dy where the map draws it in its tile
Canvas paintStructure(const AssetEntry& e);
Canvas paintArmyIcon(const AssetEntry& e);     // p[0] troop kind 1..16
// The 52 nation colours (nation 1..52).
Color nationColour(int nation);

// ---- windows (windowart.cpp) ----
Canvas paintToolbarIcon(const AssetEntry& e);  // p[0] icon 1..15, p[1] 1 pressed
Canvas paintTexture(const AssetEntry& e);      // p[0] 1..5
Canvas paintScene(const AssetEntry& e);        // p[0] scene number (windowart.cpp)
Canvas paintParchment(const AssetEntry& e);
Canvas paintStrip(const AssetEntry& e);        // p[0] 0 horizontal, 1 vertical
// p[0] style 1..6 (framed sets 1..4, tiled A, tiled B), p[1] 0 horizontal 1 vertical,
// p[2] 0 one band 1 repeated tile, p[3] side 0 top/left 1 bottom/right
Canvas paintOrnament(const AssetEntry& e);

// ---- persons (portraits.cpp) ----
Canvas paintPortrait(const AssetEntry& e);     // p[0] person 1..94

// ---- capital view (cityart.cpp) ----
Canvas paintCityPiece(const AssetEntry& e);    // p[0] picture 1..19
Canvas paintCitySprite(const AssetEntry& e);   // p[0] building, p[1] animation frame
Canvas paintCitizen(const AssetEntry& e);      // p[0] colour 0..6, p[1] frame k

}  // namespace kalvor::art
