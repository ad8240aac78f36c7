// The 94 persons who may offer the player their service; each number is one
// fixed character with a role.
#pragma once

#include <cstdint>

#include "state/fixed_string.h"
#include "state/state_fields.h"
#include "state/table.h"
#include "state/trigger_counters.h"

namespace kalvor {

inline constexpr int kPersonCount = 94;

// The seven windows through which persons offer their service: the six
// ministers' windows (1..6) and the advisers' window (7).
inline constexpr int kOfferWindowCount = 7;
inline constexpr int kAdvisersWindow = 7;

// PersonState's values.
namespace person_state {
inline constexpr uint8_t kAvailable = 0;
inline constexpr uint8_t kDied = 1;        // died in service, not yet announced
inline constexpr uint8_t kGone = 2;        // gone for good
inline constexpr uint8_t kOtherPlayer = 3;  // in another player's service
}  // namespace person_state

struct PersonTable {
#define KALVOR_FIELDS_PersonTable(F) \
    F(PersonOffered, saved, Arr<uint8_t, 1, kPersonCount>) /* offers service this year */ \
    /* PersonState: 0 available, 1 died in service, 2 gone, 3 serves another player. */ \
    F(PersonState, saved, Arr<uint8_t, 1, kPersonCount>) \
    F(PersonEmployed, saved, Arr<uint8_t, 1, kPersonCount>) /* 1 in the local player's service */ \
    F(PersonFee, saved, Arr<uint8_t, 1, kPersonCount>) /* yearly fee, nonzero only in service */ \
    /* Each offer window's candidate and the fee he asks there, drawn when the */ \
    /* window shows him; saved with the open windows. */ \
    F(CandidateShown, saved, Arr<uint8_t, 1, kOfferWindowCount>) \
    F(CandidateFee, saved, Arr<uint8_t, 1, kOfferWindowCount>) \
    F(PersonFeeTotal, unsaved, uint16_t) /* this year's fees; not saved */ \
    /* The short name and role of the person whose service ended last, and */ \
    /* the condolence (0..5) the window of his death writes. */ \
    F(PersonDesignation, saved, FixedString<30>) \
    F(CondolenceText, saved, uint8_t)
    KALVOR_STATE_FIELDS(PersonTable, KALVOR_FIELDS_PersonTable)
    // The persons as this machine's player meets them: each machine draws its own offers.
    KALVOR_STATE_SCOPE(PersonTable, own)
};

inline constexpr bool isPerson(int p) { return p >= 1 && p <= kPersonCount; }

// The offer window (1..7) that shows person p; 0 for a number outside
// 1..94. Persons 1..75 fill the ministers' windows by fifteens; the sixth
// takes 76..82, 89, 90, 91 and 93, the advisers' window 83..88, 92, 94.
inline constexpr int OfferWindowOf(int p) {
    if (!isPerson(p)) return 0;
    if (p <= 75) return (p - 1) / 15 + 1;
    if ((p >= 83 && p <= 88) || p == 92 || p == 94) return kAdvisersWindow;
    return 6;
}

// The trigger counter that raises offer window w (1..7).
inline uint16_t& OfferWindowTrigger(EventTriggerCounters& t, int w) {
    switch (w) {
        case 1: return t.Minister1Trigger;
        case 2: return t.Minister2Trigger;
        case 3: return t.Minister3Trigger;
        case 4: return t.Minister4Trigger;
        case 5: return t.Minister5Trigger;
        case 6: return t.Minister6Trigger;
        default: return t.RatgeberTrigger;
    }
}

}  // namespace kalvor
