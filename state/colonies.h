// The eleven colony sites beyond the map.
#pragma once

#include <cstdint>

#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

inline constexpr int kColonySites = 11;

// What the colony news window tells of its last showing: the news (a
// group of its texts, ColonyNews in events/colonies.h; 0 none yet) and the
// settlers and gold it names (-1: none named). The window keeps its lines
// between showings; its numbers are cleared at each.
struct ColonyNewsShown {
#define KALVOR_FIELDS_ColonyNewsShown(F) \
    F(ColonyNewsTold, saved, uint8_t) \
    F(ColonyNewsSettlers, saved, int32_t) \
    F(ColonyNewsGold, saved, int32_t)
    KALVOR_STATE_FIELDS(ColonyNewsShown, KALVOR_FIELDS_ColonyNewsShown)
    KALVOR_STATE_SCOPE(ColonyNewsShown, view)
};

#define KALVOR_BASES_ColonyTable ColonyNewsShown
struct ColonyTable : KALVOR_BASES_ColonyTable {
    KALVOR_STATE_BASES(ColonyTable, KALVOR_BASES_ColonyTable)
#define KALVOR_FIELDS_ColonyTable(F) \
    F(ColonyExpeditionSize, saved, Arr<uint16_t, 1, kColonySites>) \
    F(ColonyPopulation, saved, Arr<int32_t, 1, kColonySites>) \
    F(ColonyGrowth, saved, Arr<uint8_t, 1, kColonySites>) /* per cent a year */ \
    F(ColonyTax, saved, Arr<uint16_t, 1, kColonySites>) \
    F(ColonySiteState, saved, Arr<uint8_t, 1, kColonySites>) /* 0 unknown, 1 colony, 2 forgotten */ \
    F(ColonyAge, saved, Arr<uint8_t, 1, kColonySites>) \
    F(ColonyNewsPhase, saved, Arr<uint8_t, 1, kColonySites>) /* 0 none, 1 setting out, 2 on the way, 3 arriving */ \
    F(ColonyExtension, saved, Arr<uint8_t, 1, kColonySites>) \
    F(ColonyFounded, saved, Arr<uint8_t, 1, kColonySites>) \
    F(ColonyExtended, saved, Arr<uint8_t, 1, kColonySites>) \
    F(ColonyDiscoveryNews, saved, Arr<uint8_t, 1, kColonySites>) \
    F(NewColonySite, saved, uint8_t) \
    F(ColonyTaxTotal, saved, uint16_t) /* constant taxes of all colonies together */
    KALVOR_STATE_FIELDS(ColonyTable, KALVOR_FIELDS_ColonyTable)
    // The colonies of this machine's player.
    KALVOR_STATE_SCOPE(ColonyTable, own)
};

}  // namespace kalvor
