/*
 * Lets the computer nations answer the local player's diplomacy on a clock tick, and supplies the
 * lines of the window that reports each answer. DiplomaticAnswersWork clears the previous message,
 * then builds an Asking for each computer nation that holds provinces and runs the twelve rules of
 * kRules against it in turn. A rule that acts changes treaties, orders, opinions, or war and peace
 * through the shared helpers. It then records its message index and nation in the game state and
 * shows the window. The window reads the two lines back through DiplomaticAnswerLines.
 */
#include "realm/diplomatic_answers.h"

#include <array>

#include "core/sim.h"
#include "core/outbox.h"
#include "realm/foreign_affairs.h"
#include "core/game_clock.h"
#include "state/guarded.h"
#include "turn/realm/diplomacy_messages.h"

namespace kalvor {

namespace {
// Holds two lines per answer code, with index 0 for kNone. Each run of consecutive rows is the
// group that show picks from, so a group's size must match the count its rule passes.
constexpr std::array<AnswerLines, answer::kLast + 1> kLines{{
    {"", ""},
    {"A non-agression-treaty is signed by:", ""},
    {"A non-agression-treaty is accepted by:", ""},
    {"The wish of a non-agression-treaty is", "accepted by:"},
    {"The idea of an assisstance-treaty is", "accepted by:"},
    {"An assisstance-treaty is now fixed", "with:"},
    {"Now there exists an assisstance-", "treaty with:"},
    {"Against all your enemies now exists a", "concerted-attack-treaty with:"},
    {"A new concerted-attack-treaty brings", "you a partner for wars."},
    {"A concerted-attack-treaty exists", "with:"},
    {"A single payment of tribute would", "please the souvereign:"},
    {"A single payment of tribute is", "wished:"},
    {"The exchange of military advisors is", "iniciated:"},
    {"The exchange of military advisors is", "a decided affair:"},
    {"The exchange of military advisors is", "accepted by:"},
    {"The exchange of informations is a good idea", "thinks a foreign ruler:"},
    {"Now you wage war with:", ""},
    {"Your country wages war", "with:"},
    {"A war is iniciated", "with:"},
    {"This land declares", "war:"},
    {"A peace-treaty with you is acceptable", "for:"},
    {"A peace-treaty is accepted by:", ""},
    {"A peace-treaty is signed with:", ""},
    {"A peace-treaty finishs a war", "with:"},
    {"A single payment of tribute for peace is", "offered by:"},
    {"A single payment of tribute is offered", "in exchange forn peace:"},
    {"The reaction to your threats is irritation:", ""},
    {"Anger is the result of your threats:", ""},
    {"The souvereign is angry about your", "threats:"},
}};

// What one working tick looks at: the player of this machine and the
// computer nation being asked.
struct Asking {
    Sim& sim;
    GameState& s;
    int p;  // LocalPlayer
    int N;  // the player's nation
    int n;  // the computer nation asked

    int relation() const { return s.DiplomacyMatrix[n][N]; }
    // The latch is cleared once per tick and set by show, and every rule tests it before acting,
    // so at most one answer is made per tick across all nations.
    bool latchFree() const { return s.DiploMessageLatch == 0; }
    // A draw of k; "1 in k" asks for 0, some rules ask for 1.
    int draw(int k) { return sim.Random(k); }
    bool treaty(const PerNationAndPlayer<uint8_t>& t) const { return t[n][p] != 0; }
    bool anyTreaty() const {
        return treaty(s.TreatyNonAggression) || treaty(s.TreatyAssistance) || treaty(s.TreatyConcertedAttack) ||
               treaty(s.TreatyFourth);
    }
    bool order(const PerNationAndPlayer<uint8_t>& o) const { return o[n][p] != 0; }
    int32_t& opinion() { return s.NationRelation[n][p]; }
    void changeOpinion(int64_t d) { AddSat(opinion(), d); }

    // A fulfilled order is struck from the diplomats' list; its weight
    // stays. The diplomacy window shows the list again.
    void fulfil(PerNationAndPlayer<uint8_t>& o) {
        o[n][p] = 0;
        sim.refresh(WindowId::diplomatie);
    }

    // The message of this tick: one of `count` pairs of lines from `first`.
    void show(int first, int count) {
        s.DiploMessageLatch = 1;
        // Picks one line of the group at random; a group of one takes no draw, so the knowledge
        // answer consumes nothing from sim.Random.
        s.DiploMessage = static_cast<uint8_t>(first + (count > 1 ? draw(count) : 0));
        s.DiploMessageNation = static_cast<uint8_t>(n);
        sim.show(WindowId::diploevent);
        sim.bringToFront(WindowId::diploevent);
    }

