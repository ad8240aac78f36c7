// Research, once a year at the local realm's step (every machine, its own
// player): the seven budgets are paid and turned into research points,
// and later in the same step the points drive the draws of the military,
// agrarian and civil inventions, the discoveries of colony sites and the
// geological surveys. Each success is made for good, marked as this
// year's news and raises the window that announces it.
//
// Inventions are counted one way everywhere: by their 1-based number in
// their made-flag table (MilitaryInventions 1..18, AgrarianInventions
// 1..5, BuildingInventions 1..8, GeologyFinds 1..7). The military news
// flags alone run in the order of the draws; kMilitaryDrawOrder pairs them
// with the inventions.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace kalvor {

class Sim;
struct GameState;

// ---- The inventions by number ------------------------------------------------
namespace military {
inline constexpr int kLongbow = 1, kBoltBallista = 2, kGunpowder = 3, kCombustibleProjectile = 4,
                     kTurkishBow = 5, kCrossbow = 6, kHelepolis = 7, kMusket = 8, kCannon = 9,
                     kGreekSeefire = 10, kSeaCatapult = 11, kAlloy = 12, kChainedArmour = 13,
                     kThoroughbredHorse = 14, kRaceOfCamels = 15, kNordicShips = 16, kSailingShips = 17,
                     kChivalry = 18;
inline constexpr int kCount = 18;
}  // namespace military
namespace agrarian {
inline constexpr int kCropRotation = 1, kNewKindOfCereals = 2, kIrrigation = 3, kPotato = 4, kCorn = 5;
inline constexpr int kCount = 5;
}  // namespace agrarian
namespace civil {
inline constexpr int kBastions = 1, kTunnels = 2, kImprovedConstruction = 3, kCoordinatedAdministration = 4,
                     kBookkeeping = 5, kDevelopmentOfTeachings = 6, kMedicalDevelopment = 7, kMedicinalHerb = 8;
inline constexpr int kCount = 8;
}  // namespace civil
namespace geology {
inline constexpr int kGold = 1, kSilver = 2, kCopper = 3, kTin = 4, kSalt = 5, kIron = 6, kMarble = 7;
inline constexpr int kCount = 7;
// The good (0 gold, 1..18 the goods) a region must produce for each find.
inline constexpr std::array<int, kCount + 1> kGood{-1, 0, 11, 12, 13, 16, 10, 15};
}  // namespace geology
inline constexpr int kColonySiteAmerica = 6;

// The military invention of each news flag 1..18 (the order of the draws).
inline constexpr std::array<int, military::kCount + 1> kMilitaryDrawOrder{
    0,
    military::kGunpowder,
    military::kLongbow,
    military::kTurkishBow,
    military::kCrossbow,
    military::kBoltBallista,
    military::kHelepolis,
    military::kMusket,
    military::kCannon,
    military::kGreekSeefire,
    military::kSeaCatapult,
    military::kCombustibleProjectile,
    military::kAlloy,
    military::kChainedArmour,
    military::kThoroughbredHorse,
    military::kRaceOfCamels,
    military::kNordicShips,
    military::kSailingShips,
    military::kChivalry,
};

// ---- Budgets -----------------------------------------------------------------
// The fields 1..7 in the research window's order: warfare, trade,
// agriculture, mining, construction, administration, medicine.
inline constexpr int kResearchFields = 7;
// Field f's budget (gold a year); f must be 1..7.
uint16_t& ResearchBudget(GameState& s, int field);
uint16_t ResearchBudget(const GameState& s, int field);
// The budgets of a new realm: 100, 50, 50, 30, 30, 30, 30.
void SetResearchStartBudgets(GameState& s);

// ---- Points ------------------------------------------------------------------
// A field's points for a year's budget, with diminishing returns: 120 %
// up to 500 gold, 110 % to 1000, 100 % to 2000, 90 % to 2500, 80 % to 3000.
// A budget above 3000 earns at the 80 % rate too.
std::optional<int> ResearchPointsOf(int64_t budget);

// The local realm pays its seven budgets and the year's points are set;
// owning the eleventh special region adds a tenth to all but agriculture
// and mining.
void YearlyResearchBudgets(Sim& sim, int nation);
// The year's points from the budgets as they stand, without paying them:
// what a loaded game takes up again (the file holds the budgets).
void ResearchPointsFromBudgets(GameState& s);

// ---- Draws -------------------------------------------------------------------
// The year's draws of military inventions, colony sites, agrarian and civil
// inventions, in this order, from the points of the year.
void YearlyInventions(Sim& sim, int nation);

// The year's geological surveys in the nation's regions that produce a
// find's good; each find is made at most once per game.
void YearlyGeologicalSurveys(Sim& sim, int nation);

}  // namespace kalvor
