// Construction jobs: installations on the map and buildings in the
// capitals are not there at once. An order takes one of fifty slots, the
// job gains progress at every world turn, and when its progress exceeds 100
// the installation or building stands.
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;

// Map job kinds.
namespace job {
inline constexpr uint8_t kCastle = 1, kStronghold = 2, kNavalPort = 3, kTownship = 4, kTown = 5, kCity = 6,
                         kCommercialPort = 7, kScoutStation = 10, kReconnaissanceCentre = 11, kLighthouse = 12;
}

// The first free map job slot (1..50), set to tile (x, y) with no progress;
// the caller stores the kind and writes the site into the map. 0 when all
// fifty slots are taken: then nothing is changed and the caller starts
// nothing.
int AddConstructionJob(GameState& st, int x, int y);

// The progress the local realm's masons give a job of divisor d in one
// world turn; the share of the job count is 0 when no job is counted.
int32_t MasonsShare(const GameState& st, int divisor);

// World turn: the map jobs gain their progress and complete.
void AdvanceMapJobs(Sim& sim);
// World turn: the capital jobs of the local realm gain progress and
// complete; jobs in capitals lost to others are dropped.
void AdvanceCityJobs(Sim& sim);

}  // namespace kalvor
