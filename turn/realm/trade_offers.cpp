#include "turn/realm/trade_offers.h"

#include "core/sim.h"

namespace kalvor {

void DrawTradeOffers(GameState& s, bool talkOpen, const std::function<int(int)>& random) {
    const int p = s.LocalPlayer;
    if (p < 1 || p > kPlayerCount) return;
    const int e = s.EconomyFrequency;
    const int risk = s.CreditRisk;
    // The merchants favour a realm that holds certain trading towns, or a
    // people with a seafaring past.
    const int k = random(5);
    int b = 0;
    if (k == 0) b = s.SpecialRegionOwned[12];
    if (k == 1) b = s.SpecialRegionOwned[13];
    if (k == 2 || k == 3) b = s.NormanBonus;
    // Only a realm with goods to trade and credit to its name is courted.
    if (!(s.StockTotal > 5000 && risk < 50)) return;
    if (random(2 * e + risk / 2 - b) == 0) s.HandeleventTrigger = 0;
    if (random(100 * e + 50 * risk - 50 * b) == 0 && !talkOpen) s.HandelverhandlungTrigger = 0;
    for (int n = 1; n <= kComputerNationCount; ++n) {
        if (s.OrderTrade[n][p] == 0 || s.TradeScore[n][p] <= 1500) continue;
        if (random(10 * e + 3 * risk - 3 * b) == 0) {
            s.TradeOfferNation = static_cast<uint8_t>(n);
            s.NationhandelTrigger = 0;
        }
    }
}

void YearlyTradeOffers(Sim& sim, int) {
    // Last year's merchant has gone with his window at the year's start: his
    // offer can no longer be taken, and no later year reads it.
    GameState& s = sim.st();
    s.MerchantReceiveGood = s.MerchantGiveGood = 0;
    s.MerchantReceiveAmount = s.MerchantGiveAmount = 0;
    s.MerchantOfferTitle = 0;
    const bool talkOpen = sim.shown(WindowId::handelverhandlung) || sim.shown(WindowId::volkverhandlung) ||
                          sim.shown(WindowId::armeeverhandlung);
    DrawTradeOffers(sim.st(), talkOpen, [&sim](int n) { return sim.Random(n); });
}

}  // namespace kalvor
