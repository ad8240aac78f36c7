#include "events/event_windows.h"

#include <array>
#include <string>

#include "core/sim.h"
#include "turn/game_clock.h"

namespace kalvor {

namespace {
using W = WindowId;
using P = EventPoll;
using E = InExileRule;
using L = YearlyLapse;
using T = EventTriggerCounters;
using A = SpeedAccumulators;

// In the order of the window list.
const EventWindowDef kEventWindows[] = {
    {W::effectevent, P::Ordinary, &T::EffecteventTrigger, 2500, &A::EffecteventAccumulator, false, false, E::StaysHidden, L::Always, 1086},
    {W::invention, P::Ordinary, &T::InventionTrigger, 15500, &A::InventionAccumulator, false, false, E::StaysHidden, L::Always, 1029},
    {W::minister1, P::Ordinary, &T::Minister1Trigger, 4000, &A::Minister1Accumulator, false, false, E::StaysHidden, L::Always, 1028},
    {W::agrarinvent, P::Ordinary, &T::AgrarinventTrigger, 11500, &A::AgrarinventAccumulator, false, false, E::StaysHidden, L::Always, 1029},
    {W::entdeckung, P::Ordinary, &T::EntdeckungTrigger, 12500, &A::EntdeckungAccumulator, false, false, E::StaysHidden, L::Always, 1190},
    {W::minister2, P::Ordinary, &T::Minister2Trigger, 4500, &A::Minister2Accumulator, false, false, E::StaysHidden, L::Always, 1028},
    {W::minister3, P::Ordinary, &T::Minister3Trigger, 5500, &A::Minister3Accumulator, false, false, E::StaysHidden, L::Always, 1028},
    {W::minister4, P::Ordinary, &T::Minister4Trigger, 6000, &A::Minister4Accumulator, false, false, E::StaysHidden, L::Always, 1028},
    {W::minister5, P::Ordinary, &T::Minister5Trigger, 6500, &A::Minister5Accumulator, false, false, E::StaysHidden, L::Always, 1028},
    {W::minister6, P::Ordinary, &T::Minister6Trigger, 7500, &A::Minister6Accumulator, false, false, E::StaysHidden, L::Always, 1028},
    {W::ratgeber, P::Ordinary, &T::RatgeberTrigger, 3500, &A::RatgeberAccumulator, false, false, E::StaysHidden, L::Always, 1028},
    {W::bauinvent, P::Ordinary, &T::BauinventTrigger, 12000, &A::BauinventAccumulator, false, false, E::StaysHidden, L::Always, 1029},
    {W::geoforsch, P::Ordinary, &T::GeoforschTrigger, 13500, &A::GeoforschAccumulator, true, true, E::StaysHidden, L::Always, 1029},
    {W::information, P::None, nullptr, 0, nullptr, false, false, E::Shown, L::Always, 1028},
    {W::todfunktionaer, P::Ordinary, &T::TodfunktionaerTrigger, 18000, &A::TodfunktionaerAccumulator, true, true, E::StaysHidden, L::Always, 1027},
    {W::volkverhandlung, P::ScriptClock, &T::VolkverhandlungTrigger, 4000, nullptr, true, true, E::Shown, L::No, 0},
    {W::armeeverhandlung, P::ScriptClock, &T::ArmeeverhandlungTrigger, 5000, nullptr, true, true, E::Shown, L::No, 1194},
    {W::handelverhandlung, P::TradeTalk, &T::HandelverhandlungTrigger, 4000, nullptr, true, true, E::Shown, L::No, 0},
    {W::verwandte, P::ContentOrHide, &T::VerwandteTrigger, 16500, &A::VerwandteAccumulator, true, true, E::StaysHidden, L::No, 1027},
    {W::verwandtentod, P::ContentOrHide, &T::VerwandtentodTrigger, 18500, &A::VerwandtentodAccumulator, true, true, E::StaysHidden, L::No, 1027},
    {W::adult, P::ContentOrHide, &T::AdultTrigger, 17500, &A::AdultAccumulator, true, true, E::StaysHidden, L::No, 1027},
    {W::eheangebot, P::ContentFirst, &T::EheangebotTrigger, 8000, &A::EheangebotAccumulator, true, true, E::Skipped, L::InExile, 1042},
    {W::agententat, P::ContentFirst, &T::AgententatTrigger, 9500, &A::AgententatAccumulator, true, true, E::StaysHidden, L::InExile, 1076},
    {W::agentenfang, P::ContentFirst, &T::AgentenfangTrigger, 10000, &A::AgentenfangAccumulator, true, true, E::StaysHidden, L::InExile, 1076},
    {W::effectreaction, P::Ordinary, &T::EffectreactionTrigger, 10500, &A::EffectreactionAccumulator, true, true, E::Shown, L::Always, 1086},
    {W::kolonie, P::Ordinary, &T::KolonieTrigger, 16000, &A::KolonieAccumulator, true, true, E::StaysHidden, L::Always, 1190},
    {W::handelevent, P::Ordinary, &T::HandeleventTrigger, 14500, &A::HandeleventAccumulator, true, true, E::StaysHidden, L::Always, 1030},
    {W::grundrechtevent, P::Ordinary, &T::GrundrechteventTrigger, 14000, &A::GrundrechteventAccumulator, true, true, E::StaysHidden, L::Always, 1102},
    {W::aleatevent, P::Ordinary, &T::AleateventTrigger, 18500, &A::AleateventAccumulator, true, true, E::StaysHidden, L::Always, 1032},
    {W::eigagenttat, P::ContentFirst, &T::EigagenttatTrigger, 6500, &A::EigagenttatAccumulator, true, true, E::StaysHidden, L::No, 1076},
    {W::eigagentfang, P::ContentFirst, &T::EigagentfangTrigger, 2500, &A::EigagentfangAccumulator, true, true, E::StaysHidden, L::No, 1076},
    {W::vorinfo, P::None, nullptr, 0, nullptr, false, false, E::Shown, L::No, 0},
    {W::sezession, P::None, nullptr, 0, nullptr, false, false, E::Shown, L::No, 1189},
    {W::beratung, P::None, nullptr, 0, nullptr, false, false, E::Shown, L::No, 1029},
    {W::nationhandel, P::Ordinary, &T::NationhandelTrigger, 14500, &A::NationhandelAccumulator, true, true, E::StaysHidden, L::No, 1030},
    {W::agentopfer, P::Report, nullptr, 25000, nullptr, true, false, E::Shown, L::No, 1076},
};

// The negotiations' script runs from the arming at 9999 to the end of the
// talk; outside it the clock stands, so no negotiation opens that nobody
// raised.
constexpr uint16_t kScriptArmed = 9999;
constexpr uint16_t kScriptOpens = 10000;
constexpr uint16_t kScriptEnd = 10010;

// A negotiation opens on its introduction page; three ticks later its
// content turns to the talk page. Only the opening shows the window: a
// counter that starts a game at its resting value passes the talk value
// without any negotiation.
constexpr uint16_t kTradeOpens = 1;

bool showUnlessExiled(Sim& sim, const EventWindowDef& d) {
    if (sim.st().InExile == 1 && d.exile != InExileRule::Shown) return false;
    sim.show(d.window);
    sim.bringToFront(d.window);
    sim.refresh(d.window);
    return true;
}

void pollRow(Sim& sim, int row) { PollEventWindow(sim, kEventWindows[row]); }
}  // namespace

std::span<const EventWindowDef> EventWindows() { return kEventWindows; }

const EventWindowDef* FindEventWindow(WindowId w) {
    for (const EventWindowDef& d : kEventWindows)
        if (d.window == w) return &d;
    return nullptr;
}

int EventWindowHelpTopic(const GameState& s, WindowId w) {
    const EventWindowDef* d = FindEventWindow(w);
    if (!d || d->helpValue < 1000) return -1;
    if (w == WindowId::sezession && s.Year >= 30) return 177;
    return d->helpValue - 1000;
}

void AddEventPollerRows(GameClock& clock) {
    // Each row is named after the window timer it stands for.
    static const auto names = [] {
        std::array<std::string, std::size(kEventWindows)> n;
        for (size_t i = 0; i < n.size(); ++i) n[i] = std::string(windowName(kEventWindows[i].window)) + ".Timer1";
        return n;
    }();
    for (size_t i = 0; i < std::size(kEventWindows); ++i) {
        const EventWindowDef& d = kEventWindows[i];
        if (d.poll == EventPoll::None || d.interval <= 0) continue;
        ClockRow row;
        row.name = names[i];
        row.interval = d.interval;
        row.enabledAtStart = d.timerOnAtStart;
        row.accumulator = d.accumulator;
        row.work = pollRow;
        row.arg = static_cast<int>(i);
        clock.add(row);
    }
}

void HideLapsedEventWindows(Sim& sim) {
    const bool exiled = sim.st().InExile == 1;
    for (const EventWindowDef& d : kEventWindows)
        if (d.lapse == YearlyLapse::Always || (exiled && d.lapse == YearlyLapse::InExile)) sim.hide(d.window);
}

void PollEventWindow(Sim& sim, const EventWindowDef& d) {
    GameState& s = sim.st();
    switch (d.poll) {
        case EventPoll::Ordinary:
        case EventPoll::ContentFirst:
        case EventPoll::ContentOrHide: {
            uint16_t& counter = s.*d.trigger;
            CountOn(counter);
            if (counter != 1) return;
            const bool exiled = s.InExile == 1;
            if (d.needsMap && !sim.shown(WindowId::Hauptkarte2)) return;
            if (exiled && d.exile == InExileRule::Skipped) return;
            if (d.poll == EventPoll::Ordinary) {
                // The content applies the event even where the window stays
                // hidden; the window then shows what it left in the state.
                if (d.content) d.content(sim);
                showUnlessExiled(sim, d);
                return;
            }
            // The family and agents' windows look first and show themselves
            // only when there is something to report; the family windows
            // also put away what they showed last when there is nothing.
            if (d.content && d.content(sim))
                showUnlessExiled(sim, d);
            else if (d.poll == EventPoll::ContentOrHide)
                sim.hide(d.window);
            return;
        }
        case EventPoll::ScriptClock: {
            uint16_t& counter = s.*d.trigger;
            if (counter < kScriptArmed || counter >= kScriptEnd) return;
            ++counter;
            if (sim.shown(WindowId::Hauptkarte2) && counter == kScriptOpens) {
                sim.show(d.window);
                sim.bringToFront(d.window);
            }
            if (sim.shown(d.window) && d.content) d.content(sim);
            return;
        }
        case EventPoll::TradeTalk: {
            uint16_t& counter = s.*d.trigger;
            CountOn(counter);
            if (sim.shown(WindowId::Hauptkarte2) && counter == kTradeOpens) {
                sim.show(d.window);
                sim.bringToFront(d.window);
            }
            if (sim.shown(d.window) && d.content) d.content(sim);
            return;
        }
        case EventPoll::Report:
            if (d.content && d.content(sim)) showUnlessExiled(sim, d);
            return;
        case EventPoll::None: return;
    }
}

}  // namespace kalvor
