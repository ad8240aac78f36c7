/*
 * Turns each research field's yearly budget into points, charges the nation's gold for them, and
 * then draws the year's inventions, colony discoveries and geological finds. Draws copies the
 * points, the frequency F and the realm's confession counts once, and each of its category methods
 * answers whether one item succeeds this year through chained random draws. YearlyInventions
 * clears each category's news, then tries only items not yet made. made() records each success for
 * good, as this year's news and as an armed window trigger. Budgets are reached through a
 * member-pointer table indexed by field 1..7.
 */
#include "turn/realm/research.h"

#include <cassert>
#include <limits>

#include "core/sim.h"
#include "state/guarded.h"
#include "turn/realm/goods.h"

namespace kalvor {

namespace {

// The persons whose service helps research: the discoverers 57, 58, 59,
// 61 and 62, the ship-constructor 60, the agrarian researcher 69 and the
// geologist 70.
constexpr int kDiscovererNorth = 57, kDiscovererIsles = 58, kDiscovererWest = 59, kShipConstructor = 60,
              kDiscovererSouth = 61, kDiscovererEast = 62, kAgrarianResearcher = 69, kGeologist = 70;
// The special regions that favour some inventions (SpecialRegionOwned).
constexpr int kLongbowRegion = 1, kChivalryRegion = 3, kHelepolisRegion = 7, kSeaCatapultRegion = 8,
              kSeefireRegion = 9, kBallistaRegion = 10, kScholarsRegion = 11;

// Gives 1 while the person serves, so a term like 1000 * e(...) enlarges a divisor only then.
int64_t e(const GameState& s, int person) { return employed(s, person) ? 1 : 0; }
// Gives 1 if special region k is owned; in the formulas, 1250 * special(...) halves a numerator of
// 2500.
int64_t special(const GameState& s, int k) { return s.SpecialRegionOwned[k] != 0 ? 1 : 0; }

// The year's draws, with the points and the realm's figures they read.
struct Draws {
    Sim& sim;
    // s is declared before the figures, so their initialisers can read it through s; moving it
    // below them would read it before it is set.
    GameState& s;
    // Copied once at construction, so every draw of the year sees the same points, frequency and
    // confession counts.
    int64_t F, W, T, A, Mi, Cn, Ad, Me;
    int64_t C, M, P;

    explicit Draws(Sim& sm)
        : sim(sm),
          s(sm.st()),
          F(s.InventionsFrequency),
          W(s.ResearchPointsWarfare),
          T(s.ResearchPointsTrade),
          A(s.ResearchPointsAgriculture),
          Mi(s.ResearchPointsMining),
          Cn(s.ResearchPointsConstruction),
          Ad(s.ResearchPointsAdministration),
          Me(s.ResearchPointsMedicine),
          C(s.RealmChristians),
          M(s.RealmMoslems),
          P(s.RealmPagans) {}

    // Random(n) = value, n computed as the rules write it (0 and 1 always
    // give 0). A divisor at or below 0 (points cannot be negative, but a
    // damaged trade figure could) counts as 1.
    bool draw(int64_t n, int value = 0) {
        // An n beyond int's range is cut to int's maximum before Random takes it.
        const int64_t clamped = Clamp(n, 0, std::numeric_limits<int>::max());
        return sim.Random(static_cast<int>(clamped)) == value;
    }
    // Integer division. Example: over(25000, W + 1) with W = 499 gives 50, so draw(50) is tried;
    // points at or past 25000 give 0, a certain draw by the rule above.
    static int64_t over(int64_t numerator, int64_t divisor) { return numerator / (divisor < 1 ? 1 : divisor); }

    bool militaryMade(int i) const { return s.MilitaryInventions[i] == 1; }

