#include "turn/realm/diplomacy_year.h"

#include "core/sim.h"
#include "core/outbox.h"
#include "turn/realm/diplomacy_messages.h"
#include "turn/realm/goods.h"
#include "state/guarded.h"

namespace kalvor {

namespace {
// Anastasius and Jannis, diplomats of the persons table.
constexpr int kDiplomatPersons[] = {6, 7};

// The player p of a human nation, 0 for any other nation.
int playerOf(int nation) {
    return nation > kComputerNationCount && nation <= kNationCount ? nation - kComputerNationCount : 0;
}

bool anyTreaty(const GameState& s, int n, int p) {
    return s.TreatyNonAggression[n][p] != 0 || s.TreatyAssistance[n][p] != 0 || s.TreatyConcertedAttack[n][p] != 0 ||
           s.TreatyFourth[n][p] != 0;
}

// Nation i, bound to the player by an assistance treaty, brings its close
// allies to peace with him and sets its enemies against him, unless they
// have a treaty of their own with him.
void assistanceObligations(GameState& s, int i, int N, int p) {
    for (int j = 1; j <= kNationCount; ++j) {
        const int r = s.DiplomacyMatrix[i][j];
        const int towardPlayer = s.DiplomacyMatrix[j][N];
        if (r < relation::kFriendly) {
            if (relation::isHostile(towardPlayer)) {
                s.DiplomacyMatrix[j][N] = s.DiplomacyMatrix[N][j] = relation::kCritical;
                s.PeacePending[j] = 1;
            }
        } else if (relation::isHostile(r) && towardPlayer < relation::kWar && !anyTreaty(s, j, p)) {
            s.DiplomacyMatrix[j][N] = s.DiplomacyMatrix[N][j] = relation::kWar;
            s.WarPending[j] = 1;
        }
    }
}
}  // namespace

void YearlyDiplomacy(Sim& sim, int N) {
    const int p = playerOf(N);
    if (p == 0) return;
    GameState& s = sim.st();

    // Able diplomats in service lighten the weight of the orders; now and
    // then the orders weigh a little more.
    for (int person : kDiplomatPersons)
        if (employed(s, person) && sim.Random(5) == 1) AddSat(s.DiplomatOrderCount, -1);
    if (sim.Random(17) == 1) AddSat(s.DiplomatOrderCount, 1);

    for (int i = 1; i <= kNationCount; ++i) {
        uint16_t& alert = s.NationAgentAlert[i];
        alert = alert > 1 ? static_cast<uint16_t>(alert - 1) : uint16_t{1};
        if (s.TreatyAssistance[i][p] == 1) assistanceObligations(s, i, N, p);
    }
}

void YearlyMarriageTies(Sim& sim, int N) {
    const int p = playerOf(N);
    if (p == 0) return;
    GameState& s = sim.st();
    for (int n = 1; n <= kComputerNationCount; ++n) {
        uint8_t& ties = s.MarriageTies[n][p];
        if (ties == 0) continue;
        // Ties of 19 and more bring the houses closer every year.
        const int odds = ties < 19 ? 20 - ties : 1;
        if (sim.Random(odds) == 0 && s.DiplomacyMatrix[n][N] > relation::kAlly) {
            --s.DiplomacyMatrix[n][N];
            // The player's side may already stand at closest ally.
            if (s.DiplomacyMatrix[N][n] > relation::kClosestAlly) --s.DiplomacyMatrix[N][n];
            PostNetRelations(s, N);
        }
        if (sim.Random(5) == 1) --ties;
    }
}

}  // namespace kalvor
