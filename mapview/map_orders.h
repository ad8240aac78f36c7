// What a press on the main map means: a press on one of the player's own
// armies arms a move order (the cross cursor) and the next press gives that
// army the pressed square as its target; a press on any army selects it for
// the army window; a press on an explored square describes it. A right
// press drops an armed order.
#pragma once

namespace kalvor {

class Sim;
struct GameState;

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
// map, and its trail starts afresh. An empty slot gets no order. A joined
// player also posts the order to the host.
void GiveMoveOrder(Sim& sim, int army, int x, int y);

// A left press at picture pixel (x, y): gives an armed order, selects the
// armies under the press (the last hit wins), arms an order for an own one
// and opens the army window or the square window.
void PressMainMap(Sim& sim, int x, int y);
// A right press: an armed order is dropped (the cross goes).
void RightPressMainMap(Sim& sim);
// Any release: a chosen building kind lasts for one press and drag; the
// cross stays only while an order is armed.
void ReleaseMainMap(Sim& sim);

}  // namespace kalvor
