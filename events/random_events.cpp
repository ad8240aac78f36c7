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
struct RandomEffect {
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

using Events = RandomEventTable;
using Strike = Strikes;

// In kind order, 1..27.
const RandomEffect kRandomEffects[random_event::kCount] = {
    {.strikes = Strike::Region, .prosperity = -2000},                          // bad harvest
    {.strikes = Strike::Region, .prosperity = 2500},                           // harvest of record
    {.strikes = Strike::Region, .times = 130, .over = 100},                    // increase of inhabitants
    {.strikes = Strike::Region, .times = 100, .over = 130},                    // decrease of inhabitants
    {.strikes = Strike::Region, .times = 100, .over = 105, .prosperity = -2000},  // volcano
    {.strikes = Strike::Region, .times = 100, .over = 120, .prosperity = -1500},  // meteor
    {.strikes = Strike::Region, .times = 100, .over = 110},                    // imps
    {.strikes = Strike::Region, .times = 100, .over = 110},                    // Walpurgis night
    {.strikes = Strike::Region, .times = 100, .over = 110, .prosperity = -1500},  // earthquake
    {.strikes = Strike::Region, .times = 100, .over = 105, .prosperity = -1500},  // forest fire
    {.strikes = Strike::Region, .prosperity = 2500},                           // economic growth
    {.strikes = Strike::Good, .goodBase = 0},                                  // price fall
    {.strikes = Strike::Good, .goodBase = 100},                                // price rise
    {.strikes = Strike::World, .prosperity = -1000},                           // climate worse
    {.strikes = Strike::World, .prosperity = 1000},                            // climate better
    {.mark = &Events::FanaticismLatch},                                        // fanaticism
    {.mark = &Events::HolyWarLatch},                                           // holy war
    {.mark = &Events::ShrineDestroyedLatch},                                   // shrine destroyed
    {.gold = 1000},                                                       // stranded goods
    {.mark = &Events::OrganisedCrimeLatch},                                    // organised crime
    {.strikes = Strike::OwnRegions, .times = 100, .over = 100, .overDrawn = true},  // plague
    {.strikes = Strike::OwnRegions, .prosperityDrawn = true},                  // storms
    {.strikes = Strike::OwnRegions, .prosperityDrawn = true},                  // flood
    {.gold = 2000},                                                       // inheritance
    {.strikes = Strike::OwnRegions, .mood = 1000},                             // the wife's popularity
    {.mark = &Events::MilitaryVolunteersLatch},                                // military volunteers
    {.strikes = Strike::OwnRegions, .mood = 1500},                             // prediction
};

constexpr int kDrawnOver = 10;

// One region struck: its people, prosperity and mood, each held within
// its field.
void strike(Sim& sim, GameState& s, int r, const RandomEffect& e) {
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
bool isGoodValue(int v) { return v >= 1 && v <= random_event::kGoods; }

}  // namespace

bool TakeRandomEvents(Sim& sim) {
    GameState& s = sim.st();
    const int nation = LocalNation(s);
    const bool rollsTheWorld = DecidesForTheWorld(s);
    for (int kind = 1; kind <= random_event::kCount; ++kind) {
        uint8_t* value = RandomEventValue(s, kind);
        if (!value || *value == 0) continue;
        const RandomEffect& e = kRandomEffects[kind - 1];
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
    if (kind < 1 || kind > random_event::kCount) return;
    view.groups.push_back("kind " + std::to_string(kind));
    const int v = s.RandomEventShownValue;
    const RandomEffect& e = kRandomEffects[kind - 1];
    if (e.strikes == Strikes::Region && isRegionValue(v)) view.groups.push_back("region");
    if (e.strikes == Strikes::Good && isGoodValue(v)) view.groups.push_back("good " + std::to_string(v));
}

}  // namespace kalvor
