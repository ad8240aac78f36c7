// The economy of the local player's realm as the yearly turn keeps it:
// taxes and goods, credits, clerks, the ruler's acts and rights, research
// and inventions, military policy, people bonuses and information levels.
#pragma once

#include <cstdint>

#include "world/table.h"

namespace kalvor {

struct TaxTable {
    uint8_t TaxRate = 0;      // national tax rate, per cent
    uint8_t GoodsShare = 0;   // share paid in goods, per cent
    uint8_t RegionalRates = 0;  // 1: every region taxed at its own rates
    uint16_t MaxTaxRate = 0;  // ceiling of TaxRate, 0..90
    int32_t TaxEarningsGold = 0;
    uint16_t TaxEarningsCereals = 0;
    uint16_t TaxEarningsSlaves = 0;
    uint16_t TaxEarningsWine = 0;
    uint16_t TaxEarningsOil = 0;
    uint16_t TaxEarningsWool = 0;
    uint16_t TaxEarningsFurs = 0;
    uint16_t TaxEarningsSilk = 0;
    uint16_t TaxEarningsLinen = 0;
    uint16_t TaxEarningsWood = 0;
    uint16_t TaxEarningsIron = 0;
    uint16_t TaxEarningsSilver = 0;
    uint16_t TaxEarningsCopper = 0;
    uint16_t TaxEarningsTin = 0;
    uint16_t TaxEarningsGlass = 0;
    uint16_t TaxEarningsMarble = 0;
    uint16_t TaxEarningsSalt = 0;
    uint16_t TaxEarningsSpice = 0;
    uint16_t TaxEarningsTrainOil = 0;

    // Goods in store; may be negative after payments.
    int32_t StockCereals = 0;
    int32_t StockSlaves = 0;
    int32_t StockWine = 0;
    int32_t StockOil = 0;
    int32_t StockWool = 0;
    int32_t StockFurs = 0;
    int32_t StockSilk = 0;
    int32_t StockLinen = 0;
    int32_t StockWood = 0;
    int32_t StockIron = 0;
    int32_t StockSilver = 0;
    int32_t StockCopper = 0;
    int32_t StockTin = 0;
    int32_t StockGlass = 0;
    int32_t StockMarble = 0;
    int32_t StockSalt = 0;
    int32_t StockSpice = 0;
    int32_t StockTrainOil = 0;
    int32_t StockTotal = 0;
    int32_t SiloFill = 0;     // per cent
    int32_t SpoilageLoss = 0;  // this year's storage loss

    // The realm's people, rebuilt each year from the own regions.
    int32_t RealmMood = 0;
    int32_t RealmChristians = 0;
    int32_t RealmMoslems = 0;
    int32_t RealmPagans = 0;
    int32_t ConfessionScale = 0;  // scale of the last confession fitting; a working value, not saved
    uint16_t Criminality = 0;
    uint16_t Corruption = 0;

    // A tax concession granted to rebellious subjects.
    uint8_t TaxExemption = 0;
    uint8_t TaxDivisor = 0;
    uint8_t TaxRateBefore = 0;
    uint8_t TaxConcessionYear = 0;

    // The trade treaty of the trade negotiation.
    uint8_t TreatyKind = 0;  // 0 none, 1 limited (ten years), 2 unlimited
    uint8_t TreatyStartYear = 0;
    uint8_t TreatyGiveGood = 0;  // 0 gold, 1..18 goods
    int32_t TreatyGiveAmount = 0;
    uint8_t TreatyReceiveGood = 0;
    int32_t TreatyReceiveAmount = 0;

