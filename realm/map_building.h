// Installations on the map: the infrastructure window chooses a kind and
// marks the tiles of the local realm where it may stand; the main map then
// takes the orders while the player drags over marked tiles, pays each and
// enters the ones built over time in the map job list; releasing the
// button clears the choice and every mark.
#pragma once

#include <cstdint>
#include <string_view>

namespace kalvor {

class Sim;
struct GameState;
struct LocalState;

struct Installation {
    uint8_t kind;  // BuildType
    std::string_view caption;
    std::string_view priceCaption;  // as the window shows it
    uint8_t column;                 // 1 left, 2 right symbol column
    int16_t fromY, toY;             // y range of its symbol in the column
};
inline constexpr int kInstallationCount = 15;
const Installation& installation(int index);  // index 0..14, in window order
// The kind whose symbol holds y in column 1 or 2; 0 outside every range.
int InstallationAt(int column, int y);

// The status line of the infrastructure window (the last reason that
// applies of: fifty jobs, no gold, exile).
std::string_view InfraStatusLine(const GameState& st);
// Whether a kind may be chosen now (no reason of the status line applies).
bool MayChooseInstallation(const GameState& st);

// Whether installation `kind` may stand on tile (x, y) now: an own,
// explored, non-capital tile of columns and rows 4 and up where the kind
// fits.
bool BuildOptionAt(const GameState& st, int kind, int x, int y);

// The infrastructure window and the main map keep the choice, the drag and
// the marks in this machine's part of the state; the orders themselves are
// the BuildOnMap command.

// Fills BuildOptionLayer for BuildType: the tiles where BuildOptionAt holds.
void ComputeBuildOptions(const GameState& st, LocalState& view);
// A press on a symbol at y of column 1 or 2: refused silently when no kind
// may be chosen; a press outside every symbol keeps the kind and recomputes.
void ChooseInstallation(const GameState& st, LocalState& view, int column, int y);
// A left press on the map: the drag starts when a kind is chosen and the
// realm has gold.
void StartBuildDrag(const GameState& st, LocalState& view);
// The pointer is over tile (x, y) while the button is held: whether the
// tile is marked for an order (the main map then issues BuildOnMap and
// clears the mark).
bool MayPlaceInstallationAt(const GameState& st, int x, int y);
// The order of installation `kind` on (x, y): paid, the tile changed, a
// job entered when built over time, and the tile as it then stands
// announced to the other players.
void PlaceInstallation(Sim& sim, int kind, int x, int y);
// Button released: the choice, the drag and every mark end.
void EndBuildDrag(LocalState& view);

// The road pieces of a new road on (x, y) from the roads (and capitals)
// around it, and afresh those of the road tiles around it, so that the
// road joins them; outside the map counts as no road.
void ChooseRoadPieces(Sim& sim, int x, int y);

}  // namespace kalvor
