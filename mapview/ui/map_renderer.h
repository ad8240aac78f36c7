// The main map's picture: every frame is painted from scratch in three
// passes onto the map window's canvas: the landscape pictures that span
// several tiles, then each visible tile (ground, structures, river, roads,
// border stone, build mark, fog of war), then the armies with their nation
// bars and strength stars. The renderer reads the game state and writes only
// the count of drawn items, the stored strength of the player's own armies
// and nothing else.
#pragma once

#include "mapview/army_info.h"

#include <array>
#include <cstdint>
#include <string>

#include "mapview/ui/map_sprites.h"
#include "platform/bitmap.h"

namespace kalvor {

struct GameState;
struct LocalState;

// ---- fog of war edges ------------------------------------------------------

// The eight neighbours in the order the edge rules list them.
enum FogSide : uint8_t { kFogNW, kFogN, kFogNE, kFogW, kFogE, kFogSW, kFogS, kFogSE };
inline constexpr std::array<int, 8> kFogSideDx = {-1, 0, 1, -1, 1, -1, 0, 1};
inline constexpr std::array<int, 8> kFogSideDy = {-1, -1, -1, 0, 0, 1, 1, 1};
using FogNeighbours = std::array<uint8_t, 8>;

// Edge rule n (1..46): for each side 'L' (light), 'D' (dark) or ' ' (not
// tested). Rules are tried in rising order; the first match wins.
inline constexpr int kFogEdgeRuleCount = 46;
extern const std::array<std::array<char, 8>, kFogEdgeRuleCount + 1> kFogEdgeRules;

// The scouting values of a tile's neighbours. A neighbour beyond the map's
// edge reads as the tile's own value, so the edge of the world adds no fog
// edge of its own.
FogNeighbours FogNeighboursOf(const GameState& st, int x, int y);
// The black edge over an unexplored tile: light is an explored neighbour
// (value above 0), dark an unexplored one. 0 when no rule matches.
int BlackEdgeRule(const FogNeighbours& nb);
// The veil edge over an explored tile out of sight: light is a neighbour in
// sight (above 1), dark one with exactly 1; an unexplored neighbour is
// neither. 0 when no rule matches.
int VeilEdgeRule(const FogNeighbours& nb);

// ---- armies ----------------------------------------------------------------

// The star picture 1..5 for a strength figure; 0 draws no stars.
int StarPicture(int32_t index);
// Last army slot the main map draws on this machine: the computer armies,
// the local player's own and those of every lower-numbered player.
int LastDrawnArmySlot(const GameState& st);

// ---- picture names ---------------------------------------------------------

// The picture that replaces the ground for an OverlayLayer value ("" none).
std::string OverlayPictureFile(int overlay);
// The picture spanning several tiles that starts at an OverlayLayer value.
std::string MultiTilePictureFile(int overlay);

// The main map's view cache: the terrain of every visible tile.
void FillViewTerrainCache(const GameState& st, LocalState& view);

// The part of a capital's tile between its town and the tile's edge toward
// `heading` (1..8), where a road that reaches the capital from that side is
// drawn: along the road's way (a band along the tile's middle, or the
// diagonal into a corner), from the edge inward as far as the town's
// picture shows only the `ground` it stands on, less a pixel.
ui::Rect OutsideTown(const ui::Bitmap& town, const ui::Bitmap& ground, int heading);

// A structure picture with its offset inside the tile.
struct PlacedSprite {
    SpriteRef ref;
    int dx = 0, dy = 0;
};

class MapRenderer {
public:
    // Resolves every picture the map draws in the filled lists.
    explicit MapRenderer(const MapImageLists& lists);

    // One complete frame of the view onto the canvas.
    void RenderMapFrame(const GameState& st, LocalState& view, ui::Bitmap& canvas) const;
    // Tile (x, y) with its top-left corner at pixel (px, py).
    void DrawMapTile(const GameState& st, LocalState& view, ui::Bitmap& canvas, int x, int y, int px, int py) const;
    // The armies' pass of a frame.
    void DrawArmies(const GameState& st, LocalState& view, ui::Bitmap& canvas) const;

    const MapImageLists& lists() const { return lists_; }

private:
    void drawCounted(LocalState& view, ui::Bitmap& canvas, int px, int py, const PlacedSprite& s) const;
    void drawRoadsIntoCapital(const GameState& st, LocalState& view, ui::Bitmap& canvas, int x, int y, int px, int py,
                              bool great) const;

    const MapImageLists& lists_;
    std::array<SpriteRef, 301> ground_{};   // by terrain code
    std::array<SpriteRef, 256> overlay_{};  // by OverlayLayer value
    std::array<SpriteRef, 256> multi_{};    // multi-tile pictures by OverlayLayer value
    SpriteRef smallCapital_, largeCapital_;
    std::array<std::array<ui::Rect, 9>, 2> outsideTown_{};  // [capital of a million][heading]
    std::array<PlacedSprite, 5> agrarian_{};
    std::array<PlacedSprite, 9> fortification_{};
    std::array<PlacedSprite, 9> settlement_{};
    std::array<PlacedSprite, 7> observation_{};
    std::array<SpriteRef, 17> river_{};
    std::array<SpriteRef, 17> road_{};
    std::array<SpriteRef, 53> borderStone_{};
    SpriteRef buildOption_;
    std::array<SpriteRef, 47> black_{};  // 0 the full black field, 1..46 edges
    std::array<SpriteRef, 47> veil_{};   // 0 the full veil, 1..46 edges
    std::array<SpriteRef, 17> armyIcon_{};
    std::array<SpriteRef, 53> armyBar_{};
    std::array<SpriteRef, 6> stars_{};
};

}  // namespace kalvor
