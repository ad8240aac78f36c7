// What the management screens keep between their showings: the capital
// view and its walking citizens, recruitment in capitals and fortresses,
// the statistics history and the research list.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

struct CityViewState {
    uint8_t SelectedCity = 0;   // region whose capital is shown; not saved
    uint8_t CityViewPage = 0;   // 1 information, 2 view, 3 military
    uint16_t CityViewHeight = 0;
    uint16_t CityViewLeft = 0;
    uint8_t CityBuildType = 0;
    uint8_t CityRecruitActive = 0;
    uint8_t RecruitNoticeTicks = 0;  // not saved
    // Anchor square of the last build order, for the network message.
    uint16_t CityBuildSyncA = 0;
    uint8_t CityBuildSyncB = 0;
    Arr<uint16_t, 1, 20> CitizenX;
    Arr<uint16_t, 1, 20> CitizenY;
    Arr<uint8_t, 1, 20> CitizenColour;
    Arr<int16_t, 1, 18> CitizenSpeed;  // not saved
};

inline constexpr int kFortressRecruitSlots = 120;

struct FortressRecruitState {
    Arr<uint8_t, 1, kFortressRecruitSlots> FortressRecruitProgress;
    Arr<uint8_t, 1, kFortressRecruitSlots> FortressRecruitRate;
    Arr<uint8_t, 1, kFortressRecruitSlots> FortressRecruitPenalty;
    uint8_t FortressRecruitActive = 0;
    uint8_t FortressRecruitFound = 0;
    int32_t FortressTickCount = 0;
    uint16_t FortressClickX = 0;  // pixel of the last click on a fortified tile
    uint16_t FortressClickY = 0;
};

struct StatisticsState {
    // [plane][sample][row]: 0 empty, 1..8 an indicator, 101..108 a joining point.
    Arr3<uint8_t, 1, 2, 1, 729, 1, 200> StatHistory;
    uint16_t StatSampleCount = 0;
    uint8_t StatScale = 0;
    Arr<uint8_t, 1, 8> StatIndicatorShown;
    uint8_t StatRedrawPending = 0;
};

struct ResearchListState {
    Arr<FixedString<25>, 1, 30> InventionNames;  // the list shown; not saved
    Arr<uint8_t, 1, 50> InventionListed;
};

struct RealmScreensState : CityViewState, FortressRecruitState, StatisticsState, ResearchListState {
    uint8_t CreditGroupVisible = 0;  // not saved
};

}  // namespace kalvor
