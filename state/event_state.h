// The data the yearly turn leaves for the event windows and their answers:
// the mood events, the ruler's exile, the negotiations, trade offers and
// the report of another player's agents.
#pragma once

#include <cstdint>

#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

// Cleared and drawn at the local realm's yearly step.
struct MoodEventFlags {
#define KALVOR_FIELDS_MoodEventFlags(F) \
    F(RevoltEvent, saved, uint8_t) \
    F(RevoltDangerEvent, saved, uint8_t) \
    F(InsurgencyEvent, saved, uint8_t) \
    F(CivilWarEvent, saved, uint8_t) \
    F(MalcontentEvent, saved, uint8_t) \
    F(ContentmentEvent, saved, uint8_t) \
    F(HappyPeopleEvent, saved, uint8_t) \
    F(FamineEvent, saved, uint8_t) \
    F(ExtremePovertyEvent, saved, uint8_t) \
    F(PovertyEvent, saved, uint8_t) \
    F(ProsperityEvent, saved, uint8_t) \
    F(WealthEvent, saved, uint8_t) \
    F(RegionalCivilWarEvent, saved, uint8_t) \
    F(RegionalRiotsEvent, saved, uint8_t) \
    F(RegionalDiscontentEvent, saved, uint8_t) \
    F(RegionalContentmentEvent, saved, uint8_t) \
    F(RegionalEnthusiasmEvent, saved, uint8_t) \
    F(RegionalFamineEvent, saved, uint8_t) \
    F(RegionalPermanentPovertyEvent, saved, uint8_t) \
    F(RegionalPovertyEvent, saved, uint8_t) \
    F(RegionalProsperityEvent, saved, uint8_t) \
    F(RegionalWealthEvent, saved, uint8_t) \
    F(MilitaryRebellionEvent, saved, uint8_t) \
    F(MilitaryUnrestEvent, saved, uint8_t) \
    F(HighMilitaryMotivationEvent, saved, uint8_t)
    KALVOR_STATE_FIELDS(MoodEventFlags, KALVOR_FIELDS_MoodEventFlags)
};

#define KALVOR_BASES_EventState MoodEventFlags
struct EventState : KALVOR_BASES_EventState {
    KALVOR_STATE_BASES(EventState, KALVOR_BASES_EventState)
    // The events of this machine's player's realm.
    KALVOR_STATE_SCOPE(EventState, own)
#define KALVOR_FIELDS_EventState(F) \
    F(MoodEventRegion, saved, uint8_t) /* region of the last regional mood event */ \
    F(LoyalTroopsChosen, saved, uint8_t) \
    F(MilitaryMoodState, saved, uint8_t) /* 8 rebellion, 9 unrest, 11 high motivation; 10 at start */ \
    F(InExile, saved, uint8_t) /* the ruler is in temporary exile */ \
    F(ExileStartYear, saved, uint8_t) \
 \
    /* The negotiations with a rebellious army and with the people. */ \
    F(NegotiationThreats, saved, int32_t) \
    F(NegotiationConcessions, saved, int32_t) \
    F(NegotiationOffers, unsaved, Arr<uint8_t, 1, 4>) /* the demands made */ \
 \
    F(TradeOfferNation, unsaved, uint8_t) /* the nation offering a barter */ \
    /* The nation's barter offer as the player makes it: goods 1 gold, */ \
    /* 2 Cereals .. 19 Train-Oil; the answer's closing countdown (4 */ \
    /* accepted, 3 refused, down to 1; 0 while the offer is open). */ \
    F(TradeReceiveGood, unsaved, uint8_t) \
    F(TradeGiveGood, unsaved, uint8_t) \
    F(TradeReceiveAmount, unsaved, int32_t) \
    F(TradeGiveAmount, unsaved, int32_t) \
    F(TradeOfferFlag, unsaved, uint8_t) /* the nation accepts */ \
    F(TradeOfferRoll, unsaved, uint8_t) \
    F(TradeOfferTitle, unsaved, uint8_t) /* which of the greetings */ \
    /* A travelling merchant's ready-made offer, in the same goods; 0 */ \
    /* goods once it is settled. */ \
    F(MerchantReceiveGood, unsaved, uint8_t) \
    F(MerchantGiveGood, unsaved, uint8_t) \
    F(MerchantReceiveAmount, unsaved, int32_t) \
    F(MerchantGiveAmount, unsaved, int32_t) \
    F(MerchantOfferTitle, unsaved, uint8_t) \
 \
    /* The outcome window's report: 1 peace restored, 2..4 the graded */ \
    /* outcomes of the army operation, 5 the ruler leaves, 6 he returns. */ \
    F(UnrestReport, unsaved, uint8_t) \
 \
    /* A pending report of another player's agents. */ \
    F(AgentReportKind, unsaved, uint8_t) /* 0 nothing pending */ \
    F(AgentReportOrigin, unsaved, uint8_t) /* acting player 1..6 */ \
    F(AgentActionKind, unsaved, uint8_t) /* for kind 1: 1 a relative, 2 an adviser */
    KALVOR_STATE_FIELDS(EventState, KALVOR_FIELDS_EventState)
};

}  // namespace kalvor
