// Building in the capitals: the 12 x 12 grid of squares of every capital,
// the fifteen buildings the player can order there with their footprints
// and prices, the marks of the squares where a chosen building fits, and
// the order that puts a building site on the grid, takes the price and
// enters a capital construction job.
#pragma once

#include <cstdint>
#include <string_view>

namespace kalvor {

class Sim;
struct GameState;

struct CityBuilding {
    uint8_t type;          // CityBuildType 1..15
    std::string_view name;
    uint8_t code;          // square code of the finished building
    uint8_t site;          // square code of its building site
    uint8_t across, down;  // footprint in squares
    int16_t wood, marble;  // paid from the stocks when they suffice
    int32_t gold;          // the full price
    uint8_t bar;           // the building bar (6, 4 or 5) and the x range that choose it
    int16_t fromX, toX;
};

inline constexpr int kCityBuildingCount = 15;
// The building of type 1..15; nullptr for any other type.
const CityBuilding* cityBuilding(int type);
// The building type a press at x on bar 6, 4 or 5 chooses; 0 for none.
int CityBuildTypeAt(int bar, int x);

// Takes `amount` of wood (material 1) or marble (2) from the local
// realm's stock when the stock holds that much, crediting one gold a unit;
// otherwise, and for any other material, nothing changes.
void PayFromStock(GameState& st, int material, int amount);

// Map construction jobs in use (kind not 0).
int MapJobsInUse(const GameState& st);

// Clears the placement marks of the capital of region `city`.
void ClearCityGridMask(GameState& st, int city);
// Marks every anchor of the capital of `city` where a building of that
// footprint fits on empty squares inside the city; returns how many.
int MarkFreeSquares(GameState& st, int city, int across, int down);

// The player chooses building `type` for the capital shown: refused
// (false, nothing changed) while fifty map jobs exist, without gold or in
// exile; otherwise the choice is stored and its free squares marked.
bool ChooseCityBuilding(Sim& sim, int type);

// The square (a, b) of a capital of size n whose cell holds pixel (x, y) of
// the city picture; false on the roads and walls between the cells.
bool CitySquareAt(int n, int x, int y, int& a, int& b);

// A left press at (x, y) on the city picture of the capital shown: when it
// hits a marked square, the chosen building is ordered there (site on the
// grid, price paid, a capital job entered). Every press ends the choice and
// clears the marks. Returns the job slot used, 0 when nothing was ordered
// (no hit, no choice, or all fifty capital job slots in use).
int PlaceCityBuilding(Sim& sim, int x, int y);

// The choice is dropped (right click, window hidden).
void CancelCityBuilding(GameState& st);

}  // namespace kalvor
