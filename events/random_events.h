// The random events as the player meets them: the window that tells the
// year's force majeure and applies it once, when it takes it. A regional
// event strikes its region whoever owns it; the climate strikes every
// region of the world; the others strike the player's realm: its regions'
// people, prosperity or mood, its treasury, or a mark the realm keeps
// (fanaticism, holy war, a destroyed shrine, organised crime, military
// volunteers); the price events name the good whose price the trade
// negotiations then reckon with.
#pragma once

namespace kalvor {

class Sim;
struct GameState;
struct EventView;

// The events by kind (RandomEventKind): 1..11 a region's, 12 and 13 a
// good's price, 14..27 the realm's.
namespace random_event {
inline constexpr int kBadHarvest = 1, kRecordHarvest = 2, kPopulationGrowth = 3, kPopulationDecline = 4,
                     kVolcano = 5, kMeteor = 6, kImps = 7, kWalpurgisNight = 8, kEarthquake = 9, kForestFire = 10,
                     kEconomicGrowth = 11, kPriceFall = 12, kPriceRise = 13, kClimateWorse = 14, kClimateBetter = 15,
                     kFanaticism = 16, kHolyWar = 17, kShrineDestroyed = 18, kStrandedGoods = 19,
                     kOrganisedCrime = 20, kPlague = 21, kStorms = 22, kFlood = 23, kInheritance = 24,
                     kWifePopularity = 25, kMilitaryVolunteers = 26, kPrediction = 27;
inline constexpr int kCount = 27;
inline constexpr int kLastRegional = 11;
inline constexpr int kGoods = 18;
}  // namespace random_event

// The window takes its event: every event of the table is applied in kind
// order, and the last one's texts stand. On a machine that does not roll
// the world's events itself the events applied are cleared, so that a
// later event that raises the window again brings only itself.
bool TakeRandomEvents(Sim& sim);
// The title and lines of the last event applied, with its region or good.
void RandomEventView(const GameState& s, EventView& view);

}  // namespace kalvor