    void startWar() {
        StartWarWithPlayer(sim, p, n);
        show(answer::kWar, 4);
    }
    void makePeace() {
        MakePeaceWithPlayer(sim, p, n);
        sim.refresh(WindowId::diplomatie);
        show(answer::kPeace, 4);
    }
};

// A: the non-aggression treaty.
void nonAggression(Asking& a) {
    GameState& s = a.s;
    // The tests short-circuit from left to right, so the 1-in-5 draw is taken only when every
    // other test passes; reordering them changes how many draws sim.Random makes.
    if (!a.order(s.OrderNonAggression) || a.anyTreaty() || s.GoodwillScore[a.n][a.p] <= 250000 ||
        a.relation() >= relation::kWar || !a.latchFree() || a.draw(5) != 0)
        return;
    a.changeOpinion(1500);
    ImproveRelationWithPlayer(s, a.p, a.n);
    s.TreatyNonAggression[a.n][a.p] = 1;
    a.fulfil(s.OrderNonAggression);
    a.show(answer::kNonAggression, 3);
}

// B: the assistance treaty, which takes the place of a non-aggression or
// concerted-attack treaty.
void assistance(Asking& a) {
    GameState& s = a.s;
    if (!a.order(s.OrderAssistance) || a.treaty(s.TreatyAssistance) || s.AllianceScore[a.n][a.p] <= 350000 ||
        a.relation() >= relation::kWar || !a.latchFree())
        return;
    const int others = int{a.treaty(s.TreatyNonAggression)} + int{a.treaty(s.TreatyConcertedAttack)};
    // Each treaty that would be replaced improves the odds: 1 in 20 with none, 1 in 10 with one,
    // and 1 in 6 with both, since 20/3 is 6 in integers.
    if (a.draw(20 / (others + 1)) != 0) return;
    // The net gain is 3000 less 1500 and 2000 for the treaties dropped, so with both of them the
    // opinion falls by 500.
    a.changeOpinion(3000);
    if (a.treaty(s.TreatyNonAggression)) {
        s.TreatyNonAggression[a.n][a.p] = 0;
        a.changeOpinion(-1500);
    }
    if (a.treaty(s.TreatyConcertedAttack)) {
        s.TreatyConcertedAttack[a.n][a.p] = 0;
        a.changeOpinion(-2000);
    }
    ImproveRelationWithPlayer(s, a.p, a.n);
    ImproveRelationWithPlayer(s, a.p, a.n);
    s.TreatyAssistance[a.n][a.p] = 1;
    // Any pending non-aggression and concerted-attack orders to n are struck along with this one.
    a.fulfil(s.OrderNonAggression);
    a.fulfil(s.OrderAssistance);
    a.fulfil(s.OrderConcertedAttack);
    a.show(answer::kAssistance, 3);
}

// C: the concerted-attack treaty: the player goes to war with every enemy
// of the partner that is not yet hostile to him and has no treaty with him.
void concertedAttack(Asking& a) {
    GameState& s = a.s;
    if (!a.order(s.OrderConcertedAttack) || a.treaty(s.TreatyConcertedAttack) || a.treaty(s.TreatyAssistance) ||
        s.GoodwillScore[a.n][a.p] <= 300000 || a.relation() >= relation::kWar || !a.latchFree())
        return;
    // The odds are 1 in 10, or 1 in 5 when a non-aggression treaty is to be replaced.
    if (a.draw(10 / (int{a.treaty(s.TreatyNonAggression)} + 1)) != 0) return;
    a.changeOpinion(2000);
    if (a.treaty(s.TreatyNonAggression)) {
        s.TreatyNonAggression[a.n][a.p] = 0;
        a.changeOpinion(-1500);
    }
    ImproveRelationWithPlayer(s, a.p, a.n);
    for (int j = 1; j <= kNationCount; ++j) {
        const int towardsPartner = s.DiplomacyMatrix[j][a.n];
        // Nation j counts as the partner's enemy when its matrix entry towards n lies in 6..19.
        // The war is set both ways and posted at each change.
        if (towardsPartner < 6 || towardsPartner > 19 || s.DiplomacyMatrix[j][a.N] >= relation::kWar) continue;
        if (s.TreatyNonAggression[j][a.p] || s.TreatyAssistance[j][a.p] || s.TreatyConcertedAttack[j][a.p] ||
            s.TreatyFourth[j][a.p])
            continue;
        s.DiplomacyMatrix[j][a.N] = s.DiplomacyMatrix[a.N][j] = relation::kWar;
        PostNetOwnRelations(s);
    }
    s.TreatyConcertedAttack[a.n][a.p] = 1;
    a.fulfil(s.OrderNonAggression);
    a.fulfil(s.OrderConcertedAttack);
    a.show(answer::kConcertedAttack, 3);
}

// D: a tribute the nation wishes of the player.
void tributeWished(Asking& a) {
    GameState& s = a.s;
    // The relation limit here is kContinuousWar, not the kWar of the treaty rules, and the draw of
    // 10 must give 1.
    if (!a.order(s.OrderTribute) || a.anyTreaty() || a.relation() >= relation::kContinuousWar ||
        s.RespectScore[a.n][a.p] <= 50000 || !a.latchFree() || a.draw(10) != 1)
        return;
    a.fulfil(s.OrderTribute);
    const int32_t asked = TributeAmount(s.RespectScore[a.n][a.p], a.draw(2000));
    // The wish goes in OfferTribute's third argument, while menaceTribute puts its offer in the
    // fourth.
    OfferTribute(s, a.n, asked, 0);
    a.show(answer::kTributeWished, 2);
}

// E: military advisors exchanged: both armies learn, the player's for each
// army of either side.
void militaryAdvisors(Asking& a) {
    GameState& s = a.s;
    if (!a.order(s.OrderMilitaryAdvisors) || a.treaty(s.ExchangeMilitaryAdvisors) ||
        s.TradeScore[a.n][a.p] <= 400000 || !a.treaty(s.TreatyAssistance) || !a.latchFree() || a.draw(10) != 1)
        return;
    a.changeOpinion(1000);
    a.fulfil(s.OrderMilitaryAdvisors);
    AddSat(s.NationArmyGuidance[a.n], 200);
    AddSat(s.NationArmyGuidance[a.N], 200);
    // Army slots run from 1 to 255+20p, so for player 2, slots 1..295 are counted.
    const int lastSlot = 255 + 20 * a.p;
    for (int slot = 1; slot <= lastSlot; ++slot) {
        if (s.ArmySize[slot] == 0) continue;
        if (s.ArmyOwner[slot] == a.n) AddSat(s.NationArmyGuidance[a.N], 200);
        if (s.ArmyOwner[slot] == a.N) AddSat(s.NationArmyGuidance[a.N], 200);
    }
    s.ExchangeMilitaryAdvisors[a.n][a.p] = 1;
    a.show(answer::kMilitaryAdvisors, 3);
}

// F: knowledge of administration exchanged.
void knowledge(Asking& a) {
    GameState& s = a.s;
    if (!a.order(s.OrderAdminKnowledge) || a.treaty(s.ExchangeKnowledge) || !a.treaty(s.TreatyAssistance) ||
        s.TradeScore[a.n][a.p] <= 400000 || !a.latchFree() || a.draw(5) != 1)
        return;
    a.changeOpinion(500);
    a.fulfil(s.OrderAdminKnowledge);
    // Nation n gains a fiftieth of its subjects in gold; for example, 5000 subjects give 100.
    AddSat(s.NationGold[a.n], s.NationSubjects[a.n] / 50);
    AddSat(s.ClerkGuidanceBonus, 200);
    s.ExchangeKnowledge[a.n][a.p] = 1;
    a.show(answer::kKnowledge, 1);
}

// G: a nation that does not like the player starts a war; treaties make it
// less likely.
void warStarted(Asking& a) {
    GameState& s = a.s;
    if (a.relation() >= relation::kWar || s.FriendshipScore[a.n][a.p] >= 30000) return;
    const int weight = 1 + int{a.treaty(s.TreatyNonAggression)} + 2 * int{a.treaty(s.TreatyAssistance)} +
                       int{a.treaty(s.TreatyConcertedAttack)} + 2 * int{a.treaty(s.TreatyFourth)};
    // Treaties stretch the first draw: none gives 1 in 5, and all four give weight 7 and 1 in 35.
    // Only after that are the latch, the provinces, a second draw that must give 1, and the year
    // tested.
    if (a.draw(5 * weight) != 0 || !a.latchFree() || s.NationProvinces[a.n] == 0 || a.draw(5) != 1 || s.Year == 0)
        return;
    a.startWar();
}

// H: a war declared by the player (or decided by the yearly turn) begins.
void warDeclared(Asking& a) {
    GameState& s = a.s;
    if (s.WarPending[a.n] != 1 || !a.latchFree()) return;
    a.startWar();
    // The pending flag is cleared only after the war starts, so while the latch is held the war
    // waits for a later tick; peacePending works the same way.
    s.WarPending[a.n] = 0;
}

// I: the diplomats' offer of peace is accepted.
void peaceOrder(Asking& a) {
    GameState& s = a.s;
    if (!a.order(s.OrderPeace) || s.FriendshipScore[a.n][a.p] <= 50000 || !relation::isHostile(a.relation()) ||
        !a.latchFree() || a.draw(5) != 1)
        return;
    a.makePeace();
}

// J: a peace decided by the yearly turn.
void peacePending(Asking& a) {
    GameState& s = a.s;
    if (s.PeacePending[a.n] != 1 || !a.latchFree()) return;
    a.makePeace();
    s.PeacePending[a.n] = 0;
}

// K: a menaced nation offers a tribute for peace.
void menaceTribute(Asking& a) {
    GameState& s = a.s;
    // Here the draw comes before the latch test, so it is taken even in a tick that has already
    // been answered.
    if (!a.order(s.OrderMenace) || a.anyTreaty() || s.RespectScore[a.n][a.p] <= 150000 || a.draw(10) != 1 ||
        !a.latchFree())
        return;
    a.changeOpinion(-30);
    a.fulfil(s.OrderMenace);
    const int32_t offered = TributeAmount(s.RespectScore[a.n][a.p], a.draw(2000));
    OfferTribute(s, a.n, 0, offered);
    a.show(answer::kTributeOffered, 2);
}

// L: the menace angers the nation; the order stands.
void menaceAnger(Asking& a) {
    GameState& s = a.s;
    // This rule runs after menaceTribute, so once that rule has shown an offer, the latch stops
    // this one in the same tick. The menace order is not struck, so anger can follow on later
    // ticks.
    if (!a.order(s.OrderMenace) || !a.latchFree() || a.draw(10) != 1) return;
    a.changeOpinion(-300);
    a.show(answer::kMenaceAnger, 3);
}

// The rules run in this order for each nation, so an earlier rule, and an earlier nation, wins the
// single message of a tick.
constexpr void (*kRules[])(Asking&) = {nonAggression, assistance,  concertedAttack, tributeWished,
                                       militaryAdvisors, knowledge, warStarted,     warDeclared,
                                       peaceOrder,    peacePending, menaceTribute,  menaceAnger};

// Adapts DiplomaticAnswersWork to the clock's work signature; the int argument is ignored.
void work(Sim& sim, int) { DiplomaticAnswersWork(sim); }

using A = SpeedAccumulators;
// This single clock row, named diploevent.Timer1, ties DiplomaticAnswersWork to
// DiploeventAccumulator with an interval of 8500.
constexpr ClockRow kAnswerClockRows[] = {
    {.name = "diploevent.Timer1", .interval = 8500, .accumulator = &A::DiploeventAccumulator, .work = work},
};
}  // namespace

AnswerLines DiplomaticAnswerLines(int message) {
    // An out-of-range message gives an empty AnswerLines instead of indexing past kLines.
    if (message < 0 || message > answer::kLast) return {};
    return kLines[static_cast<size_t>(message)];
}

// These tests rely on the order of the answer codes: the tribute-wish lines sit just before the
// military-advisor lines, and the offer lines just before the anger lines.
bool IsTributeWish(int message) { return message >= answer::kTributeWished && message < answer::kMilitaryAdvisors; }
bool IsTributeOffer(int message) { return message >= answer::kTributeOffered && message < answer::kMenaceAnger; }

void DiplomaticAnswersWork(Sim& sim) {
    GameState& s = sim.st();
    // Each tick first takes down the last message and withdraws any tribute still on offer, so an
    // answer lasts only until the next tick.
    sim.hide(WindowId::diploevent);
    WithdrawTributeOffer(s);
    s.DiploMessageLatch = 0;
    s.DiploMessage = answer::kNone;
    s.DiploMessageNation = 0;
    const int p = s.LocalPlayer;
    // Without a valid local player nothing is asked, but the window is still refreshed.
    if (p >= 1 && p <= kPlayerCount) {
        for (int n = 1; n <= kComputerNationCount; ++n) {
            if (s.NationProvinces[n] == 0) continue;
            Asking a{sim, s, p, playerNation(p), n};
            for (auto rule : kRules) rule(a);
        }
    }
    sim.refresh(WindowId::diploevent);
}

void AddDiplomaticAnswersClockRows(GameClock& clock) {
    for (const ClockRow& r : kAnswerClockRows) clock.add(r);
}

}  // namespace kalvor
