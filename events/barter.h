// Barter offers: a travelling merchant's ready-made exchange of two goods,
// which the player accepts or refuses, and a foreign nation's invitation,
// in which the player names what he wants and what he gives and the nation
// weighs the offer. Goods are numbered 1 gold, 2 Cereals .. 19 Train-Oil.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace kalvor {

class Sim;
struct GameState;
struct EventView;

inline constexpr int kBarterGoodCount = 19;

// Why an exchange is refused (the refusal's code; the window tells the
// player): the realm does not hold what it is to give.
namespace barter_refusal {
inline constexpr int kShort = 1;
}
inline bool isBarterGood(int g) { return g >= 1 && g <= kBarterGoodCount; }
// "Gold", "Cereals" .. "Train-Oil"; empty outside 1..19.
std::string_view BarterGoodName(int g);

// The local realm's stock of good g (the treasury for gold); changing it
// saturates instead of wrapping. Nothing for a good outside 1..19.
int32_t BarterStock(const GameState& s, int g);
void AddToBarterStock(GameState& s, int g, int64_t amount);

// The merchant's offer with the draws `random` gives: two different goods
// (the draws 20..25 are gold), the amount he brings and the amount he asks,
// weighed by the merchants in the player's service.
void DrawMerchantOffer(GameState& s, const std::function<int(int)>& random);
bool TakeMerchantOffer(Sim& sim);
void MerchantOfferView(const GameState& s, EventView& view);

// The nation's invitation: its name, the goods and amounts to choose from.
bool TakeNationOffer(Sim& sim);
void NationOfferView(const GameState& s, EventView& view);
// Whether the nation takes the offer in the state (the player receives
// TradeReceiveAmount of TradeReceiveGood for TradeGiveAmount of
// TradeGiveGood), with the draws `random` gives: a random share of 70 to
// 100 per cent of what he asks must be given, lowered by his merchants,
// with a second chance in the goods his merchants deal in.
bool NationAcceptsOffer(const GameState& s, const std::function<int(int)>& random);
// The answer's countdown: the window closes on its last step.
void CloseNationOffer(Sim& sim);

}  // namespace kalvor
