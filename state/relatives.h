// The ruler's family: 170 slots whose number gives the kinship (1 father,
// 2 mother, ..., 75 wife, ...).
#pragma once

#include <cstdint>

#include "state/fixed_string.h"
#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

inline constexpr int kRelativeSlots = 170;

struct RelativeTable {
#define KALVOR_FIELDS_RelativeTable(F) \
    F(RelativeAlive, saved, Arr<uint8_t, 1, kRelativeSlots>) \
    F(RelativeAge, saved, Arr<uint8_t, 1, kRelativeSlots>) /* years; 0 for an empty slot */ \
    F(RelativeStatus, saved, Arr<uint8_t, 1, kRelativeSlots>) /* career 1..11, + 100 when married */ \
    F(RelativeName, saved, Arr<FixedString<15>, 1, kRelativeSlots>) \
    /* The marriage offer on screen. */ \
    F(MarriageCandidate, saved, Arr<uint8_t, 1, 3>) /* two relatives' slots; 1 in 3: the ruler */ \
    F(MarriagePartnerMale, saved, uint8_t) /* 1 a groom is offered, 0 a bride */ \
    F(MarriageOfferNation, saved, uint8_t) /* the offering computer nation; 0 no offer */ \
    F(MarriagePartnerKinship, saved, uint8_t) /* 1..12, the offered person's kinship */ \
    F(MarriageKinClass, saved, uint8_t) /* 3..5, closeness of the relative who marries */ \
    F(MarriageSpouseName, saved, FixedString<15>) \
    F(MarriageTitle, saved, uint8_t) /* which of the sovereign's titles, 1.. */ \
    F(MarriageOfferPhrase, saved, uint8_t) /* 0..3 */ \
    F(MarriageOfferSerial, saved, uint8_t) /* counts the offers made, so the window knows a new one */
    KALVOR_STATE_FIELDS(RelativeTable, KALVOR_FIELDS_RelativeTable)
    // The ruler's family of this machine's player.
    KALVOR_STATE_SCOPE(RelativeTable, own)
};

// What the family's windows announce, kept for their showing: the year's
// birth, death and coming of age. Only the windows read them; a save holds
// them with the windows.
struct FamilyNotices {
#define KALVOR_FIELDS_FamilyNotices(F) \
    F(BirthSlot, saved, uint8_t) /* the last child born; 0 none */ \
    F(BirthText, saved, uint8_t) /* its texts: 2 x couple row (1..9), + 1 for a girl */ \
    F(RelativeDeathDrawn, saved, uint8_t) /* the last death draw chose a relative */ \
    F(RelativeDeathText, saved, uint8_t) /* row 1..23 of the death list drawn last */ \
    F(RelativeDeathName, saved, FixedString<15>) /* the dead relative's name */ \
    F(AdultSlot, saved, uint8_t) /* the last relative who came of age */ \
    F(AdultCareer, saved, uint8_t) /* and the career he or she took, 1..11 */
    KALVOR_STATE_FIELDS(FamilyNotices, KALVOR_FIELDS_FamilyNotices)
    KALVOR_STATE_SCOPE(FamilyNotices, view)
};

}  // namespace kalvor
