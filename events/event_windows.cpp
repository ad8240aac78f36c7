/*
 * Holds the table of every event window's rules and drives the windows from it. Each row gives the
 * window, how it is polled, its trigger counter, clock interval and speed gate, what exile and the
 * new year do to it, its help value, the view that picks its texts, its effect on the state and
 * its answers. AddEventPollerRows registers a clock row per polled window, plus one for any
 * closing timer, whose work calls PollEventWindow with that row; HideLapsedEventWindows and
 * RearmYearlyEventWindows apply the yearly rules; EventContentOf turns a row's view into captions
 * filled from the state. A compile-time check keeps the table in step with the trigger counters'
 * list.
 */
#include "events/event_windows.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/sim.h"
#include "events/advice.h"
#include "events/agent_reports.h"
#include "events/end_warnings.h"
#include "events/barter.h"
#include "events/colonies.h"
#include "events/inventions.h"
#include "events/negotiation.h"
#include "events/family.h"
#include "events/hostile_agents.h"
#include "events/own_agents.h"
#include "events/persons.h"
#include "events/random_events.h"
#include "events/reactions.h"
#include "events/unrest.h"
#include "core/game_clock.h"

namespace kalvor {

namespace {
using W = WindowId;
using P = EventPoll;
using E = InExileRule;
using L = YearlyLapse;
using R = YearlyArming;
using T = EventTriggerCounters;
using A = SpeedAccumulators;

// An offer window's answers: "Solicitation" hides it with the informers'
// report and enlists its candidate; "Information" shows the report.
template <WindowId Self, int Number>
constexpr EventAnswer kOfferAnswers[] = {
    {.control = "Button1", .command = CommandId::EnlistPerson, .values = {Number}, .hides = {Self, W::information}},
    {.control = "Button2", .shows = W::information},
};

// The answers to an uprising: each hides the mood window, whatever it
// starts.
constexpr EventAnswer kUnrestAnswers[] = {
    {.control = "CheckBox1", .command = CommandId::SendArmyAgainstUnrest, .hides = {W::effectevent}},
    {.control = "CheckBox2", .command = CommandId::NegotiateWithRebels, .hides = {W::effectevent}},
    {.control = "CheckBox3", .command = CommandId::GoIntoExile, .hides = {W::effectevent}},
};

// The merchant's offer is taken (the exchange puts the window away; an
// exchange the realm cannot make leaves it up, telling why) or refused.
constexpr EventAnswer kMerchantAnswers[] = {
    {.control = "Button1", .command = CommandId::AcceptMerchantOffer},
    {.control = "Button2", .hides = {W::handelevent}},
};

// The player's offer to a nation: the goods of the two boxes, the amounts
// of the two bars.
constexpr EventAnswer kNationBarterAnswers[] = {
    {.control = "Button1",
     .command = CommandId::OfferNationBarter,
     .fields = {"ComboBox1", "ComboBox2", "ScrollBar1", "ScrollBar2"}},
};

// A negotiation's two "durchführen": the choice box with the box chosen,
// the offer box with the offer chosen.
template <int Talk>
constexpr EventAnswer kTalkAnswers[] = {
    {.control = "Button1", .command = CommandId::NegotiationChoice,
     .fields = {"", "RadioButton1|RadioButton2|RadioButton3|RadioButton4|RadioButton5|RadioButton6|RadioButton13"},
     .values = {Talk}},
    {.control = "Button2", .command = CommandId::NegotiationOffer,
     .fields = {"", "RadioButton7|RadioButton8|RadioButton9|RadioButton10|RadioButton11|RadioButton12|RadioButton14"},
     .values = {Talk}},
};
// The trade talk's, with its goods panel.
constexpr EventAnswer kTradeTalkAnswers[] = {
    {.control = "Button1", .command = CommandId::NegotiationChoice,
     .fields = {"", "RadioButton1|RadioButton2|RadioButton3|RadioButton4|RadioButton5|RadioButton6|RadioButton11"},
     .values = {talk::kTrade}},
    {.control = "Button2", .command = CommandId::NegotiationOffer,
     .fields = {"", "RadioButton7|RadioButton8|RadioButton9|RadioButton10"}, .values = {talk::kTrade}},
    {.control = "ComboBox1", .command = CommandId::ChooseTreatyGood, .fields = {"", "ComboBox1"}, .values = {1}},
    {.control = "ComboBox2", .command = CommandId::ChooseTreatyGood, .fields = {"", "ComboBox2"}, .values = {2}},
    {.control = "ScrollBar1", .command = CommandId::SetTreatyAmount, .fields = {"", "ScrollBar1"}, .values = {1}},
    {.control = "ScrollBar2", .command = CommandId::SetTreatyAmount, .fields = {"", "ScrollBar2"}, .values = {2}},
};

// The marriage offer's "bestätigen": the wedding of the one checked, or
// nobody's; the offer is answered either way.
constexpr EventAnswer kWeddingAnswers[] = {
    {.control = "Button1", .command = CommandId::ConfirmWedding,
     .fields = {"RadioButton2", "RadioButton3", "RadioButton4"}, .hides = {W::eheangebot}},
};

// A discovered land is kept as a colony or forgotten; the window goes
// either way.
constexpr EventAnswer kDiscoveryAnswers[] = {
    {.control = "RadioButton1", .command = CommandId::FoundColony, .hides = {W::entdeckung}},
    {.control = "RadioButton2", .command = CommandId::ForgetDiscoveredLands, .hides = {W::entdeckung}},
};

// In the order of the window list.
constexpr EventWindowDef kEventWindows[] = {
    {.window = W::effectevent, .poll = P::Ordinary, .trigger = &T::EffecteventTrigger, .interval = 2500,
     .accumulator = &A::EffecteventAccumulator, .exile = E::StaysHidden, .lapse = L::Always, .helpValue = 1086,
     .view = MoodEventsView, .effect = TakeMoodEvents, .answers = kUnrestAnswers,
     .everyTick = CountArmyOperationTicks},
    {.window = W::invention, .poll = P::Ordinary, .trigger = &T::InventionTrigger, .interval = 15500,
     .accumulator = &A::InventionAccumulator, .exile = E::StaysHidden, .lapse = L::Always, .helpValue = 1029,
     .view = MilitaryInventionView},
    {.window = W::minister1, .poll = P::Ordinary, .trigger = &T::Minister1Trigger, .interval = 4000,
     .accumulator = &A::Minister1Accumulator, .exile = E::StaysHidden, .lapse = L::Always, .helpValue = 1028,
     .view = OfferViewOf<1>, .effect = TakeOfferOf<1>, .answers = kOfferAnswers<W::minister1, 1>},
    {.window = W::agrarinvent, .poll = P::Ordinary, .trigger = &T::AgrarinventTrigger, .interval = 11500,
     .accumulator = &A::AgrarinventAccumulator, .exile = E::StaysHidden, .lapse = L::Always, .helpValue = 1029,
     .view = AgrarianInventionView, .effect = TakeAgrarianInventions},
    {.window = W::entdeckung, .poll = P::Ordinary, .trigger = &T::EntdeckungTrigger, .interval = 12500,
     .accumulator = &A::EntdeckungAccumulator, .exile = E::StaysHidden, .lapse = L::Always, .helpValue = 1190,
     .view = DiscoveryView, .answers = kDiscoveryAnswers},
    {.window = W::minister2, .poll = P::Ordinary, .trigger = &T::Minister2Trigger, .interval = 4500,
     .accumulator = &A::Minister2Accumulator, .exile = E::StaysHidden, .lapse = L::Always, .helpValue = 1028,
     .view = OfferViewOf<2>, .effect = TakeOfferOf<2>, .answers = kOfferAnswers<W::minister2, 2>},
    {.window = W::minister3, .poll = P::Ordinary, .trigger = &T::Minister3Trigger, .interval = 5500,
     .accumulator = &A::Minister3Accumulator, .exile = E::StaysHidden, .lapse = L::Always, .helpValue = 1028,
     .view = OfferViewOf<3>, .effect = TakeOfferOf<3>, .answers = kOfferAnswers<W::minister3, 3>},
    {.window = W::minister4, .poll = P::Ordinary, .trigger = &T::Minister4Trigger, .interval = 6000,
     .accumulator = &A::Minister4Accumulator, .exile = E::StaysHidden, .lapse = L::Always, .helpValue = 1028,
     .view = OfferViewOf<4>, .effect = TakeOfferOf<4>, .answers = kOfferAnswers<W::minister4, 4>},
    {.window = W::minister5, .poll = P::Ordinary, .trigger = &T::Minister5Trigger, .interval = 6500,
     .accumulator = &A::Minister5Accumulator, .exile = E::StaysHidden, .lapse = L::Always, .helpValue = 1028,
     .view = OfferViewOf<5>, .effect = TakeOfferOf<5>, .answers = kOfferAnswers<W::minister5, 5>},
    {.window = W::minister6, .poll = P::Ordinary, .trigger = &T::Minister6Trigger, .interval = 7500,
     .accumulator = &A::Minister6Accumulator, .exile = E::StaysHidden, .lapse = L::Always, .helpValue = 1028,
     .view = OfferViewOf<6>, .effect = TakeOfferOf<6>, .answers = kOfferAnswers<W::minister6, 6>},
    {.window = W::ratgeber, .poll = P::Ordinary, .trigger = &T::RatgeberTrigger, .interval = 3500,
     .accumulator = &A::RatgeberAccumulator, .exile = E::StaysHidden, .lapse = L::Always, .helpValue = 1028,
     .view = OfferViewOf<7>, .effect = TakeOfferOf<7>, .answers = kOfferAnswers<W::ratgeber, 7>},
    {.window = W::bauinvent, .poll = P::Ordinary, .trigger = &T::BauinventTrigger, .interval = 12000,
     .accumulator = &A::BauinventAccumulator, .exile = E::StaysHidden, .lapse = L::Always, .helpValue = 1029,
     .view = BuildingInventionView, .effect = TakeBuildingInventions},
    {.window = W::geoforsch, .poll = P::Ordinary, .trigger = &T::GeoforschTrigger, .interval = 13500,
     .accumulator = &A::GeoforschAccumulator, .timerOnAtStart = true, .needsMap = true, .exile = E::StaysHidden,
     .lapse = L::Always, .helpValue = 1029, .view = GeologicalFindView},
    {.window = W::information, .poll = P::None, .exile = E::Shown, .lapse = L::Always, .helpValue = 1028,
     .view = InformersReportView},
    {.window = W::todfunktionaer, .poll = P::Ordinary, .trigger = &T::TodfunktionaerTrigger, .interval = 18000,
     .accumulator = &A::TodfunktionaerAccumulator, .timerOnAtStart = true, .needsMap = true, .exile = E::StaysHidden,
     .lapse = L::Always, .helpValue = 1027, .view = CondolenceView, .effect = AnnounceDeaths},
    {.window = W::volkverhandlung, .poll = P::ScriptClock, .trigger = &T::VolkverhandlungTrigger, .interval = 4000,
     .timerOnAtStart = true, .needsMap = true, .exile = E::Shown, .lapse = L::No,
     .view = NegotiationViewOf<talk::kPeople>, .effect = NegotiationTickOf<talk::kPeople>,
     .answers = kTalkAnswers<talk::kPeople>},
    {.window = W::armeeverhandlung, .poll = P::ScriptClock, .trigger = &T::ArmeeverhandlungTrigger, .interval = 5000,
     .timerOnAtStart = true, .needsMap = true, .exile = E::Shown, .lapse = L::No, .helpValue = 1194,
     .view = NegotiationViewOf<talk::kArmy>, .effect = NegotiationTickOf<talk::kArmy>,
     .answers = kTalkAnswers<talk::kArmy>},
    {.window = W::handelverhandlung, .poll = P::TradeTalk, .trigger = &T::HandelverhandlungTrigger, .interval = 4000,
     .timerOnAtStart = true, .needsMap = true, .exile = E::Shown, .lapse = L::No,
     .view = NegotiationViewOf<talk::kTrade>, .effect = NegotiationTickOf<talk::kTrade>,
     .answers = kTradeTalkAnswers},
    {.window = W::verwandte, .poll = P::ContentOrHide, .trigger = &T::VerwandteTrigger, .interval = 16500,
     .accumulator = &A::VerwandteAccumulator, .timerOnAtStart = true, .needsMap = true, .exile = E::StaysHidden,
     .lapse = L::No, .rearm = R::EveryYear, .helpValue = 1027, .view = BirthView, .effect = TakeBirths},
    {.window = W::verwandtentod, .poll = P::ContentOrHide, .trigger = &T::VerwandtentodTrigger, .interval = 18500,
     .accumulator = &A::VerwandtentodAccumulator, .timerOnAtStart = true, .needsMap = true, .exile = E::StaysHidden,
     .lapse = L::No, .rearm = R::EveryYear, .helpValue = 1027, .view = RelativeDeathView,
     .effect = TakeRelativeDeath},
    {.window = W::adult, .poll = P::ContentOrHide, .trigger = &T::AdultTrigger, .interval = 17500,
     .accumulator = &A::AdultAccumulator, .timerOnAtStart = true, .needsMap = true, .exile = E::StaysHidden,
     .lapse = L::No, .rearm = R::EveryYear, .helpValue = 1027, .view = ComingOfAgeView,
     .effect = TakeComingOfAge},
    {.window = W::eheangebot, .poll = P::ContentFirst, .trigger = &T::EheangebotTrigger, .interval = 8000,
     .accumulator = &A::EheangebotAccumulator, .timerOnAtStart = true, .needsMap = true, .exile = E::Skipped,
     .lapse = L::InExile, .rearm = R::EveryYear, .helpValue = 1042, .view = MarriageOfferView,
     .effect = TakeMarriageOffer, .answers = kWeddingAnswers},
    {.window = W::agententat, .poll = P::ContentFirst, .trigger = &T::AgententatTrigger, .interval = 9500,
     .accumulator = &A::AgententatAccumulator, .timerOnAtStart = true, .needsMap = true, .exile = E::StaysHidden,
     .lapse = L::InExile, .rearm = R::EveryYear, .helpValue = 1076, .view = HostileAgentDeedView,
     .effect = TakeHostileAgentDeeds},
    {.window = W::agentenfang, .poll = P::ContentFirst, .trigger = &T::AgentenfangTrigger, .interval = 10000,
     .accumulator = &A::AgentenfangAccumulator, .timerOnAtStart = true, .needsMap = true, .exile = E::StaysHidden,
     .lapse = L::InExile, .rearm = R::EveryYear, .helpValue = 1076, .view = HostileAgentCaptureView,
     .effect = TakeHostileAgentCapture},
    {.window = W::effectreaction, .poll = P::Ordinary, .trigger = &T::EffectreactionTrigger, .interval = 10500,
     .accumulator = &A::EffectreactionAccumulator, .timerOnAtStart = true, .needsMap = true, .exile = E::Shown,
     .lapse = L::Always, .rearm = R::ExileReturn, .helpValue = 1086, .view = UnrestOutcomeView,
     .effect = TakeUnrestOutcome},
    {.window = W::kolonie, .poll = P::Ordinary, .trigger = &T::KolonieTrigger, .interval = 16000,
     .accumulator = &A::KolonieAccumulator, .timerOnAtStart = true, .needsMap = true, .exile = E::StaysHidden,
     .lapse = L::Always, .helpValue = 1190, .view = ColonyNewsView, .effect = TakeColonyNews},
    {.window = W::handelevent, .poll = P::Ordinary, .trigger = &T::HandeleventTrigger, .interval = 14500,
     .accumulator = &A::HandeleventAccumulator, .timerOnAtStart = true, .needsMap = true, .exile = E::StaysHidden,
     .lapse = L::Always, .helpValue = 1030, .view = MerchantOfferView, .effect = TakeMerchantOffer,
     .answers = kMerchantAnswers},
    {.window = W::grundrechtevent, .poll = P::Ordinary, .trigger = &T::GrundrechteventTrigger, .interval = 14000,
     .accumulator = &A::GrundrechteventAccumulator, .timerOnAtStart = true, .needsMap = true, .exile = E::StaysHidden,
     .lapse = L::Always, .helpValue = 1102, .view = ReactionsView, .effect = TakeReactions},
    {.window = W::aleatevent, .poll = P::Ordinary, .trigger = &T::AleateventTrigger, .interval = 18500,
     .accumulator = &A::AleateventAccumulator, .timerOnAtStart = true, .needsMap = true, .exile = E::StaysHidden,
     .lapse = L::Always, .helpValue = 1032, .view = RandomEventView, .effect = TakeRandomEvents},
    {.window = W::eigagenttat, .poll = P::ContentFirst, .trigger = &T::EigagenttatTrigger, .interval = 6500,
     .accumulator = &A::EigagenttatAccumulator, .timerOnAtStart = true, .needsMap = true, .exile = E::StaysHidden,
     .lapse = L::No, .helpValue = 1076, .view = OwnAgentSuccessView, .effect = TakeOwnAgentSuccesses},
    {.window = W::eigagentfang, .poll = P::ContentFirst, .trigger = &T::EigagentfangTrigger, .interval = 2500,
     .accumulator = &A::EigagentfangAccumulator, .timerOnAtStart = true, .needsMap = true, .exile = E::StaysHidden,
     .lapse = L::No, .helpValue = 1076, .view = OwnAgentCaptureView, .effect = TakeOwnAgentCapture},
    {.window = W::vorinfo, .poll = P::None, .exile = E::Shown, .lapse = L::No, .view = EndWarningView},
    {.window = W::sezession, .poll = P::None, .exile = E::Shown, .lapse = L::No, .helpValue = 1189,
     .view = SecessionNoticeView},
    {.window = W::beratung, .poll = P::None, .exile = E::Shown, .lapse = L::No, .helpValue = 1029,
     .view = AdviceView},
    {.window = W::nationhandel, .poll = P::Ordinary, .trigger = &T::NationhandelTrigger, .interval = 14500,
     .accumulator = &A::NationhandelAccumulator, .timerOnAtStart = true, .needsMap = true, .exile = E::StaysHidden,
     .lapse = L::No, .helpValue = 1030, .view = NationOfferView, .effect = TakeNationOffer,
     .answers = kNationBarterAnswers, .closeInterval = 2000, .close = CloseNationOffer},
    {.window = W::agentopfer, .poll = P::Report, .interval = 25000, .timerOnAtStart = true, .exile = E::Shown,
     .lapse = L::No, .helpValue = 1076, .view = AgentReportView, .effect = TakeAgentReport},
};

// The counters' list (state/trigger_counters.h), a row per counter: each
// window's counter and speed gate there and in the table above are the
// same, and a window of the table has a counter only if the list names it.
struct EventCounterRow {
    // The window the counter belongs to; W::None for a counter that no table row may use.
    WindowId window;
    // The counter as a member pointer into EventTriggerCounters, compared with the table row's
    // trigger.
    uint16_t EventTriggerCounters::*trigger;
    // The speed gate as a member pointer into SpeedAccumulators; nullptr for an ungated counter,
    // which must then match a table row without an accumulator.
    uint8_t SpeedAccumulators::*accumulator;
};
// KALVOR_EVENT_COUNTERS calls the first maker for each gated counter and the second for each
// ungated one; each maker turns its arguments into one row and drops ctx, start and place.
#define KALVOR_GATED_ROW(ctx, window, counter, start, accumulator, place) \
    EventCounterRow{W::window, &T::counter, &A::accumulator},
#define KALVOR_UNGATED_ROW(ctx, window, counter, start) EventCounterRow{W::window, &T::counter, nullptr},
// One row per counter in the list's order; the makers are undefined right after so their names
// reach no later code.
constexpr EventCounterRow kEventCounterRows[] = {KALVOR_EVENT_COUNTERS(KALVOR_GATED_ROW, KALVOR_UNGATED_ROW, ~)};
#undef KALVOR_GATED_ROW
#undef KALVOR_UNGATED_ROW

// True only when the two lists agree both ways. Example: armeeverhandlung's counter must sit in
// exactly one table row with the same counter, and since that row has no speed gate its list row
// must be ungated.
constexpr bool tableAgreesWithTheCounters() {
    for (const EventCounterRow& c : kEventCounterRows) {
        int rows = 0;
        for (const EventWindowDef& d : kEventWindows) {
            if (d.window != c.window) continue;
            ++rows;
            if (d.trigger != c.trigger || d.accumulator != c.accumulator) return false;
        }
        // A W::None row is a counter of no event window, so no table row may claim it; any other
        // listed window must appear exactly once.
        if (rows != (c.window == W::None ? 0 : 1)) return false;
    }
    // The other direction: each table row with a counter must be listed; rows without one
    // (information, vorinfo, sezession, beratung, agentopfer) are not checked.
    for (const EventWindowDef& d : kEventWindows) {
        if (!d.trigger) continue;
        bool listed = false;
        for (const EventCounterRow& c : kEventCounterRows) listed = listed || c.window == d.window;
        if (!listed) return false;
    }
    return true;
}
// Evaluated at compile time, so any disagreement between the table and the list fails the build.
static_assert(tableAgreesWithTheCounters(),
              "every event window with a counter has its row in the counters' list (state/trigger_counters.h), "
              "with the same counter and speed gate");

// A negotiation opens on its introduction page; three ticks later its
// content turns to the talk page. Only the opening shows the window: a
// counter that starts a game at its resting value passes the talk value
// without any negotiation.
constexpr uint16_t kTradeOpens = 1;

// Shows, raises and redraws the window unless the ruler is in exile (InExile 1) and the row's rule
// is not Shown; then nothing happens and the result is false.
bool showUnlessExiled(Sim& sim, const EventWindowDef& d) {
    if (sim.st().InExile == 1 && d.exile != InExileRule::Shown) return false;
    sim.show(d.window);
    sim.bringToFront(d.window);
    sim.refresh(d.window);
    return true;
}

// Clock work functions: arg is the row's index into kEventWindows, set by AddEventPollerRows, so
// the table's order must stay as it was when the rows were added.
void pollRow(Sim& sim, int row) { PollEventWindow(sim, kEventWindows[row]); }
void closeRow(Sim& sim, int row) {
    // A row without a close function does nothing here.
    if (const EventWindowDef& d = kEventWindows[row]; d.close) d.close(sim);
}
}  // namespace

// The whole table in its order, viewed over the static array.
std::span<const EventWindowDef> EventWindows() { return kEventWindows; }

// The first row for the window, or nullptr for a window the table does not hold.
const EventWindowDef* FindEventWindow(WindowId w) {
    for (const EventWindowDef& d : kEventWindows)
        if (d.window == w) return &d;
    return nullptr;
}

// Help values are stored plus 1000, so 1086 gives topic 86 and a value under 1000 gives -1. The
// secession notice gives 189 before year 30 and 177 from then on.
int EventWindowHelpTopic(const GameState& s, WindowId w) {
    const EventWindowDef* d = FindEventWindow(w);
    if (!d || d->helpValue < 1000) return -1;
    if (w == WindowId::sezession && s.Year >= 30) return 177;
    return d->helpValue - 1000;
}

void AddEventPollerRows(GameClock& clock) {
    // Each row is named after the window timer it stands for.
    static const auto names = [] {
        // Built on the first call and kept for the program's life: one "<window>.Timer1" name per
        // table row, indexed like the table, including rows that get no clock row.
        std::array<std::string, std::size(kEventWindows)> n;
        for (size_t i = 0; i < n.size(); ++i) n[i] = std::string(windowName(kEventWindows[i].window)) + ".Timer1";
        return n;
    }();
    for (size_t i = 0; i < std::size(kEventWindows); ++i) {
        const EventWindowDef& d = kEventWindows[i];
        // Windows polled as None and rows without an interval get no timer; agentopfer, polled as
        // a Report, gets one every 25000.
        if (d.poll == EventPoll::None || d.interval <= 0) continue;
        ClockRow row;
        row.name = names[i];
        row.interval = d.interval;
        row.enabledAtStart = d.timerOnAtStart;
        row.accumulator = d.accumulator;
        row.work = pollRow;
        // The row's index, handed back to pollRow each time the row fires.
        row.arg = static_cast<int>(i);
        // The report of another player's agents waits for nobody.
        row.pausedWithGame = d.poll != EventPoll::Report;
        clock.add(row);
    }
    // The second timers, after every window's first.
    static const auto closeNames = [] {
        // The same naming as above, with ".Timer2".
        std::array<std::string, std::size(kEventWindows)> n;
        for (size_t i = 0; i < n.size(); ++i) n[i] = std::string(windowName(kEventWindows[i].window)) + ".Timer2";
        return n;
    }();
    for (size_t i = 0; i < std::size(kEventWindows); ++i) {
        const EventWindowDef& d = kEventWindows[i];
        // Only rows with both a close interval and a close function; in this table that is
        // nationhandel alone, closing its offer every 2000.
        if (d.closeInterval <= 0 || !d.close) continue;
        ClockRow row;
        row.name = closeNames[i];
        row.interval = d.closeInterval;
        // On from the start, whereas the first timers follow each row's timerOnAtStart.
        row.enabledAtStart = true;
        // It stops with the game, as the window's poller does.
        row.pausedWithGame = true;
        row.work = closeRow;
        row.arg = static_cast<int>(i);
        clock.add(row);
    }
}

void HideLapsedEventWindows(Sim& sim) {
    // Rows with lapse Always are hidden at every call, InExile rows only while the ruler is
    // exiled, No rows never.
    const bool exiled = sim.st().InExile == 1;
    for (const EventWindowDef& d : kEventWindows)
        if (d.lapse == YearlyLapse::Always || (exiled && d.lapse == YearlyLapse::InExile)) sim.hide(d.window);
}

void RearmYearlyEventWindows(Sim& sim) {
    GameState& s = sim.st();
    // The ruler comes back in the third year of his exile. The exile
    // itself guards the return: an exile begun in the first years of a
    // game ends as any other, and no return is announced without one.
    const bool exileEnds = s.InExile == 1 && s.Year == static_cast<uint8_t>(s.ExileStartYear + 3);
    // EveryYear rows get their counter reset to 0 at every call; effectreaction, the only
    // ExileReturn row, only in the year the exile ends, e.g. year 13 for an exile begun in year
    // 10, the sum being cut to eight bits. Rows without a counter are skipped.
    for (const EventWindowDef& d : kEventWindows)
        if (d.trigger && (d.rearm == YearlyArming::EveryYear || (d.rearm == YearlyArming::ExileReturn && exileEnds)))
            s.*d.trigger = 0;
}

// An empty content when the row has no view. Otherwise the view's lists, pictures, states and
// offer pass through, and its groups and texts become captions, one per control.
EventContent EventContentOf(const GameState& s, const EventWindowDef& d) {
    EventContent content;
    if (!d.view) return content;
    EventView view;
    d.view(s, view);
    content.lists = std::move(view.lists);
    content.pictures = std::move(view.pictures);
    content.states = std::move(view.states);
    content.offer = view.offer;
    std::vector<EventText>& out = content.captions;
    // Keeps one caption per control: a later text for the same control replaces the earlier one in
    // its place, else it is appended. E.g. group "a" gives Label1 "x", group "b" gives Label1 "y",
    // a view text gives Label1 "z": Label1 ends as "z", still first in the list.
    auto put = [&](EventText t) {
        auto same = [&](const EventText& o) { return o.control == t.control; };
        if (auto it = std::find_if(out.begin(), out.end(), same); it != out.end())
            *it = std::move(t);
        else
            out.push_back(std::move(t));
    };
    // The window's file is read once and cached by EventDataOf; where it is absent there are no
    // groups and only the view's texts show.
    const EventData& data = EventDataOf(windowName(d.window));
    for (const std::string& name : view.groups) {
        const std::vector<EventText>* group = data.group(name);
        // A group name the file lacks is skipped without any error.
        if (!group) continue;
        // Groups apply in the order the view lists them; fields that cannot be read are left
        // empty, as no error is asked for.
        for (const EventText& t : *group) put({t.control, FillEventFields(s, t.text)});
    }
    // The view's own texts come last, so they win over any group's text for the same control.
    for (EventText& t : view.texts) put(std::move(t));
    return content;
}

// Runs on each firing of the row's Timer1 and on direct calls; what a tick does depends on the
// row's poll kind.
void PollEventWindow(Sim& sim, const EventWindowDef& d) {
    GameState& s = sim.st();
    switch (d.poll) {
        case EventPoll::Ordinary:
        case EventPoll::ContentFirst:
        case EventPoll::ContentOrHide: {
            // Runs on every tick, before the counter moves, whether or not the event fires.
            if (d.everyTick) d.everyTick(sim);
            // These poll kinds need a row with a trigger; each such row of the table has one.
            uint16_t& counter = s.*d.trigger;
            CountOn(counter);
            // The event fires only on the tick CountOn leaves the counter at 1; every other tick
            // ends here.
            if (counter != 1) return;
            const bool exiled = s.InExile == 1;
            // Without the main map shown, the firing tick passes with no effect and no window.
            if (d.needsMap && !sim.shown(WindowId::Hauptkarte2)) return;
            // A Skipped row (the marriage offer) does nothing in exile, not even its effect; a
            // StaysHidden row goes on, and only its showing is held back.
            if (exiled && d.exile == InExileRule::Skipped) return;
            if (d.poll == EventPoll::Ordinary) {
                // The content applies the event even where the window stays
                // hidden; the window then shows what it left in the state.
                if (d.effect) d.effect(sim);
                // For a StaysHidden row in exile the effect above has already changed the state,
                // though nothing is shown.
                showUnlessExiled(sim, d);
                return;
            }
            // The family and agents' windows look first and show themselves
            // only when there is something to report; the family windows
            // also put away what they showed last when there is nothing.
            if (d.effect && d.effect(sim))
                showUnlessExiled(sim, d);
            else if (d.poll == EventPoll::ContentOrHide)
                sim.hide(d.window);
            return;
        }
        // The negotiations: the counter steps by one per tick from kScriptArmed up to kScriptEnd
        // and rests outside that span.
        case EventPoll::ScriptClock: {
            uint16_t& counter = s.*d.trigger;
            // The clock counts only within the script; the talk goes on
            // for as long as its window is shown.
            if (counter >= kScriptArmed && counter < kScriptEnd) {
                ++counter;
                // The window opens on the one tick the counter reaches kScriptOpens, and only if
                // the main map is shown then; exile is not checked, every such row being Shown.
                if (sim.shown(WindowId::Hauptkarte2) && counter == kScriptOpens) {
                    sim.show(d.window);
                    sim.bringToFront(d.window);
                }
            }
            // While the window is shown its effect runs every tick, whether or not the script is
            // still counting.
            if (sim.shown(d.window) && d.effect) d.effect(sim);
            return;
        }
        case EventPoll::TradeTalk: {
            uint16_t& counter = s.*d.trigger;
            // Unlike the script clock, the trade talk's counter moves on every tick through
            // CountOn.
            CountOn(counter);
            // Opens only on the tick the counter equals kTradeOpens while the map is shown.
            if (sim.shown(WindowId::Hauptkarte2) && counter == kTradeOpens) {
                sim.show(d.window);
                sim.bringToFront(d.window);
            }
            if (sim.shown(d.window) && d.effect) d.effect(sim);
            return;
        }
        case EventPoll::Report:
            // The effect is asked on every firing; a true result shows the report, subject to the
            // exile rule, which is Shown for this row.
            if (d.effect && d.effect(sim)) showUnlessExiled(sim, d);
            return;
        // None rows get no timer, so only a direct call reaches here, and it does nothing.
        case EventPoll::None: return;
    }
}

}  // namespace kalvor
