// The economy of the local player's realm as the yearly turn keeps it:
// taxes and goods, credits, clerks, the ruler's acts and rights, research
// and inventions, military policy, people bonuses and information levels.
#pragma once

#include <cstdint>

#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

struct TaxTable {
#define KALVOR_FIELDS_TaxTable(F) \
    F(TaxRate, saved, uint8_t) /* national tax rate, per cent */ \
    F(GoodsShare, saved, uint8_t) /* share paid in goods, per cent */ \
    F(RegionalRates, saved, uint8_t) /* 1: every region taxed at its own rates */ \
    F(MaxTaxRate, saved, uint16_t) /* ceiling of TaxRate, 0..90 */ \
    F(TaxEarningsGold, saved, int32_t) \
    F(TaxEarningsCereals, saved, uint16_t) \
    F(TaxEarningsSlaves, saved, uint16_t) \
    F(TaxEarningsWine, saved, uint16_t) \
    F(TaxEarningsOil, saved, uint16_t) \
    F(TaxEarningsWool, saved, uint16_t) \
    F(TaxEarningsFurs, saved, uint16_t) \
    F(TaxEarningsSilk, saved, uint16_t) \
    F(TaxEarningsLinen, saved, uint16_t) \
    F(TaxEarningsWood, saved, uint16_t) \
    F(TaxEarningsIron, saved, uint16_t) \
    F(TaxEarningsSilver, saved, uint16_t) \
    F(TaxEarningsCopper, saved, uint16_t) \
    F(TaxEarningsTin, saved, uint16_t) \
    F(TaxEarningsGlass, saved, uint16_t) \
    F(TaxEarningsMarble, saved, uint16_t) \
    F(TaxEarningsSalt, saved, uint16_t) \
    F(TaxEarningsSpice, saved, uint16_t) \
    F(TaxEarningsTrainOil, saved, uint16_t) \
 \
    /* Goods in store; may be negative after payments. */ \
    F(StockCereals, saved, int32_t) \
    F(StockSlaves, saved, int32_t) \
    F(StockWine, saved, int32_t) \
    F(StockOil, saved, int32_t) \
    F(StockWool, saved, int32_t) \
    F(StockFurs, saved, int32_t) \
    F(StockSilk, saved, int32_t) \
    F(StockLinen, saved, int32_t) \
    F(StockWood, saved, int32_t) \
    F(StockIron, saved, int32_t) \
    F(StockSilver, saved, int32_t) \
    F(StockCopper, saved, int32_t) \
    F(StockTin, saved, int32_t) \
    F(StockGlass, saved, int32_t) \
    F(StockMarble, saved, int32_t) \
    F(StockSalt, saved, int32_t) \
    F(StockSpice, saved, int32_t) \
    F(StockTrainOil, saved, int32_t) \
    F(StockTotal, saved, int32_t) \
    F(SiloFill, saved, int32_t) /* per cent */ \
    F(SpoilageLoss, saved, int32_t) /* this year's storage loss */ \
 \
    /* The realm's people, rebuilt each year from the own regions. */ \
    F(RealmMood, saved, int32_t) \
    F(RealmChristians, saved, int32_t) \
    F(RealmMoslems, saved, int32_t) \
    F(RealmPagans, saved, int32_t) \
    F(ConfessionScale, saved, int32_t) /* scale of the last confession fitting; a working value */ \
    F(Criminality, saved, uint16_t) \
    F(Corruption, saved, uint16_t) \
 \
    /* A tax concession granted to rebellious subjects. */ \
    F(TaxExemption, saved, uint8_t) \
    F(TaxDivisor, saved, uint8_t) \
    F(TaxRateBefore, saved, uint8_t) \
    F(TaxConcessionYear, saved, uint8_t) \
 \
    /* The trade treaty of the trade negotiation. */ \
    F(TreatyKind, saved, uint8_t) /* 0 none, 1 limited (ten years), 2 unlimited */ \
    F(TreatyStartYear, saved, uint8_t) \
    F(TreatyGiveGood, saved, uint8_t) /* 0 gold, 1..18 goods */ \
    F(TreatyGiveAmount, saved, int32_t) \
    F(TreatyReceiveGood, saved, uint8_t) \
    F(TreatyReceiveAmount, saved, int32_t) \
 \
    /* Yearly figures of the balance page. */ \
    F(BorderFortressEarnings, saved, uint16_t) \
    F(BorderFortressLosses, saved, uint16_t)
    KALVOR_STATE_FIELDS(TaxTable, KALVOR_FIELDS_TaxTable)
};

