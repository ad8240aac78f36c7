// Relations between the nations: the relation matrix, the computer nations'
// yearly scores of each human player, the treaties in force and the player's
// standing orders to the diplomats.
#pragma once

#include <cstdint>

#include "state/fixed_string.h"
#include "state/nations.h"
#include "state/players.h"
#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

// Relation values of DiplomacyMatrix.
namespace relation {
inline constexpr uint8_t kClosestAlly = 0, kAlly = 1, kFriendly = 2, kPeace = 3, kCritical = 4, kWar = 5,
                         kContinuousWar = 6, kArchEnemy = 13, kSelf = 20;
// 5..12 count as hostile.
constexpr bool isHostile(int r) { return r >= 5 && r <= 12; }
}  // namespace relation

// Computer nation n's view of human player p, indexed [n 1..46][p 1..6].
template <typename T>
using PerComputerNationAndPlayer = Arr2<T, 1, kComputerNationCount, 1, kPlayerCount>;
// Player p's treaties and orders towards nation n, indexed [n 1..52][p 1..6].
template <typename T>
using PerNationAndPlayer = Arr2<T, 1, kNationCount, 1, kPlayerCount>;

struct RelationTable {
#define KALVOR_FIELDS_RelationTable(F) \
    F(MilitaryBalance, saved, PerComputerNationAndPlayer<int32_t>) \
    F(ReligiousAffinity, saved, PerComputerNationAndPlayer<int32_t>) \
    F(EconomicStanding, saved, PerComputerNationAndPlayer<int32_t>) /* 10000 at start */ \
    F(NationRelation, saved, PerComputerNationAndPlayer<int32_t>) /* 5000 at start; in the save's trailer */ \
    F(GoodwillScore, partly, PerComputerNationAndPlayer<int32_t>) \
    F(AllianceScore, partly, PerComputerNationAndPlayer<int32_t>) \
    F(TradeScore, partly, PerComputerNationAndPlayer<int32_t>) \
    F(RespectScore, partly, PerComputerNationAndPlayer<int32_t>) \
    F(FriendshipScore, partly, PerComputerNationAndPlayer<int32_t>) \
    F(MarriageWilling, partly, PerComputerNationAndPlayer<uint8_t>) \
    F(MarriageTies, partly, PerComputerNationAndPlayer<uint8_t>)
    KALVOR_STATE_FIELDS(RelationTable, KALVOR_FIELDS_RelationTable)
    // Every machine keeps the computer nations' standing with its own
    // player.
    KALVOR_STATE_SCOPE(RelationTable, own)
};

struct TreatyTable {
#define KALVOR_FIELDS_TreatyTable(F) \
    F(TreatyNonAggression, partly, PerNationAndPlayer<uint8_t>) \
    F(TreatyAssistance, partly, PerNationAndPlayer<uint8_t>) \
    F(TreatyConcertedAttack, partly, PerNationAndPlayer<uint8_t>) \
    F(TreatyFourth, partly, PerNationAndPlayer<uint8_t>) \
    F(ExchangeMilitaryAdvisors, partly, PerNationAndPlayer<uint8_t>) \
    F(ExchangeKnowledge, partly, PerNationAndPlayer<uint8_t>)
    KALVOR_STATE_FIELDS(TreatyTable, KALVOR_FIELDS_TreatyTable)
    // Every machine keeps the computer nations' standing with its own
    // player.
    KALVOR_STATE_SCOPE(TreatyTable, own)
};

