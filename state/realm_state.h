// What the management screens keep between their showings: the capital
// view and its walking citizens, recruitment in capitals and fortresses,
// the statistics history and the research list.
#pragma once

#include <cstdint>

#include "state/fixed_string.h"
#include "state/regions.h"
#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

// Recruitment in the capitals as the rules keep it: whether one of this
// machine's player's capitals trains an army, which only that player's
// orders start.
struct CityViewState {
#define KALVOR_FIELDS_CityViewState(F) \
    F(CityRecruitActive, saved, uint8_t)
    KALVOR_STATE_FIELDS(CityViewState, KALVOR_FIELDS_CityViewState)
    KALVOR_STATE_SCOPE(CityViewState, own)
};

// What this machine's management windows have chosen: the capital shown,
// its page and size, the building picked for it with the marks of where it
// fits, the notices of a refused recruitment in a capital and in a
// fortress, and the fortress tile last clicked.
struct RealmViewState {
#define KALVOR_FIELDS_RealmViewState(F) \
    F(SelectedCity, unsaved, uint8_t) /* region whose capital is shown */ \
    F(CityViewPage, saved, uint8_t) /* 1 information, 2 view, 3 military */ \
    F(CityViewHeight, unsaved, uint16_t) \
    F(CityViewLeft, saved, uint16_t) \
    F(CityBuildType, saved, uint8_t) \
    /* Ticks of the refusal notice since an order was refused; held at its top. */ \
    F(RecruitNoticeTicks, saved, uint16_t) \
    /* [region][column 1..12][row 1..12]: where the building being placed may go. */ \
    F(CityGridMask, unsaved, Arr3<uint8_t, 1, kRegionCount, 1, 12, 1, 12>) \
    F(FortressClickX, saved, uint16_t) /* pixel of the last click on a fortified tile */ \
    F(FortressClickY, saved, uint16_t) \
    /* The fortress tile whose order was refused, the refusal's code there (0 none) */ \
    /* and the fortress notice ticks since. */ \
    F(FortressNoticeX, unsaved, uint16_t) \
    F(FortressNoticeY, unsaved, uint8_t) \
    F(FortressNoticeCode, unsaved, uint8_t) \
    F(FortressNoticeTicks, unsaved, uint8_t)
    KALVOR_STATE_FIELDS(RealmViewState, KALVOR_FIELDS_RealmViewState)
    KALVOR_STATE_SCOPE(RealmViewState, machine)
};

// The capital view's walking citizens. They draw from a generator of their
// own, so that watching a capital changes nothing of the game.
struct CapitalAnimation {
#define KALVOR_FIELDS_CapitalAnimation(F) \
    F(CitizenX, saved, Arr<uint16_t, 1, 20>) \
    F(CitizenY, saved, Arr<uint16_t, 1, 20>) \
    F(CitizenColour, saved, Arr<uint8_t, 1, 20>) \
    F(CitizenSpeed, unsaved, Arr<int16_t, 1, 18>) \
    F(CitizenRandomState, unsaved, Arr<uint64_t, 1, 4>)
    KALVOR_STATE_FIELDS(CapitalAnimation, KALVOR_FIELDS_CapitalAnimation)
    KALVOR_STATE_SCOPE(CapitalAnimation, view)
};

inline constexpr int kFortressRecruitSlots = 120;

// The training of this machine's player's armies in its fortresses, and
// the count of the fortress window's two-second ticks (real time, on each
// machine's own clock) that lifts a refused order's notice.
struct FortressRecruitState {
#define KALVOR_FIELDS_FortressRecruitState(F) \
    F(FortressRecruitProgress, saved, Arr<uint8_t, 1, kFortressRecruitSlots>) \
    F(FortressRecruitRate, saved, Arr<uint8_t, 1, kFortressRecruitSlots>) \
    F(FortressRecruitPenalty, saved, Arr<uint8_t, 1, kFortressRecruitSlots>) \
    F(FortressRecruitActive, saved, uint8_t) \
    F(FortressRecruitFound, saved, uint8_t) \
    F(FortressTickCount, saved, int32_t)
    KALVOR_STATE_FIELDS(FortressRecruitState, KALVOR_FIELDS_FortressRecruitState)
    KALVOR_STATE_SCOPE(FortressRecruitState, own)
};

// The local realm's figures over the years, as this machine's statistics
// window draws them.
struct StatisticsState {
    // [plane][sample][row]: 0 empty, 1..8 an indicator, 101..108 a joining point.
#define KALVOR_FIELDS_StatisticsState(F) \
    F(StatHistory, saved, Arr3<uint8_t, 1, 2, 1, 729, 1, 200>) \
    F(StatSampleCount, saved, uint16_t) \
    F(StatScale, saved, uint8_t) \
    F(StatIndicatorShown, saved, Arr<uint8_t, 1, 8>) \
    F(StatRedrawPending, saved, uint8_t)
    KALVOR_STATE_FIELDS(StatisticsState, KALVOR_FIELDS_StatisticsState)
    KALVOR_STATE_SCOPE(StatisticsState, own)
};

struct ResearchListState {
#define KALVOR_FIELDS_ResearchListState(F) \
    F(InventionListed, saved, Arr<uint8_t, 1, 50>) \
    F(InventionNames, unsaved, Arr<FixedString<25>, 1, 30>) /* the research list, rebuilt after a load */
    KALVOR_STATE_FIELDS(ResearchListState, KALVOR_FIELDS_ResearchListState)
    // What this machine's player's research window has listed.
    KALVOR_STATE_SCOPE(ResearchListState, own)
};

#define KALVOR_BASES_RealmScreensState CityViewState, FortressRecruitState, StatisticsState, ResearchListState
struct RealmScreensState : KALVOR_BASES_RealmScreensState {
    KALVOR_STATE_BASES(RealmScreensState, KALVOR_BASES_RealmScreensState)
};

// What the management windows show and keep for themselves only.
struct RealmScreenTexts {
#define KALVOR_FIELDS_RealmScreenTexts(F) \
    F(CreditGroupVisible, unsaved, uint8_t)
    KALVOR_STATE_FIELDS(RealmScreenTexts, KALVOR_FIELDS_RealmScreenTexts)
    KALVOR_STATE_SCOPE(RealmScreenTexts, view)
};

}  // namespace kalvor