struct CreditTable {
#define KALVOR_FIELDS_CreditTable(F) \
    F(Credit1State, saved, uint8_t) /* 2 free (an offer, or none), 1 running, 0 taken not yet set up */ \
    F(Credit2State, saved, uint8_t) \
    F(Credit3State, saved, uint8_t) \
    F(CreditAmount1, saved, int32_t) \
    F(CreditAmount2, saved, int32_t) \
    F(CreditAmount3, saved, int32_t) \
    F(CreditYears1, saved, uint8_t) \
    F(CreditYears2, saved, uint8_t) \
    F(CreditYears3, saved, uint8_t) \
    F(CreditRate1, saved, uint8_t) \
    F(CreditRate2, saved, uint8_t) \
    F(CreditRate3, saved, uint8_t) \
    F(CreditLender1, saved, uint8_t) \
    F(CreditLender2, saved, uint8_t) \
    F(CreditLender3, saved, uint8_t) \
    F(CreditDueYear1, saved, uint8_t) \
    F(CreditDueYear2, saved, uint8_t) \
    F(CreditDueYear3, saved, uint8_t) \
    F(Creditworthiness, saved, Arr<int32_t, 1, 6>) /* per player */ \
    F(CreditRisk, saved, uint8_t)
    KALVOR_STATE_FIELDS(CreditTable, KALVOR_FIELDS_CreditTable)
};

struct ClerkTable {
#define KALVOR_FIELDS_ClerkTable(F) \
    F(ClerkPayRate, saved, uint8_t) /* 0..15 */ \
    F(PayFactor, saved, uint16_t) \
    F(TaxCollectors, saved, int32_t) \
    F(SecurityClerks, saved, int32_t) \
    F(LeadingClerks, saved, int32_t) /* read as unsigned 16-bit */ \
    F(Teachers, saved, int32_t) \
    F(Clergymen, saved, int32_t) \
    F(Diplomats, saved, int32_t) \
    F(Agents, saved, int32_t) \
    F(Informants, saved, int32_t) \
    F(Physicians, saved, int32_t) \
    F(Masons, saved, int32_t) \
    F(ClerkTotal, saved, int32_t) \
    F(ClerkCost, saved, uint16_t) \
    F(ClerkGuidance, saved, uint16_t) \
    F(ClerkGuidanceBonus, saved, int32_t) \
    F(ClerkMotivation, saved, uint16_t) \
    F(TeacherLoad, saved, int32_t) /* 0..2000 */ \
    F(ClergyLoad, saved, int32_t) /* 0..2000 */ \
    F(PhysicianLoad, saved, int32_t) /* 0..2000 */ \
    F(TeacherLoadAverage, saved, uint16_t) \
    F(ClergyLoadAverage, saved, uint16_t) \
 \
    /* Automatic management by enlisted characters and relatives. */ \
    F(AutoAdministration, saved, uint8_t) \
    F(AutoClerkStaffing, saved, uint8_t) \
    F(AutoInternalAffairs, saved, uint8_t) \
    F(AutoInformants, saved, uint8_t) \
    F(RelativeAdministratorsIdle, saved, uint8_t) \
    F(BuilderRelativeFlag, saved, uint8_t)
    KALVOR_STATE_FIELDS(ClerkTable, KALVOR_FIELDS_ClerkTable)
};

