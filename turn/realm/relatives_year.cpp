#include "turn/realm/relatives_year.h"

#include "core/sim.h"
#include "state/guarded.h"
#include "turn/realm/economy.h"

namespace kalvor {

namespace {
// A career's yearly work; the married (101 and up) and the careers without
// work (2, 7, 10) do nothing here.
void careerYear(Sim& sim, int nation, int status) {
    GameState& s = sim.st();
    switch (status) {
        case 1: {
            // The cleric's flock grows by a ten-thousandth, the increment
            // held in a byte: it stops at 255 rather than wrap.
            const int32_t gain = s.RealmChristians / 10000;
            AddSat(s.RealmChristians, gain < 0 ? 0 : gain > 255 ? 255 : gain);
            FitNationConfessions(sim, nation);
            break;
        }
        case 3: AddSat(s.ClerkGuidance, -3); break;
        case 4:
            if (sim.Random(10) == 1) AddSat(s.DiplomatOrderCount, -1);
            break;
        case 5: s.BuilderRelativeFlag = 1; break;
        case 6:
        case 11:
            if (s.RelativeAdministratorsIdle == 0) {
                s.AutoAdministration = 1;
                s.AutoClerkStaffing = 1;
                s.AutoInternalAffairs = 1;
            }
            break;
        case 8: AddSat(s.NationArmyGuidance[nation], 15); break;
        case 9:
            for (int r = 1; r <= kRegionCount; ++r)
                if (s.RegionOwner[r] == nation) AddSat(s.RegionMood[r], 10 * int64_t{s.Orations});
            break;
        default: break;
    }
}
}  // namespace

void AgeRelatives(Sim& sim) {
    GameState& s = sim.st();
    for (int slot = 1; slot <= kRelativeSlots; ++slot) {
        if (s.RelativeAlive[slot] != 0)
            AddSat(s.RelativeAge[slot], 1);
        else
            s.RelativeAge[slot] = 0;
    }
}

void RelativesCareers(Sim& sim, int nation) {
    GameState& s = sim.st();
    s.BuilderRelativeFlag = 0;
    for (int slot = 1; slot <= kRelativeSlots; ++slot) careerYear(sim, nation, s.RelativeStatus[slot]);
}

void YearlyRelatives(Sim& sim, int nation) {
    if (nation < 1 || nation > kNationCount) return;
    AgeRelatives(sim);
    RelativesCareers(sim, nation);
    // The youngest generation above sixteen is retired by the persons
    // window's list refresh (RetireGrandGrandChildren), not here.
}

}  // namespace kalvor