    bool military(int i) {
        using namespace military;
        const int64_t W1 = W + 1, WT1 = W + T + 1;
        // Each draw after && is made only if the ones before it succeeded, so the operand order
        // decides which calls to Random happen and must be kept for the same results.
        switch (i) {
            case kGunpowder: return draw(over(25000, W1)) && draw(100 * F, 5);
            case kLongbow: return draw(over(F * (2500 - 1250 * special(s, kLongbowRegion)), W1));
            case kTurkishBow:
            case kCrossbow: return draw(over(25000, W1)) && draw(F);
            case kBoltBallista: return draw(over(F * (2500 - 1250 * special(s, kBallistaRegion)), W1));
            // Two routes, the first open only once the bolt ballista is made; owning the region
            // halves both numerators.
            case kHelepolis: {
                const int64_t S7 = special(s, kHelepolisRegion);
                return (militaryMade(kBoltBallista) && draw(over(F * (2500 - 1250 * S7), W1))) ||
                       (draw(over(25000 - 12500 * S7, W1)) && draw(F));
            }
            // Without gunpowder, only the first route, with its draw over 1000 * F, is open.
            case kMusket:
                return (draw(over(25000, W1)) && draw(1000 * F)) ||
                       (militaryMade(kGunpowder) && draw(over(25000, W1)) && draw(F));
            case kCannon:
                return (draw(over(25000, W1)) && draw(1000 * F, 234)) ||
                       (militaryMade(kGunpowder) && draw(over(25000, W1)) && draw(F));
            case kGreekSeefire: {
                const int64_t n = over(25000 - 12500 * special(s, kSeefireRegion), W1);
                return (militaryMade(kCombustibleProjectile) && draw(n) && draw(F)) || (draw(n) && draw(10 * F, 4));
            }
            case kSeaCatapult: return draw(over(25000 - 12500 * special(s, kSeaCatapultRegion), W1)) && draw(F);
            case kCombustibleProjectile:
            case kChainedArmour: return draw(over(F * 2500, W1));
            case kAlloy: return draw(over(25000, W1)) && draw(10 * F);
            case kThoroughbredHorse: return draw(over(F * 5000, WT1));
            // Only in a realm whose Moslems outnumber its Christians and pagans together.
            case kRaceOfCamels: return M > C + P && draw(over(F * 5000, WT1));
            case kNordicShips:
            case kSailingShips: return draw(over(25000, WT1)) && draw(2 * F);
            case kChivalry: return draw(over(F * (2500 - 1250 * special(s, kChivalryRegion)), W1));
            default: return false;
        }
    }

    bool colonySite(int k) {
        // When M equals C + P, both are false, so sites 1 to 3 and 6 to 11 cannot be found that
        // year.
        const bool moslemRealm = M > C + P, notMoslem = M < C + P;
        switch (k) {
            // Each employed discoverer adds 1000 to the divisor. Example: T = 0 with both the
            // south and east discoverers serving gives 25000 / 2001 = 12.
            case 1: case 2: case 3:
                return moslemRealm &&
                       draw(over(25000, T + 1000 * e(s, kDiscovererSouth) + 1000 * e(s, kDiscovererEast) + 1)) &&
                       draw(F);
            case 4: return C > 0 && draw(3 * F) && draw(over(25000, T + 1000 * e(s, kDiscovererWest) + 1));
            case 5: return P < C + M && draw(10 * F) && draw(over(50000, T + 1000 * e(s, kDiscovererWest) + 1));
            case kColonySiteAmerica:
                return notMoslem && draw(10 * F) && draw(over(25000, T + 1000 * e(s, kShipConstructor) + 1));
            case 7: return notMoslem && draw(3 * F) && draw(over(25000, T + 1000 * e(s, kDiscovererNorth) + 1));
            case 8: return notMoslem && draw(over(25000, T + 1000 * e(s, kDiscovererNorth) + 1)) && draw(F);
            case 9: return notMoslem && draw(over(15000, T + 1000 * e(s, kDiscovererIsles) + 1)) && draw(F);
            case 10:
                return notMoslem && draw(10 * F) &&
                       draw(over(50000, T + 1000 * e(s, kDiscovererNorth) + 1000 * e(s, kDiscovererIsles) + 1));
            case 11: return notMoslem && draw(over(25000, T + 1)) && draw(F);
            default: return false;
        }
    }

    bool agrarianInvention(int i) {
        using namespace agrarian;
        // The agrarian researcher counts as 500 extra points; irrigation also adds the
        // construction points.
        const int64_t a = A + 500 * e(s, kAgrarianResearcher);
        switch (i) {
            case kCropRotation:
            case kNewKindOfCereals: return draw(over(F * 2500, a + 1));
            case kIrrigation: return draw(over(F * 5000, a + Cn + 1));
            case kPotato:
            // Open only once the America site is found; colony sites are drawn first each year, so
            // a find this year already counts.
            case kCorn: return s.ColonySiteState[kColonySiteAmerica] == 1 && draw(over(F * 1200, a + 1));
            default: return false;
        }
    }

