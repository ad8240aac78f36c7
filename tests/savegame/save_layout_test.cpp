// The save file's 831 items against a list written down once more, by hand,
// from the file's layout: every item's number, name, type, line form, the
// loops it stands in (bounds and nesting) and which element of its field
// each combination of loop indexes reads and writes. Two items swapped, a
// wrong width, a loop too short or two indexes transposed all fail here.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "state/state_schema.h"
#include "savegame/save_file.h"
#include "savegame/save_items.h"

namespace kalvor {
namespace save_layout_test {

using save::Cell;
using save::Form;

// Types as the layout names them: byte, signed byte, word, signed word,
// 32-bit (signed) and flag (a byte written TRUE or FALSE); the task bar's
// handle is an unsigned 32-bit value. An item has the type of its field,
// which the field's own description gives.
enum class T { Byte, SByte, Word, SWord, Long, ULong, Flag };
// Line forms: 5 and 8 characters, TRUE/FALSE, the full text.
enum class F { N5, N8, Flag, Full };

// One level of loop around an item, as the plan records it and as walk records it from the build.
// Comparisons go through loopsText, which prints bounds and sibling but not var, so the two sides
// agree even though walk leaves var empty.
struct Loop {
    std::string var;
    int lo, hi;
    // Counts items and loops alike, from 0. In the map tile's body the road loop follows 13 items
    // and is #13. An item moved past a loop shifts this number, and the signatures then differ.
    int sibling;  // place among the nodes of the enclosing body
};

// One entry of the hand-written plan. An array entry stands for several numbered items at once, so
// there are fewer entries than item numbers.
struct Expected {
    int id;
    std::string name;
    T type;
    F form;
    // Parsed by elementOf. Variable tokens take the current loop values and digit tokens are
    // literal. The tokens' order is the field's own index order, which may differ from the loops'
    // nesting order, as in "[k](x,y)".
    std::string index;  // "" a single value, "(x,y)", "[r]", "[n][1]", "[r][a][b]", ...
    // Outermost first, copied from the plan's path at the moment the item is added.
    std::vector<Loop> loops;
};

// Writes the expected layout down the way the file's description reads:
// loops with their variable and bounds, and inside them items of one type
// and form, each with the element it stands for.
class Plan {
public:
    // Kept in the order the file writes them, the same order walk produces from the build, so the
    // two lists compare position by position.
    std::vector<Expected> items;

