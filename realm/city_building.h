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
struct LocalState;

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

// The capital view keeps the building chosen and the marks of where it
// fits in this machine's part of the state; the order itself is the
// BuildInCapital command.

// Clears the placement marks of the capital of region `city`.
void ClearCityGridMask(LocalState& view, int city);
// Marks every anchor of the capital of `city` where a building of that
// footprint fits on empty squares inside the city; returns how many.
int MarkFreeSquares(const GameState& st, LocalState& view, int city, int across, int down);

// The player chooses building `type` for the capital shown: refused
// (false, nothing changed) while fifty map jobs exist, without gold or in
// exile; otherwise the choice is stored and its free squares marked.
bool ChooseCityBuilding(const GameState& st, LocalState& view, int type);

// The square (a, b) of a capital of size n whose cell holds pixel (x, y) of
// the city picture; false on the roads and walls between the cells.
bool CitySquareAt(int n, int x, int y, int& a, int& b);
// A left press at (x, y) on the city picture of the capital shown: the
// marked square (a, b) it hits while a building is chosen; false when it
// hits none.
bool CityBuildOrderAt(const GameState& st, int x, int y, int& a, int& b);

// The choice is dropped (a press that ordered or missed, a right click, the
// window hidden).
void CancelCityBuilding(LocalState& view);

// Why player `player` may not put building `type` with its top left square
// on (a, b) of the capital of `city`; nullptr when it may. Every machine
// tests the capital's owner; the builder's own machine also the free
// squares and a free capital job, another machine that the site lies
// within the grid. Neither tests the treasury, the map jobs or the exile:
// the choice did, and the order stands whatever became of them since.
const char* CityBuildingRefusal(const GameState& st, int player, int city, int a, int b, int type);
// The order (tested first): the site takes the building's squares; on the
// builder's machine a capital job is entered and the price paid. Returns
// the job slot, 0 on another machine.
int OrderCityBuilding(Sim& sim, int player, int city, int a, int b, int type);

// The ten facilities a capital counts from its grid, in the order a fire
// finds them: 1 stadiums, 2 theatres, 3 baths, 4 marketplaces, 5
// aqueducts, 6 libraries, 7 mosques, 8 churches, 9 schools, 10 dungeons.
inline constexpr int kCapitalFacilities = 10;
// How many of facility `facility` the capital of `region` counts; 0 for
// anything out of range.
int CapitalFacilityCount(const GameState& st, int region, int facility);
// The capital of `region` loses one of facility `facility`: its count
// falls by one and the squares of the first such building on the grid
// turn to meadow, so that the month's recount finds it gone too.
void LoseCapitalFacility(GameState& st, int region, int facility);

}  // namespace kalvor