// The diplomats' orders, in the order of the diplomacy window; the two spare
// orders have no control and are only saved and loaded.
struct DiplomatOrderTable {
#define KALVOR_FIELDS_DiplomatOrderTable(F) \
    F(OrderNonAggression, partly, PerNationAndPlayer<uint8_t>) \
    F(OrderAssistance, partly, PerNationAndPlayer<uint8_t>) \
    F(OrderConcertedAttack, partly, PerNationAndPlayer<uint8_t>) \
    F(OrderMarriage, partly, PerNationAndPlayer<uint8_t>) \
    F(OrderTribute, partly, PerNationAndPlayer<uint8_t>) \
    F(OrderMenace, partly, PerNationAndPlayer<uint8_t>) \
    F(OrderSpare7, partly, PerNationAndPlayer<uint8_t>) \
    F(OrderTrade, partly, PerNationAndPlayer<uint8_t>) \
    F(OrderSpare9, partly, PerNationAndPlayer<uint8_t>) \
    F(OrderMilitaryAdvisors, partly, PerNationAndPlayer<uint8_t>) \
    F(OrderAdminKnowledge, partly, PerNationAndPlayer<uint8_t>) \
    F(OrderPeace, partly, PerNationAndPlayer<uint8_t>) \
    F(DiplomatOrderCount, saved, int16_t) /* weight of the orders in force */
    KALVOR_STATE_FIELDS(DiplomatOrderTable, KALVOR_FIELDS_DiplomatOrderTable)
    // Every machine keeps the computer nations' standing with its own
    // player.
    KALVOR_STATE_SCOPE(DiplomatOrderTable, own)
};

// The tribute a nation's answer puts before the player until the next
// answer: wished of him (asked) or offered to him for peace (offered).
struct TributeOffer {
#define KALVOR_FIELDS_TributeOffer(F) \
    F(TributeOfferKind, saved, uint8_t) /* 1 while an offer can be accepted */ \
    F(TributeNation, saved, uint8_t) /* the computer nation of the offer */ \
    F(TributeAskedAmount, saved, int32_t) /* gold the nation wishes */ \
    F(TributeOfferedAmount, saved, int32_t) /* gold the nation offers */
    KALVOR_STATE_FIELDS(TributeOffer, KALVOR_FIELDS_TributeOffer)
    // Each machine's answers put their tributes before its own player.
    KALVOR_STATE_SCOPE(TributeOffer, own)
};

// The message the nations' answers show this machine's player until their
// next working tick.
struct DiplomaticAnswer {
#define KALVOR_FIELDS_DiplomaticAnswer(F) \
    F(DiploMessageLatch, scratch, uint8_t) /* 1 once this tick's message is chosen */ \
    F(DiploMessage, saved, uint8_t) /* the lines shown (DiplomaticAnswerLines), 0 none */ \
    F(DiploMessageNation, saved, uint8_t) /* the computer nation that answers */
    KALVOR_STATE_FIELDS(DiplomaticAnswer, KALVOR_FIELDS_DiplomaticAnswer)
    KALVOR_STATE_SCOPE(DiplomaticAnswer, machine)
};

#define KALVOR_BASES_DiplomacyTable RelationTable, TreatyTable, DiplomatOrderTable, TributeOffer, DiplomaticAnswer
struct DiplomacyTable : KALVOR_BASES_DiplomacyTable {
    KALVOR_STATE_BASES(DiplomacyTable, KALVOR_BASES_DiplomacyTable)
    // [a][b]: nation a's relation towards nation b, 0 closest ally .. 13
    // arch-enemy, 20 on the diagonal.
#define KALVOR_FIELDS_DiplomacyTable(F) \
    F(DiplomacyMatrix, saved, Arr2<uint8_t, 1, kNationCount, 1, kNationCount>) \
    /* A war or a peace with that nation waits for the diplomacy events. */ \
    F(WarPending, partly, PerNation<uint8_t>) \
    F(PeacePending, partly, PerNation<uint8_t>)
    KALVOR_STATE_FIELDS(DiplomacyTable, KALVOR_FIELDS_DiplomacyTable)
    // A war or a peace a nation means with this machine's player.
#define KALVOR_OWN_DiplomacyTable(O) O(WarPending) O(PeacePending)
    KALVOR_STATE_OWN_FIELDS(DiplomacyTable, KALVOR_OWN_DiplomacyTable)
};

}  // namespace kalvor
