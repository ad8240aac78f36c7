// All game state of one running game, grouped by the index it shares
// (nations, players, regions, tiles, armies, persons, ...). Fields carry the
// game's own names and widths and are reached directly, st.RegionOwner[r].
// The state is a plain aggregate without pointers: it lives on the heap and
// reset() rebuilds it in place, all zero as at program start.
#pragma once

#include <memory>

#include "core/random.h"
#include "core/local_state.h"
#include "core/start_state.h"
#include "armies/army_table.h"
#include "armies/troop_values.h"
#include "events/colonies.h"
#include "events/event_state.h"
#include "events/persons.h"
#include "events/random_events.h"
#include "events/relatives.h"
#include "events/trigger_counters.h"
#include "help/help_state.h"
#include "mapview/view_state.h"
#include "multiplayer/net_state.h"
#include "realm/realm_state.h"
#include "savegame/save_state.h"
#include "turn/clock_state.h"
#include "turn/economy_state.h"
#include "turn/job_tables.h"
#include "turn/world_turn_state.h"
#include "world/diplomacy.h"
#include "world/map_layers.h"
#include "world/nations.h"
#include "world/new_game_settings.h"
#include "world/players.h"
#include "world/regions.h"
#include "world/state_fields.h"
#include "world/working_vars.h"

namespace kalvor {

#define KALVOR_BASES_GameState \
    NewGameSettings, \
    NationTable, \
    AgentMissionTable, \
    PlayerTable, \
    DiplomacyTable, \
    RegionTable, \
    RegionGoodTable, \
    RegionBuildingTable, \
    CityGridTable, \
    CapitalTable, \
    MapLayers, \
    ExploredMap, \
    ArmyTable, \
    TroopKindValueTable, \
    MilitaryTally, \
    WorkingVariables, \
    ClockState, \
    EconomyState, \
    MapJobTable, \
    CityJobTable, \
    WorldTurnState, \
    EventTriggerCounters, \
    EventState, \
    PersonTable, \
    RelativeTable, \
    ColonyTable, \
    RandomEventTable, \
    RealmScreensState, \
    SaveFileState, \
    NetState, \
    SyncOutbox, \
    RandomState, \
    LocalState
struct GameState final : KALVOR_BASES_GameState {
    KALVOR_STATE_BASES(GameState, KALVOR_BASES_GameState)
    // Back to the zeroed state of program start, in one call.
    void reset() {
        std::destroy_at(this);
        std::construct_at(this);
    }
};

}  // namespace kalvor
