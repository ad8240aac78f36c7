#include "turn/computers/ai_relations.h"

#include "core/sim.h"
#include "core/message_payloads.h"
#include "state/net_role.h"
#include "core/outbox.h"
#include "turn/computers/ai_common.h"
#include "turn/realm/diplomacy_messages.h"

namespace kalvor {

namespace {

// The restless nations change their minds twice as often.
constexpr ai::NationSet kRestless =
    ai::NationSet{7, 9, 10, 12, 13, 19, 20, 21, 22, 25}.run(28, 33).run(35, 44);

}  // namespace

int RelationDriftOdds(int nation) { return kRestless.has(nation) ? 20 : 40; }

void ComputerRelationDrift(Sim& sim, int n) {
    GameState& s = sim.st();
    if (!isComputerNation(n)) return;
    const int p = s.LocalPlayer;
    const int P = ai::LocalNationOf(p);
    if (P == 0) return;
    const int odds = RelationDriftOdds(n);
    uint8_t& toward = s.DiplomacyMatrix[n][P];
    uint8_t& back = s.DiplomacyMatrix[P][n];

    // Worsening. Arch-enemy (13) is as bad as it gets: one step more would
    // leave the range and read as no hostility at all.
    if (sim.Random(odds) == 1) {
        if (toward < relation::kArchEnemy) ++toward;
        if (toward == relation::kWar) {
            s.WarPending[n] = 1;
            // Treaties may hold the nation back.
            const int weight = s.TreatyNonAggression[n][p] + 3 * s.TreatyAssistance[n][p] +
                               2 * s.TreatyConcertedAttack[n][p] + 3 * s.TreatyFourth[n][p];
            if (sim.Random(5) < weight) {
                s.WarPending[n] = 0;
                toward = relation::kCritical;
            }
        }
        back = toward;
    }

    // Improvement.
    if (sim.Random(odds) == 1 && toward > 0) {
        --toward;
        if (back > 0) --back;
        if (toward == relation::kCritical) s.PeacePending[n] = 1;
    }

    // An ally takes the player's side.
    if (toward == relation::kAlly) {
        for (int j = 1; j <= kNationCount; ++j) {
            if (j == n) continue;
            const int v = s.DiplomacyMatrix[P][j];
            uint8_t& nj = s.DiplomacyMatrix[n][j];
            uint8_t& jn = s.DiplomacyMatrix[j][n];
            if (v < 2 && nj > relation::kWar) {
                nj = jn = relation::kCritical;
            } else if (ai::AtWar(v) && nj < 2) {
                nj = jn = relation::kFriendly;
            }
        }
    }

    PostNetRelations(s, n);
}

}  // namespace kalvor
