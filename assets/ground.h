// Ground textures of the map. Every texture repeats every 50 pixels in both
// directions, so any two tiles that use the same texture meet without a
// seam; the edges between kinds of ground are worked out from the
// neighbour shape (see terrain.cpp).
#pragma once

#include <array>

#include "assets/paint.h"
#include "assets/shapes.h"

namespace kalvor::art {

constexpr int kTile = 50;

Color meadowAt(int x, int y);
Color seaAt(int x, int y);
Color sandAt(int x, int y);
Color rockAt(int x, int y);
Color canopyAt(int x, int y);
double canopyHeight(int x, int y);  // 1 at the crown of a tree, 0 between trees
// Signed noise -1..1 that repeats every tile; `which` picks one of a few fields.
double tileNoise(int x, int y, int which);

// Distance from the pixel centre (x + 0.5, y + 0.5) of a tile to the nearest
// neighbour square that is `other`, at most 50.
double otherDistance(int x, int y, const std::array<bool, 8>& other);

// Small drawings shared by the map painters.
void drawPeak(Canvas& c, double cx, double baseY, double halfW, double h, bool snow, uint32_t seed);
void drawMound(Canvas& c, double cx, double baseY, double rx, double ry, Color base);
void drawTree(Canvas& c, double cx, double cy, double r, Color leaf);
void drawFir(Canvas& c, double cx, double baseY, double h, Color leaf);
void drawHouse(Canvas& c, double x, double y, double w, double h, Color wall, Color roof);
void drawTower(Canvas& c, double x, double y, double w, double h, Color wall, Color roof);
void drawPalm(Canvas& c, double x, double baseY, double h);
void drawBoat(Canvas& c, double cx, double cy, double len, bool sail);

}  // namespace kalvor::art
