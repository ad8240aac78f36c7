// Shared loop counters and current items that many procedures take instead
// of arguments: a caller stores the region, nation, army or tile to work on
// and calls the procedure, which may leave its own counters changed. None of
// this is saved: each is set before it is read, within one tick.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/state_fields.h"
#include "world/table.h"

namespace kalvor {

struct WorkingVariables {
#define KALVOR_FIELDS_WorkingVariables(F) \
    F(FoundFlag, scratch, uint8_t) /* loop-exit or found flag */ \
    F(FoundFlag2, scratch, uint8_t) /* second loop-exit flag of the road walks */ \
    F(WorkByteA, scratch, uint8_t) /* e.g. owner of the computer army being ordered */ \
    F(WorkByteB, scratch, uint8_t) /* e.g. troop kind of that army */ \
    F(WorkIntA, scratch, int32_t) /* yearly turn: population of the step's nation */ \
    F(WorkIntB, scratch, int32_t) /* yearly turn: gold of the step's nation */ \
    F(WorkIntC, scratch, int32_t) /* yearly turn: recruitment figures */ \
    F(WorkIntD, scratch, int32_t) /* yearly turn: WorkIntA / 100000 */ \
    F(WorkByteC, scratch, uint8_t) \
    F(ArmyTileX, scratch, uint16_t) /* column of the computer army being ordered (row in TileY) */ \
    F(WorkWordA, scratch, int16_t) /* generator's coast smoothing */ \
    F(WorkWordB, scratch, int16_t) \
    F(WorkWordC, scratch, int16_t) \
    F(CaptureTileX, saved, uint16_t) /* column of a tile taken or besieged (row in LoopM) */ \
    F(ArmyToRemove, scratch, uint16_t) /* army slot 1..375 for RemoveArmy */ \
    F(OtherArmy, scratch, uint16_t) /* the opponent of CurArmy */ \
    F(CurArmy, scratch, uint16_t) /* the current army slot 1..375 */ \
    F(LoopI, scratch, uint8_t) \
    F(LoopJ, scratch, uint8_t) \
    F(LoopK, scratch, uint8_t) \
    F(TileY, scratch, uint8_t) /* row 1..230 */ \
    F(TileX, scratch, uint16_t) /* column 1..330 */ \
    F(WorkWordD, scratch, uint16_t) \
    F(LoopM, saved, uint8_t) \
    F(ScanX, scratch, int32_t) /* fog-of-war and sight scans */ \
    F(ScanY, scratch, int32_t) \
    F(SetupPlayer, scratch, uint8_t) /* the player whose start the generator sets up */ \
    F(NetLoopI, scratch, uint8_t) \
    F(NetLoopJ, scratch, uint8_t) \
    F(NetArmy, scratch, uint16_t) /* army slot of an army message */ \
    F(NetWorkByte, scratch, uint8_t) /* contact kind received with an army message */
    KALVOR_STATE_FIELDS(WorkingVariables, KALVOR_FIELDS_WorkingVariables)
};

}  // namespace kalvor
