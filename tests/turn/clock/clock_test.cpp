// The game clock: the speed gate of every timed handler, the periods of the
// month, the turn step, the world turn and the army movement at each speed,
// what still runs while the game is paused, and the calendar on the date
// window.
#include <gtest/gtest.h>

#include <vector>

#include "tests/turn/clock/clock_fixture.h"
#include "core/sim.h"
#include "core/game_clock.h"

using namespace kalvor;
using kalvor::testing::ClockGame;

TEST(SpeedGate, WorksAtThreeAndKeepsTheRemainderAcrossSpeedChanges) {
    struct Case {
        uint8_t before, speed;
        bool works;
        uint8_t after;
    };
    const Case cases[] = {
        {0, 0, false, 0}, {2, 0, false, 2}, {0, 1, false, 1}, {1, 1, false, 2}, {2, 1, true, 0},
        {0, 2, false, 2}, {2, 2, true, 0},  {0, 3, true, 0},  {2, 3, true, 0},  // 1 -> 3 with 2 waiting: 5 > 2
    };
    for (const Case& c : cases) {
        uint8_t acc = c.before;
        EXPECT_EQ(PassSpeedGate(acc, c.speed), c.works) << int(c.before) << " + " << int(c.speed);
        EXPECT_EQ(acc, c.after) << int(c.before) << " + " << int(c.speed);
    }
}

namespace {
// The moments (ms from the start) at which something happened, over a
// stretch of virtual time walked one millisecond at a time.
struct Moments {
    std::vector<uint64_t> months, steps, worldTurns;
};

Moments watch(ClockGame& c, uint64_t ms) {
    GameState& s = c.st();
    Moments m;
    s.EigagenttatTrigger = 3;  // the world turn re-arms it
    uint8_t month = s.Month;
    uint16_t step = s.TurnStep;
    for (uint64_t now = 1; now <= ms; ++now) {
        c.t.loop().advance(1);
        if (s.Month != month) m.months.push_back(now), month = s.Month;
        if (s.TurnStep != step) m.steps.push_back(now), step = s.TurnStep;
        if (s.EigagenttatTrigger == 0) m.worldTurns.push_back(now), s.EigagenttatTrigger = 3;
    }
    return m;
}

std::vector<uint64_t> every(uint64_t period, uint64_t until) {
    std::vector<uint64_t> v;
    if (period == 0) return v;
    for (uint64_t t = period; t <= until; t += period) v.push_back(t);
    return v;
}
}  // namespace

// At speed 1 a month takes 5001 ms, a turn step 1251 ms and the world turn
// 60 s; double and triple speed divide the number of ticks; a paused game
// advances none of them.
TEST(GameClock, MonthTurnStepAndWorldTurnComeAtTheirPeriods) {
    struct Case {
        uint8_t speed;
        uint64_t month, step, world;  // 0: never
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {1, 5001, 1251, 60000},
        {2, 3334, 834, 40000},
        {3, 1667, 417, 20000},
    };
    const uint64_t span = 60000;
    ClockGame g(0);
    for (const Case& c : cases) {
        g.restart(c.speed);
        const Moments m = watch(g, span);
        EXPECT_EQ(m.months, every(c.month, span)) << "speed " << int(c.speed);
        EXPECT_EQ(m.steps, every(c.step, span)) << "speed " << int(c.speed);
        EXPECT_EQ(m.worldTurns, every(c.world, span)) << "speed " << int(c.speed);
    }
}

