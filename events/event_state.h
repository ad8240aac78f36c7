// The data the yearly turn leaves for the event windows and their answers:
// the mood events, the ruler's exile, the negotiations, trade offers and
// the report of another player's agents.
#pragma once

#include <cstdint>

#include "world/table.h"

namespace kalvor {

// Cleared and drawn at the local realm's yearly step.
struct MoodEventFlags {
    uint8_t RevoltEvent = 0;
    uint8_t RevoltDangerEvent = 0;
    uint8_t InsurgencyEvent = 0;
    uint8_t CivilWarEvent = 0;
    uint8_t MalcontentEvent = 0;
    uint8_t ContentmentEvent = 0;
    uint8_t HappyPeopleEvent = 0;
    uint8_t FamineEvent = 0;
    uint8_t ExtremePovertyEvent = 0;
    uint8_t PovertyEvent = 0;
    uint8_t ProsperityEvent = 0;
    uint8_t WealthEvent = 0;
    uint8_t RegionalCivilWarEvent = 0;
    uint8_t RegionalRiotsEvent = 0;
    uint8_t RegionalDiscontentEvent = 0;
    uint8_t RegionalContentmentEvent = 0;
    uint8_t RegionalEnthusiasmEvent = 0;
    uint8_t RegionalFamineEvent = 0;
    uint8_t RegionalPermanentPovertyEvent = 0;
    uint8_t RegionalPovertyEvent = 0;
    uint8_t RegionalProsperityEvent = 0;
    uint8_t RegionalWealthEvent = 0;
    uint8_t MilitaryRebellionEvent = 0;
    uint8_t MilitaryUnrestEvent = 0;
    uint8_t HighMilitaryMotivationEvent = 0;
};

struct EventState : MoodEventFlags {
    uint8_t MoodEventRegion = 0;     // region of the last regional mood event
    uint8_t LoyalTroopsChosen = 0;
    uint8_t MilitaryMoodState = 0;   // 8 rebellion, 9 unrest, 11 high motivation; 10 at start
    uint8_t InExile = 0;             // the ruler is in temporary exile
    uint8_t ExileStartYear = 0;

    // The negotiations with a rebellious army and with the people.
    int32_t NegotiationThreats = 0;
    int32_t NegotiationConcessions = 0;
    Arr<uint8_t, 1, 4> NegotiationOffers;  // the demands made

    uint8_t TradeOfferNation = 0;  // the nation offering a barter

    // A pending report of another player's agents.
    uint8_t AgentReportKind = 0;    // 0 nothing pending
    uint8_t AgentReportOrigin = 0;  // acting player 1..6
    uint8_t AgentActionKind = 0;    // for kind 1: 1 a relative, 2 an adviser
};

}  // namespace kalvor
