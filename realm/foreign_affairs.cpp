/*
 * Applies the player's diplomacy to the game state and follows each decision through. A diplomat's
 * standing order is a flag in the order table, reached through a member pointer, and each flag
 * flipped moves a weighted order count. A declaration of war or a nation's answer rewrites both
 * sides of the diplomacy matrix, the nations' opinions of the player and the treaty flags, and
 * posts the relations for network play. A tribute sits in four state fields from OfferTribute
 * until AcceptTribute or WithdrawTributeOffer clears them.
 */
#include "realm/foreign_affairs.h"

#include <algorithm>

#include "core/sim.h"
#include "core/outbox.h"
#include "turn/realm/diplomacy_messages.h"
#include "turn/realm/goods.h"
#include "state/guarded.h"
#include "state/net_role.h"

namespace kalvor {

namespace {
using OrderColumn = PerNationAndPlayer<uint8_t> DiplomatOrderTable::*;

// The order table's arrays by place 1..12; the spare places have none.
OrderColumn orderColumn(int order) {
    // Places 7 and 9, and anything outside 1..12, give nullptr, which both the setter and the
    // readers treat as no such order.
    switch (order) {
        case 1: return &DiplomatOrderTable::OrderNonAggression;
        case 2: return &DiplomatOrderTable::OrderAssistance;
        case 3: return &DiplomatOrderTable::OrderConcertedAttack;
        case 4: return &DiplomatOrderTable::OrderMarriage;
        case 5: return &DiplomatOrderTable::OrderTribute;
        case 6: return &DiplomatOrderTable::OrderMenace;
        case 8: return &DiplomatOrderTable::OrderTrade;
        case 10: return &DiplomatOrderTable::OrderMilitaryAdvisors;
        case 11: return &DiplomatOrderTable::OrderAdminKnowledge;
        case 12: return &DiplomatOrderTable::OrderPeace;
        default: return nullptr;
    }
}

bool isNation(int n) { return n >= 1 && n <= kNationCount; }

// This machine's player, the only one whose orders and treasury the
// decisions touch.

// Both sides of the relation between nation n and the player's nation N.
void setRelation(GameState& s, int n, int N, uint8_t value) {
    // Both cells take one value; a caller that wants the sides to differ overwrites one of them
    // afterwards, as StartWarWithPlayer does.
    s.DiplomacyMatrix[n][N] = s.DiplomacyMatrix[N][n] = value;
}

// The nation's opinion of the player scaled by num / den, truncated.
void scaleOpinion(int32_t& opinion, int64_t num, int64_t den) { StoreSat(opinion, int64_t{opinion} * num / den); }

// A treaty in force ends: the nation's opinion is scaled, both sides of
// the relation take `relation`, and every nation thinks less of the player.
void breakTreaty(GameState& s, uint8_t& treaty, int n, int p, int64_t num, int64_t den, uint8_t relation,
                 int opinionLoss) {
    // With no treaty in force nothing changes, so only the treaties actually held sour the nation
    // and the others.
    if (treaty == 0) return;
    treaty = 0;
    scaleOpinion(s.NationRelation[n][p], num, den);
    setRelation(s, n, playerNation(p), relation);
    PostNetOwnRelations(s);
    LowerOpinionsOfPlayer(s, p, opinionLoss);
}
}  // namespace

bool IsDiplomatOrder(int order) { return orderColumn(order) != nullptr; }

bool DiplomatOrderSet(const GameState& s, int player, int nation, int order) {
    const OrderColumn column = orderColumn(order);
    if (column == nullptr || !isNation(nation) || player < 1 || player > kPlayerCount) return false;
    // The state is viewed as its DiplomatOrderTable part so that the member pointer applies; the
    // cells are indexed by nation first, then by player.
    return (static_cast<const DiplomatOrderTable&>(s).*column)[nation][player] != 0;
}

int SpecialistRelief(const GameState& s, int nation) {
    constexpr int kAlexios = 5, kGeoffrey = 40, kDowell = 41;
    int relief = 0;
    // Each employed specialist who covers the nation adds one: nations 19, 20, 22 and 23 reach 2
    // while the last two serve, and nation 21 reaches 1.
    if (employed(s, kAlexios) && nation == 1) ++relief;
    if (employed(s, kGeoffrey) && (nation == 19 || nation == 20 || nation == 22 || nation == 23)) ++relief;
    if (employed(s, kDowell) && nation >= 19 && nation <= 23) ++relief;
    return relief;
}

const char* DiplomatOrderRefusal(const GameState& s, int player, int nation, int order, bool on) {
    if (!IsLocalPlayer(s, player)) return "the diplomats serve this machine's player";
    if (!isNation(nation)) return "no such nation";
    if (orderColumn(order) == nullptr) return "no such order";
    // A repeat is refused, so the order count moves only when a flag really flips.
    if (DiplomatOrderSet(s, player, nation, order) == on) return "the order stands as asked already";
    return nullptr;
}

bool SetDiplomatOrder(Sim& sim, int player, int nation, int order, bool on) {
    GameState& s = sim.st();
    if (DiplomatOrderRefusal(s, player, nation, order, on)) return false;
    uint8_t& flag = (static_cast<DiplomatOrderTable&>(s).*orderColumn(order))[nation][player];
    flag = on ? 1 : 0;
    // With relief 2 the weight is -1, so giving an order lowers the count by one. Relief is read
    // anew on withdrawal, so withdrawing may not undo what giving added.
    const int weight = 1 - SpecialistRelief(s, nation);
    AddSat(s.DiplomatOrderCount, on ? weight : -weight);
    return true;
}

const char* DeclarationRefusal(const GameState& s, int player, int nation) {
    if (!IsLocalPlayer(s, player)) return "only this machine's player declares war here";
    if (!isNation(nation)) return "no such nation";
    // Already hostile, or the player's own nation (20).
    if (s.DiplomacyMatrix[nation][playerNation(player)] >= relation::kWar) return "the nation is hostile already";
    return nullptr;
}

bool DeclareWar(Sim& sim, int player, int nation) {
    GameState& s = sim.st();
    if (DeclarationRefusal(s, player, nation)) return false;
    const int N = playerNation(player);
    setRelation(s, nation, N, relation::kWar);
    s.WarPending[nation] = 1;
    return true;
}

void LowerOpinionsOfPlayer(GameState& s, int player, int amount) {
    if (player < 1 || player > kPlayerCount) return;
    for (int j = 1; j <= kComputerNationCount; ++j) AddSat(s.NationRelation[j][player], -int64_t{amount});
}

bool ImproveRelationWithPlayer(GameState& s, int player, int n) {
    if (!isComputerNation(n) || player < 1 || player > kPlayerCount) return false;
    const int N = playerNation(player);
    // Lower values are closer. The nation's side always steps down once, but the player's side
    // steps down only while above closest ally, so the two sides can end apart.
    if (s.DiplomacyMatrix[n][N] == relation::kClosestAlly) return false;
    --s.DiplomacyMatrix[n][N];
    if (s.DiplomacyMatrix[N][n] > relation::kClosestAlly) --s.DiplomacyMatrix[N][n];
    PostNetOwnRelations(s);
    return true;
}

bool StartWarWithPlayer(Sim& sim, int player, int n) {
    GameState& s = sim.st();
    if (!isComputerNation(n) || player < 1 || player > kPlayerCount) return false;
    const int N = playerNation(player);
    int32_t& opinion = s.NationRelation[n][player];
    // Trace with only a non-aggression treaty and opinion 1000: 4/5 gives 800, the break's 3/4
    // gives 600, and every nation's opinion falls by 100 and then 150.
    scaleOpinion(opinion, 4, 5);
    setRelation(s, n, N, relation::kWar);
    PostNetOwnRelations(s);
    LowerOpinionsOfPlayer(s, player, 100);
    // Each broken treaty rewrites both sides of the relation, so the player's side ends with the
    // value of the last treaty broken, and stays at war if none was held.
    breakTreaty(s, s.TreatyNonAggression[n][player], n, player, 3, 4, 6, 150);
    breakTreaty(s, s.TreatyAssistance[n][player], n, player, 1, 2, 7, 300);
    breakTreaty(s, s.TreatyConcertedAttack[n][player], n, player, 2, 3, 6, 200);
    breakTreaty(s, s.TreatyFourth[n][player], n, player, 1, 2, 7, 300);
    // The nation's side reads war; the player's keeps what a broken treaty
    // made of it.
    s.DiplomacyMatrix[n][N] = relation::kWar;
    return true;
}

bool MakePeaceWithPlayer(Sim& sim, int player, int n) {
    GameState& s = sim.st();
    if (!isComputerNation(n) || player < 1 || player > kPlayerCount) return false;
    // An opinion of 800 becomes 1000; the peace order is cleared because the peace it asked for is
    // made.
    scaleOpinion(s.NationRelation[n][player], 5, 4);
    setRelation(s, n, playerNation(player), relation::kCritical);
    PostNetOwnRelations(s);
    s.OrderPeace[n][player] = 0;
    return true;
}

int32_t TributeAmount(int32_t respectScore, int draw) {
    // Respect 50000 with draw 1000 gives 9000 + 1000 - 500 = 9500; a respect above 1,099,900
    // always clamps to 0.
    return static_cast<int32_t>(std::max<int64_t>(0, 9000 + int64_t{draw} - respectScore / 100));
}

void OfferTribute(GameState& s, int nation, int32_t asked, int32_t offered) {
    // Any other nation withdraws the standing offer instead of recording one.
    if (!isComputerNation(nation)) return WithdrawTributeOffer(s);
    s.TributeOfferKind = 1;
    s.TributeNation = static_cast<uint8_t>(nation);
    s.TributeAskedAmount = asked;
    s.TributeOfferedAmount = offered;
}

void WithdrawTributeOffer(GameState& s) {
    s.TributeOfferKind = 0;
    s.TributeNation = 0;
    s.TributeAskedAmount = s.TributeOfferedAmount = 0;
}

const char* TributeRefusal(const GameState& s, int player) {
    if (!IsLocalPlayer(s, player)) return "the tribute is put before this machine's player";
    if (s.TributeOfferKind != 1 || !isComputerNation(s.TributeNation)) return "no tribute is offered now";
    return nullptr;
}

bool AcceptTribute(Sim& sim, int player) {
    GameState& s = sim.st();
    if (TributeRefusal(s, player)) return false;
    const int n = s.TributeNation;
    const int N = playerNation(player);
    // A refused improvement (already the closest ally) does not stop the opinion gain or the
    // payment.
    ImproveRelationWithPlayer(s, player, n);
    AddSat(s.NationRelation[n][player], 3000);
    // A tribute flows one way only: a negative amount moves nothing.
    const int64_t toNation = int64_t{std::max(s.TributeAskedAmount, 0)} - std::max(s.TributeOfferedAmount, 0);
    AddSat(s.NationGold[n], toNation);
    AddSat(s.NationGold[N], -toNation);
    WithdrawTributeOffer(s);
    return true;
}

}  // namespace kalvor
