/*
 * Keeps the game's timers in one list and runs them in order of due time, either by stepping a
 * virtual clock (advance) or by reading a real steady clock (dispatchDue). Each Timer adds itself
 * to its loop when made and removes itself when destroyed, so the loop holds raw pointers whose
 * lifetime belongs to the timers. Both paths merge the loop's timers with the optional outside
 * TimerSource and pick the source on equal due times. They run the posted work after every tick. A
 * mutex guards only the posted work.
 */
#include "platform/event_loop.h"

#include <algorithm>
#include <chrono>

namespace kalvor::ui {

namespace {
uint64_t steadyMs() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}
}  // namespace

// The interval is raised to at least 1 ms, since a tick adds the interval to the due time and 0
// would leave it due at the same moment forever. The first tick is due one interval after
// construction: made at 500 with interval 250, it is due at 750.
Timer::Timer(EventLoop& loop, std::string name, int interval, bool enabled)
    : loop_(loop), name_(std::move(name)), interval_(std::max(1, interval)), enabled_(enabled) {
    loop_.add(this);
    due_ = loop_.now() + static_cast<uint64_t>(interval_);
}

Timer::~Timer() { loop_.remove(this); }

void Timer::setInterval(int ms) {
    ms = std::max(1, ms);
    // The same interval, after the clamp, keeps the current due time; any change restarts the
    // count from now rather than from the last tick.
    if (ms == interval_) return;
    interval_ = ms;
    due_ = loop_.now() + static_cast<uint64_t>(interval_);
}

void Timer::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    // Disabling leaves due_ as it is and only enabling resets it, so a timer that is disabled and
    // enabled again does not fire the ticks it missed.
    if (e) due_ = loop_.now() + static_cast<uint64_t>(interval_);
}

EventLoop::EventLoop(Clock clock) : clock_(clock), start_(steadyMs()) {}

EventLoop::~EventLoop() = default;

// Virtual time moves only through advance; real time is counted from the loop's construction, so
// both start near 0.
uint64_t EventLoop::now() const { return clock_ == Clock::Virtual ? virtualNow_ : steadyMs() - start_; }

void EventLoop::add(Timer* t) {
    // seq_ records creation order and breaks ties between timers due at the same moment.
    t->seq_ = nextSeq_++;
    timers_.push_back(t);
}

// A timer must leave the list before its memory goes, because the loop keeps only raw pointers.
void EventLoop::remove(Timer* t) { std::erase(timers_, t); }

void EventLoop::fire(Timer* t) {
    // The next tick counts from this one; a handler may change the timer.
    t->due_ += static_cast<uint64_t>(t->interval_);
    if (t->onTimer) t->onTimer();
}

// A linear scan returns the enabled timer with the smallest due time not after until, the lower
// seq_ on a tie, or nullptr when none qualifies.
Timer* EventLoop::earliestDue(uint64_t until) const {
    Timer* next = nullptr;
    for (Timer* t : timers_) {
        if (!t->enabled_ || t->due_ > until) continue;
        if (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->seq_ < next->seq_)) next = t;
    }
    return next;
}

// Each pass fires one tick, the source's or a timer's, and then picks again, so ticks scheduled by
// handlers inside the window still run. A 300 ms timer due at 300, advanced by 1000 from 0, fires
// at 300, 600 and 900, and time ends at 1000.
void EventLoop::advance(uint64_t ms) {
    const uint64_t target = virtualNow_ + ms;
    runPosted();
    while (!quit_) {
        Timer* next = earliestDue(target);
        const uint64_t sourceDue = source_ ? source_->nextDue() : UINT64_MAX;
        if (sourceDue <= target && (!next || sourceDue <= next->due_)) {
            // max keeps virtual time from going backwards when a tick was due before the current
            // time.
            virtualNow_ = std::max(virtualNow_, sourceDue);
            source_->fireNext(virtualNow_, false);
            runPosted();
            continue;
        }
        if (!next) break;
        virtualNow_ = std::max(virtualNow_, next->due_);
        fire(next);
        runPosted();
    }
    // Time reaches target even when nothing fell due or quit stopped the loop early.
    virtualNow_ = std::max(virtualNow_, target);
}

int EventLoop::dispatchDue(int maxWait) {
    runPosted();
    // t0 is fixed on entry, so ticks that fall due while handlers run wait for the next call.
    const uint64_t t0 = now();
    // Every timer due by now ticks once, in order of due time; a real clock
    // does not catch up on missed ticks: like the system's timer messages,
    // late ticks fold into one.
    while (!quit_) {
        Timer* t = earliestDue(t0);
        const uint64_t sourceDue = source_ ? source_->nextDue() : UINT64_MAX;
        if (sourceDue <= t0 && (!t || sourceDue <= t->due_)) {
            source_->fireNext(t0, true);
            runPosted();
            continue;
        }
        if (!t) break;
        fire(t);
        // A late timer still due after its one tick moves a whole interval past t0. With interval
        // 100, due 200 and t0 550, it fires once, becomes 300 and is then reset to 650.
        if (t->due_ <= t0) t->due_ = t0 + static_cast<uint64_t>(t->interval_);
        runPosted();
    }
    // The wait runs to the earliest enabled timer or source tick, capped at maxWait, and is 0 when
    // one is overdue.
    uint64_t next = t0 + static_cast<uint64_t>(maxWait);
    for (Timer* t : timers_)
        if (t->enabled_) next = std::min(next, t->due_);
    if (source_) next = std::min(next, source_->nextDue());
    uint64_t n = now();
    return next > n ? static_cast<int>(next - n) : 0;
}

void EventLoop::post(std::function<void()> work) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(work));
}

// The lock is held only while one item is taken, so the work may post more work, which this same
// call runs, and other threads can post meanwhile.
void EventLoop::runPosted() {
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard lock(postMutex_);
            if (posted_.empty()) return;
            work = std::move(posted_.front());
            posted_.pop_front();
        }
        work();
    }
}

void EventLoop::quit(int exitCode) {
    // Only flags are set; advance and dispatchDue stop before their next tick, and Platform::run
    // leaves its loop.
    quit_ = true;
    exitCode_ = exitCode;
}

}  // namespace kalvor::ui
