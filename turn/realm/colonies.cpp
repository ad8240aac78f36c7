/*
 * Moves every site in the colony state through one year, in site order. All news is signalled
 * through one shared trigger, and the draws come from the injected `random`.
 */
#include "turn/realm/colonies.h"

#include "core/sim.h"
#include "state/guarded.h"

namespace kalvor {

void AdvanceColonies(GameState& s, const std::function<int(int)>& random) {
    // Every raise clears the one shared KolonieTrigger, so several news items in a year leave the
    // same single signal.
    auto raise = [&] { s.KolonieTrigger = 0; };
    for (int k = 1; k <= kColonySites; ++k) {
        if (s.ColonySiteState[k] != colony::kColony) continue;
        // A colony of people cannot shrink below none nor grow past the
        // field's reach.
        StoreSat(s.ColonyPopulation[k], Clamp(int64_t{s.ColonyPopulation[k]} * (100 + s.ColonyGrowth[k]) / 100, 0,
                                              INT32_MAX));
        uint8_t& phase = s.ColonyNewsPhase[k];
        // Once set, the phase steps through kSettingOut, kOnTheWay and kArriving, then back to
        // kNone; kNone stays put.
        if (phase != expedition::kNone && ++phase > expedition::kArriving) phase = expedition::kNone;
        AddSat(s.ColonyAge[k], 1);
        if (s.ColonyAge[k] == 1) {
            s.NewColonySite = static_cast<uint8_t>(k);
            phase = expedition::kSettingOut;
            raise();
        }
        // random(25) and random(5) are drawn for every colony every year, since random(5) is
        // evaluated before the phase test.
        if (random(25) == 1) {
            phase = expedition::kSettingOut;
            raise();
        }
        if (random(5) == 1 && phase == expedition::kOnTheWay) raise();
        if (phase == expedition::kArriving) raise();
        if (s.ColonyAge[k] > 9 && s.ColonyExtension[k] == 0 && s.ColonyFounded[k] != 0 && random(10) == 1) {
            const int drawn = random(3);
            // A draw of 0..2 gives 11, 12 or 13.
            s.ColonyExtension[k] = static_cast<uint8_t>(extension::kStagnationDrawn + drawn);
            // Nothing happens: it waits for another news to come with.
            if (s.ColonyExtension[k] != extension::kNothingDrawn) raise();
        }
        if (s.ColonyAge[k] > 29 && s.ColonyExtended[k] != 0) raise();
    }
}

void YearlyColonies(Sim& sim, int) {
    AdvanceColonies(sim.st(), [&sim](int n) { return sim.Random(n); });
}

}  // namespace kalvor
