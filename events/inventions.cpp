/*
 * Builds the four research windows from this year's news flags and applies the agrarian and civil
 * inventions to the realm's progress counters. The views share one scan that appends each flagged
 * item number as a group. The take functions read the same flags, add to the counters and return
 * true whatever they find.
 */
#include "events/inventions.h"

#include <string>

#include "core/sim.h"
#include "events/event_windows.h"
#include "state/guarded.h"
#include "turn/realm/research.h"

namespace kalvor {

namespace {

// The last item of a kind with its news flag set as `isNews` reads it.
template <typename Flags, typename IsNews>
void lastNews(const Flags& news, int count, IsNews isNews, EventView& view) {
    // Every flagged number is appended in ascending order, so the highest-numbered item comes
    // last; with no flag set nothing is appended.
    for (int k = 1; k <= count; ++k)
        if (isNews(news[k])) view.groups.push_back(std::to_string(k));
}

bool nonzero(uint8_t v) { return v != 0; }

}  // namespace

void MilitaryInventionView(const GameState& s, EventView& view) {
    lastNews(s.MilitaryInventionNews, military::kCount, nonzero, view);
}

void AgrarianInventionView(const GameState& s, EventView& view) {
    lastNews(s.AgrarianInventionNews, agrarian::kCount, nonzero, view);
}

void BuildingInventionView(const GameState& s, EventView& view) {
    lastNews(s.BuildingInventionNews, civil::kCount, nonzero, view);
}

void GeologicalFindView(const GameState& s, EventView& view) {
    // Only a flag of exactly 1 counts here, where the other three windows take any nonzero value.
    lastNews(s.GeologyNews, geology::kCount, [](uint8_t v) { return v == 1; }, view);
}

bool TakeAgrarianInventions(Sim& sim) {
    GameState& s = sim.st();
    for (int k = 1; k <= agrarian::kCount; ++k) {
        if (s.AgrarianInventionNews[k] == 0) continue;
        // The plants from the new world feed the realm as no better
        // method of tilling can.
        const int gain = k == agrarian::kPotato || k == agrarian::kCorn ? 3 : 1;
        // Example: potato and one other item flagged give AgrarianProgress 3 + 1 = 4 and
        // ProsperityProgress 3.
        AddSat(s.AgrarianProgress, gain);
        if (gain == 3) AddSat(s.ProsperityProgress, 3);
    }
    return true;
}

bool TakeBuildingInventions(Sim& sim) {
    GameState& s = sim.st();
    for (int k = 1; k <= civil::kCount; ++k) {
        if (s.BuildingInventionNews[k] == 0) continue;
        // Four items raise their own BuildingProgress entry, indexed by the item number; the rest
        // go to prosperity, to BuildingProgress[5], or to both.
        switch (k) {
            case civil::kBastions:
            case civil::kTunnels:
            case civil::kImprovedConstruction:
            case civil::kCoordinatedAdministration: AddSat(s.BuildingProgress[k], 1); break;
            case civil::kBookkeeping: AddSat(s.ProsperityProgress, 1); break;
            case civil::kDevelopmentOfTeachings:
                AddSat(s.ProsperityProgress, 1);
                AddSat(s.BuildingProgress[5], 1);
                break;
            default: AddSat(s.BuildingProgress[5], 1); break;  // medicine and herbs
        }
    }
    return true;
}

}  // namespace kalvor
