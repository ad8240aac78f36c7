// The local realm's accounts by good number (0 gold, 1 Cereals .. 18
// Train-Oil): its stocks and this year's tax earnings, and the local nation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "state/game_state.h"
#include "state/local_player.h"

namespace kalvor {

inline constexpr int kGoodCount = 18;

namespace goods_detail {
using Stock = int32_t TaxTable::*;
using Earning = uint16_t TaxTable::*;
inline constexpr std::array<Stock, kGoodCount> kStocks{
    &TaxTable::StockCereals, &TaxTable::StockSlaves, &TaxTable::StockWine,   &TaxTable::StockOil,
    &TaxTable::StockWool,    &TaxTable::StockFurs,   &TaxTable::StockSilk,   &TaxTable::StockLinen,
    &TaxTable::StockWood,    &TaxTable::StockIron,   &TaxTable::StockSilver, &TaxTable::StockCopper,
    &TaxTable::StockTin,     &TaxTable::StockGlass,  &TaxTable::StockMarble, &TaxTable::StockSalt,
    &TaxTable::StockSpice,   &TaxTable::StockTrainOil};
inline constexpr std::array<Earning, kGoodCount> kEarnings{
    &TaxTable::TaxEarningsCereals, &TaxTable::TaxEarningsSlaves, &TaxTable::TaxEarningsWine,
    &TaxTable::TaxEarningsOil,     &TaxTable::TaxEarningsWool,   &TaxTable::TaxEarningsFurs,
    &TaxTable::TaxEarningsSilk,    &TaxTable::TaxEarningsLinen,  &TaxTable::TaxEarningsWood,
    &TaxTable::TaxEarningsIron,    &TaxTable::TaxEarningsSilver, &TaxTable::TaxEarningsCopper,
    &TaxTable::TaxEarningsTin,     &TaxTable::TaxEarningsGlass,  &TaxTable::TaxEarningsMarble,
    &TaxTable::TaxEarningsSalt,    &TaxTable::TaxEarningsSpice,  &TaxTable::TaxEarningsTrainOil};
}  // namespace goods_detail

// Stock of good g, 1..18.
inline int32_t& StockOf(GameState& s, int g) {
    return static_cast<TaxTable&>(s).*goods_detail::kStocks[static_cast<std::size_t>(g - 1)];
}
inline int32_t StockOf(const GameState& s, int g) {
    return static_cast<const TaxTable&>(s).*goods_detail::kStocks[static_cast<std::size_t>(g - 1)];
}
// This year's tax earnings in good g, 1..18.
inline uint16_t& TaxEarningsOf(GameState& s, int g) {
    return static_cast<TaxTable&>(s).*goods_detail::kEarnings[static_cast<std::size_t>(g - 1)];
}
inline uint16_t TaxEarningsOf(const GameState& s, int g) {
    return static_cast<const TaxTable&>(s).*goods_detail::kEarnings[static_cast<std::size_t>(g - 1)];
}

inline bool isGood(int g) { return g >= 1 && g <= kGoodCount; }

// Whether person k (1..94) is in the local player's service.
inline bool employed(const GameState& s, int k) { return s.PersonEmployed[k] == 1; }

}  // namespace kalvor
