// What a press on the main map means: a press on one of the player's own
// armies arms a move order (the cross cursor) and the next press gives that
// army the pressed square as its target; a press on any army selects it for
// the army window; a press on an explored square describes it. A right
// press drops an armed order.
#pragma once

#include <optional>

#include "core/command_list.h"

namespace kalvor {

class Sim;
struct GameState;
struct LocalState;

// The top-left pixel of an army's icon on the map picture: it follows the
// army inside its tile.
struct IconPosition {
    int x = 0, y = 0;
};
IconPosition ArmyIconPosition(const GameState& st, int army);
inline constexpr int kArmyIconBox = 31;  // pixels the hit test covers each way

// The last army slot the map shows and hit-tests on this machine: the
// computer armies, the local player's and every lower-numbered player's.
int LastMapArmySlot(const GameState& st);

// The tile under picture pixel (x, y) of the main map.
void TileUnderPress(const GameState& st, int x, int y, int& tileX, int& tileY);

// The move order: the army's target becomes tile (x, y), clipped to the
// map, and its trail starts afresh. An empty slot gets no order.
void GiveMoveOrder(Sim& sim, int army, int x, int y);

// What a left press on the main map means for the window: the order to
// issue (an armed army was given the pressed square), the last army hit
// (0 none), and which information window to show.
struct MapPress {
    std::optional<cmd::OrderArmy> order;
    int selectedArmy = 0;
    bool showArmyWindow = false;
    bool showSquareWindow = false;
};
// A left press at picture pixel (x, y): the pressed square ends an armed
// order, the armies under the press are selected (the last hit wins) and an
// own one arms an order; the window of the army hit shows, on a capital too.
// The armed army pressed again in a capital gives no order and arms none:
// the capital's window opens then. Changes this machine's view only; the
// main map then issues the order and shows the windows.
MapPress PressMainMap(const GameState& st, LocalState& view, int x, int y);
// A right press: an armed order is dropped (the cross goes).
void RightPressMainMap(LocalState& view);
// Any release: a chosen building kind lasts for one press and drag; the
// cross stays only while an order is armed.
void ReleaseMainMap(LocalState& view);

}  // namespace kalvor
