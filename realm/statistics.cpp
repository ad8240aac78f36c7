#include "realm/statistics.h"

#include "core/sim.h"
#include "core/game_clock.h"
#include "state/guarded.h"
#include "state/local_player.h"
#include "state/map_layers.h"
#include "state/net_role.h"

namespace kalvor {

namespace {
// Each indicator's row is base - value / divisor, held inside the chart:
// at the top from some value up and at the bottom (the volunteers one row
// above it) from some value down.
struct RowRule {
    int base;
    int64_t divisor;
    int bottom;
};
constexpr RowRule kIndicatorRules[kStatIndicators + 1] = {
    {0, 1, kStatRows},
    {200, 50000, kStatRows},   // people
    {160, 2500, kStatRows},    // gold
    {230, 100, kStatRows},     // prosperity
    {200, 1000, kStatRows},    // military strength
    {200, 50, kStatRows},      // garrisons
    {200, 200, kStatRows - 1}, // volunteers
    {250, 150, kStatRows},     // criminality and corruption
    {150, 100000, kStatRows},  // balance of losses
};

int rowOf(int k, int64_t value) {
    const RowRule& r = kIndicatorRules[k];
    return static_cast<int>(Clamp(r.base - value / r.divisor, 1, r.bottom));
}

int64_t garrisons(const GameState& s, int nation) {
    int64_t g = 0;
    // The garrisons of the nation's castles, strongholds and ports: one
    // flat pass over the planes, without branches, many tiles at a time (at
    // most 255 a tile, so the map's sum fits 32 bits).
    if (nation >= 0 && nation <= 255) {
        const uint8_t* owner = s.OwnerLayer.data();
        const uint8_t* fort = s.FortificationLayer.data();
        const uint8_t* garrison = s.GarrisonLayer.data();
        const auto n = static_cast<uint8_t>(nation);
        uint32_t sum = 0;
        for (std::size_t c = 0; c < kMapCells; ++c) {
            const auto standing = static_cast<uint8_t>(static_cast<uint8_t>(fort[c] - fortification::kCastle) <=
                                                       fortification::kNavalPort - fortification::kCastle);
            const auto counted = static_cast<uint8_t>(-((owner[c] == n) & standing));  // all ones or none
            sum += static_cast<uint8_t>(garrison[c] & counted);
        }
        g = sum;
    }
    for (int r = 1; r <= kRegionCount; ++r)
        if (s.RegionOwner[r] == nation) g += s.RegionGarrison[r];
    return g;
}

constexpr const char* kNotThisMachine = "the chart is this machine's player's";

void statisticsTick(Sim& sim, int) { StatisticsSamplerTick(sim); }

using A = SpeedAccumulators;
constexpr ClockRow kStatisticsClockRows[] = {
    // Off in the window's layout; it runs with the other game timers.
    {.name = "statistik.Timer1", .interval = 6667, .enabledAtStart = false, .accumulator = &A::StatSampleAccumulator,
     .work = statisticsTick},
};
}  // namespace

std::array<int, kStatIndicators + 1> StatisticsRows(const GameState& s, int n) {
    std::array<int, kStatIndicators + 1> row{};
    row[stat::kPeople] = rowOf(stat::kPeople, s.NationSubjects[n]);
    row[stat::kGold] = rowOf(stat::kGold, s.NationGold[n]);
    row[stat::kProsperity] = rowOf(stat::kProsperity, s.NationProsperity[n]);
    row[stat::kMilitary] =
        rowOf(stat::kMilitary, int64_t{s.NationFieldPower[n]} + s.NationSiegePower[n] + s.NationNavalPower[n]);
    row[stat::kGarrisons] = rowOf(stat::kGarrisons, garrisons(s, n));
    row[stat::kVolunteers] = rowOf(stat::kVolunteers, s.NationVolunteers[n]);
    row[stat::kCriminality] = rowOf(stat::kCriminality, int64_t{s.Criminality} + s.Corruption);
    row[stat::kLosses] = rowOf(stat::kLosses, s.LossBalance);
    return row;
}

void SampleStatistics(Sim& sim, int nation, int smp) {
    GameState& s = sim.st();
    if (smp < 2 || smp > kStatSamples || nation < 1 || nation > kNationCount) return;
    const auto row = StatisticsRows(s, nation);
    auto& plane1 = s.StatHistory[1][smp];
    auto& plane2 = s.StatHistory[2][smp];

    // What the player's clerks and informers let him know, in the order
    // the indicators are recorded.
    struct Entry {
        int k;
        bool known;
    };
    const Entry order[] = {
        {stat::kGold, s.TaxInformationLevel > 0},
        {stat::kPeople, s.TaxInformationLevel > 1},
        {stat::kProsperity, s.TaxInformationLevel > 1},
        {stat::kCriminality, s.SecurityInformationLevel > 1},
        {stat::kMilitary, s.InformerLevel > 0},
        {stat::kGarrisons, s.InformerLevel > 0},
        {stat::kVolunteers, s.InformerLevel > 0},
        {stat::kLosses, s.InformerLevel > 0},
    };
    // Plane 1 keeps the first code on a cell, plane 2 the last, so that two
    // indicators on one point both stay visible. People go to plane 2 only
    // where plane 1 is taken.
    for (const Entry& e : order) {
        if (!e.known) continue;
        const int r = row[e.k];
        const auto code = static_cast<uint8_t>(e.k);
        if (e.k == stat::kPeople) {
            (plane1[r] == 0 ? plane1[r] : plane2[r]) = code;
            continue;
        }
        if (plane1[r] == 0) plane1[r] = code;
        plane2[r] = code;
    }

    // The step from the last sample is drawn in the earlier column.
    for (int p = 1; p <= 2; ++p) {
        const auto& now = s.StatHistory[p][smp];
        auto& before = s.StatHistory[p][smp - 1];
        for (int r = 1; r <= kStatRows; ++r) {
            const int c = now[r];
            if (c < 1 || c > kStatIndicators) continue;
            int j = 0;
            for (int i = 1; i <= kStatRows && j == 0; ++i)
                if (before[i] == c) j = i;
            if (j == 0) continue;
            const auto join = static_cast<uint8_t>(kStatJoin + c);
            if (r > j + 1)
                for (int i = j + 1; i <= r; ++i) before[i] = join;
            else if (r < j - 1)
                for (int i = r + 1; i <= j; ++i) before[i] = join;
        }
    }
    if (sim.shown(WindowId::statistik)) sim.refresh(WindowId::statistik);
}

void StatisticsSamplerTick(Sim& sim) {
    GameState& s = sim.st();
    const int nation = LocalNation(s);
    if (nation == 0 || s.StatSampleCount >= kStatSamples) return;
    ++s.StatSampleCount;
    SampleStatistics(sim, nation, s.StatSampleCount);
    const int scale = s.StatScale;
    if (s.StatSampleCount == kStatSamples / 3 && s.StatScale == 1) s.StatScale = 2;
    if (s.StatSampleCount == 2 * kStatSamples / 3 && s.StatScale == 2) s.StatScale = 3;
    // A coarser scale moves every column: the window draws the chart anew.
    if (s.StatScale != scale && sim.shown(WindowId::statistik)) sim.refresh(WindowId::statistik);
}

void AddStatisticsClockRows(GameClock& clock) {
    for (const ClockRow& r : kStatisticsClockRows) clock.add(r);
}

const char* StatIndicatorRefusal(const GameState& s, int player, int k) {
    if (!IsLocalPlayer(s, player)) return kNotThisMachine;
    if (k < 1 || k > kStatIndicators) return "no such indicator";
    return nullptr;
}

bool SetStatIndicatorShown(Sim& sim, int player, int k, bool shown) {
    GameState& s = sim.st();
    if (StatIndicatorRefusal(s, player, k)) return false;
    s.StatIndicatorShown[k] = shown ? 1 : 0;
    return true;
}

const char* StatScaleRefusal(const GameState& s, int player, int scale) {
    if (!IsLocalPlayer(s, player)) return kNotThisMachine;
    if (scale < 1 || scale > 3) return "no such scale";
    return nullptr;
}

bool SetStatScale(Sim& sim, int player, int scale) {
    GameState& s = sim.st();
    if (StatScaleRefusal(s, player, scale)) return false;
    s.StatScale = static_cast<uint8_t>(scale);
    return true;
}

}  // namespace kalvor
