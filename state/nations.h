// The nations 1..52: 1..46 computer realms, 47..52 the human players 1..6
// (the nation of player p is 46 + p). Tables used only by the computer
// nations run 1..46; the others run 1..52.
#pragma once

#include <cstdint>

#include "state/fixed_string.h"
#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

inline constexpr int kNationCount = 52;
inline constexpr int kComputerNationCount = 46;
// The nations after the computer ones are the players' (player p plays
// nation kComputerNationCount + p).
inline constexpr bool IsPlayerNation(int nation) { return nation > kComputerNationCount && nation <= kNationCount; }

constexpr int playerNation(int player) { return kComputerNationCount + player; }
constexpr bool isComputerNation(int n) { return n >= 1 && n <= kComputerNationCount; }

template <typename T>
using PerNation = Arr<T, 1, kNationCount>;
template <typename T>
using PerComputerNation = Arr<T, 1, kComputerNationCount>;

struct NationTable {
    // Identity and character.
#define KALVOR_FIELDS_NationTable(F) \
    F(NationName, saved, PerNation<FixedString<35>>) \
    F(NationReligion, saved, PerComputerNation<uint8_t>) /* 0 none dominant, 1 Christianity, 2 Islam */ \
    F(NationCentralized, unsaved, PerNation<uint8_t>) /* 1 central government, 2 independent principalities */ \
    F(NationTemper, unsaved, PerNation<uint8_t>) /* 0 relatively peaceful, 1 very aggressive, 2 very peaceful */ \
    F(NationAllied, unsaved, PerNation<uint8_t>) /* 1 extensive alliances, 2 hardly any */ \
    F(NationAggression, saved, PerComputerNation<uint8_t>) /* 0..2 */ \
    F(NationTaxRate, partly, PerNation<uint8_t>) /* 2, 5, 11 or 28 for computer nations, 0 for players */ \
    F(NationInfraFactor, saved, PerComputerNation<uint8_t>) /* 1..3 */ \
 \
    /* Realm figures. */ \
    F(NationGold, partly, PerNation<int32_t>) \
    F(NationSubjects, partly, PerNation<int32_t>) \
    F(NationProsperity, partly, PerNation<uint16_t>) /* 10000 average */ \
    F(NationVolunteers, partly, PerNation<int32_t>) \
    F(NationProvinces, partly, PerNation<uint8_t>) /* 0: the nation no longer exists */ \
 \
    /* Forces, rebuilt from the armies. Men for kinds 1..8, 15, 16; devices */ \
    /* and ships for kinds 9..14. */ \
    F(TroopsLightInfantry, partly, PerNation<int32_t>) \
    F(TroopsHeavyInfantry, partly, PerNation<int32_t>) \
    F(TroopsEliteInfantry, partly, PerNation<int32_t>) \
    F(TroopsLightCavalry, partly, PerNation<int32_t>) \
    F(TroopsHeavyCavalry, partly, PerNation<int32_t>) \
    F(TroopsMountedArchers, partly, PerNation<int32_t>) \
    F(TroopsArchers, partly, PerNation<int32_t>) \
    F(TroopsEliteArchers, partly, PerNation<int32_t>) \
    F(TroopsCatapults, partly, PerNation<uint16_t>) \
    F(TroopsSiegeTowers, partly, PerNation<uint16_t>) \
    F(TroopsRamDevices, partly, PerNation<uint16_t>) \
    F(TroopsMobileLadders, partly, PerNation<uint16_t>) \
    F(TroopsGalleys, partly, PerNation<uint16_t>) \
    F(TroopsSailingShips, partly, PerNation<uint16_t>) \
    F(TroopsCamelWarriors, partly, PerNation<int32_t>) \
    F(TroopsMountainWarriors, partly, PerNation<int32_t>) \
    F(NationStrength, partly, PerNation<int32_t>) \
    F(NationDevices, partly, PerNation<uint16_t>) \
    F(NationShips, partly, PerNation<uint16_t>) \
    F(NationFieldPower, partly, PerNation<int32_t>) \
    F(NationSiegePower, partly, PerNation<int32_t>) \
    F(NationNavalPower, partly, PerNation<int32_t>) \
    F(NationArmyMotivation, partly, PerNation<uint16_t>) \
    F(NationArmyExperience, saved, PerNation<uint16_t>) \
    F(NationArmyGuidance, partly, PerNation<uint16_t>) \
 \
    /* Computer-nation planning. */ \
    F(NationInfraBudget, saved, PerComputerNation<int32_t>) \
    F(AiProjectsA, saved, Arr2<uint8_t, 1, kComputerNationCount, 1, 16>) \
    F(AiProjectsB, saved, Arr2<uint8_t, 1, kComputerNationCount, 1, 16>) \
    F(AiProjectPending, saved, PerComputerNation<uint8_t>) \
    F(NationAtPeace, saved, PerComputerNation<uint8_t>) \
    F(NationWarLoad, saved, PerComputerNation<uint8_t>) \
    F(NationWarTargets, saved, Arr2<uint8_t, 1, kComputerNationCount, 1, 100>) /* [n][region] */ \
    F(NationFleetAllowed, saved, PerComputerNation<uint8_t>) \
    F(AiTroopMix, saved, Arr2<uint8_t, 1, kComputerNationCount, 1, 16>) /* [n][troop kind] */ \
    F(AiQuotaLightInfantry, saved, PerComputerNation<int32_t>) \
    F(AiQuotaHeavyInfantry, saved, PerComputerNation<int32_t>) \
    F(AiQuotaEliteInfantry, saved, PerComputerNation<int32_t>) \
    F(AiQuotaLightCavalry, saved, PerComputerNation<int32_t>) \
    F(AiQuotaHeavyCavalry, saved, PerComputerNation<int32_t>) \
    F(AiQuotaMountedArchers, saved, PerComputerNation<int32_t>) \
    F(AiQuotaArchers, saved, PerComputerNation<int32_t>) \
    F(AiQuotaEliteArchers, saved, PerComputerNation<int32_t>) \
    F(AiQuotaCatapults, saved, PerComputerNation<uint16_t>) \
    F(AiQuotaSiegeTowers, saved, PerComputerNation<uint16_t>) \
    F(AiQuotaLadders, saved, PerComputerNation<uint16_t>) \
    F(AiQuotaRams, saved, PerComputerNation<uint16_t>) \
    F(AiQuotaGalleys, saved, PerComputerNation<uint16_t>) \
    F(AiQuotaSailingShips, saved, PerComputerNation<uint16_t>) \
    F(AiQuotaCamelWarriors, saved, PerComputerNation<int32_t>) \
    F(AiQuotaExtra, saved, PerComputerNation<int32_t>) \
    F(AiStartRegion, unsaved, PerComputerNation<uint8_t>) \
    F(NationRelativesKilled, saved, PerComputerNation<uint8_t>) \
 \
    /* Agents. */ \
    F(NationAgentAlert, saved, PerNation<uint16_t>) /* caution against agents; 20 from program start, never 0 */ \
    F(EspionageLevel, partly, PerNation<uint8_t>) /* 0..3, what the player knows of the nation */ \
    F(RelativeKilledFlag, unsaved, PerNation<uint8_t>) \
    F(AdviserKilledFlag, unsaved, PerNation<uint8_t>)
    KALVOR_STATE_FIELDS(NationTable, KALVOR_FIELDS_NationTable)
    // Each machine's own: what only the host works out for the computer
    // nations (their economy, plans and troop mixes: the joined machines
    // never learn them), the figures of this machine's own nation, which
    // its machine works out, and what its player's agents and clerks know
    // of every nation (each machine reckons its own player's espionage), the
    // nations' caution against agents, which each machine's agents'
    // windows raise and its player's year lowers, and the marks of a
    // relative or adviser of its own player killed by agents, which only
    // the victim's machine learns.
#define KALVOR_OWN_NationTable(O) \
    O(NationAggression) O(NationTaxRate) O(NationInfraFactor) O(NationGold) O(NationProsperity) \
    O(NationArmyExperience) O(NationArmyGuidance) O(NationInfraBudget) O(AiProjectsA) O(AiProjectsB) \
    O(AiProjectPending) O(NationAtPeace) O(NationWarLoad) O(NationWarTargets) O(NationFleetAllowed) O(AiTroopMix) \
    O(AiQuotaLightInfantry) O(AiQuotaHeavyInfantry) O(AiQuotaEliteInfantry) O(AiQuotaLightCavalry) \
    O(AiQuotaHeavyCavalry) O(AiQuotaMountedArchers) O(AiQuotaArchers) O(AiQuotaEliteArchers) O(AiQuotaCatapults) \
    O(AiQuotaSiegeTowers) O(AiQuotaLadders) O(AiQuotaRams) O(AiQuotaGalleys) O(AiQuotaSailingShips) \
    O(AiQuotaCamelWarriors) O(AiQuotaExtra) O(AiStartRegion) O(NationRelativesKilled) O(EspionageLevel) \
    O(NationAgentAlert) O(RelativeKilledFlag) O(AdviserKilledFlag)
    KALVOR_STATE_OWN_FIELDS(NationTable, KALVOR_OWN_NationTable)
};

