// The event windows: one row each, with the counter through which the
// rules raise it, the timer that polls the counter and that timer's speed
// gate, the visibility rules, the yearly lapse, the help topic and what a
// right click does besides hiding. The pollers run on the game clock; the
// windows only show what the rules decided.
//
// A raiser writes the event's data and sets the window's counter to 0 (the
// army and people negotiations: 9999). The poller counts the counter on at
// each working tick and takes the event when it moves from 0 to 1 (from
// 9999 to 10000). A window takes its event only while the main map is
// shown where `needsMap` says so; in exile most stay hidden.
#pragma once

#include <cstdint>
#include <span>

#include "core/commands.h"
#include "state/window_list.h"
#include "state/trigger_counters.h"
#include "state/clock_state.h"

namespace kalvor {

class Sim;
class GameClock;
struct GameState;

enum class EventPoll : uint8_t {
    Ordinary,     // speed gate, counter, main map, exile, then the content
    ContentFirst, // as Ordinary, but the content runs first and decides whether to show
    ContentOrHide, // as ContentFirst, and the window hides itself when there is nothing to show
    ScriptClock,  // army and people negotiations: no gate, armed with 9999, opens at 10000
    TradeTalk,    // trade negotiation: no gate, opens at 1, talk page at 3
    Report,       // no counter: the content shows the window when a report waits
    None,         // no timer: shown by its caller
};

enum class InExileRule : uint8_t { Shown, StaysHidden, Skipped };
enum class YearlyLapse : uint8_t { No, Always, InExile };
// The local realm's yearly step arms the window's counter afresh: every
// year, or in the year the ruler comes back from exile.
enum class YearlyArming : uint8_t { No, EveryYear, ExileReturn };

struct EventWindowDef {
    WindowId window = WindowId::None;
    EventPoll poll = EventPoll::None;
    uint16_t EventTriggerCounters::*trigger = nullptr;  // nullptr: none
    int interval = 0;                                    // Timer1 in ms; 0: no timer
    uint8_t SpeedAccumulators::*accumulator = nullptr;   // nullptr: no speed gate
    bool timerOnAtStart = false;
    bool needsMap = false;  // takes its event only while the main map is shown
    InExileRule exile = InExileRule::Shown;
    YearlyLapse lapse = YearlyLapse::No;       // hidden at the local realm's yearly step
    YearlyArming rearm = YearlyArming::No;     // armed afresh at the local realm's yearly step
    uint16_t helpValue = 0;  // written to HelpTopicIndex by a double click; 0: none
    // What the window shows and applies when it takes its event; true when
    // there is something to show (a content-first window hides itself
    // otherwise). nullptr: nothing yet.
    bool (*content)(Sim&) = nullptr;
    // The commands the window's answers issue (its buttons and choices,
    // each a row of core/commands.h); the window itself only issues them.
    std::span<const CommandId> answers{};
    // The answer a right click gives besides hiding the window (the army
    // and trade negotiations give back their weapon parts); None: nothing.
    CommandId rightClickAnswer = CommandId::None;
};

// Every event window, in the order of the window list.
std::span<const EventWindowDef> EventWindows();
const EventWindowDef* FindEventWindow(WindowId w);

// The help topic that a double click on an event window opens (the value
// its row writes, less 1000); -1 for the windows without one. The
// secession notice opens the small peoples' topic for the early secession
// and the Arabs' topic from year 30 on, when the caliphate splits.
int EventWindowHelpTopic(const GameState& s, WindowId w);

// The clock rows of the event windows' timers, in table order.
void AddEventPollerRows(GameClock& clock);

// The lapse at the local realm's yearly step: hides the event windows
// whose row says so.
void HideLapsedEventWindows(Sim& sim);
// The arming at the local realm's yearly step: the counters of the windows
// whose row says so start afresh.
void RearmYearlyEventWindows(Sim& sim);

// One tick of a window's poller (speed gate included).
void PollEventWindow(Sim& sim, const EventWindowDef& def);

// Ordinary counters stop at their top value instead of wrapping to 0,
// which would raise the window again with old data.
inline void CountOn(uint16_t& counter) {
    if (counter < UINT16_MAX) ++counter;
}

}  // namespace kalvor