    bool civilInvention(int i) {
        using namespace civil;
        switch (i) {
            case kBastions: return draw(over(25000, Cn + W + 1)) && draw(10 * F);
            case kTunnels: return draw(over(25000, Cn + Mi + 1)) && draw(8 * F);
            case kImprovedConstruction: return draw(over(25000, Cn + 1)) && draw(F);
            case kCoordinatedAdministration:
            case kBookkeeping: return draw(over(F * 2500, Ad + 1));
            case kDevelopmentOfTeachings: return draw(over(F * 2500, Ad + Me + 1));
            case kMedicalDevelopment:
            case kMedicinalHerb: return draw(over(F * 2500, Me + 1));
            default: return false;
        }
    }
};

// A success is made for good, is this year's news and arms its window.
// The window is armed in exile too: it then stays hidden (its row says
// so) but still applies what the invention does, which a counter left
// unarmed would lose for good.
void made(uint8_t& madeFlag, uint8_t& news, uint16_t& trigger) {
    madeFlag = 1;
    news = 1;
    trigger = 0;
}

using RT = ResearchTable;
// Indexed by field: warfare, trade, agriculture, mining, construction, administration, medicine;
// slot 0 is null and is never read through the accessors below.
constexpr uint16_t RT::*kBudgets[kResearchFields + 1] = {
    nullptr,
    &RT::ResearchBudgetWarfare,
    &RT::ResearchBudgetTrade,
    &RT::ResearchBudgetAgriculture,
    &RT::ResearchBudgetMining,
    &RT::ResearchBudgetConstruction,
    &RT::ResearchBudgetAdministration,
    &RT::ResearchBudgetMedicine,
};
// Starting budgets by the same index: warfare 100, trade and agriculture 50, the rest 30.
constexpr uint16_t kStartBudgets[kResearchFields + 1] = {0, 100, 50, 50, 30, 30, 30, 30};

}  // namespace

uint16_t& ResearchBudget(GameState& s, int field) {
    // Callers must pass 1..kResearchFields; the const overload answers 0 instead for any other
    // field.
    assert(field >= 1 && field <= kResearchFields);
    return s.*kBudgets[field];
}
uint16_t ResearchBudget(const GameState& s, int field) {
    return field >= 1 && field <= kResearchFields ? s.*kBudgets[field] : uint16_t{0};
}

void SetResearchStartBudgets(GameState& s) {
    for (int f = 1; f <= kResearchFields; ++f) s.*kBudgets[f] = kStartBudgets[f];
}

// Bands: up to 500 gives 120 per cent, up to 1000 110, up to 2000 100, up to 2500 90. Example: 600
// gives 660; 2000 gives 2000 but 2001 gives 1800, so points drop just past a band's edge.
std::optional<int> ResearchPointsOf(int64_t b) {
    if (b < 0) return 0;
    if (b <= 500) return static_cast<int>(b * 12 / 10);
    if (b <= 1000) return static_cast<int>(b * 11 / 10);
    if (b <= 2000) return static_cast<int>(b);
    if (b <= 2500) return static_cast<int>(b * 9 / 10);
    // Beyond the bars' reach (the automatic administration can set such a
    // budget) the gold still buys points at the top band's rate, rather
    // than being paid for nothing.
    return static_cast<int>(b * 8 / 10);
}

void YearlyResearchBudgets(Sim& sim, int nation) {
    GameState& s = sim.st();
    const int64_t total = int64_t{s.ResearchBudgetWarfare} + s.ResearchBudgetTrade + s.ResearchBudgetAgriculture +
                          s.ResearchBudgetMining + s.ResearchBudgetConstruction + s.ResearchBudgetAdministration +
                          s.ResearchBudgetMedicine;
    // An out-of-range nation pays nothing, yet its points are still set.
    if (nation >= 1 && nation <= kNationCount) AddSat(s.NationGold[nation], -total);

    ResearchPointsFromBudgets(s);
}

void ResearchPointsFromBudgets(GameState& s) {
    // 10, or 11 with the scholars' region: a scaled budget of 1000 gives 1100 points, then 1210.
    const int64_t scale = 10 + special(s, kScholarsRegion);
    // Agriculture and mining are passed unscaled, the other five fields scaled.
    auto set = [&](auto& points, uint16_t budget, bool scaled) {
        const std::optional<int> p = ResearchPointsOf(budget);
        if (!p) return;
        StoreSat(points, scaled ? *p * scale / 10 : *p);
    };
    set(s.ResearchPointsWarfare, s.ResearchBudgetWarfare, true);
    set(s.ResearchPointsTrade, s.ResearchBudgetTrade, true);
    set(s.ResearchPointsAgriculture, s.ResearchBudgetAgriculture, false);
    set(s.ResearchPointsMining, s.ResearchBudgetMining, false);
    set(s.ResearchPointsConstruction, s.ResearchBudgetConstruction, true);
    set(s.ResearchPointsAdministration, s.ResearchBudgetAdministration, true);
    set(s.ResearchPointsMedicine, s.ResearchBudgetMedicine, true);
}

void YearlyInventions(Sim& sim, int) {
    GameState& s = sim.st();
    Draws d(sim);

    // News is cleared before the draws, so it holds only this year's successes.
    for (int k = 1; k <= military::kCount; ++k) s.MilitaryInventionNews[k] = 0;
    for (int k = 1; k <= military::kCount; ++k) {
        // Drawn in kMilitaryDrawOrder: flags are indexed by i but news by position k, and a
        // prerequisite made earlier in this pass already counts for later items.
        const int i = kMilitaryDrawOrder[static_cast<std::size_t>(k)];
        // Made items are skipped before d.military, so they call Random no more.
        if (s.MilitaryInventions[i] == 0 && d.military(i))
            made(s.MilitaryInventions[i], s.MilitaryInventionNews[k], s.InventionTrigger);
    }

    for (int k = 1; k <= kColonySites; ++k) s.ColonyDiscoveryNews[k] = 0;
    for (int k = 1; k <= kColonySites; ++k) {
        // Any nonzero state counts as found and is not drawn again.
        if (s.ColonySiteState[k] != 0 || !d.colonySite(k)) continue;
        made(s.ColonySiteState[k], s.ColonyDiscoveryNews[k], s.EntdeckungTrigger);
    }

    for (int i = 1; i <= agrarian::kCount; ++i) s.AgrarianInventionNews[i] = 0;
    for (int i = 1; i <= agrarian::kCount; ++i)
        if (s.AgrarianInventions[i] == 0 && d.agrarianInvention(i))
            made(s.AgrarianInventions[i], s.AgrarianInventionNews[i], s.AgrarinventTrigger);

    for (int i = 1; i <= civil::kCount; ++i) s.BuildingInventionNews[i] = 0;
    for (int i = 1; i <= civil::kCount; ++i)
        if (s.BuildingInventions[i] == 0 && d.civilInvention(i))
            made(s.BuildingInventions[i], s.BuildingInventionNews[i], s.BauinventTrigger);
}

void YearlyGeologicalSurveys(Sim& sim, int nation) {
    GameState& s = sim.st();
    for (int g = 1; g <= geology::kCount; ++g) s.GeologyNews[g] = 0;
    const int64_t F = s.InventionsFrequency;
    // An employed geologist counts as 500 extra mining points.
    const int64_t Mi = s.ResearchPointsMining + 500 * e(s, kGeologist);
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != nation) continue;
        for (int g = 1; g <= geology::kCount; ++g) {
            // made sets GeologyFinds[g], so each find lands in one region at most, the first in
            // number order whose draws pass.
            if (s.RegionGood(geology::kGood[static_cast<std::size_t>(g)])[r] == 0 || s.GeologyFinds[g] != 0) continue;
            // Both draws must give 0. Example: Mi = 499 gives Random(5); Mi at or past 2500 gives
            // Random(0).
            if (sim.Random(static_cast<int>(2500 / (Mi + 1))) != 0 || sim.Random(static_cast<int>(10 * F)) != 0)
                continue;
            made(s.GeologyFinds[g], s.GeologyNews[g], s.GeoforschTrigger);
            s.GeologyRegionTable[g][r] = 1;
            // Holds the last region that got a find in this pass.
            s.GeologyFindRegion = static_cast<uint8_t>(r);
        }
    }
}

}  // namespace kalvor
