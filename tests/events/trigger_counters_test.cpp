// The event windows' pollers on a bare core: how an armed counter becomes
// a shown window, at which tick, and when it does not.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <ostream>
#include <string>

#include "core/sim.h"
#include "events/event_windows.h"

namespace kalvor {
namespace {

// Wraps a bare Sim and reaches each event window's timer row and trigger counter by window id, so
// a case can set one counter, fire only that window's timer and read back the counter and the
// window's visibility.
struct Poller {
    Sim sim{1};
    GameState& s = sim.st();

    // Looks up the clock row named after the window plus ".Timer1". A window without a timer
    // records a failure here but still gets the negative index back, so callers must only pass
    // windows whose frame row has a nonzero interval.
    int row(WindowId w) {
        const int r = sim.clock().find(std::string(windowName(w)) + ".Timer1");
        EXPECT_GE(r, 0) << windowName(w);
        return r;
    }
    // Returns a reference into the state through the window's trigger member pointer.
    // FindEventWindow is dereferenced unchecked, so the window must have a definition with a
    // non-null trigger; information, agentopfer, vorinfo, sezession and beratung do not.
    uint16_t& counter(WindowId w) { return s.*(FindEventWindow(w)->trigger); }
    // Calls tick on the row directly n times, skipping the clock's interval timing, so each call
    // is exactly one poll of that window and the speed gate alone decides which polls do work.
    void ticks(WindowId w, int n) {
        const int r = row(w);
        for (int i = 0; i < n; ++i) sim.clock().tick(r);
    }
    // Shows or hides the main map, which windows whose needsMap is true consult before opening.
    void map(bool shown) { shown ? sim.show(WindowId::Hauptkarte2) : sim.hide(WindowId::Hauptkarte2); }
};

// One poll scenario: speed goes into GameSpeed and exile into InExile, the counter starts at
// start, ticks polls run, then counterAfter and shownAfter are the expected counter and
// visibility.
struct CounterCase {
    const char* what;
    WindowId window;
    uint8_t speed;
    bool mapShown;
    uint8_t exile;
    uint16_t start;
    int ticks;
    uint16_t counterAfter;
    bool shownAfter;
};

TEST(TriggerCounters, ArmedCountersOpenTheirWindowsOnTheRightTick) {
    using W = WindowId;
    // The counters are ordinary unless noted: a working tick adds one, and the step from 0 to 1
    // opens the window. At speed 1, two ticks leave 0 and the third gives 1. At speed 2 the second
    // tick gives 1. Speed 0 never moves a gated counter. A start of 2 with 5 ticks ends at 7
    // unseen, and 65533 with 5 ticks stops at 65535. For the script-clock windows, 9999 opens at
    // 10000 and 40 ticks stop at 10010, while starts of 0, 2 or 10010 stand.
    const CounterCase cases[] = {
        {"armed, map shown, speed 3: the next tick works", W::geoforsch, 3, true, 0, 0, 1, 1, true},
        {"speed 1: only the third tick works", W::geoforsch, 1, true, 0, 0, 2, 0, false},
        {"speed 1: the third tick opens", W::geoforsch, 1, true, 0, 0, 3, 1, true},
        {"speed 2: the second tick opens", W::todfunktionaer, 2, true, 0, 0, 2, 1, true},
        {"paused: never, however long", W::geoforsch, 0, true, 0, 0, 3000, 0, false},
        {"map hidden: taken and lost", W::geoforsch, 3, false, 0, 0, 1, 1, false},
        {"a window that does not need the map", W::minister1, 3, false, 0, 0, 1, 1, true},
        {"not armed: counts on, shows nothing", W::minister1, 3, true, 0, 2, 5, 7, false},
        {"taken already: counts on", W::aleatevent, 3, true, 0, 1, 1, 2, false},
        {"in exile the window stays hidden", W::effectevent, 3, true, 1, 0, 1, 1, false},
        {"the army operation's outcome shows in exile", W::effectreaction, 3, true, 1, 0, 1, 1, true},
        // A counter that wrapped to 0 would reopen the window with old data.
        {"the top value holds", W::handelevent, 3, true, 0, 65535, 3, 65535, false},
        {"counting up to the top stops there", W::handelevent, 3, true, 0, 65533, 5, 65535, false},
        {"the trade talk opens at 1 with no gate", W::handelverhandlung, 0, true, 0, 0, 1, 1, true},
        {"the trade talk's counter holds its top too", W::handelverhandlung, 0, true, 0, 65535, 2, 65535, false},
        {"the trade talk at rest passes its talk value unseen", W::handelverhandlung, 3, true, 0, 2, 1, 3, false},
        // The army and people negotiations run on a script clock.
        {"armed with 9999, opens at 10000", W::armeeverhandlung, 1, true, 0, 9999, 1, 10000, true},
        {"the script clock runs while paused", W::volkverhandlung, 0, true, 0, 9999, 1, 10000, true},
        {"map hidden at 10000: never opens", W::volkverhandlung, 3, false, 0, 9999, 1, 10000, false},
        {"the script clock stops at its end", W::armeeverhandlung, 3, true, 0, 9999, 40, 10010, true},
        {"not armed: the script clock stands", W::armeeverhandlung, 3, true, 0, 2, 20000, 2, false},
        {"not armed at 0 either", W::volkverhandlung, 3, true, 0, 0, 20000, 0, false},
        {"past the script's end it stands", W::volkverhandlung, 3, true, 0, 10010, 100, 10010, false},
    };
    // A fresh Poller per case keeps counters, speed and shown windows from leaking between cases.
    for (const CounterCase& c : cases) {
        Poller p;
        p.s.GameSpeed = c.speed;
        p.s.InExile = c.exile;
        p.map(c.mapShown);
        // The counter is set after speed, exile and map so the first poll sees the case's full
        // setup.
        p.counter(c.window) = c.start;
        p.ticks(c.window, c.ticks);
        EXPECT_EQ(p.counter(c.window), c.counterAfter) << c.what;
        EXPECT_EQ(p.sim.shown(c.window), c.shownAfter) << c.what;
    }
}

// The first tick takes the event: the counter goes from 0 to 1 while the map is hidden, so nothing
// shows. Later ticks only count on past 1, as the taken-already case shows, so showing the map
// does not bring the window back.
TEST(TriggerCounters, AnEventTakenWhileTheMapIsHiddenIsGoneForGood) {
    Poller p;
    p.s.GameSpeed = 3;
    p.map(false);
    p.counter(WindowId::kolonie) = 0;
    p.ticks(WindowId::kolonie, 1);
    p.map(true);
    p.ticks(WindowId::kolonie, 50);
    EXPECT_FALSE(p.sim.shown(WindowId::kolonie));
    // Re-armed, it opens again.
    p.counter(WindowId::kolonie) = 0;
    p.ticks(WindowId::kolonie, 1);
    EXPECT_TRUE(p.sim.shown(WindowId::kolonie));
}

// At the Sim's starting speed ten polls leave the invention counter at 0, so the gate holds it
// armed. Raising the speed to 3 makes the very next poll the working one that opens the window.
TEST(TriggerCounters, SpeedRaisedAfterAPauseOpensOnTheFirstWorkingTick) {
    Poller p;
    p.map(true);
    p.counter(WindowId::invention) = 0;
    p.ticks(WindowId::invention, 10);
    EXPECT_EQ(p.counter(WindowId::invention), 0);
    p.s.GameSpeed = 3;
    p.ticks(WindowId::invention, 1);
    EXPECT_TRUE(p.sim.shown(WindowId::invention));
}

// Unlike the other tests, this one lets the clock fire the timer through advance. The row is
// enabled explicitly so the timer is known to run.
TEST(TriggerCounters, TheClockDrivesThePollersAtTheirIntervals) {
    Poller p;
    p.s.GameSpeed = 1;
    p.map(true);
    const int r = p.row(WindowId::handelevent);
    p.sim.clock().setEnabled(r, true);
    p.counter(WindowId::handelevent) = 0;
    // 14.5 s a tick, every third tick works at speed 1.
    p.sim.advance(3 * 14500 - 1);
    EXPECT_FALSE(p.sim.shown(WindowId::handelevent));
    p.sim.advance(1);
    EXPECT_TRUE(p.sim.shown(WindowId::handelevent));
}

// The expectations follow the frame's lapse column. minister1, information and aleatevent (Always)
// are hidden in both passes. eheangebot and agententat (InExile) are hidden only when exile is 1.
// verwandte and armeeverhandlung (No) stay shown.
TEST(TriggerCounters, TheYearlyLapseHidesTheOffersOfTheYear) {
    for (uint8_t exile : {0, 1}) {
        Poller p;
        p.s.InExile = exile;
        for (WindowId w : {WindowId::minister1, WindowId::information, WindowId::aleatevent, WindowId::eheangebot,
                           WindowId::agententat, WindowId::verwandte, WindowId::armeeverhandlung})
            p.sim.show(w);
        HideLapsedEventWindows(p.sim);
        EXPECT_FALSE(p.sim.shown(WindowId::minister1));
        EXPECT_FALSE(p.sim.shown(WindowId::information));
        EXPECT_FALSE(p.sim.shown(WindowId::aleatevent));
        EXPECT_EQ(p.sim.shown(WindowId::eheangebot), exile == 0) << "only in exile";
        EXPECT_EQ(p.sim.shown(WindowId::agententat), exile == 0) << "only in exile";
        EXPECT_TRUE(p.sim.shown(WindowId::verwandte));
        EXPECT_TRUE(p.sim.shown(WindowId::armeeverhandlung));
    }
}

// The local realm's year arms the family and agents' windows every year,
// the people's reaction when the ruler comes back from exile in the third
// year, and no other.
TEST(TriggerCounters, TheYearArmsItsWindowsAfresh) {
    // The return from exile comes in its third year, guarded by the exile
    // itself: an exile begun in year 0 ends in year 3, and without an
    // exile no return is announced.
    struct Case {
        // Each case sets the state's current year, the year the exile began, the exile flag, and
        // whether the returning ruler's reaction window should be re-armed.
        uint8_t year, exileStart, inExile;
        bool reaction;
    };
    // Year 10 with a start of 7 is three years on and in exile, so the reaction comes. A start of
    // 8 is only two years, so it does not. Without exile nothing is announced even at three years.
    // Year 3 from start 0 repeats the rule at the low end.
    for (const Case c : {Case{10, 7, 1, true}, Case{10, 8, 1, false}, Case{10, 7, 0, false}, Case{3, 0, 1, true},
                         Case{3, 0, 0, false}}) {
        Poller p;
        p.s.Year = c.year;
        p.s.ExileStartYear = c.exileStart;
        p.s.InExile = c.inExile;
        // Every counter is first set to 5, so a counter the rearm resets to 0 stands apart from
        // one it leaves alone.
        for (const EventWindowDef& d : EventWindows())
            if (d.trigger) p.s.*d.trigger = 5;
        RearmYearlyEventWindows(p.sim);
        for (const EventWindowDef& d : EventWindows()) {
            if (!d.trigger) continue;
            const WindowId w = d.window;
            const bool everyYear = w == WindowId::verwandte || w == WindowId::verwandtentod || w == WindowId::adult ||
                                   w == WindowId::eheangebot || w == WindowId::agententat ||
                                   w == WindowId::agentenfang;
            // Re-armed here means reset to 0: the six family and agent windows every year, and
            // effectreaction only in a return year.
            const bool armed = everyYear || (w == WindowId::effectreaction && c.reaction);
            EXPECT_EQ(p.s.*d.trigger, armed ? 0 : 5) << windowName(w) << " in year " << int(c.year);
        }
    }
}

// The pairs are compared only when the first window has an accumulator. Windows without a gate
// (information, agentopfer and the like) carry null triggers, which would otherwise compare equal.
TEST(TriggerCounters, EveryCountedWindowHasItsOwnSpeedGate) {
    // Each poller clears and tests the very accumulator it raises, and no
    // two share one.
    for (const EventWindowDef& a : EventWindows())
        for (const EventWindowDef& b : EventWindows())
            if (&a != &b && a.accumulator) {
                EXPECT_NE(a.accumulator, b.accumulator) << windowName(a.window) << " " << windowName(b.window);
                EXPECT_NE(a.trigger, b.trigger) << windowName(a.window) << " " << windowName(b.window);
            }
}

// Every row of the event windows' frame, compared whole: the counter, the
// timer's interval and whether it runs from the start, the speed gate, how
// the window takes its event, the main map rule, the exile rule, the
// yearly lapse and the value a double click writes for the help.
struct FrameRow {
    WindowId window;
    uint16_t EventTriggerCounters::*trigger;
    int interval;  // 0: no timer
    bool onAtStart, gate;
    EventPoll poll;
    bool needsMap;
    InExileRule exile;
    YearlyLapse lapse;
    uint16_t help;
    bool operator==(const FrameRow&) const = default;
};

// Gives gtest a readable dump of a mismatching row, with the enums printed as their integer
// values.
std::ostream& operator<<(std::ostream& os, const FrameRow& r) {
    return os << windowName(r.window) << " interval " << r.interval << " on " << r.onAtStart << " gate " << r.gate
              << " poll " << int(r.poll) << " map " << r.needsMap << " exile " << int(r.exile) << " lapse "
              << int(r.lapse) << " help " << r.help;
}

TEST(EventWindows, EveryRowOfTheFrame) {
    using W = WindowId;
    using T = EventTriggerCounters;
    using enum EventPoll;
    // Short local names for the exile rules, so each table row fits on one line.
    constexpr auto Hidden = InExileRule::StaysHidden, Shown = InExileRule::Shown, Skipped = InExileRule::Skipped;
    constexpr auto Yearly = YearlyLapse::Always, InExile = YearlyLapse::InExile, Never = YearlyLapse::No;
    // The rows are looked up by window, not by position, so their order need not match
    // EventWindows().
    const FrameRow expected[] = {
        {W::effectevent, &T::EffecteventTrigger, 2500, false, true, Ordinary, false, Hidden, Yearly, 1086},
        {W::effectreaction, &T::EffectreactionTrigger, 10500, true, true, Ordinary, true, Shown, Yearly, 1086},
        {W::armeeverhandlung, &T::ArmeeverhandlungTrigger, 5000, true, false, ScriptClock, true, Shown, Never, 1194},
        {W::volkverhandlung, &T::VolkverhandlungTrigger, 4000, true, false, ScriptClock, true, Shown, Never, 0},
        {W::handelverhandlung, &T::HandelverhandlungTrigger, 4000, true, false, TradeTalk, true, Shown, Never, 0},
        {W::handelevent, &T::HandeleventTrigger, 14500, true, true, Ordinary, true, Hidden, Yearly, 1030},
        {W::nationhandel, &T::NationhandelTrigger, 14500, true, true, Ordinary, true, Hidden, Never, 1030},
        {W::minister1, &T::Minister1Trigger, 4000, false, true, Ordinary, false, Hidden, Yearly, 1028},
        {W::minister2, &T::Minister2Trigger, 4500, false, true, Ordinary, false, Hidden, Yearly, 1028},
        {W::minister3, &T::Minister3Trigger, 5500, false, true, Ordinary, false, Hidden, Yearly, 1028},
        {W::minister4, &T::Minister4Trigger, 6000, false, true, Ordinary, false, Hidden, Yearly, 1028},
        {W::minister5, &T::Minister5Trigger, 6500, false, true, Ordinary, false, Hidden, Yearly, 1028},
        {W::minister6, &T::Minister6Trigger, 7500, false, true, Ordinary, false, Hidden, Yearly, 1028},
        {W::ratgeber, &T::RatgeberTrigger, 3500, false, true, Ordinary, false, Hidden, Yearly, 1028},
        {W::information, nullptr, 0, false, false, None, false, Shown, Yearly, 1028},
        {W::todfunktionaer, &T::TodfunktionaerTrigger, 18000, true, true, Ordinary, true, Hidden, Yearly, 1027},
        {W::invention, &T::InventionTrigger, 15500, false, true, Ordinary, false, Hidden, Yearly, 1029},
        {W::agrarinvent, &T::AgrarinventTrigger, 11500, false, true, Ordinary, false, Hidden, Yearly, 1029},
        {W::bauinvent, &T::BauinventTrigger, 12000, false, true, Ordinary, false, Hidden, Yearly, 1029},
        {W::geoforsch, &T::GeoforschTrigger, 13500, true, true, Ordinary, true, Hidden, Yearly, 1029},
        {W::verwandte, &T::VerwandteTrigger, 16500, true, true, ContentOrHide, true, Hidden, Never, 1027},
        {W::verwandtentod, &T::VerwandtentodTrigger, 18500, true, true, ContentOrHide, true, Hidden, Never, 1027},
        {W::adult, &T::AdultTrigger, 17500, true, true, ContentOrHide, true, Hidden, Never, 1027},
        {W::eheangebot, &T::EheangebotTrigger, 8000, true, true, ContentFirst, true, Skipped, InExile, 1042},
        {W::entdeckung, &T::EntdeckungTrigger, 12500, false, true, Ordinary, false, Hidden, Yearly, 1190},
        {W::kolonie, &T::KolonieTrigger, 16000, true, true, Ordinary, true, Hidden, Yearly, 1190},
        {W::agententat, &T::AgententatTrigger, 9500, true, true, ContentFirst, true, Hidden, InExile, 1076},
        {W::agentenfang, &T::AgentenfangTrigger, 10000, true, true, ContentFirst, true, Hidden, InExile, 1076},
        {W::eigagenttat, &T::EigagenttatTrigger, 6500, true, true, ContentFirst, true, Hidden, Never, 1076},
        {W::eigagentfang, &T::EigagentfangTrigger, 2500, true, true, ContentFirst, true, Hidden, Never, 1076},
        {W::agentopfer, nullptr, 25000, true, false, Report, false, Shown, Never, 1076},
        {W::grundrechtevent, &T::GrundrechteventTrigger, 14000, true, true, Ordinary, true, Hidden, Yearly, 1102},
        {W::aleatevent, &T::AleateventTrigger, 18500, true, true, Ordinary, true, Hidden, Yearly, 1032},
        {W::vorinfo, nullptr, 0, false, false, None, false, Shown, Never, 0},
        {W::sezession, nullptr, 0, false, false, None, false, Shown, Never, 1189},
        {W::beratung, nullptr, 0, false, false, None, false, Shown, Never, 1029},
    };
    // The equal count, together with one successful lookup for each of these distinct windows,
    // means every definition is checked and none is left unlisted.
    EXPECT_EQ(EventWindows().size(), std::size(expected));
    Sim sim{1};
    for (const FrameRow& want : expected) {
        const EventWindowDef* d = FindEventWindow(want.window);
        ASSERT_NE(d, nullptr) << windowName(want.window);
        // Builds the actual row from the definition; gate is true exactly when the definition has
        // an accumulator.
        const FrameRow row{d->window, d->trigger, d->interval, d->timerOnAtStart, d->accumulator != nullptr,
                           d->poll, d->needsMap, d->exile, d->lapse, d->helpValue};
        EXPECT_EQ(row, want);
        // The game clock runs the window's timer as the row says.
        const int r = sim.clock().find(std::string(windowName(want.window)) + ".Timer1");
        // A zero interval means the window must have no timer row at all, which is why row() in
        // Poller must never be given such a window.
        if (want.interval == 0) {
            EXPECT_LT(r, 0) << windowName(want.window);
            continue;
        }
        ASSERT_GE(r, 0) << windowName(want.window);
        EXPECT_EQ(sim.clock().row(r).interval, want.interval) << windowName(want.window);
        EXPECT_EQ(sim.clock().row(r).enabledAtStart, want.onAtStart) << windowName(want.window);
        // The clock row must hold the very same accumulator pointer as the definition, so the
        // timer and the poller share one speed gate.
        EXPECT_EQ(sim.clock().row(r).accumulator, d->accumulator) << windowName(want.window);
    }
}

TEST(EventWindows, ADoubleClickAsksForTheWindowsTopic) {
    // One state serves every case; only Year changes between them, which matters only for
    // sezession.
    auto state = std::make_unique<GameState>();
    GameState& s = *state;
    struct Case {
        WindowId window;
        uint8_t year;
        int topic;
    } cases[] = {
        {WindowId::effectevent, 0, 86},    {WindowId::effectreaction, 0, 86}, {WindowId::minister3, 0, 28},
        {WindowId::information, 0, 28},    {WindowId::geoforsch, 0, 29},      {WindowId::beratung, 0, 29},
        {WindowId::nationhandel, 0, 30},   {WindowId::aleatevent, 0, 32},     {WindowId::eheangebot, 0, 42},
        {WindowId::agentopfer, 0, 76},     {WindowId::grundrechtevent, 0, 102}, {WindowId::kolonie, 0, 190},
        {WindowId::armeeverhandlung, 0, 194}, {WindowId::volkverhandlung, 0, -1}, {WindowId::vorinfo, 0, -1},
        {WindowId::sezession, 29, 189},    {WindowId::sezession, 30, 177},    {WindowId::hauptkarte, 0, -1},
    };
    // The expected topics match the frame's helpValue minus 1000, for example 1086 gives 86 and
    // 1194 gives 194. A helpValue of 0, and hauptkarte, which has no frame row, give -1. sezession
    // switches from 189 in year 29 to 177 in year 30.
    for (const Case& c : cases) {
        s.Year = c.year;
        EXPECT_EQ(EventWindowHelpTopic(s, c.window), c.topic) << windowName(c.window) << " " << int(c.year);
    }
}

}  // namespace
}  // namespace kalvor