// The movement handler works on every third, second or every 10 ms tick by
// the speed, and moves the armies on every n-th working tick for processor
// class n. A movement shows as the throttle returning to 0.
TEST(GameClock, ArmyMovementFollowsSpeedAndProcessorClass) {
    ClockGame g(0);
    auto movesIn600ms = [&g](uint8_t speed, uint8_t cpuClass) {
        g.restart(speed);
        g.st().CpuSpeedClass = cpuClass;
        g.st().ArmyMoveThrottle = 1;
        int moves = 0;
        for (int tick = 0; tick < 60; ++tick) {
            const uint8_t before = g.st().ArmyMoveThrottle;
            g.t.loop().advance(10);
            if (g.st().ArmyMoveThrottle == 0 && before != 0) ++moves;
            if (g.st().ArmyMoveThrottle == 0) g.st().ArmyMoveThrottle = 1;
        }
        return moves;
    };
    // Speeds at class 1 (the extra 1 put into the throttle never matters
    // there: 50 + 1 passes 48 on every working tick).
    EXPECT_EQ(movesIn600ms(0, 1), 0);
    EXPECT_EQ(movesIn600ms(1, 1), 20);
    EXPECT_EQ(movesIn600ms(2, 1), 30);
    EXPECT_EQ(movesIn600ms(3, 1), 60);
    // Classes at speed 3: 50, 25, 16, 12, 10 and 8 a tick towards 48. With
    // the throttle restarted at 1 rather than 0, class 2 and 4 still need
    // 2 and 4 working ticks (1 + 2 x 25, 1 + 4 x 12) and the others as many
    // as from 0.
    const int expected[7] = {0, 60, 30, 20, 15, 12, 10};
    for (uint8_t cls = 1; cls <= 6; ++cls) EXPECT_EQ(movesIn600ms(3, cls), expected[cls]) << "class " << int(cls);
    // A class outside 1..6 (no settings yet) moves as the fastest class
    // instead of dividing by zero.
    EXPECT_EQ(movesIn600ms(3, 0), 60);
}

// While paused only the work in front of the gates goes on: the sound gate
// and the treasury on the date box, and the advice delays once the first
// year is over.
TEST(GameClock, PausedGameRunsOnlyTheWorkBeforeTheGates) {
    ClockGame g(0);
    GameState& s = g.st();
    s.Year = 1;
    s.Month = 4;
    s.TurnStep = 9;
    s.AdviceCooldown[7] = 10;
    s.NationGold[47] = 50000;
    s.ArmyMoveThrottle = 0;
    g.t.loop().advance(60000);
    EXPECT_EQ(s.Month, 4);
    EXPECT_EQ(s.TurnStep, 9);
    EXPECT_EQ(s.ArmyMoveThrottle, 0);
    EXPECT_EQ(s.ArmyMoveAccumulator + s.TurnAccumulator + s.GeneralTurnAccumulator + s.MonthAccumulator, 0);
    EXPECT_EQ(s.SoundGate, 2);
    EXPECT_EQ(g.box().width(), 118) << "the treasury band of 40,001 .. 80,000";
    EXPECT_EQ(s.AdviceCooldown[7], 7) << "three ticks of the 20 s timer";
}

// With the main map hidden the month handler does nothing at all, while the
// other three handlers go on.
TEST(GameClock, HiddenMainMapStopsTheMonthOnly) {
    ClockGame g(3);
    GameState& s = g.st();
    g.t.g().w.Hauptkarte2->hide();
    g.t.loop().advance(10000);
    EXPECT_EQ(s.Month, 0);
    EXPECT_EQ(s.MonthAccumulator, 0);
    EXPECT_EQ(s.SoundGate, 0);
    EXPECT_EQ(s.TurnStep, 23) << "one step every 417 ms";
    g.t.g().w.Hauptkarte2->show();
    g.t.loop().advance(1667);
    EXPECT_EQ(s.Month, 1);
}

TEST(GameClock, TwelveMonthsMakeAYearOnTheDateWindow) {
    ClockGame g(3);
    GameState& s = g.st();
    g.t.loop().advance(1667);
    EXPECT_EQ(g.month(), "January");
    EXPECT_EQ(g.year(), "700");
    const char* names[] = {"February", "March", "April", "May", "June", "July", "August", "September",
                           "October", "November", "December"};
    for (const char* name : names) {
        g.t.loop().advance(1667);
        EXPECT_EQ(g.month(), name);
    }
    EXPECT_EQ(s.Month, 12);
    EXPECT_EQ(g.year(), "700");
    g.t.loop().advance(1667);
    EXPECT_EQ(g.month(), "January");
    EXPECT_EQ(g.year(), "701");
    EXPECT_EQ(s.Month, 1);
    EXPECT_EQ(s.Year, 1);
}

