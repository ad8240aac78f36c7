#include "events/unrest.h"

#include <algorithm>
#include <string>

#include "core/command_list.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "events/event_windows.h"
#include "state/army_table.h"
#include "state/guarded.h"
#include "state/local_player.h"
#include "turn/realm/mood_events.h"

namespace kalvor {

namespace {

using namespace mood;

// In the order of the events (1..25).
const MoodEventEffect kEffects[kCount] = {
    {97, true, 1, {true, true, false}, 0},     // Revolt
    {96, true, 1, {}, 0},                      // RevoltDanger
    {98, true, 1, {true, true, false}, 0},     // Insurgency
    {96, true, 1, {true, true, true}, 0},      // CivilWar
    {99, true, 1, {}, 0},                      // Malcontent
    {101, true, 1, {}, 0},                     // Contentment
    {102, true, 1, {}, 0},                     // HappyPeople
    {97, true, 1, {}, 0},                      // Famine
    {98, true, 1, {}, 0},                      // ExtremePoverty
    {99, true, 1, {}, 0},                      // Poverty
    {101, true, 1, {}, 0},                     // Prosperity
    {102, true, 1, {}, 0},                     // Wealth
    {97, false, 1, {true, true, false}, 0},    // RegionalCivilWar
    {98, false, 1, {true, true, false}, 0},    // RegionalRiots
    {99, false, 1, {}, 0},                     // RegionalDiscontent
    {101, false, 1, {}, 0},                    // RegionalContentment
    {102, false, 1, {}, 0},                    // RegionalEnthusiasm
    {97, false, 1, {}, 0},                     // RegionalFamine
    {98, false, 1, {}, 0},                     // RegionalPermanentPoverty
    {99, false, 1, {}, 0},                     // RegionalPoverty
    {101, false, 1, {}, 0},                    // RegionalProsperity
    {102, false, 1, {}, 0},                    // RegionalWealth
    {100, true, 0, {true, true, false}, 8},    // MilitaryRebellion
    {99, true, 2, {}, 9},                      // MilitaryUnrest
    {100, true, 0, {}, 11},                    // HighMilitaryMotivation
};

bool regional(int e) { return e >= RegionalCivilWar && e <= RegionalWealth; }

}  // namespace

const MoodEventEffect& MoodEventEffectOf(int event) {
    static const MoodEventEffect none{};
    return event >= 1 && event <= kCount ? kEffects[event - 1] : none;
}

void ScaleRegion(GameState& s, int region, int percent) {
    if (!isRegion(region)) return;
    StoreSat(s.RegionInhabitants[region], int64_t{s.RegionInhabitants[region] / 100} * percent);
}

void ScaleOwnRegions(GameState& s, int nation, int percent) {
    for (int r = 1; r <= kRegionCount; ++r)
        if (s.RegionOwner[r] == nation) ScaleRegion(s, r, percent);
}

bool TakeMoodEvents(Sim& sim) {
    GameState& s = sim.st();
    const int nation = LocalNation(s);
    bool scaled = false;
    for (int e = 1; e <= kCount; ++e) {
        if (MoodEventFlag(s, e) == 0) continue;
        const MoodEventEffect& f = kEffects[e - 1];
        for (int t = 0; t < f.times; ++t) {
            if (f.wholeRealm)
                ScaleOwnRegions(s, nation, f.percent);
            else
                ScaleRegion(s, s.MoodEventRegion, f.percent);
            scaled = true;
        }
        if (f.militaryMood != 0) s.MilitaryMoodState = f.militaryMood;
    }
    // The other machines hold these regions' people too: without the news
    // the host's monthly figures would undo the change.
    if (scaled) PostNetOwnRegionsChange(s);
    return true;
}

void MoodEventsView(const GameState& s, EventView& view) {
    view.groups.push_back("clear");
    bool boxes[3] = {false, false, false};
    bool anyRegional = false;
    for (int e = 1; e <= kCount; ++e) {
        if (MoodEventFlag(s, e) == 0) continue;
        view.groups.push_back(MoodEventName(e));
        for (int b = 0; b < 3; ++b) boxes[b] = boxes[b] || kEffects[e - 1].boxes[b];
        anyRegional = anyRegional || regional(e);
    }
    if (anyRegional) view.groups.push_back("region");
    for (int b = 0; b < 3; ++b) view.states.push_back({"CheckBox" + std::to_string(b + 1), boxes[b] ? 1 : 0});
}

void CountArmyOperationTicks(Sim& sim) {
    GameState& s = sim.st();
    // The count stops at its top instead of coming round to 3 again.
    CountOn(s.EffectreactionDelay);
    if (s.EffectreactionDelay == 3) s.EffectreactionTrigger = 0;
}

bool NegotiationOnScreen(const GameState& s) {
    auto shown = [&](WindowId w) { return s.WindowVisible[windowIndex(w)] != 0; };
    return shown(WindowId::handelverhandlung) || shown(WindowId::volkverhandlung) ||
           shown(WindowId::armeeverhandlung);
}

bool PeopleRisen(const GameState& s) {
    return s.RegionalRiotsEvent == 1 || s.RegionalCivilWarEvent == 1 || s.CivilWarEvent == 1 ||
           s.InsurgencyEvent == 1 || s.RevoltEvent == 1;
}

int OutcomeRange(int outcome, int armyMotivation, int32_t realmMood) {
    static constexpr int kDivisors[] = {5000, 4000, 3000};
    if (outcome < 2 || outcome > 4) return 0;
    const int d = kDivisors[outcome - 2];
    return static_cast<int>(Saturate<int32_t>(int64_t{armyMotivation / d} * (realmMood / d)));
}

LossBounds OutcomeLosses(int outcome, bool loyalTroops) {
    switch (outcome) {
        case 2: return loyalTroops ? LossBounds{5, 2} : LossBounds{2, 5};
        case 3: return loyalTroops ? LossBounds{12, 4} : LossBounds{6, 10};
        case 4: return loyalTroops ? LossBounds{21, 4} : LossBounds{15, 10};
        default: return {};
    }
}

void ApplyOperationLosses(Sim& sim, LossBounds bounds) {
    GameState& s = sim.st();
    const int region = s.MoodEventRegion;
    const int rc = sim.Random(bounds.civilians);
    if (isRegion(region)) s.RegionInhabitants[region] = static_cast<int32_t>(int64_t{s.RegionInhabitants[region]} * 1000 / (rc + 1001));
    const int p = s.LocalPlayer;
    if (p < 1 || p > kPlayerCount) return;
    const int last = lastPlayerArmySlot(p);
    for (int a = firstPlayerArmySlot(p); a <= last; ++a) {
        const int r = sim.Random(bounds.soldiers);
        s.ArmySize[a] = static_cast<uint16_t>(int64_t{s.ArmySize[a]} * 1000 / (r + 1001));
    }
    PostNetArmyOperation(s, region, last);
}

bool TakeUnrestOutcome(Sim& sim) {
    GameState& s = sim.st();
    const int nation = LocalNation(s);
    const int m = nation >= 1 && nation <= kNationCount ? s.NationArmyMotivation[nation] : 0;
    const bool loyal = s.LoyalTroopsChosen == 1;
    s.UnrestReport = 1;
    for (int outcome = 2; outcome <= 4; ++outcome) {
        if (sim.Random(OutcomeRange(outcome, m, s.RealmMood)) != 1) continue;
        s.UnrestReport = static_cast<uint8_t>(outcome);
        ApplyOperationLosses(sim, OutcomeLosses(outcome, loyal));
        // The uprising got out of hand: the rebels must be heard.
        if (outcome == 4 && !NegotiationOnScreen(s)) {
            if (loyal)
                s.ArmeeverhandlungTrigger = kScriptArmed;
            else
                s.VolkverhandlungTrigger = kScriptArmed;
        }
    }
    // The choice of loyal troops belongs to this operation alone; a later
    // riot answered with the army is the people's again.
    s.LoyalTroopsChosen = 0;
    if (s.InExile == 1) {
        if (s.Year != static_cast<uint8_t>(s.ExileStartYear + 3)) {
            s.ExileStartYear = static_cast<uint8_t>(s.Year);
            s.UnrestReport = 5;
        } else {
            s.UnrestReport = 6;
            s.InExile = 0;
        }
        sim.bringToFront(WindowId::hauptkarte);
    }
    return true;
}

void UnrestOutcomeView(const GameState& s, EventView& view) {
    view.groups.push_back("report " + std::to_string(std::clamp<int>(s.UnrestReport, 1, 6)));
}

// ---- The player's answers --------------------------------------------------

// The army against the rebels: the loyal troops against a rebellious army,
// or the army against the risen people. The outcome comes three ticks later.
Refusal CheckSendArmyAgainstUnrest(const GameState& s, int, const cmd::SendArmyAgainstUnrest&) {
    if (s.MilitaryRebellionEvent != 1 && !PeopleRisen(s)) return {"no uprising to put down"};
    return {};
}
int ApplySendArmyAgainstUnrest(Sim& sim, int, const cmd::SendArmyAgainstUnrest&) {
    GameState& s = sim.st();
    if (s.MilitaryRebellionEvent == 1) s.LoyalTroopsChosen = 1;
    s.EffectreactionDelay = 0;
    return 0;
}

// Negotiations: with the commanders of a rebellious army, else with the
// leaders of the risen people; never while another talk is on screen.
Refusal CheckNegotiateWithRebels(const GameState& s, int, const cmd::NegotiateWithRebels&) {
    if (s.MilitaryRebellionEvent != 1 && !PeopleRisen(s)) return {"nobody to negotiate with"};
    if (NegotiationOnScreen(s)) return {"a negotiation is under way"};
    return {};
}
int ApplyNegotiateWithRebels(Sim& sim, int, const cmd::NegotiateWithRebels&) {
    GameState& s = sim.st();
    if (s.MilitaryRebellionEvent == 1)
        s.ArmeeverhandlungTrigger = kScriptArmed;
    else
        s.VolkverhandlungTrigger = kScriptArmed;
    return 0;
}

// Temporary exile, offered in a civil war: the ruler leaves; the outcome
// window announces it and records the year, and the yearly turn brings him
// back three years later. The year of the answer stands until then, so an
// exile never waits for a return year that cannot come.
Refusal CheckGoIntoExile(const GameState& s, int, const cmd::GoIntoExile&) {
    if (s.CivilWarEvent != 1) return {"no civil war to flee"};
    if (s.InExile == 1) return {"already in exile"};
    return {};
}
int ApplyGoIntoExile(Sim& sim, int, const cmd::GoIntoExile&) {
    GameState& s = sim.st();
    s.InExile = 1;
    s.ExileStartYear = static_cast<uint8_t>(s.Year);
    s.EffectreactionDelay = 0;
    return 0;
}

}  // namespace kalvor
