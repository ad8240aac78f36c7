// The data the yearly turn leaves for the event windows and their answers:
// the mood events, the ruler's exile, the negotiations, trade offers and
// the report of another player's agents.
#pragma once

#include <cstdint>

#include "state/fixed_string.h"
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

// The three negotiations' talks, one column each (1 the army, 2 the
// people, 3 the trade): the partner's hidden temper, what lies on the
// table and where the talk stands. A talk lives as long as its window is
// open; a game saved during a talk keeps it (the save's trailer), and
// loaded, the talk goes on where it stood.
struct NegotiationTalkTable {
    KALVOR_STATE_SCOPE(NegotiationTalkTable, own)
#define KALVOR_FIELDS_NegotiationTalkTable(F) \
    F(TalkPartnerType, saved, Arr<uint8_t, 1, 3>) /* 1..5 */ \
    F(TalkAggression, saved, Arr<int32_t, 1, 3>) \
    F(TalkFear, saved, Arr<int32_t, 1, 3>) \
    F(TalkConcern, saved, Arr<int32_t, 1, 3>) \
    F(TalkServility, saved, Arr<int32_t, 1, 3>) \
    F(TalkReserve, saved, Arr<int32_t, 1, 3>) \
    F(TalkWillingness, saved, Arr<int32_t, 1, 3>) \
    F(TalkOfferAppeal, saved, Arr2<uint8_t, 1, 3, 1, 6>) \
    F(TalkOfferMade, saved, Arr2<uint8_t, 1, 3, 1, 6>) \
    F(TalkSelfNegotiates, saved, Arr<uint8_t, 1, 3>) \
    F(TalkDelegated, saved, Arr<uint8_t, 1, 3>) /* the negotiator's box 2..7; 0 none */ \
    F(TalkStylePageSet, saved, Arr<uint8_t, 1, 3>) \
    F(TalkPartnerDemanded, saved, Arr<uint8_t, 1, 3>) \
    F(TalkOfferRefused, saved, Arr<uint8_t, 1, 3>) \
    F(TalkOfferAccepted, saved, Arr<uint8_t, 1, 3>) \
    F(TalkExpectsOffer, saved, Arr<uint8_t, 1, 3>) \
    F(TalkGreeted, saved, Arr<uint8_t, 1, 3>) \
    F(TalkStage, saved, Arr2<uint8_t, 1, 3, 1, 4>) /* the impatience stages said */ \
    F(TalkEnding, saved, Arr<uint8_t, 1, 3>) \
    F(TalkOutcome, saved, Arr<uint8_t, 1, 3>) /* the delegated outcome */ \
    F(TalkDelegationTicks, saved, Arr<uint8_t, 1, 3>) \
    F(TalkAnswerCount, saved, Arr<uint16_t, 1, 3>) \
    F(TalkHarshCount, saved, Arr<uint8_t, 1, 3>) \
    F(TalkPatience, saved, Arr<int32_t, 1, 3>) \
    F(TalkCloseCountdown, saved, Arr<int8_t, 1, 3>) \
    F(TalkPage, saved, Arr<uint8_t, 1, 3>) /* 0 introduction, 1 negotiator, 2 style, 3 offer, 4 reaction, 5 offering */ \
    F(TalkPartnerSpeech, saved, Arr<uint8_t, 1, 3>) /* what the partner said last (NegotiationSpeech); 0 nothing */ \
    F(TalkPartnerSpeechArg, saved, Arr<uint8_t, 1, 3>) /* its tone, demand or outcome */ \
    F(TalkPlayerWords, saved, Arr<uint8_t, 1, 3>) /* the page the player's last words came from; 0 none */ \
    F(TalkPlayerWordsChoice, saved, Arr<uint8_t, 1, 3>) \
    F(TalkReactionCaptions, saved, Arr<uint8_t, 1, 3>) /* the reaction that captioned the offering box */ \
    F(TalkProposedKind, saved, uint8_t) /* the merchant's proposed treaty: 1 limited, 2 unlimited */ \
    F(TalkProposalShown, saved, uint8_t) /* the merchant's proposal panel is up */ \
    F(TalkOfferShown, saved, uint8_t) /* the player's offer panel is up */ \
    F(TalkEqualGoods, saved, uint8_t) /* the warning on equal goods is up */
    KALVOR_STATE_FIELDS(NegotiationTalkTable, KALVOR_FIELDS_NegotiationTalkTable)
};