// Every nation's caution against agents when the program starts and when a
// game begins; a caught agent raises it by 10, each year lowers it by 1.
inline constexpr uint16_t kStartAgentAlert = 20;
inline void StartAgentAlert(NationTable& t) {
    for (int n = 1; n <= kNationCount; ++n) t.NationAgentAlert[n] = kStartAgentAlert;
}

// This machine's player's agents' orders against each nation (1 = the
// mission runs): its own, as its agents are.
struct AgentMissionTable {
#define KALVOR_FIELDS_AgentMissionTable(F) \
    F(AgentEspionage, saved, PerNation<uint8_t>) \
    F(AgentSabotage, saved, PerNation<uint8_t>) \
    F(AgentAssassination, saved, PerNation<uint8_t>) \
    F(AgentBribery, saved, PerNation<uint8_t>) \
    F(AgentRobbery, saved, PerNation<uint8_t>) \
    F(AgentKidnapping, saved, PerNation<uint8_t>) \
    F(AgentRumouring, saved, PerNation<uint8_t>) \
    F(AgentMissioning, saved, PerNation<uint8_t>) \
    F(AgentMissionCount, saved, uint16_t) /* orders set in total */
    KALVOR_STATE_FIELDS(AgentMissionTable, KALVOR_FIELDS_AgentMissionTable)
    KALVOR_STATE_SCOPE(AgentMissionTable, own)
};

}  // namespace kalvor
