#include "events/reactions.h"

#include "core/outbox.h"
#include "core/sim.h"
#include "events/event_windows.h"
#include "state/guarded.h"
#include "state/local_player.h"
#include "turn/realm/goods.h"

namespace kalvor {

namespace {

// A reaction: the flag the yearly turn set, its texts' group and the mood
// it brings every region of the realm.
struct Reaction {
    uint8_t GameState::*flag;
    const char* group;
    int mood;
    bool byOneOrator = false;  // only while exactly one of the orators serves
};

// In the order they are applied; the last one's texts stand.
const Reaction kReactions[] = {
    {&GameState::FeastSuccess, "FeastSuccess", 1000},
    {&GameState::OrationSuccess, "OrationSuccess", 2000},
    {&GameState::OrationSuccess, "ImpressingOration", 1000, true},
    {&GameState::TravelsSuccess, "TravelsSuccess", 1000},
    {&GameState::AlmsSuccess, "AlmsSuccess", 1000},
    {&GameState::TournamentSuccess, "TournamentSuccess", 1000},
    {&GameState::FeastsTooMany, "FeastsTooMany", -500},
    {&GameState::OrationsTooMany, "OrationsTooMany", -500},
    {&GameState::TravelsTooMany, "TravelsTooMany", -500},
    {&GameState::AlmsTooMany, "AlmsTooMany", -500},
    {&GameState::TournamentsTooMany, "TournamentsTooMany", -500},
};

bool happened(const GameState& s, const Reaction& r) {
    if (s.*r.flag == 0) return false;
    return !r.byOneOrator || employed(s, kOratorFirst) != employed(s, kOratorSecond);
}

}  // namespace

bool TakeReactions(Sim& sim) {
    GameState& s = sim.st();
    const int nation = LocalNation(s);
    for (const Reaction& r : kReactions) {
        if (!happened(s, r) || nation == 0) continue;
        // A mood stops at its field's ends: delight cannot turn to anger.
        for (int g = 1; g <= kRegionCount; ++g)
            if (s.RegionOwner[g] == nation) AddSat(s.RegionMood[g], r.mood);
        PostNetRegionMoods(s);
    }
    return true;
}

void ReactionsView(const GameState& s, EventView& view) {
    const Reaction* last = nullptr;
    for (const Reaction& r : kReactions)
        if (happened(s, r)) last = &r;
    if (last) view.groups.push_back(last->group);
}

}  // namespace kalvor