// A travelling merchant's ready-made offer, in the barter goods (0 goods
// once it is settled): what his window shows and its "Accept" takes. It
// goes with the window, and a save holds both.
struct MerchantOfferShown {
#define KALVOR_FIELDS_MerchantOfferShown(F) \
    F(MerchantReceiveGood, saved, uint8_t) \
    F(MerchantGiveGood, saved, uint8_t) \
    F(MerchantReceiveAmount, saved, int32_t) \
    F(MerchantGiveAmount, saved, int32_t) \
    F(MerchantOfferTitle, saved, uint8_t)
    KALVOR_STATE_FIELDS(MerchantOfferShown, KALVOR_FIELDS_MerchantOfferShown)
    KALVOR_STATE_SCOPE(MerchantOfferShown, view)
};

// What the agents' windows report, kept for their showing: the deed of a
// hostile nation's agents and its value, the hostile agent caught, the own
// agents' success and capture, and the report of another player's agents.
// Only the windows read them; a save holds them with the windows (but for
// the report of another player's agents, which no single-player game has).
struct AgentNotices {
#define KALVOR_FIELDS_AgentNotices(F) \
    F(HostileDeedShown, saved, uint8_t) /* 1 assassination .. 8 missionary; 0 none */ \
    F(HostileDeedVariant, saved, uint8_t) /* its texts, 0.. */ \
    F(HostileDeedValue, saved, FixedString<30>) /* what the deed cost: a name, an amount, a facility */ \
    F(HostileDeedUnit, saved, uint8_t) /* the amount's unit: 0 none shown, 1 gold, 2..19 goods 1..18 */ \
    F(CaughtAgentText, saved, uint8_t) /* the report 1..26; 0 none */ \
    F(CaughtAgentNation, saved, uint8_t) /* the nation whose agent was caught */ \
    F(OwnDeedShown, saved, uint8_t) /* 1 assassination .. 7 missioning; 0 none */ \
    F(OwnDeedVariant, saved, uint8_t) \
    F(OwnDeedNation, saved, uint8_t) /* where the agents succeeded */ \
    F(OwnCaughtShown, saved, uint8_t) /* the caught agent's mission 1 espionage .. 8 missioning; 0 none */ \
    F(OwnCaughtVariant, saved, uint8_t) \
    F(OwnCaughtNation, saved, uint8_t) /* where the agent was caught */ \
    F(AgentReportShown, unsaved, uint8_t) /* the report of another player's agents (AgentReportText) */ \
    F(AgentReportLoss, unsaved, FixedString<30>) /* the relative or adviser lost */ \
    F(AgentReportNation, unsaved, uint8_t) /* the acting player's nation */
    KALVOR_STATE_FIELDS(AgentNotices, KALVOR_FIELDS_AgentNotices)
    KALVOR_STATE_SCOPE(AgentNotices, view)
};

#define KALVOR_BASES_EventState MoodEventFlags, NegotiationTalkTable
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
    /* The negotiations with a rebellious army and with the people. */ \
    F(NegotiationThreats, saved, int32_t) \
    F(NegotiationConcessions, saved, int32_t) \
    F(NegotiationOffers, saved, Arr<uint8_t, 1, 4>) /* the demands made */ \
 \
    F(TradeOfferNation, saved, uint8_t) /* the nation offering a barter */ \
    /* The nation's barter offer as the player makes it: goods 1 gold, */ \
    /* 2 Cereals .. 19 Train-Oil; the answer's closing countdown (4 */ \
    /* accepted, 3 refused, down to 1; 0 while the offer is open). */ \
    F(TradeReceiveGood, saved, uint8_t) \
    F(TradeGiveGood, saved, uint8_t) \
    F(TradeReceiveAmount, saved, int32_t) \
    F(TradeGiveAmount, saved, int32_t) \
    F(TradeOfferFlag, saved, uint8_t) /* the nation accepts */ \
    F(TradeOfferRoll, saved, uint8_t) \
    F(TradeOfferTitle, saved, uint8_t) /* which of the greetings */ \
 \
    /* The outcome window's report: 1 peace restored, 2..4 the graded */ \
    /* outcomes of the army operation, 5 the ruler leaves, 6 he returns. */ \
    F(UnrestReport, saved, uint8_t) \
 \
    /* A pending report of another player's agents. */ \
    F(AgentReportKind, unsaved, uint8_t) /* 0 nothing pending */ \
    F(AgentReportOrigin, unsaved, uint8_t) /* acting player 1..6 */ \
    F(AgentActionKind, unsaved, uint8_t) /* for kind 1: 1 a relative, 2 an adviser */
    KALVOR_STATE_FIELDS(EventState, KALVOR_FIELDS_EventState)
};

}  // namespace kalvor
