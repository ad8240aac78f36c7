#include "events/hostile_agents.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/sim.h"
#include "events/event_data.h"
#include "events/event_windows.h"
#include "realm/city_building.h"
#include "state/guarded.h"
#include "state/local_player.h"
#include "state/persons.h"
#include "turn/realm/economy.h"
#include "turn/realm/goods.h"

namespace kalvor {

namespace hostile_agents {

constexpr std::string_view kDeedWindow = "agententat";
constexpr int kBodyguard = 89;

// Draws one in n (n taken up to the generator's range: a chance below one
// in two thousand million is none).
bool oneIn(Sim& sim, int64_t n) { return sim.Random(static_cast<int>(std::clamp<int64_t>(n, 0, INT32_MAX))) == 0; }

int64_t times(int64_t a, int64_t b) {
    // The odds grow with the caution; a product past the generator's range
    // is as good as never.
    if (a != 0 && (a > INT64_MAX / 4 / std::max<int64_t>(b, 1))) return INT64_MAX / 4;
    return a * b;
}

const char* const kDeedNames[hostile_deed::kCount + 1] = {"",        "assassination", "sabotage", "robbery",
                                                           "kidnapping", "bribery",    "rumours",  "intrigue",
                                                           "missionary"};

bool anyRelativeAlive(const GameState& s) {
    for (int slot = 1; slot <= kRelativeSlots; ++slot)
        if (s.RelativeAlive[slot] != 0) return true;
    return false;
}

bool anyPersonEmployed(const GameState& s) {
    for (int p = 1; p <= kPersonCount; ++p)
        if (s.PersonEmployed[p] == 1) return true;
    return false;
}

// The deed's texts, as the window will show them; the value line is
// written by the effect.
void tell(GameState& s, int deed, int variant) {
    s.HostileDeedShown = static_cast<uint8_t>(deed);
    s.HostileDeedVariant = static_cast<uint8_t>(variant);
    // A variant with a line of its own under the three writes it there.
    const std::string own = EventGroupLine(kDeedWindow, std::string(kDeedNames[deed]) + " " + std::to_string(variant),
                                           "label4");
    if (!own.empty()) s.HostileDeedValue = own;
}

void value(GameState& s, const std::string& group) {
    s.HostileDeedValue = EventGroupLine(kDeedWindow, group, "label4");
}

}  // namespace hostile_agents

std::string EventGroupLine(std::string_view window, std::string_view group, std::string_view control) {
    const std::vector<EventText>* g = EventDataOf(window).group(group);
    if (!g) return {};
    for (const EventText& t : *g)
        if (t.control == control) return t.text;
    return {};
}

HostileDeedTerms HostileDeedTermsOf(const GameState& s, int nation) {
    HostileDeedTerms t;
    const int player = LocalNation(s);
    if (player == 0 || nation < 1 || nation > kNationCount) return t;
    t.Q = (int64_t{s.ClerkMotivation} + s.ClerkGuidance) * s.SecurityClerks;
    t.A = s.NationSubjects[player] / 1200;
    t.B = s.NationSubjects[nation] / 300;
    t.R = s.DiplomacyMatrix[nation][player];
    t.L = s.NationAgentAlert[nation];
    t.G = s.PersonEmployed[hostile_agents::kBodyguard] == 1 ? 1 : 0;
    return t;
}

int64_t HostileDeedOdds(int deed, const HostileDeedTerms& t) {
    using namespace hostile_deed;
    // The division first, then the caution, then the additions.
    const int64_t shared = DivOr(t.Q, t.A * t.B * t.R + 1);
    switch (deed) {
        case kAssassination: return hostile_agents::times(shared, t.L + 20) + 300 + 1000 * t.G;
        case kSabotage: return hostile_agents::times(DivOr(t.Q, (t.A * t.B + 1) * t.R), t.L + 20) + 300;
        case kRobbery: return hostile_agents::times(shared, t.L + 15) + 200;
        case kKidnapping: return hostile_agents::times(shared, t.L + 30) + 400 + 1000 * t.G;
        case kBribery: return hostile_agents::times(shared, t.L + 15) + 200;
        case kRumours: return hostile_agents::times(shared, t.L + 30) + 200;
        case kIntrigue: return 2000;
        case kMissionary: return hostile_agents::times(shared, t.L + 10) + 300;
        default: return 0;
    }
}

// ---- The deeds' effects ----------------------------------------------------------

void StealGold(Sim& sim) {
    GameState& s = sim.st();
    const int amount = 100 + sim.Random(601);
    // The treasury may fall below nothing: it is robbed all the same.
    AddSat(s.NationGold[LocalNation(s)], -amount);
    s.HostileDeedValue = std::to_string(amount);
    s.HostileDeedUnit = 1;
}

void StealGoods(Sim& sim) {
    GameState& s = sim.st();
    const int amount = 100 + sim.Random(801);
    // A good is taken only where the silos hold the whole amount; after
    // twenty-five goods without enough of it the robbers take gold.
    constexpr int kTries = 25;
    int good = 0;
    for (int failed = 0; failed < kTries;) {
        const int g = sim.Random(kGoodCount) + 1;
        if (StockOf(s, g) >= amount) {
            good = g;
            break;
        }
        ++failed;
    }
    if (good != 0)
        StockOf(s, good) -= amount;
    else
        AddSat(s.NationGold[LocalNation(s)], -amount);
    s.HostileDeedValue = std::to_string(amount);
    s.HostileDeedUnit = static_cast<uint8_t>(good + 1);
}

bool TakeFirstRelative(Sim& sim) {
    GameState& s = sim.st();
    for (int slot = 1; slot <= kRelativeSlots; ++slot) {
        if (s.RelativeAlive[slot] == 0) continue;
        s.RelativeAlive[slot] = 0;
        s.RelativeAge[slot] = 0;
        s.RelativeStatus[slot] = 0;
        // The name stays in the slot until a child takes it.
        s.HostileDeedValue = s.RelativeName[slot].str();
        return true;
    }
    return false;
}

bool RemoveFirstPerson(Sim& sim) {
    GameState& s = sim.st();
    for (int p = 1; p <= kPersonCount; ++p) {
        if (s.PersonEmployed[p] != 1) continue;
        s.PersonFee[p] = 0;
        s.PersonEmployed[p] = 0;
        // Gone for good, and without the notice of a death in service.
        s.PersonState[p] = person_state::kGone;
        hostile_agents::value(s, "victim " + std::to_string(p));
        return true;
    }
    return false;
}

void SabotageCapitals(Sim& sim) {
    GameState& s = sim.st();
    const int player = LocalNation(s);
    for (int r = 1; r <= kRegionCount; ++r) {
        if (player == 0 || s.RegionOwner[r] != player) continue;
        int lost = 0;
        bool any = false;
        for (int f = 1; f <= kCapitalFacilities; ++f) any = any || CapitalFacilityCount(s, r, f) > 0;
        // A capital without facilities loses houses; one with them loses
        // one facility, each that stands burning one time in ten, the
        // first that burns ending the fire.
        while (any && lost == 0)
            for (int f = 1; f <= kCapitalFacilities && lost == 0; ++f)
                if (CapitalFacilityCount(s, r, f) > 0 && sim.Random(10) == 1) lost = f;
        if (lost != 0) LoseCapitalFacility(s, r, lost);
        hostile_agents::value(s, "facility " + std::to_string(lost));
    }
}

// ---- The deeds ------------------------------------------------------------------

namespace hostile_agents {

bool assassination(Sim& sim, const HostileDeedTerms&) {
    GameState& s = sim.st();
    const bool relative = anyRelativeAlive(s), person = anyPersonEmployed(s);
    const int v = sim.Random(4);
    if (v <= 1 ? !relative : !person) return false;
    tell(s, hostile_deed::kAssassination, v);
    if (v <= 1)
        TakeFirstRelative(sim);
    else
        RemoveFirstPerson(sim);
    return true;
}

bool sabotage(Sim& sim, const HostileDeedTerms&) {
    GameState& s = sim.st();
    const int v = sim.Random(4);
    tell(s, hostile_deed::kSabotage, v);
    if (v == 3)
        StealGold(sim);
    else
        SabotageCapitals(sim);
    return true;
}

bool robbery(Sim& sim, const HostileDeedTerms&) {
    GameState& s = sim.st();
    const int v = sim.Random(4);
    tell(s, hostile_deed::kRobbery, v);
    if (v <= 1)
        StealGoods(sim);
    else
        StealGold(sim);
    return true;
}

bool kidnapping(Sim& sim, const HostileDeedTerms&) {
    GameState& s = sim.st();
    const bool relative = anyRelativeAlive(s);
    const int v = sim.Random(2);
    if (!relative) return false;
    tell(s, hostile_deed::kKidnapping, v);
    TakeFirstRelative(sim);
    return true;
}

bool bribery(Sim& sim, const HostileDeedTerms&, int nation) {
    GameState& s = sim.st();
    const bool person = anyPersonEmployed(s);
    const int v = sim.Random(4);
    if (v <= 1 && !person) return false;
    tell(s, hostile_deed::kBribery, v);
    if (v <= 1) {
        RemoveFirstPerson(sim);
    } else {
        // A clerk goes over to the other side with what he knows.
        AddSat(s.ClerkGuidanceBonus, -200);
        AddSat(s.NationGold[nation], s.NationSubjects[nation] / 250);
    }
    return true;
}

bool rumours(Sim& sim, const HostileDeedTerms&) {
    GameState& s = sim.st();
    const int player = LocalNation(s);
    // A mood cannot fall below nothing.
    for (int r = 1; r <= kRegionCount; ++r)
        if (s.RegionOwner[r] == player) AddSat(s.RegionMood[r], -300);
    tell(s, hostile_deed::kRumours, sim.Random(7));
    return true;
}

// The caliph, the emperor of Byzance and the king of the Franks are told
// lies about the realm while they are not hostile to it.
bool intrigue(Sim& sim, const HostileDeedTerms&) {
    GameState& s = sim.st();
    const int v = sim.Random(3);
    const int court = v + 1;
    if (s.DiplomacyMatrix[court][LocalNation(s)] >= 5) return false;
    tell(s, hostile_deed::kIntrigue, v);
    AddSat(s.NationRelation[court][s.LocalPlayer], -1000);
    return true;
}

bool missionary(Sim& sim, const HostileDeedTerms&) {
    GameState& s = sim.st();
    const int v = sim.Random(2);
    int32_t& converts = v == 0 ? s.RealmChristians : s.RealmMoslems;
    const int64_t others = int64_t{s.RealmPagans} + (v == 0 ? s.RealmMoslems : s.RealmChristians);
    if (others <= 10000) return false;
    tell(s, hostile_deed::kMissionary, v);
    StoreSat(converts, int64_t{converts} * 110 / 100);
    FitNationConfessions(sim, LocalNation(s));
    return true;
}

// Nation n's deeds against the realm: the hostile ones in their order, then
// the missionary, each tried while none is done. True when one was done.
bool nationsDeeds(Sim& sim, int n) {
    using namespace hostile_deed;
    const HostileDeedTerms t = HostileDeedTermsOf(sim.st(), n);
    bool done = false;
    auto attempt = [&](int deed, auto&& act) {
        if (!done && oneIn(sim, HostileDeedOdds(deed, t))) done = act();
    };
    if (t.R > 4) {
        attempt(kAssassination, [&] { return assassination(sim, t); });
        attempt(kSabotage, [&] { return sabotage(sim, t); });
        attempt(kRobbery, [&] { return robbery(sim, t); });
        attempt(kKidnapping, [&] { return kidnapping(sim, t); });
        attempt(kBribery, [&] { return bribery(sim, t, n); });
        attempt(kRumours, [&] { return rumours(sim, t); });
        attempt(kIntrigue, [&] { return intrigue(sim, t); });
    }
    attempt(kMissionary, [&] { return missionary(sim, t); });
    return done;
}

}  // namespace hostile_agents

bool TakeHostileAgentDeeds(Sim& sim) {
    GameState& s = sim.st();
    if (LocalNation(s) == 0) return false;
    s.HostileDeedValue = "";
    s.HostileDeedUnit = 0;
    bool any = false;
    for (int n = 1; n <= kComputerNationCount; ++n) {
        if (s.NationSubjects[n] <= kAgentNationSubjects) continue;
        if (hostile_agents::nationsDeeds(sim, n)) any = true;
    }
    return any;
}

void HostileAgentDeedView(const GameState& s, EventView& view) {
    const int deed = s.HostileDeedShown;
    if (deed < 1 || deed > hostile_deed::kCount) return;
    view.groups.push_back(std::string(hostile_agents::kDeedNames[deed]) + " " + std::to_string(s.HostileDeedVariant));
    if (s.HostileDeedUnit != 0) view.groups.push_back("unit " + std::to_string(s.HostileDeedUnit));
    view.texts.push_back({"label4", std::string(s.HostileDeedValue.str())});
    view.states.push_back({"label5", s.HostileDeedUnit != 0 ? 1 : 0});
}

// ---- Hostile agents caught --------------------------------------------------------

int64_t HostileAgentCaptureOdds(const GameState& s, int nation) {
    const int player = LocalNation(s);
    if (player == 0 || nation < 1 || nation > kNationCount) return -1;
    const int64_t R = s.DiplomacyMatrix[nation][player];
    const int G = s.PersonEmployed[hostile_agents::kBodyguard] == 1 ? 1 : 0;
    const int64_t D = (int64_t{s.SecurityClerks} / 4000 + 2 + 3 * G) *
                      ((int64_t{s.ClerkMotivation} + s.ClerkGuidance) / 4000) * (s.NationSubjects[nation] / 30000);
    if (D == 0 || R == 0) return -1;
    return hostile_agents::times(s.NationSubjects[player] / R, s.NationAgentAlert[nation]) / D;
}

bool TakeHostileAgentCapture(Sim& sim) {
    GameState& s = sim.st();
    const int player = LocalNation(s);
    if (player == 0) return false;
    for (int n = 1; n <= kComputerNationCount; ++n) {
        if (s.NationSubjects[n] <= kAgentNationSubjects || s.DiplomacyMatrix[n][player] <= 4) continue;
        const int64_t odds = HostileAgentCaptureOdds(s, n);
        if (odds < 0 || !hostile_agents::oneIn(sim, odds)) continue;
        AddSat(s.NationAgentAlert[n], 10);
        // Sixty draws over twenty-six reports: the first seven take four
        // each, the next thirteen two, the last six one.
        const int v = sim.Random(60);
        s.CaughtAgentText = static_cast<uint8_t>(v < 28 ? v / 4 + 1 : v < 54 ? (v - 28) / 2 + 8 : v - 54 + 21);
        s.CaughtAgentNation = static_cast<uint8_t>(n);
        return true;
    }
    return false;
}

void HostileAgentCaptureView(const GameState& s, EventView& view) {
    if (s.CaughtAgentText == 0) return;
    view.groups.push_back("caught " + std::to_string(s.CaughtAgentText));
    view.groups.push_back("nation");
}

}  // namespace kalvor
