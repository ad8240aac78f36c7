// Shared loop counters and current items that many procedures take instead
// of arguments: a caller stores the region, nation, army or tile to work on
// and calls the procedure, which may leave its own counters changed. None of
// this is saved: each is set before it is read, within one tick.
#pragma once

#include <cstdint>

#include "state/fixed_string.h"
#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

struct WorkingVariables {
#define KALVOR_FIELDS_WorkingVariables(F) \
    F(CaptureTileX, saved, uint16_t) /* column of a tile taken or besieged (row in LoopM) */ \
    F(ArmyToRemove, scratch, uint16_t) /* the loop counter of the contacts' end */ \
    F(OtherArmy, scratch, uint16_t) /* the opponent of CurArmy */ \
    F(CurArmy, scratch, uint16_t) /* the current army slot 1..375 */ \
    F(LoopI, scratch, uint8_t) \
    F(LoopJ, scratch, uint8_t) \
    F(TileY, scratch, uint8_t) /* row 1..230 */ \
    F(TileX, scratch, uint16_t) /* column 1..330 */ \
    F(LoopM, saved, uint8_t) \
    F(SetupPlayer, scratch, uint8_t) /* the player whose start the generator sets up */
    KALVOR_STATE_FIELDS(WorkingVariables, KALVOR_FIELDS_WorkingVariables)
    // Each machine's rules leave their own working values.
    KALVOR_STATE_SCOPE(WorkingVariables, own)
};

}  // namespace kalvor