// The ruler's yearly acts, donations and the basic rights.
struct InternalAffairsTable {
#define KALVOR_FIELDS_InternalAffairsTable(F) \
    F(Orations, saved, uint8_t) \
    F(Travels, saved, uint8_t) \
    F(Feasts, saved, uint8_t) \
    F(Alms, saved, uint8_t) \
    F(Tournaments, saved, uint8_t) \
    F(DonationChristians, saved, uint8_t) \
    F(DonationMoslems, saved, uint8_t) \
    F(DonationPagans, saved, uint8_t) \
    F(SlaveTradeBan, saved, uint8_t) \
    F(RepressiveJustice, saved, uint8_t) \
    F(PagansSuppressed, saved, uint8_t) \
    F(ChristiansSuppressed, saved, uint8_t) \
    F(MoslemsSuppressed, saved, uint8_t) \
    F(LibertyOfOpinion, saved, uint8_t) \
    F(MoodBonusFlag, unsaved, uint8_t) \
    /* Habituation, growing by (count - 1) a year; kept after the save's fixed items. */ \
    F(OrationFatigue, saved, int32_t) \
    F(TravelFatigue, saved, int32_t) \
    F(FeastFatigue, saved, int32_t) \
    F(AlmsFatigue, saved, int32_t) \
    F(TournamentFatigue, saved, int32_t) \
    F(DonationChristiansFatigue, saved, int32_t) \
    F(DonationMoslemsFatigue, saved, int32_t) \
    F(DonationPagansFatigue, saved, int32_t) \
    /* The people's reactions, cleared and drawn each year. */ \
    F(OrationSuccess, saved, uint8_t) \
    F(TravelsSuccess, saved, uint8_t) \
    F(FeastSuccess, saved, uint8_t) \
    F(AlmsSuccess, saved, uint8_t) \
    F(TournamentSuccess, saved, uint8_t) \
    F(OrationsTooMany, saved, uint8_t) \
    F(TravelsTooMany, saved, uint8_t) \
    F(FeastsTooMany, saved, uint8_t) \
    F(AlmsTooMany, saved, uint8_t) \
    F(TournamentsTooMany, saved, uint8_t)
    KALVOR_STATE_FIELDS(InternalAffairsTable, KALVOR_FIELDS_InternalAffairsTable)
};

struct ResearchTable {
#define KALVOR_FIELDS_ResearchTable(F) \
    F(ResearchBudgetWarfare, saved, uint16_t) \
    F(ResearchBudgetTrade, saved, uint16_t) \
    F(ResearchBudgetAgriculture, saved, uint16_t) \
    F(ResearchBudgetMining, saved, uint16_t) \
    F(ResearchBudgetConstruction, saved, uint16_t) \
    F(ResearchBudgetAdministration, saved, uint16_t) \
    F(ResearchBudgetMedicine, saved, uint16_t) \
    F(ResearchPointsWarfare, unsaved, uint16_t) \
    F(ResearchPointsTrade, unsaved, int32_t) \
    F(ResearchPointsAgriculture, unsaved, uint16_t) \
    F(ResearchPointsMining, unsaved, uint16_t) \
    F(ResearchPointsConstruction, unsaved, uint16_t) \
    F(ResearchPointsAdministration, unsaved, uint16_t) \
    F(ResearchPointsMedicine, unsaved, uint16_t) \
 \
    /* Made flags (a made one stays made) and this year's news. */ \
    F(MilitaryInventions, saved, Arr<uint8_t, 1, 18>) \
    F(MilitaryInventionNews, saved, Arr<uint8_t, 1, 18>) \
    F(AgrarianInventions, saved, Arr<uint8_t, 1, 5>) \
    F(AgrarianInventionNews, saved, Arr<uint8_t, 1, 5>) \
    F(BuildingInventions, saved, Arr<uint8_t, 1, 8>) \
    F(BuildingInventionNews, saved, Arr<uint8_t, 1, 8>) \
    F(GeologyFinds, saved, Arr<uint8_t, 1, 7>) \
    F(GeologyNews, saved, Arr<uint8_t, 1, 7>) \
    F(GeologyFindRegion, saved, uint8_t) \
    F(AgrarianProgress, saved, uint8_t) \
    F(ProsperityProgress, saved, uint8_t) \
    F(BuildingProgress, saved, Arr<uint8_t, 1, 5>)
    KALVOR_STATE_FIELDS(ResearchTable, KALVOR_FIELDS_ResearchTable)
};

