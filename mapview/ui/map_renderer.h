// The main map's picture, painted in three passes onto the map window's
// canvas: the landscape pictures that span several tiles, then each visible
// tile (ground, structures, river, roads, border stone, build mark, fog of
// war), then the armies with their nation bars and strength stars. The
// first two passes, the landscape, are kept between frames in an
// off-screen picture of the canvas's size: a frame copies it and draws the
// armies over it. The renderer reads the game state and writes only the
// count of drawn items, the stored strength of the player's own armies and
// nothing else; its landscape picture is view state that no save, hash or
// transfer sees.
#pragma once

#include "mapview/army_info.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

    // One complete frame of the view onto the canvas: the landscape, then
    // the armies. The landscape comes from the kept picture, where only the
    // squares whose drawing changed since the last frame are drawn anew; a
    // scroll moves the kept picture and draws the strips it uncovers.
    void RenderMapFrame(const GameState& st, LocalState& view, ui::Bitmap& canvas);
    // The landscape of the view drawn whole onto the canvas, from black:
    // what a frame shows below the armies.
    void DrawLandscape(const GameState& st, ui::Bitmap& canvas) const;
    // Tile (x, y) with its top-left corner at pixel (px, py); returns the
    // number of items it counts as drawn.
    int DrawMapTile(const GameState& st, ui::Bitmap& canvas, int x, int y, int px, int py) const;
    // The armies' pass of a frame.
    void DrawArmies(const GameState& st, LocalState& view, ui::Bitmap& canvas) const;

    const MapImageLists& lists() const { return lists_; }

private:
    // Everything the landscape passes read of one tile of the view; equal
    // inputs draw equal pixels at the same place of the view.
    struct TileInputs {
        uint8_t kind = 0;  // kUnknown, kAroundView, kBeyondWorld or kTile
        uint8_t multi = 0;  // the picture spanning several tiles that starts here
        uint8_t scouting = 0;
        FogNeighbours fog{};
        uint16_t code = 0;
        uint8_t overlay = 0, agrarian = 0, fortification = 0, settlement = 0, observation = 0, river = 0;
        std::array<uint8_t, 3> roads{};
        uint8_t owner = 0, border = 0, buildOption = 0;
        uint8_t greatCapital = 0, roadsIntoCapital = 0;
        bool operator==(const TileInputs&) const = default;
    };
    struct TileRecord {
        TileInputs in;
        uint16_t count = 0;  // items the tile counts as drawn
    };
    // The kept landscape: its picture, the view it shows and the inputs of
    // every tile that drew onto it (view columns -3..cols, rows -3..rows,
    // the range of the pass of pictures spanning several tiles). The
    // picture is divided into cells of a tile's size from its top-left
    // corner; a dirty cell is drawn anew.
    struct Landscape {
        ui::Bitmap pixels;
        int originX = 0, originY = 0, cols = -1, rows = -1;
        std::vector<TileRecord> tiles;
        int cellCols = 0, cellRows = 0;
        std::vector<uint8_t> dirty;
        TileRecord& tile(int c, int r) { return tiles[static_cast<size_t>((r + 3) * (cols + 4) + c + 3)]; }
    };

    TileInputs inputsOf(const GameState& st, int c, int r) const;
    void updateLandscape(const GameState& st, int width, int height);
    void scrollLandscape(int dx, int dy);
    void markDirty(int c, int r);
    void redrawCell(const GameState& st, int cell, int row);
    uint8_t roadsIntoCapital(const GameState& st, int x, int y) const;
    void drawRuns(ui::Bitmap& canvas, int x, int y, SpriteRef ref, const ui::RunSprite& runs) const;
    int drawCounted(ui::Bitmap& canvas, int px, int py, const PlacedSprite& s) const;
    int drawRoadsIntoCapital(const GameState& st, ui::Bitmap& canvas, int x, int y, int px, int py, bool great) const;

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
    // The armies' icons and stars as runs of pixels: a frame draws a
    // hundred of them over the landscape.
    std::array<ui::RunSprite, 17> armyIconRuns_{};
    std::array<ui::RunSprite, 6> starRuns_{};
    // How many cells right of and below its own a tile's pictures reach,
    // its own cell included, and those spanning several tiles.
    int tileReach_ = 1, multiReach_ = 1;

    Landscape landscape_;
    ui::Bitmap nowhere_;  // an empty canvas: a tile drawn onto it only counts
};

}  // namespace kalvor
