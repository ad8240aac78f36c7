// All game state of one running game, grouped by the index it shares
// (nations, players, regions, tiles, armies, persons, ...). Fields carry the
// game's own names and widths and are reached directly, st.RegionOwner[r].
// The state is a plain aggregate without pointers: it lives on the heap and
// reset() rebuilds it in place, all zero as at program start.
#pragma once

#include <memory>

#include "state/random.h"
#include "state/local_state.h"
#include "state/start_state.h"
#include "state/army_table.h"
#include "state/troop_values.h"
#include "state/colonies.h"
#include "state/event_state.h"
#include "state/persons.h"
#include "state/random_events.h"
#include "state/relatives.h"
#include "state/trigger_counters.h"
#include "state/help_state.h"
#include "state/view_state.h"
#include "state/net_state.h"
#include "state/realm_state.h"
#include "state/save_state.h"
#include "state/clock_state.h"
#include "state/economy_state.h"
#include "state/job_tables.h"
#include "state/world_turn_state.h"
#include "state/diplomacy.h"
#include "state/map_layers.h"
#include "state/nations.h"
#include "state/new_game_settings.h"
#include "state/players.h"
#include "state/regions.h"
#include "state/state_fields.h"
#include "state/working_vars.h"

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
    MerchantOfferShown, \
    AgentNotices, \
    PersonTable, \
    RelativeTable, \
    FamilyNotices, \
    ColonyTable, \
    RandomEventTable, \
    RealmScreensState, \
    SaveFileState, \
    NetState, \
    DesyncCheckState, \
    ReportLedger, \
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