namespace {
// Ticks of the rows of a small clock, by row.
std::vector<int> gTicks;
void countTick(Sim&, int row) { ++gTicks[static_cast<size_t>(row)]; }
void addRows(GameClock& c) {
    c.add({.name = "a", .interval = 100, .work = countTick, .arg = 0});
    c.add({.name = "b", .interval = 300, .enabledAtStart = false, .work = countTick, .arg = 1});
    c.add({.name = "c", .interval = 50, .work = countTick, .arg = 2});
}
}  // namespace

// Where the clock's rows stand goes into the state and comes back from it
// into another clock at another moment: each row ticks after the wait it
// had left, a row that was off stays off, and a wait longer than the row's
// interval is cut to one interval.
TEST(ClockTiming, TheRowsGoOnFromTheWaitTheStateHolds) {
    Sim a(1), b(2);
    GameClock first(a), second(b);
    addRows(first);
    addRows(second);
    gTicks.assign(3, 0);
    first.advance(120);
    first.storeTiming();
    EXPECT_EQ(a.st().ClockRowWait[1], 80u);
    EXPECT_EQ(a.st().ClockRowWait[3], 30u);
    EXPECT_EQ(a.st().ClockRowEnabled[1], 1);
    EXPECT_EQ(a.st().ClockRowEnabled[2], 0);

    second.advance(1000);  // another moment, rows elsewhere
    static_cast<ClockTiming&>(b.st()) = static_cast<const ClockTiming&>(a.st());
    second.takeTiming();
    EXPECT_FALSE(second.enabled(1));
    gTicks.assign(3, 0);
    second.advance(29);
    EXPECT_EQ(gTicks, (std::vector<int>{0, 0, 0}));
    second.advance(1);  // c's wait of 30
    EXPECT_EQ(gTicks, (std::vector<int>{0, 0, 1}));
    second.advance(50);  // a's wait of 80, c again
    EXPECT_EQ(gTicks, (std::vector<int>{1, 0, 2}));

    // A wait beyond the interval is one interval.
    b.st().ClockRowWait[1] = 5000;
    b.st().ClockRowEnabled[2] = 1;
    second.takeTiming();
    EXPECT_EQ(b.st().ClockRowWait[1], 100u);
    EXPECT_TRUE(second.enabled(1));
}

// The year is a byte: December 955 is the calendar's last month. The month
// after it does not begin: the game ends with the chronicle's end text
// (code 110) unless it has ended already, and the date stays.
TEST(GameClock, TheCalendarEndsAfterDecember955) {
    for (uint8_t endedBefore : {uint8_t{0}, uint8_t{103}}) {
        SCOPED_TRACE(endedBefore);
        ClockGame g(3);
        GameState& s = g.st();
        s.Year = 255;
        s.Month = 11;
        s.EndCode = endedBefore;
        g.t.loop().advance(1667);
        EXPECT_EQ(g.month(), "December");
        EXPECT_EQ(g.year(), "955");
        EXPECT_EQ(s.EndCode, endedBefore);
        for (int month = 0; month < 3; ++month) g.t.loop().advance(1667);
        EXPECT_EQ(s.Month, 12);
        EXPECT_EQ(s.Year, 255);
        EXPECT_EQ(g.month(), "December");
        EXPECT_EQ(g.year(), "955");
        EXPECT_EQ(s.EndCode, endedBefore == 0 ? 110 : endedBefore);
        EXPECT_TRUE(g.t.sim().shown(WindowId::nationtext));
    }
}
