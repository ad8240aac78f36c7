#include "core/game_clock.h"

#include <algorithm>
#include <cstdlib>

#include "core/sim.h"

namespace kalvor {

GameClock::GameClock(Sim& sim) : sim_(sim) {}

void GameClock::add(const ClockRow& row) {
    Entry e{row, row.enabledAtStart, 0};
    e.def.interval = std::max(1, row.interval);
    e.due = now() + static_cast<uint64_t>(e.def.interval);
    // The state has room for a fixed number of rows; a table that outgrew
    // it is a fault of the program, found by the first start.
    if (rows_.size() >= static_cast<size_t>(kClockRowCapacity)) std::abort();
    rows_.push_back(e);
    storeTiming();
}

int GameClock::find(std::string_view name) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].def.name == name) return static_cast<int>(i);
    return -1;
}

void GameClock::setEnabled(int i, bool on) {
    Entry& e = rows_[static_cast<size_t>(i)];
    if (e.enabled == on) return;
    e.enabled = on;
    if (on) e.due = now() + static_cast<uint64_t>(e.def.interval);
    storeTiming();
}

void GameClock::setAllEnabled(bool on) {
    for (int i = 0; i < size(); ++i) setEnabled(i, on);
}

void GameClock::setTimeSource(std::function<uint64_t()> now) {
    const uint64_t before = this->now();
    timeSource_ = std::move(now);
    // The rows keep the time they still had to wait.
    const uint64_t after = this->now();
    for (Entry& e : rows_) e.due = e.due - before + after;
    storeTiming();
}

uint64_t GameClock::now() const { return timeSource_ ? timeSource_() : virtualNow_; }

int GameClock::earliest() const {
    int best = -1;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const Entry& e = rows_[i];
        if (!e.enabled) continue;
        if (best < 0 || e.due < rows_[static_cast<size_t>(best)].due) best = static_cast<int>(i);
    }
    return best;
}

uint64_t GameClock::nextDue() const {
    const int i = earliest();
    return i < 0 ? kNever : rows_[static_cast<size_t>(i)].due;
}

void GameClock::tick(int i) {
    const ClockRow& r = rows_[static_cast<size_t>(i)].def;
    if (r.beforeGate && !r.beforeGate(sim_, r.arg)) return;
    if (r.accumulator && !PassSpeedGate(sim_.st().*r.accumulator, sim_.st().GameSpeed)) return;
    if (r.work) r.work(sim_, r.arg);
}

void GameClock::fireNext(uint64_t now, bool fold) {
    const int i = earliest();
    if (i < 0) return;
    Entry& e = rows_[static_cast<size_t>(i)];
    // The next tick counts from this one.
    e.due += static_cast<uint64_t>(e.def.interval);
    tick(i);
    if (fold && e.due <= now) e.due = now + static_cast<uint64_t>(e.def.interval);
    storeTiming();
    sim_.flushNotices();
}

void GameClock::advance(uint64_t ms) {
    const uint64_t target = virtualNow_ + ms;
    for (;;) {
        const uint64_t due = nextDue();
        if (due > target) break;
        virtualNow_ = std::max(virtualNow_, due);
        fireNext(virtualNow_, false);
    }
    virtualNow_ = std::max(virtualNow_, target);
}

void GameClock::storeTiming() {
    ClockTiming& t = sim_.st();
    const uint64_t at = now();
    for (size_t i = 0; i < rows_.size(); ++i) {
        const Entry& e = rows_[i];
        const int r = static_cast<int>(i) + 1;
        // A row that is late (the loop has not run it yet) is due at once.
        t.ClockRowWait[r] = static_cast<uint32_t>(e.due > at ? std::min<uint64_t>(e.due - at, UINT32_MAX) : 0);
        t.ClockRowEnabled[r] = e.enabled ? 1 : 0;
    }
}

void GameClock::takeTiming() {
    const ClockTiming& t = sim_.st();
    const uint64_t at = now();
    for (size_t i = 0; i < rows_.size(); ++i) {
        Entry& e = rows_[i];
        const int r = static_cast<int>(i) + 1;
        e.enabled = t.ClockRowEnabled[r] != 0;
        e.due = at + std::min<uint64_t>(t.ClockRowWait[r], static_cast<uint64_t>(e.def.interval));
    }
    storeTiming();
}

}  // namespace kalvor
