// Timers under the virtual clock: every due tick fires, in order of due
// time, ties in the order the timers were made; disabling stops a timer and
// enabling starts its count anew.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/event_loop.h"

namespace event_loop_test {
using namespace kalvor::ui;

// Advancing 50 of virtual time yields ticks at 10, 20, 25, 30, 40, 50, 50; a is made first, so at
// 50 it fires before b.
TEST(EventLoop, TicksFireInOrderAtTheirIntervals) {
    EventLoop loop(EventLoop::Clock::Virtual);
    std::string log;
    // c is made disabled, so its handler never runs and adds nothing to the log.
    Timer a(loop, "a", 10, true), b(loop, "b", 25, true), c(loop, "c", 50, false);
    a.onTimer = [&] { log += "a" + std::to_string(loop.now()) + " "; };
    b.onTimer = [&] { log += "b" + std::to_string(loop.now()) + " "; };
    c.onTimer = [&] { log += "c "; };
    loop.advance(50);
    EXPECT_EQ(log, "a10 a20 b25 a30 a40 a50 b50 ");
    EXPECT_EQ(loop.now(), 50u);
}

TEST(EventLoop, DisableEnableAndIntervalChanges) {
    EventLoop loop(EventLoop::Clock::Virtual);
    int ticks = 0;
    Timer t(loop, "t", 100, true);
    t.onTimer = [&] { ++ticks; };
    // Ticks fire at 100 and 200; the 50 left over does not count toward the next.
    loop.advance(250);
    EXPECT_EQ(ticks, 2);
    t.setEnabled(false);
    loop.advance(1000);
    EXPECT_EQ(ticks, 2) << "a paused timer does not tick";
    t.setEnabled(true);  // at 1250: next tick at 1350
    loop.advance(99);
    EXPECT_EQ(ticks, 2);
    loop.advance(1);
    EXPECT_EQ(ticks, 3);
    t.setEnabled(true);  // enabling an enabled timer changes nothing
    loop.advance(100);
    EXPECT_EQ(ticks, 4);
    // From 1450, an interval of 10 gives ticks at 1460, 1470 and 1480 in the next 30, so 4 becomes
    // 7.
    t.setInterval(10);
    loop.advance(30);
    EXPECT_EQ(ticks, 7);
}

TEST(EventLoop, HandlerMaySwitchTimers) {
    EventLoop loop(EventLoop::Clock::Virtual);
    Timer a(loop, "a", 10, true), b(loop, "b", 10, true);
    int bTicks = 0;
    a.onTimer = [&] { b.setEnabled(false); };
    b.onTimer = [&] { ++bTicks; };
    // At every multiple of 10, a's handler disables b before b's tie comes due, so b never fires.
    loop.advance(100);
    EXPECT_EQ(bTicks, 0) << "a made first, so it runs first at the same time and stops b";
}

TEST(EventLoop, WorkPostedFromAnotherThreadRunsOnTheLoop) {
    EventLoop loop(EventLoop::Clock::Virtual);
    std::vector<int> order;
    std::thread t([&] {
        for (int i = 0; i < 100; ++i) loop.post([&order, i] { order.push_back(i); });
    });
    // Joining first means all 100 posts are queued before the loop runs them, in posting order.
    t.join();
    loop.advance(1);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
}

TEST(EventLoop, QuitStopsTheTicks) {
    EventLoop loop(EventLoop::Clock::Virtual);
    Timer t(loop, "t", 10, true);
    int ticks = 0;
    t.onTimer = [&] {
        // The third tick, at 30, asks the loop to quit, and advance stops there instead of going
        // on to 1000.
        if (++ticks == 3) loop.quit(0);
    };
    loop.advance(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(loop.quitRequested());
}

}  // namespace event_loop_test
