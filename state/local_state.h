// This machine's part of the state that its windows keep: which windows
// are up, where the maps look, what the player has chosen in the windows
// (the capital shown, the army selected, a building in hand), the help
// topic, the two per-machine settings, the player's name and the system's
// task bar the program hides; and what only
// the windows read (drawing caches, texts, the capital view's walkers).
//
// It is the one part of the state a window may write: a window sees the
// whole state read-only (GameWindow::st()) and this part writable
// (GameWindow::local()). No field here is shared: its tables are of this
// machine's or of view scope, which the schema test checks. A decision
// that changes the game is a command (core/commands.h), never a write here.
#pragma once

#include "state/start_state.h"
#include "state/window_state.h"
#include "state/help_state.h"
#include "state/view_state.h"
#include "state/realm_state.h"
#include "state/world_turn_state.h"
#include "state/new_game_settings.h"
#include "state/state_fields.h"

namespace kalvor {

#define KALVOR_BASES_LocalState \
    StartState, \
    WindowVisibility, \
    ViewState, \
    MapDrawState, \
    HelpState, \
    MachineSettings, \
    RealmViewState, \
    StoryWindowState, \
    CapitalAnimation, \
    RealmScreenTexts
struct LocalState : KALVOR_BASES_LocalState {
    KALVOR_STATE_BASES(LocalState, KALVOR_BASES_LocalState)
    KALVOR_STATE_SCOPE(LocalState, machine)
};

}  // namespace kalvor
