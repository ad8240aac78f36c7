#include "events/random_events.h"

#include <string>

#include "core/sim.h"
#include "events/event_windows.h"
#include "state/guarded.h"
#include "state/local_player.h"
#include "state/net_role.h"
#include "turn/world/world_phases.h"

namespace kalvor {

namespace {

using namespace random_event;

// Whom an event strikes.
enum class Strikes : uint8_t {
    Region,      // the region it names, whoever owns it
    Good,        // nobody: it names a good whose price changed
    World,       // every region of the world
    OwnRegions,  // every region of the player's realm
    Realm,       // the player's treasury or a mark the realm keeps
};

// What an event does: inhabitants × times div over (a drawn over adds
// Random(10) to it, a draw per region), prosperity added (or, drawn,
// scaled × 100 div (100 + Random(10))), mood added, gold added, a mark
// set, the price event's good noted (RandomEventGood := base + good).
struct Effect {
    Strikes strikes = Strikes::Realm;
    int times = 100, over = 100;
    bool overDrawn = false;
    int prosperity = 0;
    bool prosperityDrawn = false;
    int mood = 0;
    int gold = 0;
    uint8_t RandomEventTable::*mark = nullptr;
    int goodBase = -1;
};

using T = RandomEventTable;
using S = Strikes;

// In kind order, 1..27.
const Effect kEffects[kCount] = {
    {.strikes = S::Region, .prosperity = -2000},                          // bad harvest
    {.strikes = S::Region, .prosperity = 2500},                           // harvest of record
    {.strikes = S::Region, .times = 130, .over = 100},                    // increase of inhabitants
    {.strikes = S::Region, .times = 100, .over = 130},                    // decrease of inhabitants
    {.strikes = S::Region, .times = 100, .over = 105, .prosperity = -2000},  // volcano
    {.strikes = S::Region, .times = 100, .over = 120, .prosperity = -1500},  // meteor
    {.strikes = S::Region, .times = 100, .over = 110},                    // imps
    {.strikes = S::Region, .times = 100, .over = 110},                    // Walpurgis night
    {.strikes = S::Region, .times = 100, .over = 110, .prosperity = -1500},  // earthquake
    {.strikes = S::Region, .times = 100, .over = 105, .prosperity = -1500},  // forest fire
    {.strikes = S::Region, .prosperity = 2500},                           // economic growth
    {.strikes = S::Good, .goodBase = 0},                                  // price fall
    {.strikes = S::Good, .goodBase = 100},                                // price rise
    {.strikes = S::World, .prosperity = -1000},                           // climate worse
    {.strikes = S::World, .prosperity = 1000},                            // climate better
    {.mark = &T::FanaticismLatch},                                        // fanaticism
    {.mark = &T::HolyWarLatch},                                           // holy war
    {.mark = &T::ShrineDestroyedLatch},                                   // shrine destroyed
    {.gold = 1000},                                                       // stranded goods
    {.mark = &T::OrganisedCrimeLatch},                                    // organised crime
    {.strikes = S::OwnRegions, .times = 100, .over = 100, .overDrawn = true},  // plague
    {.strikes = S::OwnRegions, .prosperityDrawn = true},                  // storms
    {.strikes = S::OwnRegions, .prosperityDrawn = true},                  // flood
    {.gold = 2000},                                                       // inheritance
    {.strikes = S::OwnRegions, .mood = 1000},                             // the wife's popularity
    {.mark = &T::MilitaryVolunteersLatch},                                // military volunteers
    {.strikes = S::OwnRegions, .mood = 1500},                             // prediction
};

constexpr int kDrawnOver = 10;

// One region struck: its people, prosperity and mood, each held within
// its field.
void strike(Sim& sim, GameState& s, int r, const Effect& e) {
    if (e.times != e.over || e.overDrawn) {
        const int64_t over = e.over + (e.overDrawn ? sim.Random(kDrawnOver) : 0);
        StoreSat(s.RegionInhabitants[r], int64_t{s.RegionInhabitants[r]} * e.times / over);
    }
    if (e.prosperityDrawn)
        StoreSat(s.RegionProsperity[r], int64_t{s.RegionProsperity[r]} * 100 / (100 + sim.Random(kDrawnOver)));
    if (e.prosperity != 0) AddSat(s.RegionProsperity[r], e.prosperity);
    if (e.mood != 0) AddSat(s.RegionMood[r], e.mood);
}

bool isRegionValue(int v) { return v >= 1 && v <= kRegionCount; }
bool isGoodValue(int v) { return v >= 1 && v <= kGoods; }

}  // namespace

bool TakeRandomEvents(Sim& sim) {
    GameState& s = sim.st();
    const int nation = LocalNation(s);
    const bool rollsTheWorld = DecidesForTheWorld(s);
    for (int kind = 1; kind <= kCount; ++kind) {
        uint8_t* value = RandomEventValue(s, kind);
        if (!value || *value == 0) continue;
        const Effect& e = kEffects[kind - 1];
        const int v = *value;
        // A region or good outside the tables (a damaged save) strikes
        // nothing and is not told.
        if ((e.strikes == Strikes::Region && !isRegionValue(v)) || (e.strikes == Strikes::Good && !isGoodValue(v))) {
            *value = 0;
            continue;
        }
        s.RandomEventShownKind = static_cast<uint8_t>(kind);
        s.RandomEventShownValue = static_cast<uint8_t>(e.strikes == Strikes::Region || e.strikes == Strikes::Good ? v : 0);
        switch (e.strikes) {
            case Strikes::Region: strike(sim, s, v, e); break;
            case Strikes::Good: s.RandomEventGood = static_cast<uint8_t>(e.goodBase + v); break;
            case Strikes::World:
                for (int r = 1; r <= kRegionCount; ++r) strike(sim, s, r, e);
                break;
            case Strikes::OwnRegions:
                for (int r = 1; r <= kRegionCount; ++r)
                    if (nation != 0 && s.RegionOwner[r] == nation) strike(sim, s, r, e);
                break;
            case Strikes::Realm:
                if (e.gold != 0 && nation != 0) AddSat(s.NationGold[nation], e.gold);
                if (e.mark) s.*e.mark = 1;
                break;
        }
        // Here the events come from the host and from this machine's own
        // roll at different times, each raising the window: what is
        // applied is done with.
        if (!rollsTheWorld) *value = 0;
    }
    return true;
}

void RandomEventView(const GameState& s, EventView& view) {
    view.groups.push_back("clear");
    const int kind = s.RandomEventShownKind;
    if (kind < 1 || kind > kCount) return;
    view.groups.push_back("kind " + std::to_string(kind));
    const int v = s.RandomEventShownValue;
    const Effect& e = kEffects[kind - 1];
    if (e.strikes == Strikes::Region && isRegionValue(v)) view.groups.push_back("region");
    if (e.strikes == Strikes::Good && isGoodValue(v)) view.groups.push_back("good " + std::to_string(v));
}

}  // namespace kalvor
