#include "mapview/map_orders.h"

#include <algorithm>

#include "core/sim.h"
#include "armies/movement.h"
#include "state/guarded.h"
#include "state/local_player.h"

namespace kalvor {

namespace {

// The terrain code of the view cell under the press, from the view's cache
// where the cell has one.
int cellCode(const GameState& st, int x, int y) {
    const int c = x / kTilePixels + 1, r = y / kTilePixels + 1;
    if (c >= 1 && c <= kMaxViewColumns && r >= 1 && r <= kMaxViewRows) return st.ViewTerrainCache[c][r];
    int tx, ty;
    TileUnderPress(st, x, y, tx, ty);
    return st.TerrainCodeLayer.valueAt(tx, ty);
}

}  // namespace

IconPosition ArmyIconPosition(const GameState& st, int a) {
    return {(st.ArmyPosX[a] - st.ViewOriginX) * kTilePixels - 95 + st.ArmyProgressX[a],
            (st.ArmyPosY[a] - st.ViewOriginY) * kTilePixels - 95 + st.ArmyProgressY[a]};
}

int LastMapArmySlot(const GameState& st) {
    return std::clamp(kComputerArmySlotCount + kPlayerArmySlots * st.LocalPlayer, 0, kArmySlotCount);
}

void TileUnderPress(const GameState& st, int x, int y, int& tileX, int& tileY) {
    tileX = st.ViewOriginX + x / kTilePixels + 1;
    tileY = st.ViewOriginY + y / kTilePixels + 1;
}

void GiveMoveOrder(Sim& sim, int a, int x, int y) {
    GameState& st = sim.st();
    if (!isArmySlot(a) || st.ArmyPosX[a] == 0) return;
    ClipTarget(x, y);
    st.ArmyTargetX[a] = static_cast<uint16_t>(x);
    st.ArmyTargetY[a] = static_cast<uint8_t>(y);
    // The back-track veto starts afresh with the new order.
    for (int i = 1; i <= 3; ++i) {
        st.ArmyTrailX[a][i] = 0;
        st.ArmyTrailY[a][i] = 0;
    }
}

MapPress PressMainMap(const GameState& st, LocalState& view, int x, int y) {
    MapPress out;
    StoreSat(view.MapClickX, x);
    StoreSat(view.MapClickY, y);
    const int nation = LocalNation(st);
    if (st.BuildType > 0 && nation != 0 && st.NationGold[nation] > 0) view.BuildButtonHeld = 1;

    int tx, ty;
    TileUnderPress(st, x, y, tx, ty);
    const int code = cellCode(st, x, y);
    const bool explored = st.ScoutingLayer.valueAt(tx, ty) > 0;
    const int armed = st.MapCursorCross && st.BuildType == 0 ? kComputerArmySlotCount + st.TargetingArmy : 0;

    if (st.MapCursorCross) {
        view.MapCursorCross = 0;
        if (st.BuildType == 0) {
            view.ArmyTargetArmed = 0;
            const int a = kComputerArmySlotCount + st.TargetingArmy;
            if (isArmySlot(a) && st.ArmyPosX[a] != 0) {
                int cx = tx, cy = ty;
                ClipTarget(cx, cy);
                out.order = cmd::OrderArmy{.TargetY = static_cast<uint8_t>(cy),
                                           .ForcedMarch = st.ArmyForcedMarch[a],
                                           .TargetX = static_cast<int16_t>(cx),
                                           .Army = static_cast<int16_t>(a)};
            }
        }
    }

    // Every army whose tile lies inside the view and whose icon box holds
    // the press is hit in turn; the last one stays selected.
    const int last = LastMapArmySlot(st);
    for (int a = 1; a <= last; ++a) {
        const int ax = st.ArmyPosX[a], ay = st.ArmyPosY[a];
        if (ax == 0) continue;
        if (!(st.ViewOriginX < ax && ax < st.ViewOriginX + st.ViewColumns + 1)) continue;
        if (!(st.ViewOriginY < ay && ay < st.ViewOriginY + st.ViewRows + 1)) continue;
        const IconPosition p = ArmyIconPosition(st, a);
        if (x < p.x || x > p.x + kArmyIconBox - 1 || y < p.y || y > p.y + kArmyIconBox - 1) continue;
        view.SelectedArmy = static_cast<uint16_t>(a);
        out.selectedArmy = a;
        if (nation != 0 && st.ArmyOwner[a] == nation && a > kComputerArmySlotCount) {
            view.MapCursorCross = 1;
            view.ArmyTargetArmed = 1;
            view.TargetingArmy = static_cast<uint8_t>(a - kComputerArmySlotCount);
        }
        // On a capital too: its window opens as well, and the army stays in
        // reach.
        if (explored) out.showArmyWindow = true;
    }
    // The armed army pressed again where it stands in a capital: no order,
    // the capital opens (its tile would otherwise open only beside the
    // army's icon).
    if (armed != 0 && out.selectedArmy == armed && code >= terrain::kCapitalBase && explored) {
        out.order.reset();
        view.MapCursorCross = 0;
        view.ArmyTargetArmed = 0;
    }
    if (st.MapCursorCross) return out;

    // The square. The capital view and the fortress window open from here
    // once they are built.
    if (inMap(tx, ty) && explored && code < terrain::kCapitalBase) out.showSquareWindow = true;
    return out;
}

void RightPressMainMap(LocalState& view) { view.MapCursorCross = 0; }

void ReleaseMainMap(LocalState& view) {
    view.BuildType = 0;
    if (view.ArmyTargetArmed == 0) view.MapCursorCross = 0;
    view.BuildButtonHeld = 0;
    view.BuildOptionLayer.fill(0);
}

}  // namespace kalvor
