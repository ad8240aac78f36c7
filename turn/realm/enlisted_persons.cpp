#include "turn/realm/enlisted_persons.h"

#include "core/outbox.h"
#include "core/sim.h"
#include "state/guarded.h"
#include "state/persons.h"
#include "turn/realm/goods.h"
#include "turn/realm/person_messages.h"

namespace kalvor {

namespace {

constexpr int kRecruiters[] = {8, 9};
constexpr int kMissionaryOfTheMoors = 15;
constexpr int kInformantAbbas = 17;
// The seafarer and the ship-builder come only to a realm with ships.
constexpr int kSeafarer = 4, kShipBuilder = 10;
// The persons who may die in service, with the chance of it: Random(n) = 1.
struct Mortal {
    int person, n;
};
constexpr Mortal kMortals[] = {{1, 10}, {2, 30}, {51, 15}};

int recruitersInService(const GameState& s) {
    int r = 0;
    for (int p : kRecruiters)
        if (employed(s, p)) ++r;
    return r;
}

// A minister window's person: his range before CharactersFrequency, and
// whether each recruiter in service takes a quarter of it off.
struct MinisterRange {
    int base;
    bool recruited;
};

MinisterRange ministerRange(int p) {
    switch (p) {
        case 1: case 2: case 4: case 5: case 6: case 7: case 11: case 12: case 13: case 15: case 16:
        case 24: case 33: case 34: case 59: case 61: case 62: case 63: case 67: case 68:
            return {240, true};
        case 25: case 26: case 31: case 70: case 73: case 74: return {360, true};
        case 10: return {500, true};
        case 55: return {120, true};
        case 17: return {1000, true};
        case 8: case 9: return {240, false};
        case 23: return {600, false};
        case 56: return {120, false};
        default: return {600, true};
    }
}

// The confession a person's offer needs: M > C + P and the like.
bool confessionsFavour(const GameState& s, int p) {
    const int64_t C = s.RealmChristians, M = s.RealmMoslems, P = s.RealmPagans;
    switch (p) {
        case 1: case 2: case 4: case 7: case 15: case 25: case 59: case 61: case 62: case 63: return M > C + P;
        case 5: case 6: case 8: case 9: case 12: case 13: case 16: case 33: case 34: case 67: return C > M + P;
        case 55: case 56: return P > C + M;
        case 11: case 31: case 70: case 73: case 74: return M < C + P;
        case 24: return P < C + M;
        case 26: return C < M + P;
        default: return true;
    }
}

bool hasShips(const GameState& s, int nation) {
    return int{s.TroopsSailingShips[nation]} + int{s.TroopsGalleys[nation]} > 0;
}

// To offer a person: his flag, and his window raised unless the ruler is
// in exile.
void offer(GameState& s, int p) {
    s.PersonOffered[p] = 1;
    if (s.InExile != 1) OfferWindowTrigger(s, OfferWindowOf(p)) = 0;
}

// The ministers' windows' persons in the order of their draws.
template <typename F>
void forEachMinisterPerson(F&& f) {
    for (int p = 1; p <= 82; ++p) f(p);
    for (int p : {89, 90, 91, 93}) f(p);
}
constexpr int kAdvisersInDrawOrder[] = {83, 84, 85, 86, 87, 88, 92, 94};
// The advisers come only in the first years of a game.
constexpr int kAdvisersUntilYear = 11;

void drawOffers(Sim& sim, int nation) {
    GameState& s = sim.st();
    forEachMinisterPerson([&](int p) {
        if (!OfferCandidate(s, p)) return;
        if (p == kInformantAbbas && employed(s, kMissionaryOfTheMoors) && sim.Random(InformantExtraRange(s)) == 1)
            offer(s, p);
        const OfferDraw d = OfferDrawOf(s, p);
        if (sim.Random(d.range) != d.hit) return;
        if ((p == kSeafarer || p == kShipBuilder) && !hasShips(s, nation)) return;
        offer(s, p);
    });
    if (s.Year >= kAdvisersUntilYear) return;
    for (int p : kAdvisersInDrawOrder) {
        if (!OfferCandidate(s, p)) continue;
        const OfferDraw d = OfferDrawOf(s, p);
        if (sim.Random(d.range) == d.hit) offer(s, p);
    }
}

void deaths(Sim& sim) {
    GameState& s = sim.st();
    for (const Mortal& m : kMortals)
        if (employed(s, m.person) && sim.Random(m.n) == 1) s.PersonState[m.person] = person_state::kDied;
    // Every death not yet announced is announced now: one drawn this year,
    // or one whose window was lost or kept hidden by the exile. Each death
    // leaves as a message of its own.
    for (int p = 1; p <= kPersonCount; ++p) {
        if (!employed(s, p) || s.PersonState[p] != person_state::kDied) continue;
        if (s.InExile != 1) s.TodfunktionaerTrigger = 0;
        PostNetPersonNews(s, p, msg::person_news::kLost);
    }
}

}  // namespace

bool OfferCandidate(const GameState& s, int p) {
    if (!isPerson(p) || s.PersonEmployed[p] != 0 || s.PersonState[p] != person_state::kAvailable) return false;
    return confessionsFavour(s, p);
}

OfferDraw OfferDrawOf(const GameState& s, int p) {
    const int CF = s.CharactersFrequency, D = s.Difficulty, r = recruitersInService(s);
    switch (p) {
        case 83: return {CF * (40 - 10 * (employed(s, 8) ? 1 : 0)) - 20 * D, 0};
        case 84: case 85: case 87: case 88: return {CF * (100 - 30 * r) - 50 * D, 0};
        case 86: return {CF * 100 - 50 * D, 0};
        case 92: case 94: return {CF * (40 - 12 * r) - 20 * D, 0};
        default: break;
    }
    const MinisterRange m = ministerRange(p);
    return {CF * (m.recruited ? m.base - m.base / 4 * r : m.base), 1};
}

int InformantExtraRange(const GameState& s) { return s.CharactersFrequency * (30 - 5 * recruitersInService(s)); }

void YearlyEnlistedPersons(Sim& sim, int nation) {
    GameState& s = sim.st();
    // The fees, in every year and whatever the treasury holds.
    int total = 0;
    for (int p = 1; p <= kPersonCount; ++p) total += s.PersonFee[p];
    s.PersonFeeTotal = static_cast<uint16_t>(total);
    AddSat(s.NationGold[nation], -total);

    // Last year's offers lapse, and with them the candidates the offer
    // windows showed and their fees; about one year in four brings new
    // offers.
    for (int p = 1; p <= kPersonCount; ++p) s.PersonOffered[p] = 0;
    for (int w = 1; w <= kOfferWindowCount; ++w) s.CandidateShown[w] = s.CandidateFee[w] = 0;
    if (sim.Random(4) == 0) drawOffers(sim, nation);

    deaths(sim);
}

}  // namespace kalvor
