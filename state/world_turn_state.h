// What the world turn keeps from year to year: the end of the game and the
// warnings before it, the scripted secessions, the advice, and the area
// around which the yearly turn draws computer armies' targets.
#pragma once

#include <cstdint>

#include "state/fixed_string.h"
#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

struct WorldTurnState {
    // The end of the local player's game: 1..12 crowned emperor, 101..107
    // defeats, 108..109 the besieged-centre results, 201..208 optional aims.
#define KALVOR_FIELDS_WorldTurnState(F) \
    F(EndCode, saved, uint8_t) \
    F(EndShown, saved, uint8_t) \
    F(WarningCode, saved, uint8_t) \
    F(WarningShown, saved, uint8_t) \
    F(WarningRegionName, saved, FixedString<20>) \
    /* Another player's end or warning, from the network. */ \
    F(EnemyEndCode, unsaved, uint8_t) \
    F(EnemyWarningCode, unsaved, uint8_t) \
    F(EnemyEndNation, unsaved, uint8_t) /* that player's number */ \
 \
    F(SecessionDone, saved, Arr<uint8_t, 1, 4>) /* 0 not yet, 2 done */ \
 \
    F(AdviceTopic, saved, uint8_t) /* 0 none, else 1..62 */ \
    F(AdviceFromRelative, saved, uint8_t) \
    F(AdviceCooldown, saved, Arr<uint8_t, 1, 62>) /* ticks before a topic may come again */ \
    F(AdviceGroupEnabled, unsaved, Arr<uint8_t, 1, 4>) \
 \
    /* Centre and range of SetRandomTargetNear. */ \
    F(TargetAreaX, saved, uint16_t) \
    F(TargetAreaY, saved, uint8_t) \
    F(TargetAreaRange, saved, uint8_t)
    KALVOR_STATE_FIELDS(WorldTurnState, KALVOR_FIELDS_WorldTurnState)
    // All but the secessions, which the host's message brings, are this
    // machine's: its player's end and advice, the other players' ends as
    // they reached it, and the host's working area for computer armies.
#define KALVOR_OWN_WorldTurnState(O) \
    O(EndCode) O(EndShown) O(WarningCode) O(WarningShown) O(WarningRegionName) O(EnemyEndCode) \
    O(EnemyWarningCode) O(EnemyEndNation) O(AdviceTopic) O(AdviceFromRelative) O(AdviceCooldown) \
    O(AdviceGroupEnabled) O(TargetAreaX) O(TargetAreaY) O(TargetAreaRange)
    KALVOR_STATE_OWN_FIELDS(WorldTurnState, KALVOR_OWN_WorldTurnState)
};

// The nation story window's own: whether it shows the aims for review (the
// options window's "Aims") and how many of its timer's ticks passed since
// it showed the end of the game.
struct StoryWindowState {
#define KALVOR_FIELDS_StoryWindowState(F) \
    F(EndCloseCountdown, saved, uint8_t) \
    F(AimsReviewMode, saved, uint8_t)
    KALVOR_STATE_FIELDS(StoryWindowState, KALVOR_FIELDS_StoryWindowState)
    KALVOR_STATE_SCOPE(StoryWindowState, machine)
};

}  // namespace kalvor
