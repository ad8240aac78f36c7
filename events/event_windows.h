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
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/commands.h"
#include "events/event_data.h"
#include "state/window_list.h"
#include "state/trigger_counters.h"
#include "state/clock_state.h"

namespace kalvor {

class Sim;
class GameClock;
struct GameState;

// The negotiations' script runs from the arming at 9999 to the end of the
// talk; outside it the clock stands, so no negotiation opens that nobody
// raised.
inline constexpr uint16_t kScriptArmed = 9999;
inline constexpr uint16_t kScriptOpens = 10000;
inline constexpr uint16_t kScriptEnd = 10010;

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

// What the rules pick for an event window to show: the groups of its data
// file's texts, applied in order (a later group's text of a control takes
// the place of an earlier one's; no group: the window keeps what it
// shows), the entries of its lists and combo boxes, the texts it takes
// from elsewhere than its own file (the persons' texts, for one), which
// stand over its groups', and the pictures its image controls show.
// A control whose visibility or choice the rules set: visible 1 shows it,
// 0 hides it, -1 leaves it; choice (a combo box's entry, 0-based, or a
// scroll bar's position) -1 leaves it.
struct EventControlState {
    std::string control;
    int visible = -1;
    int choice = -1;
};

struct EventView {
    std::vector<std::string> groups;
    std::vector<std::pair<std::string, std::vector<std::string>>> lists;
    std::vector<EventText> texts;
    std::vector<EventPicture> pictures;
    std::vector<EventControlState> states;
    // The offer whose choices the window shows: when it changes, the
    // window's radio buttons and check boxes start unchecked. -1: no offer.
    int offer = -1;
};

// An answer of an event window: the control the player answers with, the
// command it issues, and the controls whose choice gives the command's
// fields, in the order of the command's record (a list or combo box: its
// chosen entry, 1-based, 0 for none; a radio button or check box: 1 when
// checked; several radio buttons written "A|B|C": the number of the one
// checked, 1-based, 0 for none; a scroll bar: its position; an edit: its
// number; a list, combo box or scroll bar answers when it changes, a check
// box when a click leaves it ticked); a field that
// names no control takes its value from `values`. Besides its command (or
// instead of one: None) an answer may hide windows and show one, whatever
// the command's outcome: the windows are hidden before the command is
// issued and the one is shown after it.
struct EventAnswer {
    std::string_view control;
    CommandId command = CommandId::None;
    std::array<std::string_view, 4> fields{};
    std::array<int32_t, 4> values{};
    std::array<WindowId, 2> hides{};
    WindowId shows = WindowId::None;
};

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
    // What the window shows: the groups of texts of its data file
    // (events/data/<object name>.txt, events/event_data.h) that stand for
    // the event in the state, and the entries of its lists. nullptr: the
    // window has no content yet (the empty window stands in).
    void (*view)(const GameState&, EventView&) = nullptr;
    // The event's effect when the window takes it: applied where the
    // window stays hidden too; true when there is something to show (a
    // content-first window hides itself otherwise). nullptr: none.
    bool (*effect)(Sim&) = nullptr;
    // The window's answers: its buttons and choices, each a command of the
    // command table (core/commands.h), which the window only issues.
    std::span<const EventAnswer> answers{};
    // The answer a right click gives besides hiding the window; None:
    // nothing (every window now: a talk leaves the weapon parts to the
    // smithies, so hiding one gives nothing back).
    CommandId rightClickAnswer = CommandId::None;
    // Work on every working tick of the poller, whether or not it takes an
    // event (the mood window counts the army operation's ticks). nullptr: none.
    void (*everyTick)(Sim&) = nullptr;
    // A second timer of the window that runs whatever the game's speed (the
    // nation's barter closes itself after its answer); 0: none.
    int closeInterval = 0;
    void (*close)(Sim&) = nullptr;
};

// Every event window, in the order of the window list.
std::span<const EventWindowDef> EventWindows();
const EventWindowDef* FindEventWindow(WindowId w);

// The negotiations' windows have no framing picture of their own; every
// other event window's picture (Image1) wears the parchment backdrop.
constexpr bool WearsParchment(const EventWindowDef& d) {
    return d.poll != EventPoll::ScriptClock && d.poll != EventPoll::TradeTalk;
}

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

// What the window shows for the event in the state: the texts of the
// groups its view picks, their fields filled from the state, one per
// control in the order the controls first appear (none for a window
// without content, or when the view picks no group), and its lists.
struct EventContent {
    std::vector<EventText> captions;
    std::vector<std::pair<std::string, std::vector<std::string>>> lists;
    std::vector<EventPicture> pictures;
    std::vector<EventControlState> states;
    int offer = -1;
};
EventContent EventContentOf(const GameState& s, const EventWindowDef& def);

// One tick of a window's poller (speed gate included).
void PollEventWindow(Sim& sim, const EventWindowDef& def);

// Ordinary counters stop at their top value instead of wrapping to 0,
// which would raise the window again with old data.
inline void CountOn(uint16_t& counter) {
    if (counter < UINT16_MAX) ++counter;
}

}  // namespace kalvor
