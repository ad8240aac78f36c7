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

// Fills BuildOptionLayer for BuildType: own, explored, non-capital tiles of
// columns and rows 4 and up are marked where the kind may stand.
void ComputeBuildOptions(GameState& st);
// A press on a symbol at y of column 1 or 2: refused silently when no kind
// may be chosen; a press outside every symbol keeps the kind and recomputes.
void ChooseInstallation(GameState& st, int column, int y);

// A left press on the map: the drag starts when a kind is chosen and the
// realm has gold.
void StartBuildDrag(GameState& st);
// The pointer is over tile (x, y) while the button is held: a marked tile
// gets its order (paid, changed, a job entered when built over time).
// Tiles outside the map are ignored. True when an order was placed.
bool PlaceInstallationAt(Sim& sim, int x, int y);
// Button released: the choice, the drag and every mark end.
void EndBuildDrag(GameState& st);

// The road pieces of a new road on (x, y) from the roads (and capitals)
// around it, and afresh those of the road tiles around it, so that the
// road joins them; outside the map counts as no road.
void ChooseRoadPieces(Sim& sim, int x, int y);

}  // namespace kalvor
