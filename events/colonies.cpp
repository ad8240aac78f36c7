#include "events/colonies.h"

#include <algorithm>
#include <string>

#include "core/command_list.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "events/event_windows.h"
#include "state/guarded.h"
#include "state/local_player.h"
#include "turn/realm/colonies.h"

namespace kalvor {

namespace {

using Route = ColonyRoute;
using Hardship = ColonyHardship;
using TaxNews = ColonyTaxNews;

constexpr ColonySite kSites[kColonySites] = {
    {Route::Caravan, Hardship::Natives, TaxNews::Natives},    // Sahel
    {Route::Caravan, Hardship::Natives, TaxNews::Natives},    // Ethiopia
    {Route::Caravan, Hardship::Natives, TaxNews::Natives},    // Senegal
    {Route::Ships, Hardship::Natives, TaxNews::Natives},      // the Canaries
    {Route::Ships, Hardship::Distances, TaxNews::Plain},      // the Azores
    {Route::Ships, Hardship::Natives, TaxNews::Natives},      // America
    {Route::Ships, Hardship::Natives, TaxNews::Natives},      // Greenland
    {Route::Ships, Hardship::Climate, TaxNews::Plain},        // Iceland
    {Route::Ships, Hardship::Climate, TaxNews::Plain},        // the Faeroes
    {Route::Ships, Hardship::Climate, TaxNews::Plain},        // Spitsbergen
    {Route::Caravan, Hardship::Natives, TaxNews::Natives},    // Katai
};

constexpr const char* kNewsGroups[colony_news::kCount + 1] = {
    "",
    "sets out ships",
    "sets out caravan",
    "lost ships 0",
    "lost ships 1",
    "lost caravan 0",
    "lost caravan 1",
    "new colonists",
    "founding",
    "extension",
    "stagnation natives",
    "stagnation distances",
    "stagnation climate",
    "ruin",
    "humble existence",
    "tax plain",
    "tax natives 0",
    "tax natives 1",
};

// The most settlers one expedition holds (ColonyExpeditionSize is a word).
constexpr int32_t kMostSettlers = UINT16_MAX;
constexpr int32_t kSettlersAtLeast = 1000;
constexpr int32_t kSettlersDrawn = 80'000'000;  // divided by the ruler's popularity
// What may die on the way of those who arrive.
constexpr int kArrivalLosses = 900;
// The colony's constant tax: one gold for so many colonists.
constexpr int32_t kHumbleTaxPer = 500, kTaxPer = 100;
// The growth in per cent a year at the founding, after a stagnation, after
// an extension.
constexpr uint8_t kFoundingGrowth = 2, kStagnationGrowth = 1, kExtensionGrowth = 3;

// Settlers leave every region of the realm, each the same share of the
// expedition. A realm whose count of provinces is behind the regions it
// holds shares by the regions it holds; a realm without regions sends
// nobody.
void settlersLeave(GameState& s, int size) {
    const int nation = LocalNation(s);
    if (nation == 0) return;
    int held = 0;
    for (int r = 1; r <= kRegionCount; ++r)
        if (s.RegionOwner[r] == nation) ++held;
    const int provinces = s.NationProvinces[nation] > 0 ? s.NationProvinces[nation] : held;
    if (provinces == 0) return;
    const int share = size / provinces;
    for (int r = 1; r <= kRegionCount; ++r)
        if (s.RegionOwner[r] == nation) s.RegionInhabitants[r] = std::max(0, s.RegionInhabitants[r] - share);
    PostNetOwnRegionsChange(s);
}

// One colony's news of the year, in the order it is told; `told` takes
// each news in turn (a later one stands over an earlier one).
struct Teller {
    Sim& sim;
    GameState& s;
    void tell(int news) { s.ColonyNewsTold = static_cast<uint8_t>(news); }
    void settlers(int32_t n) { s.ColonyNewsSettlers = n; }

    void setsOut(int k, const ColonySite& site) {
        const int size = ExpeditionSize(sim, s.RealmMood);
        s.ColonyExpeditionSize[k] = static_cast<uint16_t>(size);
        settlersLeave(s, size);
        tell(site.route == Route::Ships ? colony_news::kSetsOutShips : colony_news::kSetsOutCaravan);
        settlers(size);
    }

