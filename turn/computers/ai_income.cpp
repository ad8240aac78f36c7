#include "turn/computers/ai_income.h"

#include <algorithm>

#include "core/sim.h"
#include "turn/computers/ai_common.h"
#include "state/guarded.h"

namespace kalvor {

using ai::Add32;
using ai::Mul32;

namespace {

// Inhabitants per unit of income; the rich trading realms need fewer.
constexpr ai::NationSet kDivisor400{8, 9, 11, 16, 17, 18, 44};
constexpr ai::NationSet kDivisor1000{1, 2, 3, 6};
constexpr ai::NationSet kDivisor2200{4, 7, 10, 12, 13, 14, 15, 20, 22, 23, 24, 26, 27, 45, 46};
// The rest (5, 19, 21, 25, 28..43) divide by 5600.

// The player's diplomat in service weighs on every score.
constexpr int kDiplomatPerson = 55;

int32_t power(const GameState& s, int nation) {
    return Add32(Add32(s.NationSiegePower[nation], s.NationFieldPower[nation]), s.NationNavalPower[nation]);
}

}  // namespace

int IncomeDivisor(int nation) {
    if (kDivisor400.has(nation)) return 400;
    if (kDivisor1000.has(nation)) return 1000;
    if (kDivisor2200.has(nation)) return 2200;
    return 5600;
}

void ComputerNationIncome(Sim& sim, int n) {
    GameState& s = sim.st();
    if (!isComputerNation(n)) return;
    const int d = IncomeDivisor(n);
    for (int r = 1; r <= kRegionCount && s.NationSubjects[n] > 0; ++r) {
        if (s.RegionOwner[r] != n) continue;
        s.NationGold[n] = Add32(s.NationGold[n], Mul32(s.RegionInhabitants[r] / d, s.RegionProsperity[r] / 500));
    }
}

void ComputerRelationScores(Sim& sim, int n) {
    GameState& s = sim.st();
    if (!isComputerNation(n)) return;
    const int p = s.LocalPlayer;
    const int P = ai::LocalNationOf(p);
    if (P != 0) {
        const int32_t e = s.PersonEmployed[kDiplomatPerson] == 1 ? 1 : 0;
        const int32_t subjects = s.NationSubjects[P];

        const int32_t mb = Add32(power(s, P) - static_cast<int64_t>(power(s, n)), e * 100000);
        s.MilitaryBalance[n][p] = mb;

        // A small realm leaves the affinity as it was.
        if (subjects > 31000) {
            // The believers less a quarter of the subjects, formed in full:
            // a confession counted at the bottom of its word must not wrap
            // into the top.
            int32_t& ra = s.ReligiousAffinity[n][p];
            auto affinity = [&](int32_t believers, int32_t divisor) {
                StoreSat(ra, DivOr(int64_t{believers} - subjects / 4, int64_t{subjects / divisor}));
            };
            switch (s.NationReligion[n]) {
                case 0: affinity(s.RealmPagans, 20000); break;
                case 1: affinity(s.RealmChristians, 31000); break;
                case 2: affinity(s.RealmMoslems, 31000); break;
                default: break;
            }
        }
        const int32_t ra = s.ReligiousAffinity[n][p];

        const int32_t es = Add32(Add32(s.NationSubjects[n] / 50, s.Creditworthiness[p]), e * 20000);
        s.EconomicStanding[n][p] = es;

        s.NationRelation[n][p] = Add32(s.NationRelation[n][p], e * 1000 - s.CreditRisk / 10);
        const int32_t nr = s.NationRelation[n][p];

        // The diplomats' weight. A count of orders lightened below nothing
        // (diplomats in service) weighs as no order at all, never as a
        // wrapped word that would turn every nation against the player.
        const int32_t f = s.Diplomats / 500 + 75 - std::max<int32_t>(s.DiplomatOrderCount, 0) / 2;
        // A worse attitude divides every score down; 0 (closest ally) by 1.
        const int32_t k = s.DiplomacyMatrix[n][P] + 1;
        const int32_t nr2 = Mul32(2, nr);
        s.FriendshipScore[n][p] = Mul32(f, Add32(ra, nr)) / k;
        s.GoodwillScore[n][p] = Mul32(f, Add32(ra, nr2)) / k;
        s.AllianceScore[n][p] = Mul32(Add32(Add32(mb / 100, ra), nr2), f) / k;
        s.TradeScore[n][p] = Mul32(Add32(Add32(es / 20, ra), Mul32(3, nr)), f) / k;
        s.RespectScore[n][p] = Mul32(Add32(mb / 100, nr), f) / k;

        s.MarriageWilling[n][p] = s.OrderMarriage[n][p] != 0 && s.DiplomacyMatrix[n][P] < 5 &&
                                          s.AllianceScore[n][p] > 150000
                                      ? 1
                                      : 0;
    }

    // The grudge over relatives killed fades, one in 18 a year.
    if (s.NationRelativesKilled[n] > 0 && sim.Random(18) == 1) --s.NationRelativesKilled[n];
}

}  // namespace kalvor
