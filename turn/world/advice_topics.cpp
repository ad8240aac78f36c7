// The advisers look at the realm and choose what to counsel.
#include "turn/world/advice_topics.h"

#include <algorithm>
#include <array>

#include "core/sim.h"
#include "state/army_table.h"
#include "state/map_layers.h"
#include "state/nations.h"

namespace kalvor {

namespace advice_topics {

using advice::Picker;
using advice::Scope;
using C = AdviceCase;

// ---- What the tests read ------------------------------------------------------

int64_t gold(const C& c) { return c.s.NationGold[c.nation]; }
int64_t subjects(const C& c) { return c.s.NationSubjects[c.nation]; }
// In debt beyond a share of the subjects: gold below -(subjects / d).
bool debtAbove(const C& c, int d) { return gold(c) < -(subjects(c) / d); }
// Not in debt beyond it: gold above -(subjects / d).
bool notInDebtBeyond(const C& c, int d) { return gold(c) > -(subjects(c) / d); }
// The first term is widened to int64_t, so the sum is taken in 64 bits whatever the narrower types
// of the two fields.
int64_t clerkQuality(const C& c) { return int64_t{c.s.ClerkMotivation} + c.s.ClerkGuidance; }
int64_t jobs(const C& c) { return int64_t{c.s.MapJobCount} + c.s.CityJobCount; }
int64_t entertainments(const C& c) {
    return int64_t{c.s.Orations} + c.s.Travels + c.s.Feasts + c.s.Alms;
}
int64_t fatigues(const C& c) {
    return int64_t{c.s.OrationFatigue} + c.s.TravelFatigue + c.s.FeastFatigue + c.s.AlmsFatigue;
}
int64_t christians(const C& c) { return c.s.RealmChristians; }
int64_t moslems(const C& c) { return c.s.RealmMoslems; }
int64_t pagans(const C& c) { return c.s.RealmPagans; }
int64_t smithies(const C& c) { return c.s.SmithyCount; }

// How far the masons keep up with the building sites: their number per
// site, by the clerks' quality, and the builders' help.
int64_t masonsMeasure(const C& c) {
    const GameState& s = c.s;
    // The +1 keeps the divisor above zero when there are no sites at all; 1000 masons over 2 sites
    // give 1000 / 101 = 9.
    const int64_t perSite = int64_t{s.Masons} / (jobs(c) * 50 + 1);
    // Each of these four values adds 30 to the measure, however large the masons' share is.
    const int64_t help = int64_t{s.BuildingProgress[3]} + s.PersonEmployed[33] + s.PersonEmployed[81] +
                         s.BuilderRelativeFlag;
    // Each clerk figure is divided by 2000 on its own and the product is divided by 3 last: 9 per
    // site with motivation 10000 and guidance 8000 give 9 * (5 + 4) / 3 = 27, plus 30 for each
    // unit of help. Below 2 the masons count as overcharged, above 500 as undercharged.
    return perSite * (s.ClerkMotivation / 2000 + s.ClerkGuidance / 2000) / 3 + 30 * help;
}

// A region's taxes too high for its mood: the rate above 50 per cent with
// the mood below 7000, or above 40 with the mood below 5000.
bool rateTooHighForMood(int mood, int rate) { return (mood < 7000 && rate > 50) || (mood < 5000 && rate > 40); }

// An army of the player's that starves: more than 4000 men, and fewer
// days of supply than a thousand men eat.
bool starving(const C& c) {
    // The size is compared in whole thousands: 4500 men give 4, so the army starves while its
    // supply is 3 or less.
    const int size = c.s.ArmySize[c.army];
    return size > 4000 && size / 1000 > c.s.ArmySupply[c.army];
}

// ---- Group A: administration and economy --------------------------------------

bool unpaidTroops(const C& c) { return debtAbove(c, 50) && c.s.NationStrength[c.nation] > 1000 && c.s.TaxRate < 25; }
// Both site counts must be under 45, the limit above which rows 2 and 3 speak instead.
bool poorButGold(const C& c) {
    return c.s.NationProsperity[c.nation] < 7000 && c.s.CityJobCount < 45 && c.s.MapJobCount < 45 && gold(c) > 5000;
}
// Exactly 45 sites is neither too many here nor few enough for poorButGold.
bool manyCitySites(const C& c) { return c.s.CityJobCount > 45; }
bool manyMapSites(const C& c) { return c.s.MapJobCount > 45; }
// Gate of rows 4 and 5: with no site or fewer than 100 masons neither mason topic is tested.
bool masonsAtWork(const C& c) { return jobs(c) > 0 && c.s.Masons >= 100; }
// With 1,000,000 subjects the realm passes as solvent while its gold is above -4000.
bool masonsOvercharged(const C& c) { return notInDebtBeyond(c, 250) && masonsMeasure(c) < 2; }
bool masonsUndercharged(const C& c) { return masonsMeasure(c) > 500; }
bool clerksTooKeen(const C& c) {
    // Holds only while the gold lies below one five-hundredth of the subjects, so a rich realm is
    // never told its clerks are too keen.
    return c.s.ClerkMotivation > 20000 && c.s.ClerkPayRate > 9 && gold(c) < subjects(c) / 500;
}
bool clerksListless(const C& c) { return c.s.ClerkMotivation < 5000 && c.s.ClerkPayRate < 4; }
// A load of 0 counts as light for none of the three professions, and only exactly 2000 counts as
// full.
bool lightLoad(int32_t load) { return load >= 1 && load <= 200; }
bool fullLoad(int32_t load) { return load == 2000; }
// These six tests are gates; the topic itself then holds on goodClerks or fundsForMore.
bool teachersIdle(const C& c) { return lightLoad(c.s.TeacherLoad); }
bool teachersOverworked(const C& c) { return fullLoad(c.s.TeacherLoad); }
bool clergyIdle(const C& c) { return lightLoad(c.s.ClergyLoad); }
bool clergyOverworked(const C& c) { return fullLoad(c.s.ClergyLoad); }
bool physiciansIdle(const C& c) { return lightLoad(c.s.PhysicianLoad); }
bool physiciansOverworked(const C& c) { return fullLoad(c.s.PhysicianLoad); }
bool goodClerks(const C& c) { return clerkQuality(c) > 30000; }
bool fundsForMore(const C& c) { return notInDebtBeyond(c, 500); }
bool adminCentreUnused(const C& c) {
    // The leading clerks are read as uint16_t before they are set against one per 5000 subjects,
    // and only a realm with exactly one centre is told.
    return static_cast<uint16_t>(c.s.LeadingClerks) < subjects(c) / 5000 && c.s.AdminCentreCount == 1;
}
// Debt lowers the sum: gold 4000 and earnings 500 give 2000 + 1000 = 3000, below a clerk cost of
// 3500.
bool clerksTooDear(const C& c) { return gold(c) / 2 + 2 * int64_t{c.s.TaxEarningsGold} < c.s.ClerkCost; }
bool smithiesAffordable(const C& c) { return c.s.SmithyCount > 0 && notInDebtBeyond(c, 250); }
// The stock counts once per smithy: 150 iron with 2 smithies gives 300, above 270, so idle while
// no iron parts exist.
bool ironIdle(const C& c) { return c.s.IronParts == 0 && c.s.StockIron * smithies(c) > 270; }
bool woodIdle(const C& c) { return c.s.WoodParts == 0 && c.s.StockWood * smithies(c) > 810; }
bool bronzeIdle(const C& c) {
    return c.s.BronzeParts == 0 && c.s.StockCopper * smithies(c) > 45 && c.s.StockTin * smithies(c) > 6;
}
// The bounds match ironIdle and woodIdle; at exactly 270 or 810 neither the idle nor the short
// topic holds.
bool ironShort(const C& c) { return c.s.IronPartsProduction != 0 && c.s.StockIron * smithies(c) < 270; }
bool woodShort(const C& c) { return c.s.WoodPartsProduction != 0 && c.s.StockWood * smithies(c) < 810; }
// Gate of rows 55 and 56: smithies present, no debt beyond the 250th share, and bronze in
// production.
bool bronzeOrdered(const C& c) { return smithiesAffordable(c) && c.s.BronzePartsProduction != 0; }
bool copperShort(const C& c) { return c.s.StockCopper * smithies(c) < 45; }
bool tinShort(const C& c) { return c.s.StockTin * smithies(c) < 6; }
// The troops window holds the tournaments to five a year, so the count
// counts as too many once there are any while the army is experienced
// and the realm in debt.
bool tournamentsNeedless(const C& c) {
    return c.s.NationArmyExperience[c.nation] > 10000 && debtAbove(c, 250) && c.s.Tournaments > 0;
}
// The same shape as clerksTooDear, with a third of the gold instead of half.
bool armyTooDear(const C& c) { return gold(c) / 3 + 2 * int64_t{c.s.TaxEarningsGold} < c.s.ArmySalary; }
bool armyAndClerksTooDear(const C& c) {
    // Earnings are tripled before halving, so 501 gives 751; both costs are added in 64 bits.
    return gold(c) / 3 + 3 * int64_t{c.s.TaxEarningsGold} / 2 < int64_t{c.s.ArmySalary} + c.s.ClerkCost;
}
// CapitalBuildingsUse gives -1 for a capital with fewer than two counted kinds, so such a capital
// is never busy.
bool capitalBusy(const C& c) { return CapitalBuildingsUse(c.s, c.region) > 90; }

// ---- Group B: taxes, the people, rights and religion ---------------------------

bool breadAndGames(const C& c) { return entertainments(c) < 5 && c.s.RealmMood < 6000; }
bool taxesResented(const C& c) {
    // The shape of rateTooHighForMood with lower rates, 40 and 30, set against the realm's mood
    // instead of a region's.
    return (c.s.RealmMood < 7000 && c.s.TaxRate > 40) || (c.s.RealmMood < 5000 && c.s.TaxRate > 30);
}
// With 1,000,000 subjects the gold must lie below -2000 - 5000 = -7000.
bool taxesTooLowInDebt(const C& c) { return gold(c) < -(subjects(c) / 500) - 5000 && c.s.TaxRate < 10; }
bool tooFewWatchmen(const C& c) {
    // Both quotients are whole numbers: 2,000,000 subjects give 40 and motivation 12000 gives 2,
    // so 80 clerks are needed; under motivation 5000 none are, and the topic cannot hold.
    return c.s.SecurityClerks < (subjects(c) / 50000) * (c.s.ClerkMotivation / 5000) && c.s.Criminality > 20000;
}
bool clerksCorrupt(const C& c) { return c.s.Corruption > 20000 && c.s.ClerkPayRate < 7; }
// The complement of manyAgents: under 100 agents the realm is told to send some, at 100 or more of
// how its agents fare.
bool fewAgents(const C& c) { return c.s.Agents < 100; }
// A nation's caution against agents never falls below 1, its rest.
bool agentsUnwatched(const C& c) { return c.s.NationAgentAlert[c.nation] <= 1 && goodClerks(c); }
bool noEntertainment(const C& c) { return entertainments(c) == 0 && fatigues(c) < 30; }
bool tooMuchEntertainment(const C& c) { return entertainments(c) > 15 && fatigues(c) > 100; }
// These two gates are complements, so at most one slave-trade topic is tested in a pass.
bool slaveTradeBanned(const C& c) { return c.s.SlaveTradeBan != 0; }
bool slaveTradeFree(const C& c) { return c.s.SlaveTradeBan == 0; }
bool fewChristians(const C& c) { return christians(c) < subjects(c) / 4; }
// A quarter is taken before tripling: 1,000,003 subjects give 750,000.
bool mostlyChristians(const C& c) { return (subjects(c) / 4) * 3 < christians(c); }
bool justiceRigid(const C& c) { return c.s.RepressiveJustice == 1; }
// Any value but 1 counts as mild justice, so exactly one of rows 35 and 36 is gated open.
bool justiceMild(const C& c) { return c.s.RepressiveJustice != 1; }
bool rigidJusticeResented(const C& c) { return c.s.Criminality < 6000 && c.s.RealmMood < 9000; }
bool crimeRampant(const C& c) {
    return c.s.Criminality > 18000 && c.s.SecurityClerks >= 100 && c.s.RealmMood < 9000;
}
// Holds while the pagans are more than a seventh of the others: 700 others against 101 pagans
// gives 707, above 700.
bool paganMinority(const C& c) { return c.s.PagansSuppressed == 1 && christians(c) + moslems(c) < 7 * pagans(c); }
bool moslemMinority(const C& c) {
    return c.s.MoslemsSuppressed == 1 && christians(c) + pagans(c) < 6 * moslems(c);
}
bool christianMinority(const C& c) {
    return c.s.ChristiansSuppressed == 1 && pagans(c) + moslems(c) < 6 * christians(c);
}
bool opinionFree(const C& c) { return c.s.LibertyOfOpinion != 0; }
bool opinionBound(const C& c) { return c.s.LibertyOfOpinion == 0; }
bool hated(const C& c) { return c.s.RealmMood < 7000; }
bool loved(const C& c) { return c.s.RealmMood > 11000; }
bool fundsForAlms(const C& c) { return notInDebtBeyond(c, 250); }
// Only while that faith's donation field is 0, and only where it outnumbers the other two faiths
// together.
bool christiansMost(const C& c) { return c.s.DonationChristians == 0 && moslems(c) + pagans(c) < christians(c); }
bool moslemsMost(const C& c) { return c.s.DonationMoslems == 0 && christians(c) + pagans(c) < moslems(c); }
bool pagansMost(const C& c) { return c.s.DonationPagans == 0 && moslems(c) + christians(c) < pagans(c); }
bool soldiersUnderpaid(const C& c) {
    return c.s.SoldierPayRate < 4 && notInDebtBeyond(c, 250) && c.s.NationArmyMotivation[c.nation] < 7000;
}
bool soldiersOverpaid(const C& c) {
    return c.s.SoldierPayRate > 7 && debtAbove(c, 250) && c.s.NationArmyMotivation[c.nation] > 13000;
}
// Gates of rows 10 and 11, so each owned region is tested against the rate actually in force.
bool regionalRates(const C& c) { return c.s.RegionalRates != 0; }
bool nationalRate(const C& c) { return c.s.RegionalRates == 0; }
bool regionRateTooHigh(const C& c) { return rateTooHighForMood(c.s.RegionMood[c.region], c.s.RegionTaxRate[c.region]); }
// The national rate is set against each owned region's own mood, so one unhappy region is enough.
bool nationRateTooHigh(const C& c) { return rateTooHighForMood(c.s.RegionMood[c.region], c.s.TaxRate); }

// ---- Group C: credit standing and silos ----------------------------------------

bool notCreditworthy(const C& c) { return c.s.CreditRisk >= 50 && c.s.TaxRate < 25; }
bool creditorsAngry(const C& c) { return c.s.CreditRisk > 150; }
// Exactly full silos, and only with at least 300 gold to build more.
bool silosFull(const C& c) { return c.s.SiloFill == 100 && gold(c) >= 300; }

// ---- Group D: diplomats, agents and the armies in the field --------------------

int64_t diplomatsToSpare(const C& c) { return int64_t{c.s.Diplomats} / 500 - c.s.DiplomatOrderCount / 2; }
bool diplomatsOvercharged(const C& c) { return diplomatsToSpare(c) < -25; }
bool diplomatsIdle(const C& c) { return diplomatsToSpare(c) > 25; }
bool manyAgents(const C& c) { return c.s.Agents > 99; }
bool agentsWatched(const C& c) { return c.s.NationAgentAlert[c.nation] > 100; }
bool agentsWithoutOrders(const C& c) { return c.s.AgentMissionCount == 0; }
bool footStarving(const C& c) { return starving(c) && troop::isFootKind(c.s.ArmyKind[c.army]); }
bool mountedStarving(const C& c) { return starving(c) && troop::isMountedKind(c.s.ArmyKind[c.army]); }
// Used only as the holds of row 50, behind the mounted-starving gate and after row 58's draw for
// the same army.
bool bigCavalry(const C& c) { return c.s.ArmySize[c.army] > 8000; }
// Both bounds are inclusive; exhaustion above 145 no longer counts here.
bool armyExhausted(const C& c) { return c.s.ArmyExhaustion[c.army] >= 100 && c.s.ArmyExhaustion[c.army] <= 145; }
bool forcedMarch(const C& c) { return c.s.ArmyForcedMarch[c.army] == 1; }
// Mountains, desert and the desert's edges.
bool barrenLand(const C& c) {
    const int t = c.s.TerrainCodeLayer.valueAt(c.s.ArmyPosX[c.army], c.s.ArmyPosY[c.army]);
    return t == 4 || t == 5 || (t >= 113 && t <= 158);
}

// Short names for the table below only.
constexpr Picker A = Picker::Administration, B = Picker::People, Cr = Picker::Credit, D = Picker::Forces;
constexpr Scope Realm = Scope::Realm, Regions = Scope::EachOwnRegion, Armies = Scope::EachArmy;

// Within one picker the rows are taken in this order and a later one that holds replaces
// AdviceTopic. Region and army rows must stay adjacent to form one block, and row 58 must come
// before row 50 in its block so its draw is known when 50 is considered.
constexpr AdviceTopicRow kTopics[] = {
    // Group A, administration and economy.
    {1, A, Realm, nullptr, unpaidTroops, 0, "credits too high, troops may go unpaid"},
    {13, A, Realm, nullptr, poorButGold, 0, "subjects poor while gold is at hand: invest"},
    {2, A, Realm, nullptr, manyCitySites, 0, "too many building sites in the capitals"},
    {3, A, Realm, nullptr, manyMapSites, 0, "too many building sites in the country"},
    {4, A, Realm, masonsAtWork, masonsOvercharged, 0, "masons overcharged, enlist more"},
    {5, A, Realm, masonsAtWork, masonsUndercharged, 0, "masons undercharged"},
    {19, A, Realm, nullptr, clerksTooKeen, 0, "clerks' motivation needlessly high"},
    {20, A, Realm, nullptr, clerksListless, 0, "clerks' motivation critical, pay them more"},
    {15, A, Realm, teachersIdle, goodClerks, 0, "teachers undercharged"},
    {14, A, Realm, teachersOverworked, fundsForMore, 0, "teachers overcharged"},
    {22, A, Realm, clergyIdle, goodClerks, 0, "clergymen undercharged"},
    {21, A, Realm, clergyOverworked, fundsForMore, 0, "clergymen overcharged"},
    {24, A, Realm, physiciansIdle, goodClerks, 0, "physicians undercharged"},
    {23, A, Realm, physiciansOverworked, fundsForMore, 0, "physicians overcharged"},
    {25, A, Realm, nullptr, adminCentreUnused, 0, "administration centre unused, too few leading clerks"},
    {61, A, Realm, nullptr, clerksTooDear, 0, "clerks cost more than the finances allow"},
    {47, A, Realm, smithiesAffordable, ironIdle, 0, "smithies idle although iron is there"},
    {48, A, Realm, smithiesAffordable, woodIdle, 0, "smithies idle although wood is there"},
    {49, A, Realm, smithiesAffordable, bronzeIdle, 0, "smithies idle although copper and tin are there"},
    {53, A, Realm, smithiesAffordable, ironShort, 0, "cancel iron-weapon production"},
    {54, A, Realm, smithiesAffordable, woodShort, 0, "cancel wooden-weapon production"},
    {55, A, Realm, bronzeOrdered, copperShort, 0, "not enough copper for bronze weapons"},
    {56, A, Realm, bronzeOrdered, tinShort, 0, "not enough tin for bronze weapons"},
    {59, A, Realm, nullptr, tournamentsNeedless, 0, "no more tournaments"},
    {60, A, Realm, nullptr, armyTooDear, 0, "military costs aggravate the finances"},
    {57, A, Realm, nullptr, armyAndClerksTooDear, 0, "army and clerks together too expensive"},
    {62, A, Regions, nullptr, capitalBusy, 0, "a capital's buildings are busy, more may be ordered"},

    // Group B, taxes, the people, rights and religion.
    {12, B, Realm, nullptr, breadAndGames, 0, "bread and games to win popularity"},
    {8, B, Realm, nullptr, taxesResented, 0, "unpopular because of a far too high tax rate"},
    {9, B, Realm, nullptr, taxesTooLowInDebt, 0, "tax rate very low although in debt"},
    {16, B, Realm, nullptr, tooFewWatchmen, 0, "too few security clerks for the crime"},
    {17, B, Realm, nullptr, clerksCorrupt, 0, "clerks corrupt, raise their wages"},
    {30, B, Realm, fewAgents, agentsUnwatched, 0, "no agents although the time is right"},
    {31, B, Realm, nullptr, noEntertainment, 0, "offer feasts, orations, travels, alms"},
    {32, B, Realm, nullptr, tooMuchEntertainment, 0, "too much entertainment"},
    {34, B, Realm, slaveTradeBanned, fewChristians, 0, "allow the slave trade"},
    {33, B, Realm, slaveTradeFree, mostlyChristians, 0, "prohibit the slave trade"},
    {35, B, Realm, justiceRigid, rigidJusticeResented, 0, "rigid justice resented"},
    {36, B, Realm, justiceMild, crimeRampant, 0, "crime out of control, use rigid justice"},
    {37, B, Realm, nullptr, paganMinority, 0, "grant the pagan minority free religion"},
    {38, B, Realm, nullptr, moslemMinority, 0, "grant the Islamic minority free religion"},
    {39, B, Realm, nullptr, christianMinority, 0, "grant the Christian minority free religion"},
    {41, B, Realm, opinionFree, hated, 0, "withdraw liberty of opinion"},
    {40, B, Realm, opinionBound, loved, 0, "grant liberty of opinion"},
    {42, B, Realm, fundsForAlms, christiansMost, 0, "donate to the Christians"},
    {43, B, Realm, fundsForAlms, moslemsMost, 0, "donate to the Moslems"},
    {44, B, Realm, fundsForAlms, pagansMost, 0, "donate to the pagans"},
    {45, B, Realm, nullptr, soldiersUnderpaid, 0, "soldiers' pay too low"},
    {46, B, Realm, nullptr, soldiersOverpaid, 0, "soldiers' pay too high"},
    {10, B, Regions, regionalRates, regionRateTooHigh, 0, "regional tax rate too high in one region"},
    {11, B, Regions, nationalRate, nationRateTooHigh, 0, "national tax rate too high in one region"},

    // Group C, credit standing and silos.
    {6, Cr, Realm, nullptr, notCreditworthy, 0, "not creditworthy"},
    {7, Cr, Realm, nullptr, creditorsAngry, 0, "creditors angry"},
    {18, Cr, Realm, nullptr, silosFull, 0, "silos overfull, build more"},

    // Group D, diplomats, agents and the armies in the field.
    {26, D, Realm, nullptr, diplomatsOvercharged, 0, "diplomats overcharged"},
    {27, D, Realm, nullptr, diplomatsIdle, 0, "too many diplomats"},
    {28, D, Realm, manyAgents, agentsWatched, 0, "agents detected, dismiss some"},
    {29, D, Realm, manyAgents, agentsWithoutOrders, 0, "agents paid without orders"},
    {58, D, Armies, nullptr, footStarving, 0, "foot troops in danger of starving"},
    {50, D, Armies, mountedStarving, bigCavalry, 58, "mounted troops in danger of starving"},
    {51, D, Armies, armyExhausted, forcedMarch, 0, "forced march with exhausted troops"},
    {52, D, Armies, armyExhausted, barrenLand, 0, "army in a barren land lacks supply"},
};

// Checked at compile time: every topic number lies in 1..62 and appears once, every row has a
// holds test, every afterDrawOf names a topic, and the table has exactly 62 rows.
constexpr bool everyTopicOnce() {
    std::array<int, advice::kTopicCount + 1> seen{};
    for (const AdviceTopicRow& r : kTopics) {
        if (!advice::isTopic(r.topic) || ++seen[r.topic] != 1 || !r.holds) return false;
        if (r.afterDrawOf != 0 && !advice::isTopic(r.afterDrawOf)) return false;
    }
    return std::size(kTopics) == advice::kTopicCount;
}
static_assert(everyTopicOnce(), "the advice table holds each of the 62 topics once");

// Which topics' draws came up in this pass (for this region or army).
using TopicDraws = std::array<bool, advice::kTopicCount + 1>;

// The tests run cheapest first. A row stopped by its predecessor's draw, its gate or its cooldown
// draws no number and leaves its entry false. Otherwise its draw is recorded whether or not the
// topic holds, so a dependent row follows the draw, not the outcome.
void consider(Sim& sim, const AdviceTopicRow& row, const C& c, TopicDraws& drew) {
    GameState& s = sim.st();
    if (row.afterDrawOf != 0 && !drew[row.afterDrawOf]) return;
    if (row.gate && !row.gate(c)) return;
    if (s.AdviceCooldown[row.topic] != 0) return;
    drew[row.topic] = sim.Random(10) == 0;
    if (drew[row.topic] && row.holds(c)) s.AdviceTopic = row.topic;
}

}  // namespace advice_topics

// A view over the constexpr table; it lives as long as the program.
std::span<const AdviceTopicRow> AdviceTopics() { return advice_topics::kTopics; }

// A linear search; any number not in the table, such as 0, gives nullptr.
const AdviceTopicRow* FindAdviceTopic(int topic) {
    for (const AdviceTopicRow& r : advice_topics::kTopics)
        if (r.topic == topic) return &r;
    return nullptr;
}

int CapitalBuildingsUse(const GameState& s, int region) {
    // A number outside the region range gives -1, the same as a capital with too few kinds.
    if (!isRegion(region)) return -1;
    // Each kind pairs its building count with its load; a load is read only where the count is
    // non-zero.
    const std::pair<uint8_t, uint16_t> kinds[] = {
        {s.RegionStadiums[region], s.RegionStadiumsLoad[region]},
        {s.RegionTheatres[region], s.RegionTheatresLoad[region]},
        {s.RegionBaths[region], s.RegionBathsLoad[region]},
        {s.RegionMarketplaces[region], s.RegionMarketplacesLoad[region]},
        {s.RegionAqueducts[region], s.RegionAqueductsLoad[region]},
        {s.RegionLibraries[region], s.RegionLibrariesLoad[region]},
        {s.RegionMosques[region], s.RegionMosquesLoad[region]},
        {s.RegionChurches[region], s.RegionChurchesLoad[region]},
        {s.RegionSchools[region], s.RegionSchoolsLoad[region]},
        {s.RegionDungeons[region], s.RegionDungeonsLoad[region]},
    };
    int present = 0, sum = 0;
    for (auto [count, load] : kinds) {
        // An absent kind neither counts toward the mean nor lowers it.
        if (count == 0) continue;
        ++present;
        // A load of 2000 is full use; the capital view shows load / 20 per cent.
        sum += std::min(load / 20, 100);
    }
    // Stadium load 1000 gives 50 and bath load 2400 is capped at 100, so the mean is (50 + 100) /
    // 2 = 75; with one kind or none the result is -1.
    return present >= 2 ? sum / present : -1;
}

void PickAdviceTopics(Sim& sim, int nation, advice::Picker picker) {
    using namespace advice_topics;
    const GameState& s = sim.st();
    // Only the player nations get counsel; for any other nation AdviceTopic stays untouched.
    if (nation < playerNation(1) || nation > playerNation(kPlayerCount)) return;
    // The player number starts at 1 and selects the army slots below.
    const int player = nation - playerNation(1) + 1;
    const auto rows = AdviceTopics();
    for (size_t i = 0; i < rows.size();) {
        const AdviceTopicRow& row = rows[i];
        if (row.picker != picker) {
            ++i;
            continue;
        }
        // A realm row gets a fresh set of draws, so it cannot depend on another row's draw; every
        // realm row has afterDrawOf 0.
        if (row.scope == Scope::Realm) {
            TopicDraws drew{};
            consider(sim, row, C{s, nation}, drew);
            ++i;
            continue;
        }
        // The rows of a loop, taken together for each region or army.
        size_t end = i;
        while (end < rows.size() && rows[end].picker == picker && rows[end].scope == row.scope) ++end;
        // The block is the run of adjacent rows of this picker and scope, such as the four army
        // rows 58, 50, 51 and 52.
        const auto block = rows.subspan(i, end - i);
        // Each region or army gets its own set of draws, so row 50 sees only row 58's draw for the
        // same army.
        auto pass = [&](const C& c) {
            TopicDraws drew{};
            for (const AdviceTopicRow& r : block) consider(sim, r, c, drew);
        };
        if (row.scope == Scope::EachOwnRegion) {
            for (int r = 1; r <= kRegionCount; ++r)
                if (s.RegionOwner[r] == nation) pass(C{s, nation, r, 0});
        } else {
            // Every slot in the player's range is passed; starving needs more than 4000 men, so a
            // slot with no men never starves.
            for (int a = firstPlayerArmySlot(player); a <= lastPlayerArmySlot(player); ++a) pass(C{s, nation, 0, a});
        }
        // The whole block has been walked for every region or army, so the outer loop resumes
        // after it.
        i = end;
    }
}

}  // namespace kalvor