    void lost(int k, const ColonySite& site) {
        s.ColonyNewsPhase[k] = expedition::kNone;
        // The settlers are gone: nothing of theirs can arrive later.
        s.ColonyExpeditionSize[k] = 0;
        const int base = site.route == Route::Ships ? colony_news::kLostShips : colony_news::kLostCaravan;
        tell(base + sim.Random(2));
        settlers(-1);
    }

    void arrives(int k) {
        // Only settlers who set out arrive: an expedition whose departure
        // went untold (the window did not take it) brings nobody.
        const int32_t size = s.ColonyExpeditionSize[k];
        if (size == 0) return;
        const int64_t arrived = int64_t{size} - sim.Random(kArrivalLosses);
        if (s.ColonyFounded[k] != 0) {
            StoreSat(s.ColonyPopulation[k], std::max<int64_t>(0, s.ColonyPopulation[k] + arrived));
            tell(colony_news::kNewColonists);
        } else {
            s.ColonyGrowth[k] = kFoundingGrowth;
            StoreSat(s.ColonyPopulation[k], std::max<int64_t>(0, arrived));
            s.ColonyFounded[k] = 1;
            tell(colony_news::kFounding);
        }
        s.ColonyExpeditionSize[k] = 0;
        settlers(s.ColonyPopulation[k]);
    }

    void extension(int k, const ColonySite& site) {
        uint8_t& e = s.ColonyExtension[k];
        if (e == extension::kExtensionDrawn) {
            tell(colony_news::kExtension);
            s.ColonyGrowth[k] = kExtensionGrowth;
            e = extension::kExtensionTold;
        } else if (e == extension::kStagnationDrawn) {
            tell(site.hardship == Hardship::Distances ? colony_news::kStagnationDistances
                 : site.hardship == Hardship::Climate ? colony_news::kStagnationClimate
                                               : colony_news::kStagnationNatives);
            s.ColonyGrowth[k] = kStagnationGrowth;
            e = extension::kStagnationTold;
        } else {
            return;
        }
        s.ColonyExtended[k] = 1;
        settlers(s.ColonyPopulation[k]);
    }

    // The colony's constant tax, fixed for good: the sum of all colonies'
    // stops at its field's top instead of wrapping to a small one.
    void tax(int k, int32_t per) {
        StoreSat(s.ColonyTax[k], s.ColonyPopulation[k] / per);
        AddSat(s.ColonyTaxTotal, s.ColonyTax[k]);
        settlers(s.ColonyPopulation[k]);
        s.ColonyNewsGold = s.ColonyTax[k];
    }

