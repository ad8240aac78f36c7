// The settings of a new game, as the four settings windows set them. The
// world generator and the turn read them, the save file keeps them and a
// host sends all of them but the two per-machine ones to the joined players.
// Program start leaves them zero; the basic settings window's creation puts
// in the defaults noted beside each field.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

struct NewGameSettings {
    uint8_t RandomProduction = 0;      // 0 historic, 1 random goods per region (default 0)
    uint8_t InvisibleLandscape = 0;    // 1: unexplored tiles start black (default 0)
    uint8_t AllArmiesVisible = 0;      // 1: no fog of war (default 0)
    uint8_t AiRegionDistribution = 0;  // 1 historic, 2 powerful empires, 3 many small realms (default 1)
    uint8_t AiProsperity = 0;          // 1 historic, 2 high, 3 low differences, 4 all equal (default 1)
    uint8_t AiInhabitants = 0;         // as AiProsperity (default 1)
    uint8_t AiMood = 0;                // as AiProsperity (default 1)
    uint8_t AiCapital = 0;             // 1 huge, 2 high, 3 normal, 4 low (default 3)
    uint8_t OwnInhabitants = 0;        // 1 historic, 2 high, 3 low differences, 4 all equal (default 1)
    uint8_t OwnProsperity = 0;         // as OwnInhabitants (default 1)
    uint8_t OwnMood = 0;               // as OwnInhabitants (default 1)
    uint8_t OwnCapital = 0;            // 1 huge, 2 high, 3 normal, 4 low (default 3)
    uint8_t CpuSpeedClass = 0;         // this machine only: 1 fastest .. 6 slowest (default 1)
    uint8_t MapType = 0;               // 1 Europe and Orient, 2 random map, 3 besieged centre (default 1)
    uint8_t AiAggressionPlayers = 0;   // 1 low, 2 normal, 3 high (default 2)
    uint8_t AiAggressionAi = 0;        // 1 low, 2 normal, 3 high (default 2)
    // Event frequencies: the larger the value, the rarer the events.
    uint8_t RelativesFrequency = 0;   // 4 few, 3 normal, 2 many (default 3)
    uint8_t CharactersFrequency = 0;  // 4 few, 2 normal, 1 many (default 2)
    uint8_t InventionsFrequency = 0;  // 4 few, 2 normal, 1 many (default 2)
    uint8_t EconomyFrequency = 0;     // 4 few, 2 normal, 1 many (default 2)
    uint8_t SeaPercent = 0;           // 5..70 (default 40)
    uint8_t DominantLandscape = 0;    // 0 none, 1 forest, 2 meadow, 3 desert, 4 mountain (default 0)
    uint8_t StartRegionCount = 0;     // regions per human player, 1..10 (default 5)
    uint8_t ScreenMode = 0;           // this machine only: 1 640x480 .. 4 1280x1024 (default 3)
    uint8_t Difficulty = 0;           // 2 easy, 1 normal, 0 difficult (default 1)
    uint8_t MapHeight = 0;            // 153..230 rows (default 230)
    uint16_t MapWidth = 0;            // 220..330 columns (default 330)

    // The optional aims 1..8 chosen before the game (1 chosen); saved and
    // sent with the settings.
    Arr<uint8_t, 1, 8> OptionalAims;
};

}  // namespace kalvor