    // Records this loop at the next position of the enclosing body, then opens a fresh sibling
    // counter so the body's items count from 0. Both stacks are popped afterwards, so the
    // following items land back in the enclosing body.
    void loop(const char* var, int lo, int hi, const std::function<void()>& body) {
        // next() runs before the new counter is pushed, so it advances the enclosing body's
        // counter, not the loop's own.
        path_.push_back({var, lo, hi, next()});
        siblings_.push_back(0);
        body();
        siblings_.pop_back();
        path_.pop_back();
    }
    // Each name becomes its own entry with the next item number and the next sibling position. All
    // of them share the type, form, index expression and the current loop path.
    void add(T t, F f, const char* index, std::initializer_list<const char*> names) {
        for (const char* n : names) {
            items.push_back({id_, n, t, f, index, path_});
            ++id_;
            next();
        }
    }
    // An array of the single values: Name[1..n], one item per element.
    void array(T t, F f, const char* name, int n) {
        // Wraps the item in a loop i over 1..n at the enclosing body's next position. No sibling
        // counter is pushed, because nothing inside calls next().
        path_.push_back({"i", 1, n, next()});
        items.push_back({id_, name, t, f, "[i]", path_});
        // The entry keeps the first number, and the next entry skips the n numbers the array
        // takes. PersonOffered at number k leaves the following entry at k+94, which is why the
        // plan's last number is 830 while it holds fewer entries.
        id_ += n;
        path_.pop_back();
    }

private:
    // Returns the current position in the innermost open body, then advances it.
    int next() { return siblings_.back()++; }
    int id_ = 0;
    std::vector<Loop> path_;
    // Starts with a counter for the root body, so top-level add and loop calls have a back() to
    // use.
    std::vector<int> siblings_{0};
};

Plan fileLayout() {
    using enum T;
    Plan p;
    const F n5 = F::N5, n8 = F::N8, fl = F::Flag, full = F::Full;

    // Block 1, the map: 23 lines per tile, row by row.
    p.loop("y", 1, 230, [&] {
        p.loop("x", 1, 330, [&] {
            // The tile's body holds 21 numbered items, 0 to 20, in 23 lines; the road loop adds
            // three lines for its one item.
            p.add(Word, n5, "(x,y)", {"TerrainCodeLayer"});
            p.add(Byte, n5, "(x,y)", {"RegionLayer", "OwnerLayer"});
            p.add(Word, n5, "(x,y)", {"ProductionLayer"});
            p.add(Byte, n5, "(x,y)", {"DepotStockLayer"});
            p.add(Word, n5, "(x,y)", {"ProductionCapLayer"});
            p.add(Byte, n5, "(x,y)",
                  {"SettlementBonusLayer", "FortificationLayer", "AgrarianDepotLayer", "ObservationPostLayer",
                   "SettlementLayer"});
            p.add(Flag, fl, "(x,y)", {"BorderLayer"});
            p.add(Byte, n5, "(x,y)", {"RiverLayer"});
            // This loop is innermost, but its variable is the field's first index. The built item
            // must therefore map its third loop index to the field's first.
            p.loop("k", 1, 3, [&] { p.add(Byte, n5, "[k](x,y)", {"RoadPieceLayers"}); });
            p.add(Byte, n5, "(x,y)", {"GarrisonLayer", "FortressDefenceLayer", "OverlayLayer"});
            p.add(Flag, fl, "(x,y)", {"BuildOptionLayer"});
            p.add(Word, n5, "(x,y)", {"ReservedLayer"});
            p.add(Byte, n5, "(x,y)", {"RecruitmentLayer", "SiegeLayer"});
        });
    });

    // Block 2, the single values.
    p.add(Word, n5, "",
          {"TurnStep", "EffecteventTrigger", "Minister1Trigger", "Minister2Trigger", "Minister3Trigger",
           "Minister4Trigger", "Minister5Trigger", "Minister6Trigger", "RatgeberTrigger", "AgrarinventTrigger",
           "BauinventTrigger", "EntdeckungTrigger", "GeoforschTrigger", "TodfunktionaerTrigger", "VerwandteTrigger",
           "VolkverhandlungTrigger", "ArmeeverhandlungTrigger", "HandelverhandlungTrigger", "VerwandtentodTrigger",
           "AdultTrigger", "EheangebotTrigger", "AgententatTrigger", "AgentenfangTrigger", "InventionTrigger",
           "EffectreactionDelay", "EffectreactionTrigger", "KolonieTrigger", "HandeleventTrigger",
           "GrundrechteventTrigger", "AleateventTrigger", "EigagenttatTrigger", "EigagentfangTrigger",
           "NationhandelTrigger"});
    p.add(Byte, n5, "", {"CityRecruitActive"});
    p.add(Long, n5, "", {"FortressTickCount"});
    p.add(Flag, fl, "",
          {"FortressRecruitActive", "FortressRecruitFound", "RandomProduction", "InvisibleLandscape",
           "AllArmiesVisible"});
    p.add(Byte, n5, "",
          {"AiRegionDistribution", "AiProsperity", "AiInhabitants", "AiMood", "AiCapital", "OwnInhabitants",
           "OwnProsperity", "OwnMood", "OwnCapital", "CpuSpeedClass", "MapType", "AiAggressionPlayers",
           "AiAggressionAi", "RelativesFrequency", "CharactersFrequency", "InventionsFrequency", "EconomyFrequency",
           "SeaPercent", "DominantLandscape", "StartRegionCount", "ScreenMode", "Difficulty", "MapHeight"});
    p.add(Word, n5, "", {"MapWidth"});
    p.add(Byte, n5, "", {"TurnNation", "CityViewPage", "Year", "Month"});
    p.add(Flag, fl, "", {"RegionalRates"});
    p.add(Word, n5, "", {"MaxTaxRate"});
    p.add(Byte, n5, "", {"TaxRate", "GoodsShare"});
    p.add(Long, n8, "", {"TaxEarningsGold"});
    p.add(Word, n5, "",
          {"TaxEarningsCereals", "TaxEarningsSlaves", "TaxEarningsWine", "TaxEarningsOil", "TaxEarningsWool",
           "TaxEarningsFurs", "TaxEarningsSilk", "TaxEarningsLinen", "TaxEarningsWood", "TaxEarningsIron",
           "TaxEarningsSilver", "TaxEarningsCopper", "TaxEarningsTin", "TaxEarningsGlass", "TaxEarningsMarble",
           "TaxEarningsSalt", "TaxEarningsSpice", "TaxEarningsTrainOil"});
    p.add(Long, n8, "",
          {"StockCereals", "StockSlaves", "StockWine", "StockOil", "StockWool", "StockFurs", "StockSilk",
           "StockLinen", "StockWood", "StockIron", "StockSilver", "StockCopper", "StockTin", "StockGlass",
           "StockMarble", "StockSalt", "StockSpice", "StockTrainOil", "StockTotal"});
    p.add(Long, n5, "", {"SiloFill", "SpoilageLoss"});
    p.add(Byte, n5, "", {"SiloCount", "PalaceCount", "SmithyCount", "AdminCentreCount"});
    p.add(Long, n5, "", {"RealmMood"});
    p.add(Long, n8, "", {"RealmChristians", "RealmMoslems", "RealmPagans"});
    p.add(Byte, n5, "", {"Credit1State", "Credit2State", "Credit3State", "CreditRisk"});
    p.add(Long, n8, "", {"CreditAmount1", "CreditAmount2", "CreditAmount3"});
    p.add(Byte, n5, "",
          {"CreditYears1", "CreditYears2", "CreditYears3", "CreditRate1", "CreditRate2", "CreditRate3",
           "CreditLender1", "CreditLender2", "CreditLender3", "CreditDueYear1", "CreditDueYear2", "CreditDueYear3",
           "Orations", "Travels", "Feasts", "Alms", "Tournaments"});
    p.add(Flag, fl, "",
          {"OrationSuccess", "TravelsSuccess", "FeastSuccess", "AlmsSuccess", "TournamentSuccess",
           "OrationsTooMany", "TravelsTooMany", "FeastsTooMany", "AlmsTooMany", "TournamentsTooMany"});
    p.add(Byte, n5, "", {"DonationChristians", "DonationMoslems", "DonationPagans"});
    p.add(Word, n5, "",
          {"ResearchBudgetWarfare", "ResearchBudgetTrade", "ResearchBudgetAgriculture", "ResearchBudgetMining",
           "ResearchBudgetConstruction", "ResearchBudgetAdministration", "ResearchBudgetMedicine"});
    p.add(Byte, n5, "",
          {"SlaveTradeBan", "RepressiveJustice", "PagansSuppressed", "ChristiansSuppressed", "MoslemsSuppressed",
           "LibertyOfOpinion"});
    p.add(Word, n5, "", {"Criminality", "Corruption"});
    p.add(Byte, n5, "", {"ClerkPayRate"});
    p.add(Word, n5, "", {"ClerkCost", "ClerkGuidance"});
    p.add(Long, n5, "", {"ClerkGuidanceBonus"});
    p.add(Word, n5, "", {"ClerkMotivation"});
    p.add(Long, n5, "", {"ClerkTotal", "TaxCollectors", "SecurityClerks"});
    // Kept in 16 bits by the rules, but held and written as the signed
    // 32-bit count the clerks' table declares.
    p.add(Long, n5, "", {"LeadingClerks"});
    p.add(Long, n5, "",
          {"Teachers", "Clergymen", "Diplomats", "Agents", "Informants", "Physicians", "Masons", "TeacherLoad",
           "ClergyLoad", "PhysicianLoad"});
    p.add(Byte, n5, "", {"SoldierPayRate"});
    p.add(Long, n5, "", {"ArmySalary"});
    // "[1]" names element 1 directly. elementOf reads the digit as a literal, so the entry needs
    // no loop, and the field must have exactly one index for elementOf to accept it.
    p.add(Byte, n5, "[1]",
          {"FieldPowerLightInfantry", "FieldPowerHeavyInfantry", "FieldPowerEliteInfantry", "FieldPowerLightCavalry",
           "FieldPowerHeavyCavalry", "FieldPowerMountedArchers", "FieldPowerArchers", "FieldPowerEliteArchers"});
    p.add(Word, n5, "[1]",
          {"FieldPowerCatapults", "FieldPowerSiegeTowers", "FieldPowerRamDevices", "FieldPowerMobileLadders",
           "FieldPowerGalleys", "FieldPowerSailingShips"});
    p.add(Byte, n5, "[1]",
          {"FieldPowerCamelWarriors", "FieldPowerMountainWarriors", "SiegePowerLightInfantry",
           "SiegePowerHeavyInfantry", "SiegePowerEliteInfantry", "SiegePowerLightCavalry", "SiegePowerHeavyCavalry",
           "SiegePowerMountedArchers", "SiegePowerArchers", "SiegePowerEliteArchers"});
    p.add(Word, n5, "[1]",
          {"SiegePowerCatapults", "SiegePowerSiegeTowers", "SiegePowerRamDevices", "SiegePowerMobileLadders",
           "SiegePowerGalleys", "SiegePowerSailingShips"});
    p.add(Byte, n5, "[1]",
          {"SiegePowerCamelWarriors", "SiegePowerMountainWarriors", "SpeedLightInfantry", "SpeedHeavyInfantry",
           "SpeedEliteInfantry", "SpeedLightCavalry", "SpeedHeavyCavalry", "SpeedMountedArchers", "SpeedArchers",
           "SpeedEliteArchers", "SpeedCatapults", "SpeedSiegeTowers", "SpeedRamDevices", "SpeedMobileLadders",
           "SpeedGalleys", "SpeedSailingShips", "SpeedCamelWarriors", "SpeedMountainWarriors"});
    p.add(Byte, n5, "", {"Manoeuvres"});
    p.add(Word, n5, "", {"ManoeuvreFatigue"});
    p.add(Byte, n5, "", {"MilitaryMoodState"});
    p.add(Long, n5, "", {"IronParts", "WoodParts", "BronzeParts"});
    p.add(Word, n5, "", {"BorderFortressEarnings", "BorderFortressLosses"});
    p.add(Byte, n5, "", {"BuilderRelativeFlag"});
    p.add(Word, n5, "", {"AgentMissionCount"});
    p.add(Byte, n5, "",
          {"TaxInformationLevel", "SecurityInformationLevel", "ReligionInformationLevel", "InformerLevel",
           "AverageEspionageLevel", "MinimapMode"});
    p.add(Long, n5, "", {"ViewOriginX", "ViewOriginY"});
    p.add(Byte, n5, "", {"ScrollSpeed"});
    p.add(Word, n5, "", {"MapClickX", "MapClickY", "FortressClickX", "FortressClickY", "TargetAreaX"});
    p.add(Byte, n5, "", {"TargetAreaY", "TargetAreaRange"});
    p.add(Flag, fl, "",
          {"RevoltEvent", "RevoltDangerEvent", "InsurgencyEvent", "CivilWarEvent", "MalcontentEvent",
           "ContentmentEvent", "HappyPeopleEvent", "FamineEvent", "ExtremePovertyEvent", "PovertyEvent",
           "ProsperityEvent", "WealthEvent", "RegionalCivilWarEvent", "RegionalRiotsEvent",
           "RegionalDiscontentEvent", "RegionalContentmentEvent", "RegionalEnthusiasmEvent", "RegionalFamineEvent",
           "RegionalPermanentPovertyEvent", "RegionalPovertyEvent", "RegionalProsperityEvent", "RegionalWealthEvent",
           "MilitaryRebellionEvent", "MilitaryUnrestEvent", "HighMilitaryMotivationEvent", "LoyalTroopsChosen",
           "InExile", "TaxExemption"});
    p.add(Byte, n5, "",
          {"ExileStartYear", "ArmyPayDivisor", "ArmyPayRateBefore", "ArmyPayConcessionYear", "TaxRateBefore",
           "TaxConcessionYear", "TreatyStartYear", "TaxDivisor", "TreatyKind", "MoodEventRegion"});
    // Takes 94 numbers and 94 lines, but is a single entry with loop i over 1..94.
    p.array(Flag, fl, "PersonOffered", 94);
    p.array(Flag, fl, "MilitaryInventionNews", 18);
    p.array(Byte, n5, "MilitaryInventions", 18);
    p.array(Byte, n5, "MilitaryTechLevels", 3);
    p.array(Flag, fl, "ColonyDiscoveryNews", 11);
    p.add(Byte, n5, "", {"NewColonySite"});
    p.add(Word, n5, "", {"ColonyTaxTotal"});
    p.array(Flag, fl, "AgrarianInventionNews", 5);
    p.array(Byte, n5, "AgrarianInventions", 5);
    p.add(Byte, n5, "", {"AgrarianProgress", "ProsperityProgress"});
    p.array(Flag, fl, "BuildingInventionNews", 8);
    p.array(Byte, n5, "BuildingInventions", 8);
    p.array(Byte, n5, "BuildingProgress", 5);
    p.array(Flag, fl, "GeologyNews", 7);
    p.add(Byte, n5, "", {"GeologyFindRegion"});
    p.array(Byte, n5, "GeologyFinds", 7);
    p.add(Flag, fl, "",
          {"AutoAdministration", "AutoClerkStaffing", "AutoInternalAffairs", "AutoInformants",
           "RelativeAdministratorsIdle", "RandomEventClimateWorse", "RandomEventClimateBetter",
           "RandomEventFanaticism", "FanaticismLatch", "RandomEventHolyWar", "HolyWarLatch",
           "RandomEventShrineDestroyed", "ShrineDestroyedLatch", "RandomEventStrandedGoods",
           "RandomEventOrganisedCrime", "RandomEventPlague", "RandomEventStorms", "RandomEventFlood",
           "RandomEventInheritance", "RandomEventWifePopularity", "RandomEventMilitaryVolunteers",
           "RandomEventPrediction"});
    p.add(Long, n5, "", {"NegotiationThreats", "NegotiationConcessions"});
    p.add(Byte, n5, "",
          {"RandomEventKind", "RandomEventBadHarvest", "RandomEventRecordHarvest", "RandomEventPopulationGrowth",
           "RandomEventPopulationDecline", "RandomEventVolcano", "RandomEventMeteor", "RandomEventImps",
           "RandomEventWalpurgisNight", "RandomEventEarthquake", "RandomEventForestFire", "RandomEventEconomicGrowth",
           "RandomEventPriceFall", "RandomEventPriceRise", "RandomEventGood", "OrganisedCrimeLatch",
           "MilitaryVolunteersLatch"});
    p.add(Word, n5, "", {"SelectedArmy"});
    p.add(Long, n5, "", {"LossBalance"});
    p.add(Flag, fl, "", {"StatRedrawPending", "BuildButtonHeld"});
    p.add(Word, n5, "", {"StatSampleCount"});
    p.add(Byte, n5, "", {"StatScale", "BuildType", "CityBuildType"});
    p.add(Word, n5, "", {"CityViewLeft"});
    p.add(Byte, n5, "", {"GameSpeed", "NormanBonus", "RomanBonus", "EndCode", "EndCloseCountdown", "WarningCode"});
    // The plan's only unsigned 32-bit entry; builtType names a U32 cell with the same words.
    p.add(ULong, n8, "", {"TaskbarWindow"});
    p.add(Word, n5, "", {"HelpTopicIndex"});
    p.add(Flag, fl, "", {"AimsReviewMode"});
    p.add(Byte, n5, "", {"SoundGate"});
    p.add(Flag, fl, "", {"WarningShown", "EndShown"});

    // Block 3, the regions: 67 values, the distances, the capital's grid
    // (its second index fastest) and the geology table.
    p.loop("r", 1, 100, [&] {
        // Each region writes 67 lines of single values, then 200 distance lines, 144 grid lines
        // and 7 geology lines. That is 418 lines per region, or 41,800 for all 100.
        p.add(Byte, n5, "[r]", {"CityRecruitRate", "RegionOwner"});
        p.add(Long, n8, "[r]", {"RegionInhabitants"});
        p.add(Word, n5, "[r]", {"RegionProsperity", "RegionMood"});
        p.add(Long, n5, "[r]", {"RegionChristians", "RegionMoslems", "RegionPagans", "RegionVolunteers",
                                "RegionGarrison"});
        p.add(Flag, fl, "[r]", {"RegionCoastal"});
        p.add(Byte, n5, "[r]",
              {"RegionCitySize", "RegionWall", "RegionGoodGold", "RegionGoodCereals", "RegionGoodSlaves",
               "RegionGoodWine", "RegionGoodOil", "RegionGoodWool", "RegionGoodFurs", "RegionGoodSilk",
               "RegionGoodLinen", "RegionGoodWood", "RegionGoodIron", "RegionGoodSilver", "RegionGoodCopper",
               "RegionGoodTin", "RegionGoodGlass", "RegionGoodMarble", "RegionGoodSalt", "RegionGoodSpice",
               "RegionGoodTrainOil", "RegionTaxRate", "RegionGoodsShare", "RegionStadiums"});
        p.add(Word, n5, "[r]", {"RegionStadiumsLoad"});
        p.add(Byte, n5, "[r]", {"RegionTheatres"});
        p.add(Word, n5, "[r]", {"RegionTheatresLoad"});
        p.add(Byte, n5, "[r]", {"RegionBaths"});
        p.add(Word, n5, "[r]", {"RegionBathsLoad"});
        p.add(Byte, n5, "[r]", {"RegionMarketplaces"});
        p.add(Word, n5, "[r]", {"RegionMarketplacesLoad"});
        p.add(Byte, n5, "[r]", {"RegionAqueducts"});
        p.add(Word, n5, "[r]", {"RegionAqueductsLoad"});
        p.add(Byte, n5, "[r]", {"RegionLibraries"});
        p.add(Word, n5, "[r]", {"RegionLibrariesLoad"});
        p.add(Byte, n5, "[r]", {"RegionMosques"});
        p.add(Word, n5, "[r]", {"RegionMosquesLoad"});
        p.add(Byte, n5, "[r]", {"RegionChurches"});
        p.add(Word, n5, "[r]", {"RegionChurchesLoad"});
        p.add(Byte, n5, "[r]", {"RegionSchools"});
        p.add(Word, n5, "[r]", {"RegionSchoolsLoad"});
        p.add(Byte, n5, "[r]", {"RegionDungeons"});
        p.add(Word, n5, "[r]", {"RegionDungeonsLoad"});
        p.add(Byte, n5, "[r]", {"RegionBuildingSpare", "RegionSilos", "RegionCityPorts"});
        p.add(SByte, n5, "[r]", {"RegionPopulationGrowth", "RegionProsperityGrowth"});
        p.add(Byte, n5, "[r]", {"RegionSiegeSound"});
        p.add(Word, n5, "[r]", {"RegionTileCount", "CapitalX"});
        p.add(Byte, n5, "[r]", {"CapitalY"});
        p.add(Word, n5, "[r]", {"RegionHillBonus", "RegionDesertBonus"});
        p.add(SWord, n5, "[r]", {"UgrianRegionBonus"});
        p.add(Byte, n5, "[r]", {"ParthianRegionBonus"});
        // One loop body of two items, so X and Y alternate (s=1 X, s=1 Y, s=2 X, ...), giving 200
        // lines.
        p.loop("s", 1, 100, [&] { p.add(Long, n5, "[r][s]", {"CityDistanceX", "CityDistanceY"}); });
        // b is outer and a inner, while the index reads r, a, b, so the field's second index runs
        // fastest in the file: 144 lines per region.
        p.loop("b", 1, 12, [&] { p.loop("a", 1, 12, [&] { p.add(Byte, n5, "[r][a][b]", {"CityGrid"}); }); });
        // k is the inner loop, yet the field is indexed by k before r.
        p.loop("k", 1, 7, [&] { p.add(Flag, fl, "[k][r]", {"GeologyRegionTable"}); });
    });

    // Block 4, the fortress recruitment slots.
    p.loop("s", 1, 120, [&] {
        p.add(Byte, n5, "[s]", {"FortressRecruitProgress", "FortressRecruitRate", "FortressRecruitPenalty"});
    });

    // Block 5, the computer nations (player 1's column of the per-player tables).
    p.loop("n", 1, 46, [&] {
        // Each of the 46 passes writes 30 single lines, then 16 troop-mix lines and 100 war-target
        // lines: 146 lines per nation, numbers 656 to 687.
        p.add(Byte, n5, "[n]", {"NationInfraFactor"});
        p.add(Long, n5, "[n]", {"NationInfraBudget"});
        p.add(Byte, n5, "[n]", {"NationReligion"});
        // "[n][1]" fixes the second index at 1, so only that column of each two-index table is
        // written.
        p.add(Long, n8, "[n][1]", {"GoodwillScore", "AllianceScore", "TradeScore", "RespectScore"});
        p.add(Long, n5, "[n][1]", {"FriendshipScore"});
        // A byte written in the 8-character form. Type and form enter the signature separately, so
        // a change to either one fails.
        p.add(Byte, n8, "[n][1]", {"MarriageWilling"});
        p.add(Byte, n5, "[n]", {"NationRelativesKilled"});
        p.add(Byte, n5, "[n][1]", {"MarriageTies"});
        p.add(Byte, n5, "[n]", {"NationAggression", "NationWarLoad"});
        p.add(Long, n8, "[n]",
              {"AiQuotaLightInfantry", "AiQuotaHeavyInfantry", "AiQuotaEliteInfantry", "AiQuotaLightCavalry",
               "AiQuotaHeavyCavalry", "AiQuotaMountedArchers", "AiQuotaArchers", "AiQuotaEliteArchers"});
        p.add(Word, n5, "[n]",
              {"AiQuotaCatapults", "AiQuotaSiegeTowers", "AiQuotaLadders", "AiQuotaRams", "AiQuotaGalleys",
               "AiQuotaSailingShips"});
        p.add(Long, n8, "[n]", {"AiQuotaCamelWarriors", "AiQuotaExtra"});
        p.add(Flag, fl, "[n]", {"NationAtPeace"});
        p.loop("k", 1, 16, [&] { p.add(Byte, n5, "[n][k]", {"AiTroopMix"}); });
        p.loop("r", 1, 100, [&] { p.add(Flag, fl, "[n][r]", {"NationWarTargets"}); });
    });

    // Block 6, nations 1 to 47.
    p.loop("n", 1, 47, [&] {
        // 47 passes, each of 61 single lines plus the 47-line matrix: 108 lines each, numbers 688
        // to 749.
        p.add(Long, n8, "[n]", {"NationGold"});
        p.add(Byte, n5, "[n]", {"NationTaxRate"});
        p.add(Long, n5, "[n]", {"NationSubjects"});
        p.add(Word, n5, "[n]", {"NationProsperity"});
        p.add(Long, n8, "[n]",
              {"NationVolunteers", "TroopsLightInfantry", "TroopsHeavyInfantry", "TroopsEliteInfantry",
               "TroopsLightCavalry", "TroopsHeavyCavalry", "TroopsMountedArchers", "TroopsArchers",
               "TroopsEliteArchers"});
        p.add(Word, n5, "[n]",
              {"TroopsCatapults", "TroopsGalleys", "TroopsSailingShips", "TroopsSiegeTowers", "TroopsRamDevices",
               "TroopsMobileLadders"});
        p.add(Long, n8, "[n]", {"TroopsCamelWarriors", "TroopsMountainWarriors", "NationStrength"});
        p.add(Word, n5, "[n]", {"NationDevices", "NationShips"});
        p.add(Long, n8, "[n]", {"NationFieldPower", "NationSiegePower", "NationNavalPower"});
        p.add(Word, n5, "[n]", {"NationArmyMotivation", "NationArmyExperience", "NationArmyGuidance"});
        p.add(Byte, n5, "[n]", {"NationProvinces"});
        p.add(Byte, n5, "[n][1]", {"TreatyNonAggression", "TreatyAssistance", "TreatyConcertedAttack", "TreatyFourth"});
        p.add(Flag, fl, "[n][1]",
              {"ExchangeMilitaryAdvisors", "ExchangeKnowledge", "OrderNonAggression", "OrderAssistance",
               "OrderConcertedAttack", "OrderMarriage", "OrderTribute", "OrderMenace", "OrderSpare7", "OrderTrade",
               "OrderSpare9", "OrderMilitaryAdvisors", "OrderAdminKnowledge", "OrderPeace"});
        p.add(Byte, n5, "[n]", {"WarPending", "PeacePending"});
        p.add(Word, n5, "[n]", {"NationAgentAlert"});
        p.add(Flag, fl, "[n]",
              {"AgentEspionage", "AgentSabotage", "AgentAssassination", "AgentBribery", "AgentRobbery",
               "AgentKidnapping", "AgentRumouring", "AgentMissioning"});
        p.add(Byte, n5, "[n]", {"EspionageLevel"});
        // m is the inner loop, so each nation's row of the matrix is written whole before the next
        // nation's values.
        p.loop("m", 1, 47, [&] { p.add(Byte, n5, "[n][m]", {"DiplomacyMatrix"}); });
    });

    // Blocks 7 to 19.
    p.loop("p", 1, 6, [&] { p.add(Long, n8, "[p]", {"Creditworthiness"}); });
    // 50 jobs × 10 lines give 500 lines, numbers 751 to 760.
    p.loop("j", 1, 50, [&] {
        p.add(Byte, n5, "[j]", {"JobKind"});
        p.add(Word, n5, "[j]", {"JobX"});
        p.add(Byte, n5, "[j]", {"JobY"});
        p.add(Word, n5, "[j]", {"JobProgress"});
        p.add(Byte, n5, "[j]", {"CityJobKind", "CityJobCity", "CityJobRow", "CityJobColumn"});
        p.add(Word, n5, "[j]", {"CityJobProgress"});
        p.add(Flag, fl, "[j]", {"InventionListed"});
    });
    // A loop around a single item: one number, 270 lines. That is why numbers 761 and 762 start
    // 270 lines apart.
    p.loop("k", 1, 270, [&] { p.add(Flag, fl, "[k]", {"ReservedFlags"}); });
    p.loop("p", 1, 94, [&] {
        // The plan's only entry in the full form.
        p.add(Byte, full, "[p]", {"PersonState"});
        p.add(Byte, n5, "[p]", {"PersonEmployed", "PersonFee"});
    });
    p.loop("c", 1, 11, [&] {
        p.add(Word, n5, "[c]", {"ColonyExpeditionSize"});
        p.add(Long, n5, "[c]", {"ColonyPopulation"});
        p.add(Byte, n5, "[c]", {"ColonyGrowth"});
        p.add(Word, n5, "[c]", {"ColonyTax"});
        p.add(Byte, n5, "[c]", {"ColonySiteState", "ColonyAge", "ColonyNewsPhase", "ColonyExtension"});
        p.add(Flag, fl, "[c]", {"ColonyFounded", "ColonyExtended"});
    });
    p.loop("s", 1, 170, [&] {
        p.add(Flag, fl, "[s]", {"RelativeAlive"});
        p.add(Byte, n5, "[s]", {"RelativeAge", "RelativeStatus"});
    });
    // 255 slots × 5 lines give 1,275 lines, numbers 778 to 782.
    p.loop("a", 1, 255, [&] {
        p.add(Flag, fl, "[a]", {"ArmyAwaitingMuster"});
        p.add(Byte, n5, "[a]", {"ArmyAiOrder"});
        p.add(Word, n5, "[a]", {"ArmySavedTargetX"});
        p.add(Byte, n5, "[a]", {"ArmySavedTargetY", "ArmyAlarmCounter"});
    });
    // 375 slots of 38 lines each: 32 single lines, then 3 passes of the trail pair. Numbers 783 to
    // 816 fill 14,250 lines.
    p.loop("a", 1, 375, [&] {
        p.add(Word, n5, "[a]", {"ArmySize"});
        p.add(Byte, n5, "[a]", {"ArmyKind", "ArmyOwner"});
        p.add(Word, n5, "[a]", {"ArmyMarchFactor", "ArmyTerrainSpeed", "ArmyFieldPower", "ArmySiegePower"});
        p.add(Byte, n5, "[a]", {"ArmyCondition"});
        p.add(Long, n5, "[a]", {"ArmySupply"});
        p.add(Word, n5, "[a]", {"ArmyMotivation", "ArmyExperience"});
        p.add(Byte, n5, "[a]", {"ArmyHomeRegion"});
        p.add(Word, n5, "[a]", {"ArmyPosX"});
        p.add(Byte, n5, "[a]", {"ArmyPosY"});
        p.add(Word, n5, "[a]", {"ArmyTargetX"});
        p.add(Byte, n5, "[a]", {"ArmyTargetY", "ArmyStepDirection"});
        p.add(Long, n5, "[a]", {"ArmyProgressX", "ArmyProgressY"});
        p.add(Byte, n5, "[a]", {"ArmyAtHome", "ArmyRestCount", "ArmyContactKind", "ArmyExhaustion", "ArmyForcedMarch"});
        p.add(Word, n5, "[a]", {"ArmySeenCount"});
        // The opponent of a battle is an army slot 1..375, a 16-bit field.
        p.add(Byte, n5, "[a]", {"ArmyStrengthIndex"});
        p.add(Word, n5, "[a]", {"ArmyContactArmy"});
        p.add(Byte, n5, "[a]", {"ArmyContactRegion"});
        p.add(Word, n5, "[a]", {"ArmyContactX"});
        p.add(Byte, n5, "[a]", {"ArmyContactY", "ArmyRetreating", "ArmyBattleSound"});
        p.loop("e", 1, 3, [&] {
            p.add(Word, n5, "[a][e]", {"ArmyTrailX"});
            p.add(Byte, n5, "[a][e]", {"ArmyTrailY"});
        });
    });
    // Three nested loops around one item: 2 × 729 × 200 = 291,600 lines under number 817.
    p.loop("p", 1, 2, [&] {
        p.loop("s", 1, 729, [&] {
            p.loop("v", 1, 200, [&] { p.add(Byte, n5, "[p][s][v]", {"StatHistory"}); });
        });
    });
    // 8 passes of two flags give 16 lines, numbers 818 and 819.
    p.loop("i", 1, 8, [&] { p.add(Flag, fl, "[i]", {"StatIndicatorShown", "OptionalAims"}); });
    // 20 passes of 9 lines give 180 lines, numbers 820 to 828.
    p.loop("i", 1, 20, [&] {
        p.add(Flag, fl, "[i]",
              {"PeopleBonusFlagsA", "PeopleBonusFlagsB", "PeopleBonusFlagsC", "PeopleBonusFlagsD",
               "PeopleBonusFlagsE", "PeopleBonusFlagsF"});
        p.add(Word, n5, "[i]", {"CitizenX", "CitizenY"});
        p.add(Byte, n5, "[i]", {"CitizenColour"});
    });
    p.loop("i", 1, 4, [&] { p.add(Byte, n5, "[i]", {"SecessionDone"}); });
    p.loop("i", 1, 15, [&] { p.add(Byte, n5, "[i]", {"SpecialRegionOwned"}); });
    return p;
}

// ---- the layout as built --------------------------------------------------------

struct Built {
    // Points into the item table of save::FixedLayout().
    const save::Item* item;
    std::vector<Loop> loops;  // var left empty
};

// Walks the built tree depth first in writing order and appends each item with the loops around
// it. path is pushed and popped around each body, so every Built gets a copy of exactly the loops
// open at that point.
void walk(const std::vector<save::Node>& nodes, std::vector<Loop>& path, std::vector<Built>& out) {
    // Counted per body and incremented for items and loops alike, the same rule Plan::next
    // follows.
    int sibling = 0;
    for (const save::Node& n : nodes) {
        if (n.item >= 0) {
            out.push_back({&save::FixedLayout().items[static_cast<std::size_t>(n.item)], path});
        } else {
            // The variable name stays empty; loopsText never prints it.
            path.push_back({"", n.lo, n.hi, sibling});
            walk(n.body, path, out);
            path.pop_back();
        }
        ++sibling;
    }
}

std::string typeName(T t) {
    // The plan's types, in the same words builtType uses, so the two can be compared as text.
    switch (t) {
        case T::Byte: return "byte";
        case T::SByte: return "signed byte";
        case T::Word: return "word";
        case T::SWord: return "signed word";
        case T::Long: return "32-bit";
        case T::ULong: return "unsigned 32-bit";
        case T::Flag: return "flag";
    }
    // Reached only for a value outside the enumerators, which the switch has no case for.
    return "?";
}
std::string formName(F f) {
    switch (f) {
        case F::N5: return "5";
        case F::N8: return "8";
        case F::Flag: return "flag";
        case F::Full: return "full";
    }
    return "?";
}

// The type and form a built item has, in the layout's words.
std::string builtType(const save::Item& it) {
    // Flag is checked before width. A flag item on any cell other than U8 gets its own text, so it
    // cannot match the plan's "flag".
    if (it.form == Form::Flag) return it.cell == Cell::U8 ? "flag" : "flag of another width";
    switch (it.cell) {
        case Cell::U8: return "byte";
        case Cell::I8: return "signed byte";
        case Cell::U16: return "word";
        case Cell::I16: return "signed word";
        case Cell::I32: return "32-bit";
        case Cell::U32: return "unsigned 32-bit";
        // typeName never yields "64-bit", so an item on this cell always mismatches.
        case Cell::U64: return "64-bit";
    }
    return "?";
}
std::string builtForm(const save::Item& it) {
    switch (it.form) {
        case Form::Num5: return "5";
        case Form::Num8: return "8";
        case Form::Flag: return "flag";
        case Form::Full: return "full";
        // F has no text form either, so a text item always mismatches.
        case Form::Text: return "text";
    }
    return "?";
}

std::string loopsText(const std::vector<Loop>& loops) {
    std::string s;
    for (const Loop& l : loops)
        s += "[" + std::to_string(l.lo) + ".." + std::to_string(l.hi) + " #" + std::to_string(l.sibling) + "]";
    return s;
}

// "id name type form loops", the same for the plan and the build.
std::string signature(const Expected& e) {
    // Uses the same word order and vocabulary as the built signature, so equal strings mean equal
    // number, name, type, form, bounds and positions.
    return std::to_string(e.id) + " " + e.name + " " + typeName(e.type) + " " + formName(e.form) + " " +
           loopsText(e.loops);
}
std::string signature(const Built& b) {
    // Cuts the built name at its first '['. A name without '[' is kept whole, because find returns
    // npos and substr then takes the rest.
    std::string name = b.item->name.substr(0, b.item->name.find('['));
    return std::to_string(b.item->id) + " " + name + " " + builtType(*b.item) + " " + builtForm(*b.item) + " " +
           loopsText(b.loops);
}

// Searches the schema linearly for a field of exactly that name, skipping any field whose prefix
// is non-empty; returns nullptr when none matches.
const schema::FieldDesc* fieldNamed(const std::string& name) {
    for (const schema::FieldDesc& d : schema::StateFields())
        if (*d.prefix == 0 && name == d.name) return &d;
    return nullptr;
}

// The address of the element an index expression names, with the loop
// variables at `values`.
const void* elementOf(GameState& st, const Expected& e, const std::map<std::string, int>& values,
                      std::string& why) {
    const schema::FieldDesc* d = fieldNamed(e.name);
    if (d == nullptr) {
        why = "no field of that name";
        return nullptr;
    }
    // Index values in the order the expression writes them, which is the field's own order, not
    // the loops'.
    std::vector<int> at;
    std::string tok;
    // Alphanumeric characters build a token and any other character ends one; every plan
    // expression ends in ']' or ')', so its last token is ended too. "[r][a][b]" with r=5, a=2,
    // b=12 yields {5, 2, 12}, and "[n][1]" with n=3 yields {3, 1}.
    for (const char c : e.index) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            tok += c;
        } else if (!tok.empty()) {
            // values.at throws std::out_of_range for a variable that no enclosing loop defines.
            at.push_back(std::isdigit(static_cast<unsigned char>(tok[0])) ? std::stoi(tok) : values.at(tok));
            tok.clear();
        }
    }
    // An empty expression gives no indexes, so it matches only a field of zero dimensions.
    if (static_cast<int>(at.size()) != d->dims) {
        why = "the field has " + std::to_string(d->dims) + " indexes";
        return nullptr;
    }
    // Row-major: the last index moves fastest. With {5, 2, 12} on a field indexed from 1 whose
    // last two dimensions count 12 each, linear = ((5-1)·12 + (2-1))·12 + (12-1) = 599.
    std::size_t linear = 0;
    for (int k = 0; k < d->dims; ++k) {
        // An index past the field's bounds is reported with a reason rather than turned into an
        // address beyond the field.
        if (at[static_cast<std::size_t>(k)] < d->dim[k].lo || at[static_cast<std::size_t>(k)] > d->dim[k].hi) {
            why = "index out of the field's range";
            return nullptr;
        }
        linear = linear * static_cast<std::size_t>(d->dim[k].count()) +
                 static_cast<std::size_t>(at[static_cast<std::size_t>(k)] - d->dim[k].lo);
    }
    // A byte offset into st: the field's offset plus 599 elements in the example above. The test
    // compares this address with the one the built item gives.
    return reinterpret_cast<const char*>(&st) + d->offset + linear * d->elementSize;
}

