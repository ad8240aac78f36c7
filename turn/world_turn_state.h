// What the world turn keeps from year to year: the end of the game and the
// warnings before it, the scripted secessions, the advice, and the area
// around which the yearly turn draws computer armies' targets.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

struct WorldTurnState {
    // The end of the local player's game: 1..12 crowned emperor, 101..107
    // defeats, 108..109 the besieged-centre results, 201..208 optional aims.
    uint8_t EndCode = 0;
    uint8_t EndCloseCountdown = 0;  // story window ticks after the end
    uint8_t EndShown = 0;
    uint8_t WarningCode = 0;
    uint8_t WarningShown = 0;
    FixedString<20> WarningRegionName;
    // Another player's end or warning, from the network.
    uint8_t EnemyEndCode = 0;
    uint8_t EnemyWarningCode = 0;
    uint8_t EnemyEndNation = 0;  // that player's number
    uint8_t AimsReviewMode = 0;  // the story window shows the aims for review

    Arr<uint8_t, 1, 4> SecessionDone;  // 0 not yet, 2 done

    uint8_t AdviceTopic = 0;  // 0 none, else 1..62
    uint8_t AdviceFromRelative = 0;
    Arr<uint8_t, 1, 62> AdviceCooldown;  // not saved
    Arr<uint8_t, 1, 4> AdviceGroupEnabled;

    // Centre and range of SetRandomTargetNear.
    uint16_t TargetAreaX = 0;
    uint8_t TargetAreaY = 0;
    uint8_t TargetAreaRange = 0;
};

}  // namespace kalvor
