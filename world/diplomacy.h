// Relations between the nations: the relation matrix, the computer nations'
// yearly scores of each human player, the treaties in force and the player's
// standing orders to the diplomats.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/nations.h"
#include "world/players.h"
#include "world/table.h"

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
    PerComputerNationAndPlayer<int32_t> MilitaryBalance;
    PerComputerNationAndPlayer<int32_t> ReligiousAffinity;
    PerComputerNationAndPlayer<int32_t> EconomicStanding;  // 10000 at start
    PerComputerNationAndPlayer<int32_t> NationRelation;    // 5000 at start
    PerComputerNationAndPlayer<int32_t> GoodwillScore;
    PerComputerNationAndPlayer<int32_t> AllianceScore;
    PerComputerNationAndPlayer<int32_t> TradeScore;
    PerComputerNationAndPlayer<int32_t> RespectScore;
    PerComputerNationAndPlayer<int32_t> FriendshipScore;
    PerComputerNationAndPlayer<uint8_t> MarriageWilling;
    PerComputerNationAndPlayer<uint8_t> MarriageTies;
};

struct TreatyTable {
    PerNationAndPlayer<uint8_t> TreatyNonAggression;
    PerNationAndPlayer<uint8_t> TreatyAssistance;
    PerNationAndPlayer<uint8_t> TreatyConcertedAttack;
    PerNationAndPlayer<uint8_t> TreatyFourth;
    PerNationAndPlayer<uint8_t> ExchangeMilitaryAdvisors;
    PerNationAndPlayer<uint8_t> ExchangeKnowledge;
};

// The diplomats' orders, in the order of the diplomacy window; the two spare
// orders have no control and are only saved and loaded.
struct DiplomatOrderTable {
    PerNationAndPlayer<uint8_t> OrderNonAggression;
    PerNationAndPlayer<uint8_t> OrderAssistance;
    PerNationAndPlayer<uint8_t> OrderConcertedAttack;
    PerNationAndPlayer<uint8_t> OrderMarriage;
    PerNationAndPlayer<uint8_t> OrderTribute;
    PerNationAndPlayer<uint8_t> OrderMenace;
    PerNationAndPlayer<uint8_t> OrderSpare7;
    PerNationAndPlayer<uint8_t> OrderTrade;
    PerNationAndPlayer<uint8_t> OrderSpare9;
    PerNationAndPlayer<uint8_t> OrderMilitaryAdvisors;
    PerNationAndPlayer<uint8_t> OrderAdminKnowledge;
    PerNationAndPlayer<uint8_t> OrderPeace;
    int16_t DiplomatOrderCount = 0;  // weight of the orders in force
};

struct DiplomacyTable : RelationTable, TreatyTable, DiplomatOrderTable {
    // [a][b]: nation a's relation towards nation b, 0 closest ally .. 13
    // arch-enemy, 20 on the diagonal.
    Arr2<uint8_t, 1, kNationCount, 1, kNationCount> DiplomacyMatrix;
    // A war or a peace with that nation waits for the diplomacy events.
    PerNation<uint8_t> WarPending;
    PerNation<uint8_t> PeacePending;
};

}  // namespace kalvor