    void lateNews(int k, const ColonySite& site) {
        if (s.ColonyAge[k] <= 29 || s.ColonyExtended[k] == 0) return;
        uint8_t& e = s.ColonyExtension[k];
        if (e == extension::kStagnationTold) {
            e = static_cast<uint8_t>(e + extension::kLateNewsTold);
            if (sim.Random(2) == 0) {
                tell(colony_news::kRuin);
                s.ColonySiteState[k] = colony::kForgotten;
            } else {
                tell(colony_news::kHumbleExistence);
                AddSat(s.ColonyGrowth[k], 1);
                tax(k, kHumbleTaxPer);
            }
        } else if (e == extension::kExtensionTold) {
            e = static_cast<uint8_t>(e + extension::kLateNewsTold);
            AddSat(s.ColonyGrowth[k], 1);
            tax(k, kTaxPer);
            tell(site.tax == TaxNews::Plain ? colony_news::kTaxPlain : colony_news::kTaxNatives + sim.Random(2));
        }
    }
};

bool landAwaitsAnswer(const GameState& s) {
    for (int k = 1; k <= kColonySites; ++k)
        if (s.ColonyDiscoveryNews[k] != 0 && s.ColonySiteState[k] == colony::kColony) return true;
    return false;
}

// The first characters of a number as the window's narrow label holds it.
std::string leading(int32_t n, size_t digits) { return std::to_string(n).substr(0, digits); }

}  // namespace

const ColonySite* ColonySiteOf(int site) {
    return site >= 1 && site <= kColonySites ? &kSites[site - 1] : nullptr;
}

const char* colony_news::GroupOf(int news) { return news >= 1 && news <= kCount ? kNewsGroups[news] : ""; }

int ExpeditionSize(Sim& sim, int32_t realmMood) {
    const int32_t mood = std::max<int32_t>(realmMood, 1);
    return static_cast<int>(std::min<int64_t>(kSettlersAtLeast + int64_t{sim.Random(kSettlersDrawn / mood)},
                                              kMostSettlers));
}

void DiscoveryView(const GameState& s, EventView& view) {
    int last = 0;
    for (int k = 1; k <= kColonySites; ++k)
        if (s.ColonyDiscoveryNews[k] != 0) last = k;
    const int shown = last != 0 ? 1 : 0;
    if (last != 0) {
        view.groups.push_back("site " + std::to_string(last));
        // A new discovery starts with neither answer chosen.
        view.offer = s.Year * 16 + last;
    }
    view.states.push_back({"RadioButton1", shown});
    view.states.push_back({"RadioButton2", shown});
}

bool TakeColonyNews(Sim& sim) {
    GameState& s = sim.st();
    s.ColonyNewsSettlers = -1;
    s.ColonyNewsGold = -1;
    Teller t{sim, s};
    for (int k = 1; k <= kColonySites; ++k) {
        if (s.ColonySiteState[k] != colony::kColony) continue;
        const ColonySite& site = kSites[k - 1];
        switch (s.ColonyNewsPhase[k]) {
            case expedition::kSettingOut: t.setsOut(k, site); break;
            case expedition::kOnTheWay: t.lost(k, site); break;
            case expedition::kArriving: t.arrives(k); break;
            default: break;
        }
        t.extension(k, site);
        t.lateNews(k, site);
    }
    return true;
}

void ColonyNewsView(const GameState& s, EventView& view) {
    view.groups.push_back("clear numbers");
    if (s.ColonyNewsTold != colony_news::kNone) view.groups.push_back(colony_news::GroupOf(s.ColonyNewsTold));
    if (s.ColonyNewsSettlers >= 0) {
        view.groups.push_back("settlers");
        view.texts.push_back({"Label5", leading(s.ColonyNewsSettlers, 5)});
    }
    if (s.ColonyNewsGold >= 0) {
        view.groups.push_back("gold");
        view.texts.push_back({"Label8", leading(s.ColonyNewsGold, 4)});
    }
    if (s.NewColonySite >= 1 && s.NewColonySite <= kColonySites)
        view.groups.push_back("site " + std::to_string(s.NewColonySite));
}

// ---- The player's answers to a discovery --------------------------------------

// The lands discovered this year are colonies from their discovery on:
// "found a colony" keeps them, and the discovery is answered.
Refusal CheckFoundColony(const GameState& s, int, const cmd::FoundColony&) {
    if (!landAwaitsAnswer(s)) return {"no land discovered this year awaits an answer"};
    return {};
}
int ApplyFoundColony(Sim& sim, int, const cmd::FoundColony&) {
    GameState& s = sim.st();
    for (int k = 1; k <= kColonySites; ++k)
        if (s.ColonyDiscoveryNews[k] != 0 && s.ColonySiteState[k] == colony::kColony) s.ColonyDiscoveryNews[k] = 0;
    return 0;
}

// Forgetting: every land discovered this year is forgotten for good.
Refusal CheckForgetDiscoveredLands(const GameState& s, int, const cmd::ForgetDiscoveredLands&) {
    if (!landAwaitsAnswer(s)) return {"no land discovered this year awaits an answer"};
    return {};
}
int ApplyForgetDiscoveredLands(Sim& sim, int, const cmd::ForgetDiscoveredLands&) {
    GameState& s = sim.st();
    for (int k = 1; k <= kColonySites; ++k) {
        if (s.ColonyDiscoveryNews[k] == 0) continue;
        s.ColonySiteState[k] = colony::kForgotten;
        s.ColonyDiscoveryNews[k] = 0;
    }
    return 0;
}

}  // namespace kalvor
