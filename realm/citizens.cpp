/*
 * Places and steps the twenty citizens of the capital view. InitCitizens sets citizens 1..4 at
 * their loop starts and scatters the walker pairs, and MoveCitizens then advances each of them by
 * one step per drawing. Both clamp the size class to 1..12, draw only from CitizenRandomState, and
 * share CitizenSpeed, whose slots pace citizen 1 and the walker pairs.
 */
#include "realm/citizens.h"

#include <algorithm>

#include "state/local_state.h"
#include "state/random.h"
#include "state/guarded.h"

namespace kalvor {

namespace {
// Indexed by citizen, with entry 0 unused; the zeros keep citizens 5 and 6 in every size class.
constexpr int kThreshold[21] = {0, 3, 2, 3, 4, 0, 0, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8};

// Gives max(1, min(8, n-1)) pairs: n of 1 or 2 gives 1, n=5 gives 4 and n=12 gives 8.
int pairsPlaced(int n) {
    int pairs = 1;
    while (pairs < 8 && n > pairs + 1) ++pairs;
    return pairs;
}

void store(uint16_t& field, int v) { StoreSat(field, v); }
}  // namespace

// 99 lies above every clamped class, so a citizen outside 1..20 is never drawn.
int CitizenSizeThreshold(int j) { return j >= 1 && j <= 20 ? kThreshold[j] : 99; }

void InitCitizens(LocalState& s, CityAnimation& anim, int n) {
    auto random = [&s](int k) { return rng::draw(s.CitizenRandomState, k); };
    n = static_cast<int>(Clamp(n, 1, 12));
    anim.CitizenWalkFrame = 0;
    for (int j = 1; j <= 20; ++j) s.CitizenColour[j] = static_cast<uint8_t>(random(7));
    for (int i = 1; i <= 11; ++i) s.CitizenSpeed[i] = 1;
    static constexpr int kLoopStart[4][2] = {{14, 33}, {53, 33}, {103, 33}, {103, 58}};
    for (int j = 1; j <= 4; ++j) {
        s.CitizenX[j] = static_cast<uint16_t>(kLoopStart[j - 1][0]);
        s.CitizenY[j] = static_cast<uint16_t>(kLoopStart[j - 1][1]);
    }
    const int pairs = pairsPlaced(n);
    for (int k = 0; k < pairs; ++k) {
        // Walker w takes row road k at y=33+25k and walker w+1 takes column road k at x=52+50k;
        // for n=3, citizens 7 and 8 get y=58 and x=102.
        const int w = 5 + 2 * k;
        store(s.CitizenX[w], random(50 * n - 25) + 15);
        store(s.CitizenY[w], 33 + 25 * k);
        store(s.CitizenX[w + 1], 52 + 50 * k);
        store(s.CitizenY[w + 1], random(25 * n - 25) + 30);
    }
}

void MoveCitizens(LocalState& s, CityAnimation& anim, int n) {
    auto random = [&s](int k) { return rng::draw(s.CitizenRandomState, k); };
    n = static_cast<int>(Clamp(n, 1, 12));
    if (random(20) == 0 && s.CitizenSpeed[3] >= -2 && s.CitizenSpeed[3] <= 2)
        s.CitizenSpeed[3] = static_cast<int16_t>(s.CitizenSpeed[3] + random(3) - 1);

    // Citizen 1 strolls the first loop, a pixel at a time and now and then.
    {
        int x = s.CitizenX[1], y = s.CitizenY[1];
        // Citizen 1 steps only when a draw of CitizenSpeed[1]+3 gives 0.
        auto chance = [&] { return random(s.CitizenSpeed[1] + 3) == 0; };
        if (x >= 14 && x <= 51) {
            if (y == 33 && chance()) ++x;
            else if (y == 108 && chance()) --x;
        } else if (x >= 52 && x <= 53) {
            if (y >= 33 && y <= 107 && chance()) ++y;
            else if (y == 108 && chance()) --x;
        }
        if (x == 14 && y == 108) y = 33;
        store(s.CitizenX[1], x);
        store(s.CitizenY[1], y);
    }
    // Citizens 2..4 go round their rectangles: down the left side, along
    // the bottom, up the right side and back along the top.
    struct Loop {
        int j, minSize, step, left, right, top, bottom;
    };
    // Every side is a multiple of its loop's step, so the corner tests are hit exactly; loop 2,
    // for example, is 50 by 24 with step 2.
    static constexpr Loop kLoops[] = {{2, 3, 2, 53, 103, 33, 57}, {3, 4, 3, 103, 154, 33, 81}, {4, 5, 3, 103, 205, 58, 82}};
    for (const Loop& l : kLoops) {
        if (n < l.minSize) continue;
        int x = s.CitizenX[l.j], y = s.CitizenY[l.j];
        if (x == l.left) {
            if (y >= l.top && y < l.bottom - 1) y += l.step;
            else if (y >= l.bottom - 1 && y <= l.bottom) { y = l.bottom; x += l.step; }
        } else if (x > l.left && x < l.right) {
            if (y == l.top) x -= l.step;
            else if (y == l.bottom) x += l.step;
        } else if (x == l.right) {
            if (y == l.top) x -= l.step;
            else if (y > l.top && y <= l.bottom) y -= l.step;
        }
        if (y < l.top && x == l.right) y = l.top;
        store(s.CitizenX[l.j], x);
        store(s.CitizenY[l.j], y);
    }
    // The walkers, odd ones along the rows' roads, even ones down the
    // columns' roads; each turns at the city's walls.
    const int pairs = n >= 2 ? std::min(8, n - 1) : 1;
    for (int k = 0; k < pairs; ++k) {
        const int w = 5 + 2 * k;
        // Pair 5,6 keeps its speeds in slots 2 and 3, and pair 19,20 in slots 16 and 17.
        int v = s.CitizenSpeed[w - 3], vv = s.CitizenSpeed[w - 2];
        const int x = s.CitizenX[w], y = s.CitizenY[w + 1];
        if (random(15) == 1) v += random(3) - 1;
        if (x < 16 && v < 0) v = 1;
        // For n=3, any x in 139..150 turns walker w back, and the test below turns its partner for
        // any y in 80..89.
        if (x > 50 * n - 12 && x < 50 * n + 1) v = -1;
        if (random(15) == 1) vv += random(3) - 1;
        if (y < 24 && vv < 0) vv = 1;
        if (y > 25 * n + 4 && y < 25 * n + 15) vv = -1;
        s.CitizenSpeed[w - 3] = static_cast<int16_t>(v);
        s.CitizenSpeed[w - 2] = static_cast<int16_t>(vv);
        store(s.CitizenX[w], x + v);
        store(s.CitizenY[w + 1], y + vv);
    }
    anim.CitizenWalkFrame = anim.CitizenWalkFrame >= 6 ? 1 : static_cast<uint8_t>(anim.CitizenWalkFrame + 1);
}

}  // namespace kalvor
