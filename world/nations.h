// The nations 1..52: 1..46 computer realms, 47..52 the human players 1..6
// (the nation of player p is 46 + p). Tables used only by the computer
// nations run 1..46; the others run 1..52.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

inline constexpr int kNationCount = 52;
inline constexpr int kComputerNationCount = 46;

constexpr int playerNation(int player) { return kComputerNationCount + player; }
constexpr bool isComputerNation(int n) { return n >= 1 && n <= kComputerNationCount; }

template <typename T>
using PerNation = Arr<T, 1, kNationCount>;
template <typename T>
using PerComputerNation = Arr<T, 1, kComputerNationCount>;

struct NationTable {
    // Identity and character.
    PerNation<FixedString<35>> NationName;
    PerComputerNation<uint8_t> NationReligion;  // 0 none dominant, 1 Christianity, 2 Islam
    PerNation<uint8_t> NationCentralized;       // 1 central government, 2 independent principalities
    PerNation<uint8_t> NationTemper;            // 0 relatively peaceful, 1 very aggressive, 2 very peaceful
    PerNation<uint8_t> NationAllied;            // 1 extensive alliances, 2 hardly any
    PerComputerNation<uint8_t> NationAggression;  // 0..2
    PerNation<uint8_t> NationTaxRate;           // 2, 5, 11 or 28 for computer nations, 0 for players
    PerComputerNation<uint8_t> NationInfraFactor;  // 1..3

    // Realm figures.
    PerNation<int32_t> NationGold;
    PerNation<int32_t> NationSubjects;
    PerNation<uint16_t> NationProsperity;  // 10000 average
    PerNation<int32_t> NationVolunteers;
    PerNation<uint8_t> NationProvinces;  // 0: the nation no longer exists

    // Forces, rebuilt from the armies. Men for kinds 1..8, 15, 16; devices
    // and ships for kinds 9..14.
    PerNation<int32_t> TroopsLightInfantry;
    PerNation<int32_t> TroopsHeavyInfantry;
    PerNation<int32_t> TroopsEliteInfantry;
    PerNation<int32_t> TroopsLightCavalry;
    PerNation<int32_t> TroopsHeavyCavalry;
    PerNation<int32_t> TroopsMountedArchers;
    PerNation<int32_t> TroopsArchers;
    PerNation<int32_t> TroopsEliteArchers;
    PerNation<uint16_t> TroopsCatapults;
    PerNation<uint16_t> TroopsSiegeTowers;
    PerNation<uint16_t> TroopsRamDevices;
    PerNation<uint16_t> TroopsMobileLadders;
    PerNation<uint16_t> TroopsGalleys;
    PerNation<uint16_t> TroopsSailingShips;
    PerNation<int32_t> TroopsCamelWarriors;
    PerNation<int32_t> TroopsMountainWarriors;
    PerNation<int32_t> NationStrength;
    PerNation<uint16_t> NationDevices;
    PerNation<uint16_t> NationShips;
    PerNation<int32_t> NationFieldPower;
    PerNation<int32_t> NationSiegePower;
    PerNation<int32_t> NationNavalPower;
    PerNation<uint16_t> NationArmyMotivation;
    PerNation<uint16_t> NationArmyExperience;
    PerNation<uint16_t> NationArmyGuidance;

    // Computer-nation planning.
    PerComputerNation<int32_t> NationInfraBudget;
    Arr2<uint8_t, 1, kComputerNationCount, 1, 16> AiProjectsA;
    Arr2<uint8_t, 1, kComputerNationCount, 1, 16> AiProjectsB;
    PerComputerNation<uint8_t> AiProjectPending;
    PerComputerNation<uint8_t> NationAtPeace;
    PerComputerNation<uint8_t> NationWarLoad;
    Arr2<uint8_t, 1, kComputerNationCount, 1, 100> NationWarTargets;  // [n][region]
    PerComputerNation<uint8_t> NationFleetAllowed;
    Arr2<uint8_t, 1, kComputerNationCount, 1, 16> AiTroopMix;  // [n][troop kind]
    PerComputerNation<int32_t> AiQuotaLightInfantry;
    PerComputerNation<int32_t> AiQuotaHeavyInfantry;
    PerComputerNation<int32_t> AiQuotaEliteInfantry;
    PerComputerNation<int32_t> AiQuotaLightCavalry;
    PerComputerNation<int32_t> AiQuotaHeavyCavalry;
    PerComputerNation<int32_t> AiQuotaMountedArchers;
    PerComputerNation<int32_t> AiQuotaArchers;
    PerComputerNation<int32_t> AiQuotaEliteArchers;
    PerComputerNation<uint16_t> AiQuotaCatapults;
    PerComputerNation<uint16_t> AiQuotaSiegeTowers;
    PerComputerNation<uint16_t> AiQuotaLadders;
    PerComputerNation<uint16_t> AiQuotaRams;
    PerComputerNation<uint16_t> AiQuotaGalleys;
    PerComputerNation<uint16_t> AiQuotaSailingShips;
    PerComputerNation<int32_t> AiQuotaCamelWarriors;
    PerComputerNation<int32_t> AiQuotaExtra;
    PerComputerNation<uint8_t> AiStartRegion;
    PerComputerNation<uint8_t> NationRelativesKilled;

    // Agents.
    PerNation<uint16_t> NationAgentAlert;  // caution against agents; 20 from program start, never 0
    PerNation<uint8_t> EspionageLevel;     // 0..3, what the player knows of the nation
    PerNation<uint8_t> RelativeKilledFlag;
    PerNation<uint8_t> AdviserKilledFlag;
};

// The player's agents' orders against each nation (1 = the mission runs).
struct AgentMissionTable {
    PerNation<uint8_t> AgentEspionage;
    PerNation<uint8_t> AgentSabotage;
    PerNation<uint8_t> AgentAssassination;
    PerNation<uint8_t> AgentBribery;
    PerNation<uint8_t> AgentRobbery;
    PerNation<uint8_t> AgentKidnapping;
    PerNation<uint8_t> AgentRumouring;
    PerNation<uint8_t> AgentMissioning;
    uint16_t AgentMissionCount = 0;  // orders set in total
};

}  // namespace kalvor
