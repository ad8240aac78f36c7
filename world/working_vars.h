// Shared loop counters and current items that many procedures take instead
// of arguments: a caller stores the region, nation, army or tile to work on
// and calls the procedure, which may leave its own counters changed. None of
// this is saved.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/state_fields.h"
#include "world/table.h"

namespace kalvor {

struct WorkingVariables {
#define KALVOR_FIELDS_WorkingVariables(F) \
    F(FoundFlag, unsaved, uint8_t) /* loop-exit or found flag */ \
    F(FoundFlag2, unsaved, uint8_t) /* second loop-exit flag of the road walks */ \
    F(WorkByteA, unsaved, uint8_t) /* e.g. owner of the computer army being ordered */ \
    F(WorkByteB, unsaved, uint8_t) /* e.g. troop kind of that army */ \
    F(WorkIntA, unsaved, int32_t) /* yearly turn: population of the step's nation */ \
    F(WorkIntB, unsaved, int32_t) /* yearly turn: gold of the step's nation */ \
    F(WorkIntC, unsaved, int32_t) /* yearly turn: recruitment figures */ \
    F(WorkIntD, unsaved, int32_t) /* yearly turn: WorkIntA / 100000 */ \
    F(WorkByteC, unsaved, uint8_t) \
    F(ArmyTileX, unsaved, uint16_t) /* column of the computer army being ordered (row in TileY) */ \
    F(WorkWordA, unsaved, int16_t) /* generator's coast smoothing */ \
    F(WorkWordB, unsaved, int16_t) \
    F(WorkWordC, unsaved, int16_t) \
    F(CaptureTileX, unsaved, uint16_t) /* column of a tile taken or besieged (row in LoopM) */ \
    F(ArmyToRemove, unsaved, uint16_t) /* army slot 1..375 for RemoveArmy */ \
    F(OtherArmy, unsaved, uint16_t) /* the opponent of CurArmy */ \
    F(CurArmy, unsaved, uint16_t) /* the current army slot 1..375 */ \
    F(LoopI, unsaved, uint8_t) \
    F(LoopJ, unsaved, uint8_t) \
    F(LoopK, unsaved, uint8_t) \
    F(TileY, unsaved, uint8_t) /* row 1..230 */ \
    F(TileX, unsaved, uint16_t) /* column 1..330 */ \
    F(WorkWordD, unsaved, uint16_t) \
    F(LoopM, unsaved, uint8_t) \
    F(ScanX, unsaved, int32_t) /* fog-of-war and sight scans */ \
    F(ScanY, unsaved, int32_t) \
    F(SetupPlayer, unsaved, uint8_t) /* the player whose start the generator sets up */ \
    F(NetLoopI, unsaved, uint8_t) \
    F(NetLoopJ, unsaved, uint8_t) \
    F(NetArmy, unsaved, uint16_t) /* army slot of an army message */ \
    F(NetWorkByte, unsaved, uint8_t) /* contact kind received with an army message */
    KALVOR_STATE_FIELDS(WorkingVariables, KALVOR_FIELDS_WorkingVariables)
};

}  // namespace kalvor
