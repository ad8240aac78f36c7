// All game state of one running game, grouped by the index it shares
// (nations, players, regions, tiles, armies, ...). Fields carry the game's
// own names and widths and are reached directly, st.RegionOwner[r].
#pragma once

#include <memory>

#include "app/start_state.h"
#include "armies/army_table.h"
#include "help/help_state.h"
#include "mapview/view_state.h"
#include "multiplayer/net_state.h"
#include "turn/clock_state.h"
#include "world/diplomacy.h"
#include "world/map_layers.h"
#include "world/nations.h"
#include "world/new_game_settings.h"
#include "world/players.h"
#include "world/regions.h"
#include "world/working_vars.h"

namespace kalvor {

struct GameState final : StartState,
                          NewGameSettings,
                          NationTable,
                          PlayerTable,
                          DiplomacyTable,
                          RegionTable,
                          MapLayers,
                          ArmyTable,
                          WorkingVariables,
                          ClockState,
                          ViewState,
                          NetState,
                          HelpState {
    // Back to the zeroed state of program start, in one call.
    void reset() {
        std::destroy_at(this);
        std::construct_at(this);
    }
};

}  // namespace kalvor