TEST(SaveLayout, EveryItemByNumberNameTypeFormAndLoops) {
    const Plan plan = fileLayout();
    // The last entry carries the final number, and arrays make numbers outrun entries, so this
    // checks the plan's numbering; the layout's own count is checked below.
    ASSERT_EQ(plan.items.back().id, 830);
    std::vector<Built> built;
    std::vector<Loop> path;
    walk(save::FixedLayout().root, path, built);
    // Checked first, because the loop below pairs entries by position.
    ASSERT_EQ(built.size(), plan.items.size()) << "entries of the table";
    int wrong = 0;
    // Stops after 20 mismatches. One inserted or dropped entry shifts every later signature, and
    // the first mismatches show where that happened.
    for (std::size_t i = 0; i < plan.items.size() && wrong < 20; ++i) {
        const std::string want = signature(plan.items[i]), got = signature(built[i]);
        EXPECT_EQ(got, want);
        wrong += got != want;
    }
    EXPECT_EQ(save::FixedLayout().itemCount, 831);
    EXPECT_EQ(save::FixedLayout().lines, 2'109'231);
}

// For three combinations of the loop indexes (all at the first value, all at
// the last, and a mixed one whose indexes all differ) each item reads and
// writes the element its name and index expression give.
TEST(SaveLayout, EveryItemReachesTheElementItsIndexesName) {
    const Plan plan = fileLayout();
    std::vector<Built> built;
    std::vector<Loop> path;
    walk(save::FixedLayout().root, path, built);
    ASSERT_EQ(built.size(), plan.items.size());
    // Only addresses inside this state are compared; elementOf and the built item both compute
    // them from the same object.
    auto st = std::make_unique<GameState>();
    int wrong = 0;
    for (std::size_t i = 0; i < plan.items.size() && wrong < 20; ++i) {
        const Expected& e = plan.items[i];
        for (int combo = 0; combo < 3; ++combo) {
            std::map<std::string, int> values;
            // Four slots, filled by nesting depth, outermost first. No plan entry nests deeper
            // than three loops, so the last slot stays 0.
            save::Index index{0, 0, 0, 0};
            for (std::size_t k = 0; k < e.loops.size(); ++k) {
                const Loop& l = e.loops[k];
                const int count = l.hi - l.lo + 1;
                // For the mixed combination on the road pieces, y gets 1+3%230 = 4, x gets
                // 1+10%330 = 11 and k gets 1+17%3 = 3. With differing values, a transposed pair of
                // indexes lands on a different element.
                const int v = combo == 0   ? l.lo
                              : combo == 1 ? l.hi
                                           : l.lo + static_cast<int>((k * 7 + 3) % static_cast<std::size_t>(count));
                // values is keyed by name for elementOf, index by nesting position for the built
                // item. The built item must itself turn loop order into field order, which is how
                // "[k](x,y)" or "[r][a][b]" catch a transposition.
                values[l.var] = v;
                index[k] = v;
            }
            std::string why;
            const void* want = elementOf(*st, e, values, why);
            const void* got = built[i].item->at(*st, index);
            // why stays empty when both addresses exist but differ; it is filled only when
            // elementOf cannot name an element.
            EXPECT_TRUE(want != nullptr && want == got) << "item " << e.id << " " << e.name << e.index << " " << why;
            // A failing item is counted once, and its remaining combinations are skipped.
            if (want == nullptr || want != got) {
                ++wrong;
                break;
            }
        }
    }
}

