/*
 * Implements the barter goods and both barter offers. The merchant's offer is drawn into the
 * Merchant* fields of the state, shown by MerchantOfferView, and checked and applied as one
 * exchange. The nation's offer is set up by TakeNationOffer and filled from the player's command.
 * NationAcceptsOffer then weighs it, and TradeOfferRoll counts the answer down through
 * CloseNationOffer. Every transfer goes through AddToBarterStock, which saturates and maps gold to
 * the local nation's treasury.
 */
#include "events/barter.h"

#include <array>
#include <string>
#include <vector>

#include "core/command_list.h"
#include "core/sim.h"
#include "events/event_windows.h"
#include "state/guarded.h"
#include "state/local_player.h"
#include "turn/realm/goods.h"

namespace kalvor {

namespace {

// Indexed by good − 1, so gold is entry 0 and Train-Oil entry 18.
constexpr std::array<std::string_view, kBarterGoodCount> kNames{
    "Gold", "Cereals", "Slaves", "Wine",   "Oil",  "Wool",  "Furs",  "Silk",  "Linen",    "Wood",
    "Iron", "Silver",  "Copper", "Tin",    "Glass", "Marble", "Salt", "Spice", "Train-Oil"};

namespace good {
// Numbers match the positions in kNames plus one; goods no rule singles out have no constant here.
constexpr int Gold = 1, Cereals = 2, Slaves = 3, Oil = 5, Wool = 6, Furs = 7, Silk = 8, Iron = 11, Copper = 13,
              Tin = 14, Glass = 15, Salt = 17, Spice = 18, TrainOil = 19;
}

// Gives 1 or 0, so the counts of persons in service can be summed or scaled.
int served(const GameState& s, int person) { return employed(s, person) ? 1 : 0; }

// amount × 5 div (5 − merchants), the merchants in service who deal in a good.
int64_t byMerchants(int64_t amount, int merchants) { return amount * 5 / (5 - merchants); }

// The nation's second weighing, by the good the player gives: the merchant
// in service who deals in it and his weight, and the base share.
struct SecondTest {
    // The good the player gives that selects this test.
    int good = 0;
    // Persons whose service counts as dealers; unused slots stay 0 and are skipped.
    std::array<int, 3> persons{};
    // Subtracted from the share once for each dealer in service.
    int weight = 20;
    // Lowest share before the draw of 0..30 is added.
    int base = 70;
};
// Each good appears at most once, so an offer gets at most one second test; only gold overrides
// the defaults.
constexpr SecondTest kSecondTests[] = {
    {good::Gold, {43}, 15, 80},   {good::Cereals, {44}}, {good::Slaves, {45}}, {good::Oil, {46}},
    {good::Wool, {39}},           {good::Copper, {47}},  {good::Tin, {38}},    {good::Glass, {48}},
    {good::Salt, {37}},           {good::Silk, {51, 52, 53}}, {good::Spice, {49, 50}},
};

// Share is a percentage of what is received; the product is taken in 64 bits. Example: share 80,
// receive 10000 gives 8000, so any give above 8000 is accepted.
bool accepted(int share, int32_t receive, int32_t give) { return int64_t{share} * receive / 100 < give; }

// Whether an exchange names two different goods.
Refusal checkGoods(int receiveGood, int giveGood) {
    // Good 0 fails here, which is how a cleared offer gets refused.
    if (!isBarterGood(receiveGood) || !isBarterGood(giveGood)) return {"no such good"};
    if (receiveGood == giveGood) return {"the same good on both sides"};
    return {};
}

// Whether the realm holds what it is to give: an exchange takes nothing
// from stores or a treasury that do not have it. Giving nothing needs
// nothing held.
Refusal checkDelivery(const GameState& s, int giveGood, int32_t give) {
    // Gold is measured against the local nation's treasury through BarterStock.
    if (give > 0 && BarterStock(s, giveGood) < give)
        return {"the realm does not hold what it is to give", barter_refusal::kShort};
    return {};
}

// Subtracts before it adds; both steps saturate instead of wrapping.
void exchange(GameState& s, int receiveGood, int32_t receive, int giveGood, int32_t give) {
    AddToBarterStock(s, giveGood, -int64_t{give});
    AddToBarterStock(s, receiveGood, receive);
}

}  // namespace

// Returns an empty view for any number outside 1..19.
std::string_view BarterGoodName(int g) { return isBarterGood(g) ? kNames[static_cast<size_t>(g - 1)] : ""; }

int32_t BarterStock(const GameState& s, int g) {
    // The local nation outside 1..kNationCount holds no gold, so it reads 0.
    if (g == good::Gold) {
        const int n = LocalNation(s);
        return n >= 1 && n <= kNationCount ? s.NationGold[n] : 0;
    }
    // Other goods use stock index g − 1, so Cereals (2) reads index 1.
    return isBarterGood(g) ? StockOf(s, g - 1) : 0;
}

void AddToBarterStock(GameState& s, int g, int64_t amount) {
    if (g == good::Gold) {
        const int n = LocalNation(s);
        // Adds in 64 bits and stores the result clamped to the field's range.
        if (n >= 1 && n <= kNationCount) StoreSat(s.NationGold[n], int64_t{s.NationGold[n]} + amount);
    } else if (isBarterGood(g)) {
        int32_t& stock = StockOf(s, g - 1);
        StoreSat(stock, int64_t{stock} + amount);
    }
}

// ---- The travelling merchant -------------------------------------------------

void DrawMerchantOffer(GameState& s, const std::function<int(int)>& random) {
    int receiveGood = 0, giveGood = 0;
    // Gold is what a merchant most often deals in: the six highest draws are gold.
    auto draw = [&] {
        // The draw of 1 is gold too, so gold comes from 7 of the 25 values.
        const int g = random(25) + 1;
        return g >= 20 ? good::Gold : g;
    };
    // Draws again until the two goods differ.
    do {
        receiveGood = draw();
        giveGood = draw();
    } while (receiveGood == giveGood);
    // The amount brought ranges over 5000..35000.
    int64_t receive = 5000 + random(30001);
    const int c = random(301);
    // Divisor runs from 800 to 1300. Example: receive 10000, c 0, neither person served gives
    // 10000; c 300 gives 7692; both served with c 0 gives 12500.
    int64_t give = receive * 1000 / (c - 100 * served(s, 35) - 100 * served(s, 36) + 1000);
    switch (receiveGood) {
        // A gold delivery raises the asked amount by a tenth.
        case good::Gold: give = give * 11 / 10; break;
        case good::Furs: give = byMerchants(give, served(s, 21)); break;
        case good::Iron: give = byMerchants(give, served(s, 22)); break;
        case good::TrainOil: give = byMerchants(give, served(s, 42)); break;
        default: break;
    }
    switch (giveGood) {
        // With person 43 served, gold asked is scaled by 9/8 instead of 9/10.
        case good::Gold: give = give * 9 / (10 - 2 * served(s, 43)); break;
        case good::Cereals: give = byMerchants(give, served(s, 44)); break;
        case good::Slaves: give = byMerchants(give, served(s, 45)); break;
        case good::Oil: give = byMerchants(give, served(s, 46)); break;
        case good::Wool:
            give = byMerchants(give, served(s, 39));
            // The amount brought is drawn again from 7000..37000; give keeps the value reckoned
            // from the first draw.
            receive = 7000 + random(30001);
            break;
        case good::Furs: receive = 7000 + random(30001); break;
        case good::Silk: give = byMerchants(give, served(s, 51) + served(s, 52) + served(s, 53)); break;
        case good::Copper: give = byMerchants(give, served(s, 47)); break;
        case good::Tin: give = byMerchants(give, served(s, 38)); break;
        case good::Glass: give = byMerchants(give, served(s, 48)); break;
        case good::Salt: give = byMerchants(give, served(s, 37)); break;
        case good::Spice: give = byMerchants(give, served(s, 49) + served(s, 50)); break;
        case good::TrainOil: give = byMerchants(give, served(s, 42)); break;
        default: break;
    }
    s.MerchantReceiveGood = static_cast<uint8_t>(receiveGood);
    s.MerchantGiveGood = static_cast<uint8_t>(giveGood);
    s.MerchantReceiveAmount = Saturate<int32_t>(receive);
    s.MerchantGiveAmount = Saturate<int32_t>(give);
    // Title 0..2; the view takes it modulo 3.
    s.MerchantOfferTitle = static_cast<uint8_t>(random(3));
}

bool TakeMerchantOffer(Sim& sim) {
    // Always true.
    DrawMerchantOffer(sim.st(), [&sim](int n) { return sim.Random(n); });
    return true;
}

void MerchantOfferView(const GameState& s, EventView& view) {
    view.groups.push_back("title " + std::to_string(s.MerchantOfferTitle % 3));
    view.texts.push_back({"Label5", std::to_string(s.MerchantReceiveAmount)});
    view.texts.push_back({"Label6", std::string(BarterGoodName(s.MerchantReceiveGood))});
    view.texts.push_back({"Label8", std::to_string(s.MerchantGiveAmount)});
    view.texts.push_back({"Label9", std::string(BarterGoodName(s.MerchantGiveGood))});
}

// The merchant's exchange: once, only while his offer stands (two goods,
// something on each side), and only with what the realm holds.
Refusal CheckAcceptMerchantOffer(const GameState& s, int, const cmd::AcceptMerchantOffer&) {
    // Goods are checked first, so an offer already taken or never drawn is refused before its
    // amounts are looked at.
    if (Refusal r = checkGoods(s.MerchantReceiveGood, s.MerchantGiveGood)) return r;
    if (s.MerchantReceiveAmount <= 0 || s.MerchantGiveAmount <= 0) return {"nothing on one side"};
    return checkDelivery(s, s.MerchantGiveGood, s.MerchantGiveAmount);
}
int ApplyAcceptMerchantOffer(Sim& sim, int, const cmd::AcceptMerchantOffer&) {
    GameState& s = sim.st();
    exchange(s, s.MerchantReceiveGood, s.MerchantReceiveAmount, s.MerchantGiveGood, s.MerchantGiveAmount);
    // Zeroed goods make checkGoods refuse any further acceptance.
    s.MerchantReceiveGood = s.MerchantGiveGood = 0;
    sim.hide(WindowId::handelevent);
    return 0;
}

// ---- A nation's invitation -----------------------------------------------------

bool TakeNationOffer(Sim& sim) {
    GameState& s = sim.st();
    // The default offer is 10000 gold for 10000 cereals, and roll 0 marks it as still open.
    s.TradeReceiveGood = good::Gold;
    s.TradeGiveGood = good::Cereals;
    s.TradeReceiveAmount = s.TradeGiveAmount = 10000;
    s.TradeOfferFlag = 0;
    s.TradeOfferRoll = 0;
    s.TradeOfferTitle = static_cast<uint8_t>(sim.Random(2));
    return true;
}

void NationOfferView(const GameState& s, EventView& view) {
    // Roll 0 means unanswered; once answered, flag 1 shows "accepted" and anything else "refused".
    const bool open = s.TradeOfferRoll == 0;
    if (open)
        view.groups.push_back("title " + std::to_string(s.TradeOfferTitle % 2));
    else
        view.groups.push_back(s.TradeOfferFlag == 1 ? "accepted" : "refused");
    view.texts.push_back({"Label5", std::to_string(s.TradeReceiveAmount)});
    view.texts.push_back({"Label6", std::string(BarterGoodName(s.TradeReceiveGood))});
    view.texts.push_back({"Label8", std::to_string(s.TradeGiveAmount)});
    view.texts.push_back({"Label9", std::string(BarterGoodName(s.TradeGiveGood))});
    std::vector<std::string> names(kNames.begin(), kNames.end());
    view.lists.push_back({"ComboBox1", names});
    view.lists.push_back({"ComboBox2", names});
    const int v = open ? 1 : 0;
    // Combo selection is good − 1. Once the offer is answered, every control gets state 0 and
    // value −1.
    view.states.push_back({"ComboBox1", v, open ? s.TradeReceiveGood - 1 : -1});
    view.states.push_back({"ComboBox2", v, open ? s.TradeGiveGood - 1 : -1});
    // Each bar step is 200, so 10000 shows as 50.
    view.states.push_back({"ScrollBar1", v, open ? s.TradeReceiveAmount / 200 : -1});
    view.states.push_back({"ScrollBar2", v, open ? s.TradeGiveAmount / 200 : -1});
    view.states.push_back({"Button1", v});
}

bool NationAcceptsOffer(const GameState& s, const std::function<int(int)>& random) {
    int bonus = 0;
    // Bonus applies when the good received has its own merchant in service.
    if ((s.TradeReceiveGood == good::Furs && employed(s, 21)) || (s.TradeReceiveGood == good::Iron && employed(s, 22)) ||
        (s.TradeReceiveGood == good::TrainOil && employed(s, 42)))
        bonus = 30;
    // Person 35 lowers the share by 10, person 36 by only 1.
    const int merchants = 10 * served(s, 35) + served(s, 36);
    // Example: draw 15, person 35 served, no bonus gives share 75; receive 10000 then needs give
    // above 7500.
    bool yes = accepted(random(31) + 70 - merchants - bonus, s.TradeReceiveAmount, s.TradeGiveAmount);
    for (const SecondTest& t : kSecondTests) {
        if (t.good != s.TradeGiveGood) continue;
        int dealers = 0;
        for (int p : t.persons)
            if (p != 0) dealers += served(s, p);
        // Can only turn a refusal into acceptance, never the reverse.
        if (accepted(random(31) + t.base - merchants - t.weight * dealers, s.TradeReceiveAmount, s.TradeGiveAmount))
            yes = true;
    }
    return yes;
}

// The player's offer to the nation: the goods of the two boxes, the
// amounts of the two bars (200 a step), of which the realm holds what it
// offers to give. Either bar may stand at 0 (a gift, or a plea for one):
// the nation weighs every offer once and answers it.
Refusal CheckOfferNationBarter(const GameState& s, int, const cmd::OfferNationBarter& c) {
    // Order matters: an answered offer is refused before its goods are checked.
    if (!isComputerNation(s.TradeOfferNation)) return {"no nation offers"};
    if (s.TradeOfferRoll != 0) return {"the nation has answered"};
    if (Refusal r = checkGoods(c.Receive, c.Give)) return r;
    // Only the given amount is checked against stock; the received amount is not.
    return checkDelivery(s, c.Give, c.GiveSteps * 200);
}
int ApplyOfferNationBarter(Sim& sim, int, const cmd::OfferNationBarter& c) {
    GameState& s = sim.st();
    s.TradeReceiveGood = c.Receive;
    s.TradeGiveGood = c.Give;
    s.TradeReceiveAmount = c.ReceiveSteps * 200;
    s.TradeGiveAmount = c.GiveSteps * 200;
    // Fields are stored first because NationAcceptsOffer reads the offer from the state.
    s.TradeOfferFlag = NationAcceptsOffer(s, [&sim](int n) { return sim.Random(n); }) ? 1 : 0;
    if (s.TradeOfferFlag == 1) {
        // On acceptance the nation also gains 1000 gold, and its relation to the local player
        // rises by 100.
        exchange(s, s.TradeReceiveGood, s.TradeReceiveAmount, s.TradeGiveGood, s.TradeGiveAmount);
        const int n = s.TradeOfferNation;
        const int p = s.LocalPlayer;
        if (p >= 1 && p <= kPlayerCount) StoreSat(s.NationRelation[n][p], int64_t{s.NationRelation[n][p]} + 100);
        StoreSat(s.NationGold[n], int64_t{s.NationGold[n]} + 1000);
    }
    // Sets the countdown. Accepted starts at 4 and refused at 3, so CloseNationOffer hides the
    // window on the fourth or third call.
    s.TradeOfferRoll = s.TradeOfferFlag == 1 ? 4 : 3;
    sim.refresh(WindowId::nationhandel);
    return s.TradeOfferFlag;
}

void CloseNationOffer(Sim& sim) {
    GameState& s = sim.st();
    // At 1 the window closes and the nation is cleared before the roll drops to 0.
    if (s.TradeOfferRoll == 1) {
        sim.hide(WindowId::nationhandel);
        s.TradeOfferNation = 0;  // answered and gone
    }
    // Roll 0 is left alone, so calls on an open offer change nothing.
    if (s.TradeOfferRoll >= 1 && s.TradeOfferRoll <= 4) --s.TradeOfferRoll;
}

}  // namespace kalvor
