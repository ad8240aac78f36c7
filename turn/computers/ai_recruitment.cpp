#include "turn/computers/ai_recruitment.h"

#include "armies/army_messages.h"
#include "core/sim.h"
#include "core/outbox.h"
#include "turn/computers/ai_common.h"
#include "state/guarded.h"

namespace kalvor {

using ai::Mul32;
using ai::Wrap32;

namespace {

// ---- Quotas ------------------------------------------------------------------

// Each quota takes one entry of the nation's troop mix. Men quotas are
// T x (m x D); device and ship quotas m x D x T div `divisor`, kept in a word.
struct QuotaRule {
    int kind;  // 0: the extra quota
    int mixEntry;
    int divisor;  // 0 for men
};
constexpr QuotaRule kQuotaRules[] = {
    {1, 1, 0},   {2, 2, 0},    {3, 3, 0},    {4, 4, 0},    {5, 5, 0},    {6, 6, 0},
    {7, 7, 0},   {8, 8, 0},    {9, 9, 300},  {11, 10, 250}, {10, 11, 50}, {12, 16, 50},
    {13, 12, 400}, {14, 13, 200}, {15, 14, 0}, {0, 15, 0},
};

// The quota field of a kind, const or not; nullptr when the kind has none
// of that width.
template <typename Table>
auto menQuota(Table& t, int n, int kind) -> decltype(&t.AiQuotaExtra[n]) {
    switch (kind) {
        case 0: return &t.AiQuotaExtra[n];
        case 1: return &t.AiQuotaLightInfantry[n];
        case 2: return &t.AiQuotaHeavyInfantry[n];
        case 3: return &t.AiQuotaEliteInfantry[n];
        case 4: return &t.AiQuotaLightCavalry[n];
        case 5: return &t.AiQuotaHeavyCavalry[n];
        case 6: return &t.AiQuotaMountedArchers[n];
        case 7: return &t.AiQuotaArchers[n];
        case 8: return &t.AiQuotaEliteArchers[n];
        case 15: return &t.AiQuotaCamelWarriors[n];
        default: return nullptr;
    }
}

template <typename Table>
auto wordQuota(Table& t, int n, int kind) -> decltype(&t.AiQuotaCatapults[n]) {
    switch (kind) {
        case 9: return &t.AiQuotaCatapults[n];
        case 10: return &t.AiQuotaSiegeTowers[n];
        case 11: return &t.AiQuotaRams[n];
        case 12: return &t.AiQuotaLadders[n];
        case 13: return &t.AiQuotaGalleys[n];
        case 14: return &t.AiQuotaSailingShips[n];
        default: return nullptr;
    }
}

// A quota of men is a 32-bit figure; a word quota keeps the low 16 bits of
// its product.
void setQuota(NationTable& t, int n, int kind, int32_t v) {
    if (int32_t* q = menQuota(t, n, kind)) *q = v;
    if (uint16_t* q = wordQuota(t, n, kind)) *q = static_cast<uint16_t>(v);
}

// A new army's size comes off its kind's quota. A word quota that is used
// up stays at 0 rather than wrapping round to tens of thousands, which
// would let the next slot raise an absurd army.
void takeOffQuota(NationTable& t, int n, int kind, int32_t z) {
    if (int32_t* q = menQuota(t, n, kind)) *q = Wrap32(static_cast<int64_t>(*q) - z);
    if (uint16_t* q = wordQuota(t, n, kind)) AddSat(*q, -static_cast<int64_t>(z));
}

// ---- Raising -------------------------------------------------------------------

struct Pools {
    int32_t volunteers;  // V'
    int32_t gold;        // G'
};

void raise(GameState& s, int n, int slot, int kind, int32_t z, int32_t cost, Pools& pools) {
    StoreSat(s.ArmySize[slot], z);
    s.ArmyAwaitingMuster[slot] = 1;
    const int64_t men = troop::isDeviceKind(kind) ? 100 * static_cast<int64_t>(z) : z;
    AddSat(pools.volunteers, -men);  // may end below 0, never wraps
    takeOffQuota(s, n, kind, z);
    s.ArmyKind[slot] = static_cast<uint8_t>(kind);
    s.ArmyOwner[slot] = static_cast<uint8_t>(n);
    pools.gold = Wrap32(pools.gold - static_cast<int64_t>(z) * cost);
    QueueNetArmyState(s, slot, n);
}

// One row of the quota pass: the slots a kind may use, its draw (1 in
// `odds`, 0 none), whether it needs volunteers, its size
// Random(sizeRandom) + quota div quotaDivisor + sizeBase, and the gold per
// man or piece.
struct RecruitRow {
    int first, last, kind, odds;
    bool needsVolunteers;
    int sizeRandom, quotaDivisor, sizeBase, cost;
};
constexpr RecruitRow kQuotaPass[] = {
    {1, 70, troop::kLightInfantry, 5, true, 3000, 100, 1000, 3},
    {71, 85, troop::kHeavyInfantry, 5, true, 3000, 20, 1000, 8},
    {96, 110, troop::kLightCavalry, 5, true, 3000, 10, 1000, 10},
    {111, 125, troop::kHeavyCavalry, 5, true, 3000, 10, 1000, 15},
    {126, 140, troop::kMountedArchers, 5, true, 3000, 10, 1000, 10},
    {141, 170, troop::kArchers, 5, true, 3000, 150, 1000, 3},
    {171, 190, troop::kEliteArchers, 5, true, 3000, 100, 1000, 20},
    {191, 200, troop::kCatapults, 10, false, 2, 10, 2, 7000},
    {201, 205, troop::kSiegeTowers, 10, false, 2, 10, 2, 7000},
    {206, 210, troop::kRamDevices, 10, false, 2, 10, 2, 7000},
    {211, 215, troop::kMobileLadders, 10, false, 2, 10, 2, 7000},
    {216, 225, troop::kGalleys, 5, false, 4, 10, 2, 9000},
    {226, 240, troop::kSailingShips, 5, false, 2, 10, 2, 20000},
    {241, 250, troop::kCamelWarriors, 0, true, 3000, 20, 1000, 9},
    // Mountain warriors have no quota: they are raised against the
    // volunteers, and their draw comes last.
    {251, 255, troop::kMountainWarriors, 5, true, 3000, 0, 1000, 4},
};

// The specialist troops some nations raise by their population alone.
enum class Limit { PerMilleOfSubjects, DrawnFromD };
struct SpecialtyRow {
    int first, last, kind;
    ai::NationSet nations;
    Limit limit;
    int sizeRandom, subjectsDivisor, sizeBase, cost;  // subjectsDivisor 0: no term
};
constexpr ai::NationSet kSiegeSpecialists{1, 2, 6, 10, 45, 46};
constexpr ai::NationSet kSeafarers = ai::NationSet{1, 2, 5, 6, 7, 9, 10, 45, 46}.run(14, 23);
constexpr SpecialtyRow kSpecialtyPass[] = {
    {86, 95, troop::kEliteInfantry, {1, 2, 5, 6, 45, 46}, Limit::PerMilleOfSubjects, 3000, 10000, 1000, 20},
    {111, 125, troop::kHeavyCavalry, {3, 4, 8, 11, 12, 13, 24, 25, 26, 44}, Limit::PerMilleOfSubjects, 3000, 10000,
     1000, 15},
    {171, 190, troop::kEliteArchers, {1, 2, 6, 21, 44, 45, 46}, Limit::PerMilleOfSubjects, 3000, 20000, 1000, 20},
    {191, 200, troop::kCatapults, kSiegeSpecialists, Limit::DrawnFromD, 2, 0, 2, 7000},
    {201, 205, troop::kSiegeTowers, kSiegeSpecialists, Limit::DrawnFromD, 2, 0, 2, 7000},
    {206, 210, troop::kRamDevices, kSiegeSpecialists, Limit::DrawnFromD, 10, 0, 2, 7000},
    {211, 215, troop::kMobileLadders, kSiegeSpecialists, Limit::DrawnFromD, 10, 0, 2, 7000},
    {216, 225, troop::kGalleys, kSeafarers, Limit::DrawnFromD, 10, 0, 3, 9000},
    {226, 240, troop::kSailingShips, kSeafarers, Limit::DrawnFromD, 7, 0, 2, 20000},
};

}  // namespace

int32_t RecruitQuota(const NationTable& t, int n, int kind) {
    if (const int32_t* q = menQuota(t, n, kind)) return *q;
    if (const uint16_t* q = wordQuota(t, n, kind)) return *q;
    return 0;
}


void ComputeWarLoad(GameState& s, int n) {
    int load = 0;
    for (int j = 1; j <= kNationCount; ++j) {
        const int v = s.DiplomacyMatrix[n][j];
        if (v >= relation::kCritical && v <= 12) load += v - 3;
    }
    s.NationWarLoad[n] = static_cast<uint8_t>(load);  // the byte keeps it modulo 256
}

void ComputeRecruitQuotas(GameState& s, int n) {
    const int32_t subjects = s.NationSubjects[n];
    // A nation without subjects wants nothing (and must not divide by them).
    if (subjects == 0) {
        for (const QuotaRule& q : kQuotaRules) setQuota(s, n, q.kind, 0);
        return;
    }
    const int32_t d = subjects / 100000;
    const int32_t w = s.NationWarLoad[n] / 10;
    const int32_t t = ai::Add32(ai::Add32(Mul32(s.NationGold[n], 25) / subjects, w),
                                static_cast<int64_t>(s.NationVolunteers[n] / 20000) + 9);
    for (const QuotaRule& q : kQuotaRules) {
        const int32_t m = s.AiTroopMix[n][q.mixEntry];
        const int32_t v = q.divisor == 0 ? Mul32(t, Mul32(m, d)) : Mul32(Mul32(m, d), t) / q.divisor;
        setQuota(s, n, q.kind, v);
    }
}

void RunRecruitPasses(Sim& sim, int n) {
    GameState& s = sim.st();
    Pools pools{s.NationVolunteers[n], s.NationGold[n]};

    for (const RecruitRow& row : kQuotaPass) {
        if (troop::isShipKind(row.kind) && s.NationFleetAllowed[n] == 0) continue;
        const bool drawLast = row.kind == troop::kMountainWarriors;
        for (int slot = row.first; slot <= row.last; ++slot) {
            if (!drawLast && row.odds != 0 && sim.Random(row.odds) != 1) continue;
            if (row.needsVolunteers && pools.volunteers <= 0) continue;
            const int32_t tally = ai::TroopTally(s, n, row.kind);
            const int32_t limit = drawLast ? s.NationVolunteers[n] : RecruitQuota(s, n, row.kind);
            if (tally >= limit || pools.gold <= 0 || s.ArmySize[slot] != 0) continue;
            if (drawLast && sim.Random(row.odds) != 1) continue;
            const int32_t quotaTerm = row.quotaDivisor == 0 ? 0 : RecruitQuota(s, n, row.kind) / row.quotaDivisor;
            const int32_t z = sim.Random(row.sizeRandom) + quotaTerm + row.sizeBase;
            raise(s, n, slot, row.kind, z, row.cost, pools);
        }
    }

    const int32_t subjects = s.NationSubjects[n];
    const int32_t d = subjects / 100000;
    for (const SpecialtyRow& row : kSpecialtyPass) {
        // Galleys and sailing ships only for a nation that may keep a fleet
        // (it owns a capital on the sea). The coast of whichever region
        // happens to carry the nation's number says nothing about it.
        if (troop::isShipKind(row.kind) && s.NationFleetAllowed[n] == 0) continue;
        const bool men = troop::isLandKind(row.kind);
        for (int slot = row.first; slot <= row.last; ++slot) {
            if (sim.Random(5) != 1) continue;
            if (pools.gold <= 0) continue;
            if (men && pools.volunteers <= 0) continue;
            const int32_t tally = ai::TroopTally(s, n, row.kind);
            const bool below = row.limit == Limit::PerMilleOfSubjects ? tally < subjects / 1000
                                                                       : sim.Random(d) >= tally;
            if (!below || !row.nations.has(n) || s.ArmySize[slot] != 0) continue;
            const int32_t subjectsTerm = row.subjectsDivisor == 0 ? 0 : subjects / row.subjectsDivisor;
            const int32_t z = sim.Random(row.sizeRandom) + subjectsTerm + row.sizeBase;
            raise(s, n, slot, row.kind, z, row.cost, pools);
        }
    }

    s.NationVolunteers[n] = pools.volunteers;
    s.NationGold[n] = pools.gold;
}

void ComputerRecruitment(Sim& sim, int n) {
    GameState& s = sim.st();
    if (!isComputerNation(n)) return;
    ComputeWarLoad(s, n);
    ComputeRecruitQuotas(s, n);
    RunRecruitPasses(sim, n);
}

}  // namespace kalvor
