// The statistics history: eight figures of the player's realm sampled
// every few months of play into a chart of 200 rows, one column per sample
// (729 samples, 243 years at most), kept with the game. The statistics
// window draws it; the sampler runs whether the window is shown or not.
#pragma once

#include <array>
#include <cstdint>

namespace kalvor {

class Sim;
class GameClock;
struct GameState;

inline constexpr int kStatSamples = 729;
inline constexpr int kStatRows = 200;
inline constexpr int kStatIndicators = 8;
// A code of 100 + k marks a point that joins indicator k's samples.
inline constexpr int kStatJoin = 100;

// The indicators, numbered as their codes in the history.
namespace stat {
inline constexpr int kPeople = 1, kGold = 2, kProsperity = 3, kMilitary = 4, kGarrisons = 5, kVolunteers = 6,
                     kCriminality = 7, kLosses = 8;
}

// The chart row (1 top .. 200 bottom) of each indicator for `nation`'s
// figures now, [1..8]; entry 0 is unused. Every row lies inside the chart
// whatever the figures are.
std::array<int, kStatIndicators + 1> StatisticsRows(const GameState& st, int nation);

// Records sample s (2..729) of `nation` into the history, as far as the
// player's information levels allow, and joins it to sample s - 1.
void SampleStatistics(Sim& sim, int nation, int s);

// A working tick of the sampler: the next sample while the chart has
// room; the scale coarsens as the chart fills.
void StatisticsSamplerTick(Sim& sim);

// The sampler's row of the game clock.
void AddStatisticsClockRows(GameClock& clock);

// ---- The player's choices -----------------------------------------------------
// Refused (false, nothing changed) unless `player` is the player at this
// machine and the arguments are in range; each *Refusal says why (nullptr:
// the choice is taken), and the choice's command checks it.

// Shows or hides indicator k (1..8) in the chart.
const char* StatIndicatorRefusal(const GameState& st, int player, int k);
bool SetStatIndicatorShown(Sim& sim, int player, int k, bool shown);
// Samples per chart column: 1 four months, 2 eight months, 3 twelve.
const char* StatScaleRefusal(const GameState& st, int player, int scale);
bool SetStatScale(Sim& sim, int player, int scale);

}  // namespace kalvor