struct MilitaryPolicyTable {
#define KALVOR_FIELDS_MilitaryPolicyTable(F) \
    F(SoldierPayRate, saved, uint8_t) /* 0..15 */ \
    F(Manoeuvres, saved, uint8_t) /* 0..3 */ \
    F(ManoeuvreFatigue, saved, uint16_t) \
    F(ManoeuvreGain, unsaved, int16_t) /* yearly experience gain of the player's armies */ \
    F(IronParts, saved, int32_t) \
    F(WoodParts, saved, int32_t) \
    F(BronzeParts, saved, int32_t) \
    /* Whether the smithies make iron, wood and bronze parts (the troops */ \
    /* window's three boxes; kept after the save's fixed items). */ \
    F(IronPartsProduction, saved, uint8_t) \
    F(WoodPartsProduction, saved, uint8_t) \
    F(BronzePartsProduction, saved, uint8_t) \
    /* A pay concession to a rebellious army. */ \
    F(ArmyPayDivisor, saved, uint8_t) \
    F(ArmyPayRateBefore, saved, uint8_t) \
    F(ArmyPayConcessionYear, saved, uint8_t)
    KALVOR_STATE_FIELDS(MilitaryPolicyTable, KALVOR_FIELDS_MilitaryPolicyTable)
};

struct PeopleBonusTable {
#define KALVOR_FIELDS_PeopleBonusTable(F) \
    F(NormanBonus, saved, uint8_t) \
    F(RomanBonus, saved, uint8_t) \
    /* Per-army bonus states of the local player's twenty armies. */ \
    F(PeopleBonusFlagsA, saved, Arr<uint8_t, 1, 20>) \
    F(PeopleBonusFlagsB, saved, Arr<uint8_t, 1, 20>) \
    F(PeopleBonusFlagsC, saved, Arr<uint8_t, 1, 20>) \
    F(PeopleBonusFlagsD, saved, Arr<uint8_t, 1, 20>) \
    F(PeopleBonusFlagsE, saved, Arr<uint8_t, 1, 20>) \
    F(PeopleBonusFlagsF, saved, Arr<uint8_t, 1, 20>) \
    /* 1 while the local player owns the k-th of the regions 6, 8, 9, 39, 41, */ \
    /* 42, 74, 75, 77, 79, 81, 82, 83, 88, 94. */ \
    F(SpecialRegionOwned, saved, Arr<uint8_t, 1, 15>)
    KALVOR_STATE_FIELDS(PeopleBonusTable, KALVOR_FIELDS_PeopleBonusTable)
};

// What the player knows, 0 nothing .. 3 exact.
struct InformationLevels {
#define KALVOR_FIELDS_InformationLevels(F) \
    F(TaxInformationLevel, saved, uint8_t) \
    F(SecurityInformationLevel, saved, uint8_t) \
    F(ReligionInformationLevel, saved, uint8_t) \
    F(InformerLevel, saved, uint8_t) \
    F(AverageEspionageLevel, saved, uint8_t)
    KALVOR_STATE_FIELDS(InformationLevels, KALVOR_FIELDS_InformationLevels)
};

#define KALVOR_BASES_EconomyState \
    TaxTable, \
    CreditTable, \
    ClerkTable, \
    InternalAffairsTable, \
    ResearchTable, \
    MilitaryPolicyTable, \
    PeopleBonusTable, \
    InformationLevels
struct EconomyState : KALVOR_BASES_EconomyState {
    KALVOR_STATE_BASES(EconomyState, KALVOR_BASES_EconomyState)
    // The realm of this machine's player.
    KALVOR_STATE_SCOPE(EconomyState, own)
};

}  // namespace kalvor
