#include "mapview/map_orders.h"

#include <algorithm>

#include "core/sim.h"
#include "armies/movement.h"
#include "world/guarded.h"
#include "world/local_player.h"

namespace kalvor {

namespace {

// Message types a joined player posts to the host.
constexpr int16_t kArmySelectedMessage = 748;
constexpr int16_t kMoveOrderMessage = 753;

bool joinedPlayer(const GameState& st) { return st.MultiplayerMode == 3 && st.HostFlag == 0; }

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
    if (joinedPlayer(st)) st.OutgoingSyncCode = kMoveOrderMessage;
    // The back-track veto starts afresh with the new order.
    for (int i = 1; i <= 3; ++i) {
        st.ArmyTrailX[a][i] = 0;
        st.ArmyTrailY[a][i] = 0;
    }
}

void PressMainMap(Sim& sim, int x, int y) {
    GameState& st = sim.st();
    sim.bringToFront(WindowId::hauptkarte);
    StoreSat(st.MapClickX, x);
    StoreSat(st.MapClickY, y);
    const int nation = LocalNation(st);
    if (st.BuildType > 0 && nation != 0 && st.NationGold[nation] > 0) st.BuildButtonHeld = 1;
    sim.hide(WindowId::armeedisplay);

    int tx, ty;
    TileUnderPress(st, x, y, tx, ty);
    const int code = cellCode(st, x, y);
    const bool explored = st.ScoutingLayer.valueAt(tx, ty) > 0;

    if (st.MapCursorCross) {
        st.MapCursorCross = 0;
        if (st.BuildType == 0) {
            st.ArmyTargetArmed = 0;
            GiveMoveOrder(sim, kComputerArmySlotCount + st.TargetingArmy, tx, ty);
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
        st.SelectedArmy = static_cast<uint16_t>(a);
        if (nation != 0 && st.ArmyOwner[a] == nation && a > kComputerArmySlotCount) {
            st.MapCursorCross = 1;
            st.ArmyTargetArmed = 1;
            st.TargetingArmy = static_cast<uint8_t>(a - kComputerArmySlotCount);
        }
        if (code < terrain::kCapitalBase && explored) {
            sim.show(WindowId::armeedisplay);
            sim.bringToFront(WindowId::armeedisplay);
        }
        if (joinedPlayer(st)) st.OutgoingSyncCode = kArmySelectedMessage;
    }
    if (st.MapCursorCross) return;

    // The square. The capital view and the fortress window open from here
    // once they are built.
    if (!inMap(tx, ty) || !explored) return;
    if (code < terrain::kCapitalBase) {
        sim.show(WindowId::terraindisplay);
        sim.bringToFront(WindowId::terraindisplay);
    }
}

void RightPressMainMap(Sim& sim) { sim.st().MapCursorCross = 0; }

void ReleaseMainMap(Sim& sim) {
    GameState& st = sim.st();
    st.BuildType = 0;
    if (st.ArmyTargetArmed == 0) st.MapCursorCross = 0;
    st.BuildButtonHeld = 0;
    st.BuildOptionLayer.fill(0);
}

}  // namespace kalvor
