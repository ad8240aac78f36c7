// The settings of a new game, as the four settings windows set them. The
// world generator and the turn read them, the save file keeps them and a
// host sends all of them to the joined players. The two settings that stay
// each machine's own, and the player's name, are MachineSettings.
// Program start leaves them zero; the basic settings window's creation puts
// in the defaults noted beside each field.
#pragma once

#include <cstdint>

#include "state/fixed_string.h"
#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

struct NewGameSettings {
#define KALVOR_FIELDS_NewGameSettings(F) \
    F(RandomProduction, saved, uint8_t) /* 0 historic, 1 random goods per region (default 0) */ \
    F(InvisibleLandscape, saved, uint8_t) /* 1: unexplored tiles start black (default 0) */ \
    F(AllArmiesVisible, saved, uint8_t) /* 1: no fog of war (default 0) */ \
    F(AiRegionDistribution, saved, uint8_t) /* 1 historic, 2 powerful empires, 3 many small realms (default 1) */ \
    F(AiProsperity, saved, uint8_t) /* 1 historic, 2 high, 3 low differences, 4 all equal (default 1) */ \
    F(AiInhabitants, saved, uint8_t) /* as AiProsperity (default 1) */ \
    F(AiMood, saved, uint8_t) /* as AiProsperity (default 1) */ \
    F(AiCapital, saved, uint8_t) /* 1 huge, 2 high, 3 normal, 4 low (default 3) */ \
    F(OwnInhabitants, saved, uint8_t) /* 1 historic, 2 high, 3 low differences, 4 all equal (default 1) */ \
    F(OwnProsperity, saved, uint8_t) /* as OwnInhabitants (default 1) */ \
    F(OwnMood, saved, uint8_t) /* as OwnInhabitants (default 1) */ \
    F(OwnCapital, saved, uint8_t) /* 1 huge, 2 high, 3 normal, 4 low (default 3) */ \
    F(MapType, saved, uint8_t) /* 1 Europe and Orient, 2 random map, 3 besieged centre (default 1) */ \
    F(AiAggressionPlayers, saved, uint8_t) /* 1 low, 2 normal, 3 high (default 2) */ \
    F(AiAggressionAi, saved, uint8_t) /* 1 low, 2 normal, 3 high (default 2) */ \
    /* Event frequencies: the larger the value, the rarer the events. */ \
    F(RelativesFrequency, saved, uint8_t) /* 4 few, 3 normal, 2 many (default 3) */ \
    F(CharactersFrequency, saved, uint8_t) /* 4 few, 2 normal, 1 many (default 2) */ \
    F(InventionsFrequency, saved, uint8_t) /* 4 few, 2 normal, 1 many (default 2) */ \
    F(EconomyFrequency, saved, uint8_t) /* 4 few, 2 normal, 1 many (default 2) */ \
    F(SeaPercent, saved, uint8_t) /* 5..70 (default 40) */ \
    F(DominantLandscape, saved, uint8_t) /* 0 none, 1 forest, 2 meadow, 3 desert, 4 mountain (default 0) */ \
    F(StartRegionCount, saved, uint8_t) /* regions per human player, 1..10 (default 5) */ \
    F(Difficulty, saved, uint8_t) /* 2 easy, 1 normal, 0 difficult (default 1) */ \
    F(MapHeight, saved, uint8_t) /* 153..230 rows (default 230) */ \
    F(MapWidth, saved, uint16_t) /* 220..330 columns (default 330) */ \
 \
    /* The optional aims 1..8 chosen before the game (1 chosen); saved and */ \
    /* sent with the settings. */ \
    F(OptionalAims, saved, Arr<uint8_t, 1, 8>)
    KALVOR_STATE_FIELDS(NewGameSettings, KALVOR_FIELDS_NewGameSettings)
};

// What this machine's player sets for this machine alone: its screen size,
// its processor class (the second divider of the army movement) and its
// name; none of it goes to the other players.
struct MachineSettings {
#define KALVOR_FIELDS_MachineSettings(F) \
    F(ScreenMode, saved, uint8_t) /* 1 640x480 .. 4 1280x1024 (default 3) */ \
    F(CpuSpeedClass, saved, uint8_t) /* 1 fastest .. 6 slowest (default 1) */ \
    F(PlayerName, unsaved, Arr<FixedString<30>, 1, 6>) /* by player 1..6; this machine's is [LocalPlayer] */
    KALVOR_STATE_FIELDS(MachineSettings, KALVOR_FIELDS_MachineSettings)
    KALVOR_STATE_SCOPE(MachineSettings, machine)
};

}  // namespace kalvor