// Landmarks of the layout's block table: the first line of each block.
TEST(SaveLayout, BlocksStartOnTheirLines) {
    const Plan plan = fileLayout();
    // The first line of every item, counted through the loops of the plan.
    std::map<int, int64_t> firstLine;
    {
        std::vector<Built> built;
        std::vector<Loop> path;
        walk(save::FixedLayout().root, path, built);
        // Lines of a loop's body per pass, and the line where each item first
        // stands, walking the built tree.
        std::function<int64_t(const std::vector<save::Node>&, int64_t)> lines =
            [&](const std::vector<save::Node>& nodes, int64_t start) -> int64_t {
            int64_t at = start;
            for (const save::Node& n : nodes) {
                if (n.item >= 0) {
                    const save::Item& it = save::FixedLayout().items[static_cast<std::size_t>(n.item)];
                    // emplace leaves an existing key alone, so a number met twice keeps its first
                    // line.
                    firstLine.emplace(it.id, at);
                    ++at;
                } else {
                    const int64_t body = lines(n.body, at);
                    // For the region loop the body is 418 lines, so at moves by 418 × 100 = 41,800
                    // over block 3.
                    at += body * (n.hi - n.lo + 1);
                }
            }
            return at - start;
        };
        // Starting at 1 numbers lines from 1, as the landmarks below do.
        lines(save::FixedLayout().root, 1);
    }
    // Pairs of item number and first line. Most mark the start of a block, and the differences
    // follow from the counts above, such as 1,801,272 − 1,800,990 = 282 for 94 persons of 3 lines.
    const std::pair<int, int64_t> blocks[] = {
        {0, 1},           {21, 1'745'701},  {582, 1'746'262}, {653, 1'788'062}, {656, 1'788'422},
        {688, 1'795'138}, {750, 1'800'214}, {751, 1'800'220}, {761, 1'800'720}, {762, 1'800'990},
        {765, 1'801'272}, {775, 1'801'382}, {778, 1'801'892}, {783, 1'803'167}, {817, 1'817'417},
        {818, 2'109'017}, {820, 2'109'033}, {829, 2'109'213}, {830, 2'109'217},
    };
    // operator[] inserts 0 for a number the walk never met, so a missing item fails here and also
    // adds a key that the final count check sees.
    for (const auto& [item, line] : blocks) EXPECT_EQ(firstLine[item], line) << "item " << item;
    // Within a region: CapitalX on the 62nd line, the distances alternate
    // from the 68th, the grid from the 268th, the geology from the 412th.
    EXPECT_EQ(firstLine[643], 1'746'262 + 61);
    EXPECT_EQ(firstLine[649], 1'746'262 + 67);
    EXPECT_EQ(firstLine[650], 1'746'262 + 68);
    // The 68th line plus the 200 distance lines gives the 268th for the grid, and 268 plus the 144
    // grid lines gives the 412th for the geology table.
    EXPECT_EQ(firstLine[651], 1'746'262 + 267);
    EXPECT_EQ(firstLine[652], 1'746'262 + 411);
    // The walk records one key per distinct number, one for each built entry. If the build repeats
    // a number, or any landmark inserted a number the walk never met, the key count no longer
    // equals the plan's entry count.
    EXPECT_EQ(plan.items.size(), firstLine.size());
}

}  // namespace save_layout_test
}  // namespace kalvor
