// The Sim (core/sim_class.h) with the whole state, its tables defined: what
// a file that reads or writes the state's fields includes. Touching one
// table's header recompiles every file that includes this, so a file that
// only passes the Sim on includes core/sim_class.h instead.
#pragma once

#include "core/sim_class.h"
#include "state/game_state.h"
