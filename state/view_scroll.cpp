/*
 * Turns the scroll direction and speed into moves of the view origin, one MoveView call per tick.
 * Each axis has an accumulator that gathers speed; the step functions turn it into 0 to 6 tiles,
 * and a move resets it. EdgeZone gives a direction code for a mouse position, PassRedrawThrottle
 * decides whether a tick draws, and CentreViewOn sets the origin directly within the map.
 */
#include "state/view_scroll.h"

#include <algorithm>

#include "state/game_state.h"

namespace kalvor {

int MapColumnsOf(const GameState& st) {
    // A width outside 1..kMapColumns, such as 0 when no size is set, falls back to the full grid.
    return st.MapWidth >= 1 && st.MapWidth <= kMapColumns ? st.MapWidth : kMapColumns;
}

int MapRowsOf(const GameState& st) {
    return st.MapHeight >= 1 && st.MapHeight <= kMapRows ? st.MapHeight : kMapRows;
}

bool PassRedrawThrottle(const GameState& st, LocalState& view) {
    // Load grows with items drawn, CPU class and game speed; the +1 keeps the divisor above zero
    // when a factor is 0. Example: 100 items, class 2 and speed 5 give 2001, so 49 is added and
    // that tick draws. The sum is cut to 8 bits, so a large share wraps.
    const int32_t load = static_cast<int32_t>(st.MapDrawCount) * st.CpuSpeedClass * (st.GameSpeed + 5) + 1;
    view.MapRedrawThrottle = static_cast<uint8_t>(view.MapRedrawThrottle + 100000 / load);
    if (view.MapRedrawThrottle <= 47) return false;
    view.MapRedrawThrottle = 0;
    return true;
}

int RisingScrollStep(int32_t acc) { return acc < 5 ? 0 : std::min(acc / 5, 6); }
int FallingScrollStep(int32_t acc) { return acc > -5 ? 0 : std::min(-acc / 5, 6); }
// Division truncates toward zero: 0..-4 give 1 tile, -5..-9 give 2, -25 and below give 6.
int UpwardScrollStep(int32_t acc) { return acc > 0 ? 0 : std::min(1 - acc / 5, 6); }

namespace {

// A straight move toward the start of an axis: n tiles while there is room,
// else to 1; a single tile only while the origin is above 1.
void moveBack(int32_t& origin, int n) {
    if (n == 1) {
        if (origin > 1) origin -= 1;
    } else if (origin > n) {
        origin -= n;
    } else {
        origin = 1;
    }
}

}  // namespace

void MoveView(const GameState& st, LocalState& view) {
    const int speed = st.ScrollSpeed;
    const int W = MapColumnsOf(st), H = MapRowsOf(st);
    const int C = st.ViewColumns;
    const int screenCols = st.ScreenWidth / 50, screenRows = st.ScreenHeight / 50;
    int32_t& ox = view.ViewOriginX;
    int32_t& oy = view.ViewOriginY;
    int32_t& ax = view.ScrollAccumulatorX;
    int32_t& ay = view.ScrollAccumulatorY;
    // Diagonal moves never clamp: an axis without room for the whole step
    // stays where it is.
    auto upIfRoom = [&](int n) { if (oy > n) oy -= n; };
    auto downIfRoom = [&](int n) { if (oy + n <= H - screenRows) oy += n; };
    auto leftIfRoom = [&](int n) { if (ox > n) ox -= n; };
    auto rightIfRoom = [&](int n) { if (ox + n + C <= W) ox += n; };

    switch (st.ScrollDirection) {
        case scroll::kUp: {
            // After a move the accumulator restarts at 5, so at speed 3 it runs 5, 2, -1 and the
            // view rises one tile every second tick; at speed 10 it reaches -5 each tick, a
            // two-tile step.
            ay -= speed;
            const int n = UpwardScrollStep(ay);
            if (n == 0) return;
            moveBack(oy, n);
            ay = 5;
            return;
        }
        case scroll::kRight: {
            ax += speed;
            const int n = RisingScrollStep(ax);
            if (n == 0) return;
            // Example with W 330 and a 1024-pixel screen (20 columns): a 3-tile step moves while
            // ox is below 307, else ox is set to 309; a 1-tile step without room leaves ox as it
            // is.
            if (ox < W - n - screenCols) ox += n;
            else if (n != 1) ox = W - 1 - screenCols;
            ax = 0;
            return;
        }
        case scroll::kDown: {
            ay += speed;
            const int n = RisingScrollStep(ay);
            if (n == 0) return;
            if (oy < H - (n - 1) - screenRows) oy += n;
            else if (n != 1) oy = H - screenRows;
            ay = 0;
            return;
        }
        case scroll::kLeft: {
            ax -= speed;
            const int n = FallingScrollStep(ax);
            if (n == 0) return;
            moveBack(ox, n);
            ax = 0;
            return;
        }
        // Every diagonal uses ScrollAccumulatorX alone and moves the same n tiles on both axes.
        case scroll::kUpRight: {
            ax += speed;
            const int n = RisingScrollStep(ax);
            if (n == 0) return;
            upIfRoom(n);
            rightIfRoom(n);
            ax = 0;
            return;
        }
        case scroll::kUpLeft: {
            ax -= speed;
            const int n = FallingScrollStep(ax);
            if (n == 0) return;
            upIfRoom(n);
            leftIfRoom(n);
            ax = 0;
            return;
        }
        case scroll::kDownRight: {
            ax += speed;
            const int n = RisingScrollStep(ax);
            if (n == 0) return;
            downIfRoom(n);
            rightIfRoom(n);
            ax = 0;
            return;
        }
        // Down-left adds to the accumulator and takes the rising step, as down-right does, while
        // up-left subtracts and takes the falling step.
        case scroll::kDownLeft: {
            ax += speed;
            const int n = RisingScrollStep(ax);
            if (n == 0) return;
            downIfRoom(n);
            leftIfRoom(n);
            ax = 0;
            return;
        }
        default: return;  // no scroll, or a refresh request
    }
}

uint8_t EdgeZone(int x, int y, int w, int h) {
    uint8_t d = scroll::kNone;
    // On a 1024 by 768 screen the bottom band is y 694..712, above the lowest 55 pixels; a
    // coordinate exactly 30 from an edge lies in no zone.
    const bool midX = 30 < x && x < w - 30;
    const bool midY = 30 < y && y < h - 75;
    const bool bottomBand = h - 75 < y && y < h - 55;
    if (y < 30 && midX) d = scroll::kUp;
    if (x > w - 30 && midY) d = scroll::kRight;
    if (bottomBand && midX) d = scroll::kDown;
    if (x < 30 && midY) d = scroll::kLeft;
    if (x > w - 30 && y < 30) d = scroll::kUpRight;
    if (x < 30 && y < 30) d = scroll::kUpLeft;
    if (x > w - 30 && bottomBand) d = scroll::kDownRight;
    if (x < 30 && bottomBand) d = scroll::kDownLeft;
    return d;
}

void CentreViewOn(const GameState& st, LocalState& view, int x, int y) {
    const int W = MapColumnsOf(st), H = MapRowsOf(st);
    const int C = st.ViewColumns, R = st.ViewRows;
    // std::min comes last, so a view wider than the map gives a negative origin. Example: W 330, C
    // 20, x 325 gives 315, cut to 310.
    view.ViewOriginX = std::min(std::max(x - C / 2, 0), W - C);
    view.ViewOriginY = std::min(std::max(y - R / 2, 0), H - R);
}

}  // namespace kalvor