    // Yearly figures of the balance page.
    uint16_t BorderFortressEarnings = 0;
    uint16_t BorderFortressLosses = 0;
};

struct CreditTable {
    uint8_t Credit1State = 0;  // 2 free (an offer, or none), 1 running, 0 taken not yet set up
    uint8_t Credit2State = 0;
    uint8_t Credit3State = 0;
    int32_t CreditAmount1 = 0;
    int32_t CreditAmount2 = 0;
    int32_t CreditAmount3 = 0;
    uint8_t CreditYears1 = 0;
    uint8_t CreditYears2 = 0;
    uint8_t CreditYears3 = 0;
    uint8_t CreditRate1 = 0;
    uint8_t CreditRate2 = 0;
    uint8_t CreditRate3 = 0;
    uint8_t CreditLender1 = 0;
    uint8_t CreditLender2 = 0;
    uint8_t CreditLender3 = 0;
    uint8_t CreditDueYear1 = 0;
    uint8_t CreditDueYear2 = 0;
    uint8_t CreditDueYear3 = 0;
    Arr<int32_t, 1, 6> Creditworthiness;  // per player
    uint8_t CreditRisk = 0;
};

struct ClerkTable {
    uint8_t ClerkPayRate = 0;  // 0..15
    uint16_t PayFactor = 0;
    int32_t TaxCollectors = 0;
    int32_t SecurityClerks = 0;
    int32_t LeadingClerks = 0;  // read as unsigned 16-bit
    int32_t Teachers = 0;
    int32_t Clergymen = 0;
    int32_t Diplomats = 0;
    int32_t Agents = 0;
    int32_t Informants = 0;
    int32_t Physicians = 0;
    int32_t Masons = 0;
    int32_t ClerkTotal = 0;
    uint16_t ClerkCost = 0;
    uint16_t ClerkGuidance = 0;
    int32_t ClerkGuidanceBonus = 0;
    uint16_t ClerkMotivation = 0;
    int32_t TeacherLoad = 0;    // 0..2000
    int32_t ClergyLoad = 0;     // 0..2000
    int32_t PhysicianLoad = 0;  // 0..2000
    uint16_t TeacherLoadAverage = 0;
    uint16_t ClergyLoadAverage = 0;

    // Automatic management by enlisted characters and relatives.
    uint8_t AutoAdministration = 0;
    uint8_t AutoClerkStaffing = 0;
    uint8_t AutoInternalAffairs = 0;
    uint8_t AutoInformants = 0;
    uint8_t RelativeAdministratorsIdle = 0;
    uint8_t BuilderRelativeFlag = 0;
};

// The ruler's yearly acts, donations and the basic rights.
struct InternalAffairsTable {
    uint8_t Orations = 0;
    uint8_t Travels = 0;
    uint8_t Feasts = 0;
    uint8_t Alms = 0;
    uint8_t Tournaments = 0;
    uint8_t DonationChristians = 0;
    uint8_t DonationMoslems = 0;
    uint8_t DonationPagans = 0;
    uint8_t SlaveTradeBan = 0;
    uint8_t RepressiveJustice = 0;
    uint8_t PagansSuppressed = 0;
    uint8_t ChristiansSuppressed = 0;
    uint8_t MoslemsSuppressed = 0;
    uint8_t LibertyOfOpinion = 0;
    uint8_t MoodBonusFlag = 0;
    // Habituation, growing by (count - 1) a year; not saved.
    int32_t OrationFatigue = 0;
    int32_t TravelFatigue = 0;
    int32_t FeastFatigue = 0;
    int32_t AlmsFatigue = 0;
    int32_t TournamentFatigue = 0;
    int32_t DonationChristiansFatigue = 0;
    int32_t DonationMoslemsFatigue = 0;
    int32_t DonationPagansFatigue = 0;
    // The people's reactions, cleared and drawn each year.
    uint8_t OrationSuccess = 0;
    uint8_t TravelsSuccess = 0;
    uint8_t FeastSuccess = 0;
    uint8_t AlmsSuccess = 0;
    uint8_t TournamentSuccess = 0;
    uint8_t OrationsTooMany = 0;
    uint8_t TravelsTooMany = 0;
    uint8_t FeastsTooMany = 0;
    uint8_t AlmsTooMany = 0;
    uint8_t TournamentsTooMany = 0;
};

struct ResearchTable {
    uint16_t ResearchBudgetWarfare = 0;
    uint16_t ResearchBudgetTrade = 0;
    uint16_t ResearchBudgetAgriculture = 0;
    uint16_t ResearchBudgetMining = 0;
    uint16_t ResearchBudgetConstruction = 0;
    uint16_t ResearchBudgetAdministration = 0;
    uint16_t ResearchBudgetMedicine = 0;
    uint16_t ResearchPointsWarfare = 0;
    int32_t ResearchPointsTrade = 0;
    uint16_t ResearchPointsAgriculture = 0;
    uint16_t ResearchPointsMining = 0;
    uint16_t ResearchPointsConstruction = 0;
    uint16_t ResearchPointsAdministration = 0;
    uint16_t ResearchPointsMedicine = 0;

