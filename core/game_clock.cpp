#include "core/game_clock.h"

#include <algorithm>
#include <cstdlib>

#include "core/sim.h"

namespace kalvor {

GameClock::GameClock(Sim& sim) : sim_(sim) {}

void GameClock::add(const ClockRow& row) {
    ClockRow def = row;
    def.interval = std::max(1, row.interval);
    // The state has room for a fixed number of rows; a table that outgrew
    // it is a fault of the program, found by the first start.
    if (rows_.size() >= static_cast<size_t>(kClockRowCapacity)) std::abort();
    rows_.push_back(def);
    enabled_.push_back(row.enabledAtStart ? 1 : 0);
    due_.push_back(now() + static_cast<uint64_t>(def.interval));
    storeTiming();
}

int GameClock::find(std::string_view name) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].name == name) return static_cast<int>(i);
    return -1;
}

void GameClock::setEnabled(int i, bool on) {
    const auto r = static_cast<size_t>(i);
    if ((enabled_[r] != 0) == on) return;
    enabled_[r] = on ? 1 : 0;
    if (on) due_[r] = now() + static_cast<uint64_t>(rows_[r].interval);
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
    for (uint64_t& due : due_) due = due - before + after;
    storeTiming();
}

uint64_t GameClock::now() const { return timeSource_ ? timeSource_() : virtualNow_; }

int GameClock::earliest() const {
    // The first enabled row of the smallest due time: a row that is off
    // reads as due never.
    int best = -1;
    uint64_t bestDue = kNever;
    for (size_t i = 0; i < due_.size(); ++i) {
        const uint64_t due = enabled_[i] != 0 ? due_[i] : kNever;
        if (due < bestDue) {
            bestDue = due;
            best = static_cast<int>(i);
        }
    }
    if (best >= 0) return best;
    // Every enabled row (if any) is due never: the first of them.
    for (size_t i = 0; i < due_.size(); ++i)
        if (enabled_[i] != 0) return static_cast<int>(i);
    return -1;
}

uint64_t GameClock::nextDue() const {
    const int i = earliest();
    return i < 0 ? kNever : due_[static_cast<size_t>(i)];
}

void GameClock::tick(int i) {
    const ClockRow& r = rows_[static_cast<size_t>(i)];
    if (r.beforeGate && !r.beforeGate(sim_, r.arg)) return;
    if (r.accumulator && !PassSpeedGate(sim_.st().*r.accumulator, sim_.st().GameSpeed)) return;
    if (r.work) r.work(sim_, r.arg);
}

void GameClock::fireNext(uint64_t now, bool fold) {
    const int i = earliest();
    if (i >= 0) fire(i, now, fold);
}

void GameClock::fire(int i, uint64_t now, bool fold) {
    const auto r = static_cast<size_t>(i);
    const auto interval = static_cast<uint64_t>(rows_[r].interval);
    // The next tick counts from this one.
    due_[r] += interval;
    tick(i);
    if (fold && due_[r] <= now) due_[r] = now + interval;
    storeTiming();
    sim_.flushNotices();
}

void GameClock::advance(uint64_t ms) {
    const uint64_t target = virtualNow_ + ms;
    for (;;) {
        const int i = earliest();
        if (i < 0 || due_[static_cast<size_t>(i)] > target) break;
        virtualNow_ = std::max(virtualNow_, due_[static_cast<size_t>(i)]);
        fire(i, virtualNow_, false);
    }
    virtualNow_ = std::max(virtualNow_, target);
}

void GameClock::storeTiming() {
    ClockTiming& t = sim_.st();
    const uint64_t at = now();
    uint32_t* wait = t.ClockRowWait.begin();
    uint8_t* enabled = t.ClockRowEnabled.begin();
    for (size_t i = 0; i < due_.size(); ++i) {
        // A row that is late (the loop has not run it yet) is due at once.
        wait[i] = static_cast<uint32_t>(due_[i] > at ? std::min<uint64_t>(due_[i] - at, UINT32_MAX) : 0);
        enabled[i] = enabled_[i];
    }
}

void GameClock::takeTiming() {
    const ClockTiming& t = sim_.st();
    const uint64_t at = now();
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        enabled_[i] = t.ClockRowEnabled[r] != 0 ? 1 : 0;
        due_[i] = at + std::min<uint64_t>(t.ClockRowWait[r], static_cast<uint64_t>(rows_[i].interval));
    }
    storeTiming();
}

}  // namespace kalvor
