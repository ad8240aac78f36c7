// The one event loop of the game, on the GUI thread. Its clock is real in
// the game and virtual in tests, where advance(ms) fires every due timer
// tick in order, so months and years of game time pass in milliseconds.
#pragma once

#include "platform/toolkit_only.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace kalvor::ui {

class EventLoop;

// A window timer: while enabled, runs its handler every `interval` ms.
class Timer {
public:
    Timer(EventLoop& loop, std::string name, int interval, bool enabled);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    // Enabling restarts the count from now; enabling an enabled timer
    // changes nothing.
    void setEnabled(bool e);
    std::function<void()> onTimer;

private:
    friend class EventLoop;
    EventLoop& loop_;
    std::string name_;
    int interval_;
    bool enabled_;
    uint64_t due_ = 0;
    uint64_t seq_ = 0;
};

// Timers kept outside the loop (the game clock): the loop runs them in one
// order of due time with its own timers; at the same moment the source's
// tick comes first.
class TimerSource {
public:
    virtual ~TimerSource() = default;
    // The earliest due time, UINT64_MAX when nothing will fall due.
    virtual uint64_t nextDue() const = 0;
    // Runs the earliest due tick; with `fold`, a tick still due at `now`
    // afterwards waits a whole interval from now.
    virtual void fireNext(uint64_t now, bool fold) = 0;
};

class EventLoop {
public:
    enum class Clock { Real, Virtual };
    explicit EventLoop(Clock clock);
    ~EventLoop();

    bool isVirtual() const { return clock_ == Clock::Virtual; }
    // Milliseconds since the loop was made.
    uint64_t now() const;

    // Virtual clock only: moves time forward by ms, running every timer
    // tick that falls due, in order of due time (ties in the order the
    // timers were made), and the work posted meanwhile.
    void advance(uint64_t ms);

    // Runs the timers due now (real clock) and the posted work. Returns the
    // milliseconds until the next timer is due (capped at maxWait).
    int dispatchDue(int maxWait = 10);

    // Hands work to the GUI thread; safe from any thread.
    void post(std::function<void()> work);
    void runPosted();

    // At most one outside source of timers; nullptr removes it.
    void setTimerSource(TimerSource* source) { source_ = source; }

    void quit(int exitCode = 0);
    bool quitRequested() const { return quit_; }
    int exitCode() const { return exitCode_; }

    // For tests: the timers that exist, in the order they were made.
    const std::vector<Timer*>& timers() const { return timers_; }

private:
    friend class Timer;
    void add(Timer* t);
    void remove(Timer* t);
    void fire(Timer* t);

    Timer* earliestDue(uint64_t until) const;

    Clock clock_;
    TimerSource* source_ = nullptr;
    uint64_t virtualNow_ = 0;
    uint64_t start_ = 0;
    uint64_t nextSeq_ = 0;
    std::vector<Timer*> timers_;
    std::mutex postMutex_;
    std::deque<std::function<void()>> posted_;
    bool quit_ = false;
    int exitCode_ = 0;
};

}  // namespace kalvor::ui