    // Made flags (a made one stays made) and this year's news.
    Arr<uint8_t, 1, 18> MilitaryInventions;
    Arr<uint8_t, 1, 18> MilitaryInventionNews;
    Arr<uint8_t, 1, 5> AgrarianInventions;
    Arr<uint8_t, 1, 5> AgrarianInventionNews;
    Arr<uint8_t, 1, 8> BuildingInventions;
    Arr<uint8_t, 1, 8> BuildingInventionNews;
    Arr<uint8_t, 1, 7> GeologyFinds;
    Arr<uint8_t, 1, 7> GeologyNews;
    uint8_t GeologyFindRegion = 0;
    uint8_t AgrarianProgress = 0;
    uint8_t ProsperityProgress = 0;
    Arr<uint8_t, 1, 5> BuildingProgress;
};

struct MilitaryPolicyTable {
    uint8_t SoldierPayRate = 0;  // 0..15
    uint8_t Manoeuvres = 0;      // 0..3
    uint16_t ManoeuvreFatigue = 0;
    int16_t ManoeuvreGain = 0;   // yearly experience gain of the player's armies
    int32_t IronParts = 0;
    int32_t WoodParts = 0;
    int32_t BronzeParts = 0;
    // A pay concession to a rebellious army.
    uint8_t ArmyPayDivisor = 0;
    uint8_t ArmyPayRateBefore = 0;
    uint8_t ArmyPayConcessionYear = 0;
};

struct PeopleBonusTable {
    uint8_t NormanBonus = 0;
    uint8_t RomanBonus = 0;
    // Per-army bonus states of the local player's twenty armies.
    Arr<uint8_t, 1, 20> PeopleBonusFlagsA;
    Arr<uint8_t, 1, 20> PeopleBonusFlagsB;
    Arr<uint8_t, 1, 20> PeopleBonusFlagsC;
    Arr<uint8_t, 1, 20> PeopleBonusFlagsD;
    Arr<uint8_t, 1, 20> PeopleBonusFlagsE;
    Arr<uint8_t, 1, 20> PeopleBonusFlagsF;
    // 1 while the local player owns the k-th of the regions 6, 8, 9, 39, 41,
    // 42, 74, 75, 77, 79, 81, 82, 83, 88, 94.
    Arr<uint8_t, 1, 15> SpecialRegionOwned;
};

// What the player knows, 0 nothing .. 3 exact.
struct InformationLevels {
    uint8_t TaxInformationLevel = 0;
    uint8_t SecurityInformationLevel = 0;
    uint8_t ReligionInformationLevel = 0;
    uint8_t InformerLevel = 0;
    uint8_t AverageEspionageLevel = 0;
};

struct EconomyState : TaxTable,
                      CreditTable,
                      ClerkTable,
                      InternalAffairsTable,
                      ResearchTable,
                      MilitaryPolicyTable,
                      PeopleBonusTable,
                      InformationLevels {};

}  // namespace kalvor
