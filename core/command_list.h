// The fields of every command, one record each (core/record.h), with the
// ranges Sim::issue holds them to before the command's own check. A window
// issues them as records: issue(SetTaxRate{.Rate = 30}).
//
// Where a command travels in a message, its field names are the names of
// that message's payload fields (core/message_payloads.h).
#pragma once

#include <cstdint>

#include "core/commands.h"
#include "core/record.h"

namespace kalvor::cmd {

// ---- Taxes -------------------------------------------------------------------

// The realm's tax rate; no higher than the tax ceiling (TaxCeiling).
struct SetTaxRate {
    static constexpr CommandId id = CommandId::SetTaxRate;
#define KALVOR_RECORD_SetTaxRate(F) F(Rate, 0, 90, uint8_t)
    KALVOR_RECORD(SetTaxRate, KALVOR_RECORD_SetTaxRate)
};
// The share of the taxes paid in goods, per cent.
struct SetGoodsShare {
    static constexpr CommandId id = CommandId::SetGoodsShare;
#define KALVOR_RECORD_SetGoodsShare(F) F(Share, 0, 100, uint8_t)
    KALVOR_RECORD(SetGoodsShare, KALVOR_RECORD_SetGoodsShare)
};
// Taxes fixed region by region (1) or for the whole realm (0).
struct SetRegionalRates {
    static constexpr CommandId id = CommandId::SetRegionalRates;
#define KALVOR_RECORD_SetRegionalRates(F) F(On, 0, 1, uint8_t)
    KALVOR_RECORD(SetRegionalRates, KALVOR_RECORD_SetRegionalRates)
};
// One own region's tax rate; no higher than the tax ceiling.
struct SetRegionTaxRate {
    static constexpr CommandId id = CommandId::SetRegionTaxRate;
#define KALVOR_RECORD_SetRegionTaxRate(F) \
    F(Region, 1, 100, uint8_t) \
    F(Rate, 0, 90, uint8_t)
    KALVOR_RECORD(SetRegionTaxRate, KALVOR_RECORD_SetRegionTaxRate)
};
// One own region's share paid in goods.
struct SetRegionGoodsShare {
    static constexpr CommandId id = CommandId::SetRegionGoodsShare;
#define KALVOR_RECORD_SetRegionGoodsShare(F) \
    F(Region, 1, 100, uint8_t) \
    F(Share, 0, 100, uint8_t)
    KALVOR_RECORD(SetRegionGoodsShare, KALVOR_RECORD_SetRegionGoodsShare)
};

// ---- Administration ----------------------------------------------------------

// Clerks of one kind (1 tax collectors .. 10 masons, ClerkKinds()) in steps
// of the kind's bar; no more steps than the realm's subjects and the
// clerks' motivation allow (ClerkStepsMaximum).
struct SetClerks {
    static constexpr CommandId id = CommandId::SetClerks;
#define KALVOR_RECORD_SetClerks(F) \
    F(Kind, 1, 10, uint8_t) \
    F(Steps, 0, 2000000000, int32_t)
    KALVOR_RECORD(SetClerks, KALVOR_RECORD_SetClerks)
};
// The clerks' wage step.
struct SetClerkPay {
    static constexpr CommandId id = CommandId::SetClerkPay;
#define KALVOR_RECORD_SetClerkPay(F) F(Rate, 1, 15, uint8_t)
    KALVOR_RECORD(SetClerkPay, KALVOR_RECORD_SetClerkPay)
};

// ---- Options -----------------------------------------------------------------

// 0 pause, 1 normal, 2 double, 3 triple; a slow machine alone plays at most
// at double speed (MaxGameSpeed).
struct SetGameSpeed {
    static constexpr CommandId id = CommandId::SetGameSpeed;
#define KALVOR_RECORD_SetGameSpeed(F) F(Speed, 0, 3, uint8_t)
    KALVOR_RECORD(SetGameSpeed, KALVOR_RECORD_SetGameSpeed)
};
// "Quit Game": alone, the program ends; a host ends the game for everyone.
struct QuitGame {
    static constexpr CommandId id = CommandId::QuitGame;
#define KALVOR_RECORD_QuitGame(F)
    KALVOR_RECORD(QuitGame, KALVOR_RECORD_QuitGame)
};

// ---- A new game --------------------------------------------------------------

// One new-game setting (NewGameSettingRows(), 1..33) takes a value in its
// own range.
struct ChangeSetting {
    static constexpr CommandId id = CommandId::ChangeSetting;
#define KALVOR_RECORD_ChangeSetting(F) \
    F(Setting, 1, 33, uint8_t) \
    F(Value, 0, 330, int16_t)
    KALVOR_RECORD(ChangeSetting, KALVOR_RECORD_ChangeSetting)
};
// The map type: 1 Europe and Orient, 2 a random map, 3 the besieged centre
// with its own start conditions.
struct ChooseMapType {
    static constexpr CommandId id = CommandId::ChooseMapType;
#define KALVOR_RECORD_ChooseMapType(F) F(Type, 1, 3, uint8_t)
    KALVOR_RECORD(ChooseMapType, KALVOR_RECORD_ChooseMapType)
};
// A difficulty with its capitals, aggression, start regions and aims:
// 2 easy, 1 normal, 0 difficult.
struct ChooseDifficulty {
    static constexpr CommandId id = CommandId::ChooseDifficulty;
#define KALVOR_RECORD_ChooseDifficulty(F) F(Level, 0, 2, uint8_t)
    KALVOR_RECORD(ChooseDifficulty, KALVOR_RECORD_ChooseDifficulty)
};
// The settings windows' "Default": every shared setting back to its
// default but the aims.
struct RestoreDefaultSettings {
    static constexpr CommandId id = CommandId::RestoreDefaultSettings;
#define KALVOR_RECORD_RestoreDefaultSettings(F)
    KALVOR_RECORD(RestoreDefaultSettings, KALVOR_RECORD_RestoreDefaultSettings)
};
// The nation story's "Close": the world is made and the game begins.
struct StartTheGame {
    static constexpr CommandId id = CommandId::StartTheGame;
#define KALVOR_RECORD_StartTheGame(F)
    KALVOR_RECORD(StartTheGame, KALVOR_RECORD_StartTheGame)
};

// ---- Building ----------------------------------------------------------------

// Building 1..15 (cityBuilding()) with its top left square on column
// `Column`, row `Row` of the grid of the capital of `Region`.
struct BuildInCapital {
    static constexpr CommandId id = CommandId::BuildInCapital;
#define KALVOR_RECORD_BuildInCapital(F) \
    F(Region, 1, 100, uint8_t) \
    F(Column, 1, 12, uint8_t) \
    F(Row, 1, 12, uint8_t) \
    F(Building, 1, 15, uint8_t)
    KALVOR_RECORD(BuildInCapital, KALVOR_RECORD_BuildInCapital)
};
// Installation `Kind` (the infrastructure window's kinds) on tile (X, Y).
struct BuildOnMap {
    static constexpr CommandId id = CommandId::BuildOnMap;
#define KALVOR_RECORD_BuildOnMap(F) \
    F(Kind, 1, 17, uint8_t) \
    F(X, 1, 330, int16_t) \
    F(Y, 1, 230, uint8_t)
    KALVOR_RECORD(BuildOnMap, KALVOR_RECORD_BuildOnMap)
};

// ---- Recruitment -------------------------------------------------------------

// `Count` men (pieces of devices and ships) of troop kind `Kind` in the
// capital of `Region`, forced (trained faster, at a cost of experience) or
// not.
struct RecruitInCapital {
    static constexpr CommandId id = CommandId::RecruitInCapital;
#define KALVOR_RECORD_RecruitInCapital(F) \
    F(Region, 1, 100, uint8_t) \
    F(Kind, 1, 16, uint8_t) \
    F(Count, 1, 65535, int32_t) \
    F(Forced, 0, 1, uint8_t)
    KALVOR_RECORD(RecruitInCapital, KALVOR_RECORD_RecruitInCapital)
};
// The same at the fortress on tile (X, Y).
struct RecruitInFortress {
    static constexpr CommandId id = CommandId::RecruitInFortress;
#define KALVOR_RECORD_RecruitInFortress(F) \
    F(X, 1, 330, int16_t) \
    F(Y, 1, 230, uint8_t) \
    F(Kind, 1, 16, uint8_t) \
    F(Count, 0, 65535, int32_t) \
    F(Forced, 0, 1, uint8_t)
    KALVOR_RECORD(RecruitInFortress, KALVOR_RECORD_RecruitInFortress)
};

// ---- Armies ------------------------------------------------------------------

// One of the player's armies (256..375) marches to tile (TargetX, TargetY),
// forced or not; the fields are those of message 753.
struct OrderArmy {
    static constexpr CommandId id = CommandId::OrderArmy;
#define KALVOR_RECORD_OrderArmy(F) \
    F(TargetY, 1, 230, uint8_t) \
    F(ForcedMarch, 0, 1, uint8_t) \
    F(TargetX, 1, 330, int16_t) \
    F(Army, 256, 375, int16_t)
    KALVOR_RECORD(OrderArmy, KALVOR_RECORD_OrderArmy)
};
// The army window's forced-march box for one of the player's armies.
struct SetForcedMarch {
    static constexpr CommandId id = CommandId::SetForcedMarch;
#define KALVOR_RECORD_SetForcedMarch(F) \
    F(Army, 256, 375, int16_t) \
    F(On, 0, 1, uint8_t)
    KALVOR_RECORD(SetForcedMarch, KALVOR_RECORD_SetForcedMarch)
};
// The army window shows an army whose forced march has worn it out: the
// march ends.
struct EndExhaustedMarch {
    static constexpr CommandId id = CommandId::EndExhaustedMarch;
#define KALVOR_RECORD_EndExhaustedMarch(F) F(Army, 1, 375, int16_t)
    KALVOR_RECORD(EndExhaustedMarch, KALVOR_RECORD_EndExhaustedMarch)
};
// A joined player selected an army on the map: the host sends what it
// knows of it (message 737).
struct RequestArmyDetails {
    static constexpr CommandId id = CommandId::RequestArmyDetails;
#define KALVOR_RECORD_RequestArmyDetails(F) F(Army, 1, 375, int16_t)
    KALVOR_RECORD(RequestArmyDetails, KALVOR_RECORD_RequestArmyDetails)
};

// ---- Foreign affairs ---------------------------------------------------------

// The diplomats' standing order `Order` (DiplomatOrder: 1..6, 8, 10..12)
// towards nation `Nation` given (On 1) or withdrawn (On 0).
struct GiveDiplomatOrder {
    static constexpr CommandId id = CommandId::GiveDiplomatOrder;
#define KALVOR_RECORD_GiveDiplomatOrder(F) \
    F(Nation, 1, 52, uint8_t) \
    F(Order, 1, 12, uint8_t) \
    F(On, 0, 1, uint8_t)
    KALVOR_RECORD(GiveDiplomatOrder, KALVOR_RECORD_GiveDiplomatOrder)
};
// "Declaration Of War" on nation `Nation`; a computer nation's answer
// starts the war.
struct DeclareWarOn {
    static constexpr CommandId id = CommandId::DeclareWarOn;
#define KALVOR_RECORD_DeclareWarOn(F) F(Nation, 1, 52, uint8_t)
    KALVOR_RECORD(DeclareWarOn, KALVOR_RECORD_DeclareWarOn)
};
// "Accept": the tribute the nations' last answer wished or offered.
struct AcceptTributeOffer {
    static constexpr CommandId id = CommandId::AcceptTributeOffer;
#define KALVOR_RECORD_AcceptTributeOffer(F)
    KALVOR_RECORD(AcceptTributeOffer, KALVOR_RECORD_AcceptTributeOffer)
};
// The agents sent on `Mission` (AgentMission 1..8) against nation `Nation`
// (On 1) or called back (On 0).
struct SendAgents {
    static constexpr CommandId id = CommandId::SendAgents;
#define KALVOR_RECORD_SendAgents(F) \
    F(Nation, 1, 52, uint8_t) \
    F(Mission, 1, 8, uint8_t) \
    F(On, 0, 1, uint8_t)
    KALVOR_RECORD(SendAgents, KALVOR_RECORD_SendAgents)
};

// ---- Treasury, court and army ------------------------------------------------

// The credits window's "Accept": the offer of credit slot 1..3, free and
// with an amount, is taken; its gold comes at once.
struct AcceptCredit {
    static constexpr CommandId id = CommandId::AcceptCredit;
#define KALVOR_RECORD_AcceptCredit(F) F(Slot, 1, 3, uint8_t)
    KALVOR_RECORD(AcceptCredit, KALVOR_RECORD_AcceptCredit)
};
// How many of a court act the ruler holds a year: act 1 orations,
// 2 travels, 3 feasts, 4 alms, 5 tournaments; no more than the act's
// limit (CourtActLimit).
struct SetCourtAct {
    static constexpr CommandId id = CommandId::SetCourtAct;
#define KALVOR_RECORD_SetCourtAct(F) \
    F(Act, 1, 5, uint8_t) \
    F(Count, 0, 5, uint8_t)
    KALVOR_RECORD(SetCourtAct, KALVOR_RECORD_SetCourtAct)
};
// A yearly donation at `Level` to one confession (1 Christians, 2 Moslems,
// 3 Pagans), ending any other; confession or level 0 ends every donation.
struct SetDonation {
    static constexpr CommandId id = CommandId::SetDonation;
#define KALVOR_RECORD_SetDonation(F) \
    F(Confession, 0, 3, uint8_t) \
    F(Level, 0, 5, uint8_t)
    KALVOR_RECORD(SetDonation, KALVOR_RECORD_SetDonation)
};
// A basic right granted or taken: 1 the ban of the slave trade,
// 2 repressive justice, 3 liberty of opinion.
struct SetBasicRight {
    static constexpr CommandId id = CommandId::SetBasicRight;
#define KALVOR_RECORD_SetBasicRight(F) \
    F(Right, 1, 3, uint8_t) \
    F(Granted, 0, 1, uint8_t)
    KALVOR_RECORD(SetBasicRight, KALVOR_RECORD_SetBasicRight)
};
// Liberty of religion granted (every suppression ends) or taken (the
// smallest confession is suppressed).
struct SetLibertyOfReligion {
    static constexpr CommandId id = CommandId::SetLibertyOfReligion;
#define KALVOR_RECORD_SetLibertyOfReligion(F) F(Granted, 0, 1, uint8_t)
    KALVOR_RECORD(SetLibertyOfReligion, KALVOR_RECORD_SetLibertyOfReligion)
};
// The soldiers' pay rate, within what a pay concession allows
// (SoldierPayRateRange).
struct SetSoldierPay {
    static constexpr CommandId id = CommandId::SetSoldierPay;
#define KALVOR_RECORD_SetSoldierPay(F) F(Rate, 0, 15, uint8_t)
    KALVOR_RECORD(SetSoldierPay, KALVOR_RECORD_SetSoldierPay)
};
// Manoeuvres a year.
struct SetManoeuvres {
    static constexpr CommandId id = CommandId::SetManoeuvres;
#define KALVOR_RECORD_SetManoeuvres(F) F(Count, 0, 3, uint8_t)
    KALVOR_RECORD(SetManoeuvres, KALVOR_RECORD_SetManoeuvres)
};
// The smithies make weapon part 1 iron, 2 wood, 3 bronze or stop; making
// them needs a smithy.
struct SetWeaponParts {
    static constexpr CommandId id = CommandId::SetWeaponParts;
#define KALVOR_RECORD_SetWeaponParts(F) \
    F(Part, 1, 3, uint8_t) \
    F(On, 0, 1, uint8_t)
    KALVOR_RECORD(SetWeaponParts, KALVOR_RECORD_SetWeaponParts)
};
// The troops window is shown or refreshed: the forces are tallied anew
// (with the commanders' guidance gain) and, with no smithy left, the
// weapon parts' production stops.
struct RecountForces {
    static constexpr CommandId id = CommandId::RecountForces;
#define KALVOR_RECORD_RecountForces(F)
    KALVOR_RECORD(RecountForces, KALVOR_RECORD_RecountForces)
};

// ---- Statistics --------------------------------------------------------------

// Indicator 1..8 of the statistics chart shown or hidden.
struct SetStatIndicator {
    static constexpr CommandId id = CommandId::SetStatIndicator;
#define KALVOR_RECORD_SetStatIndicator(F) \
    F(Indicator, 1, 8, uint8_t) \
    F(Shown, 0, 1, uint8_t)
    KALVOR_RECORD(SetStatIndicator, KALVOR_RECORD_SetStatIndicator)
};
// Samples per chart column: 1 four months, 2 eight, 3 twelve.
struct SetStatScale {
    static constexpr CommandId id = CommandId::SetStatScale;
#define KALVOR_RECORD_SetStatScale(F) F(Scale, 1, 3, uint8_t)
    KALVOR_RECORD(SetStatScale, KALVOR_RECORD_SetStatScale)
};

}  // namespace kalvor::cmd
