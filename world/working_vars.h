// Shared loop counters and current items that many procedures take instead
// of arguments: a caller stores the region, nation, army or tile to work on
// and calls the procedure, which may leave its own counters changed. None of
// this is saved.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

struct WorkingVariables {
    uint8_t FoundFlag = 0;   // loop-exit or found flag
    uint8_t FoundFlag2 = 0;  // second loop-exit flag of the road walks
    uint8_t WorkByteA = 0;   // e.g. owner of the computer army being ordered
    uint8_t WorkByteB = 0;   // e.g. troop kind of that army
    int32_t WorkIntA = 0;    // yearly turn: population of the step's nation
    int32_t WorkIntB = 0;    // yearly turn: gold of the step's nation
    int32_t WorkIntC = 0;    // yearly turn: recruitment figures
    int32_t WorkIntD = 0;    // yearly turn: WorkIntA / 100000
    uint8_t WorkByteC = 0;
    uint16_t ArmyTileX = 0;  // column of the computer army being ordered (row in TileY)
    int16_t WorkWordA = 0;   // generator's coast smoothing
    int16_t WorkWordB = 0;
    int16_t WorkWordC = 0;
    uint16_t CaptureTileX = 0;  // column of a tile taken or besieged (row in LoopM)
    uint16_t ArmyToRemove = 0;  // army slot 1..375 for RemoveArmy
    uint16_t OtherArmy = 0;     // the opponent of CurArmy
    uint16_t CurArmy = 0;       // the current army slot 1..375
    uint8_t LoopI = 0;
    uint8_t LoopJ = 0;
    uint8_t LoopK = 0;
    uint8_t TileY = 0;    // row 1..230
    uint16_t TileX = 0;   // column 1..330
    uint16_t WorkWordD = 0;
    uint8_t LoopM = 0;
    int32_t ScanX = 0;    // fog-of-war and sight scans
    int32_t ScanY = 0;
    uint8_t SetupPlayer = 0;  // the player whose start the generator sets up
    uint8_t NetLoopI = 0;
    uint8_t NetLoopJ = 0;
    uint16_t NetArmy = 0;     // army slot of an army message
    uint8_t NetWorkByte = 0;  // contact kind received with an army message
};

}  // namespace kalvor
