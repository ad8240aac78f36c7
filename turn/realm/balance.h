// The balance of the coming year as the credits window's balance page
// lists it: the expected earnings and costs line by line, from the year's
// figures and the player's current choices. It only reads the game.
#pragma once

#include <cstdint>

namespace kalvor {

struct GameState;

// Every line is summed wide, so that no line wraps however large the realm.
struct BalanceSheet {
    // Earnings.
    int64_t Taxes = 0;
    int64_t ColonyTaxes = 0;
    int64_t CastleEnclaves = 0;  // tolls of the border fortresses
    int64_t Fines = 0;
    int64_t Income = 0;          // the four above
    // Costs.
    int64_t ClerkWages = 0;
    int64_t ArmyPay = 0;
    int64_t Manoeuvres = 0;
    int64_t Smithies = 0;
    int64_t ForeignCastles = 0;  // tolls foreign fortresses take
    int64_t AdvisorFees = 0;
    int64_t Court = 0;           // feasts, travels, alms paid in gold, justice
    int64_t Research = 0;
    int64_t Countryside = 0;     // upkeep of the installations on the map
    int64_t Urban = 0;           // upkeep of the capitals' buildings
    int64_t Storage = 0;         // this year's storage loss, shown beside the total
    int64_t Expenses = 0;        // every cost but storage
};

// The balance of the local realm `nation`.
BalanceSheet ComputeBalance(const GameState& st, int nation);

}  // namespace kalvor
