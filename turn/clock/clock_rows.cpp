#include "turn/clock/clock_rows.h"

#include "core/sim.h"
#include "armies/monthly_step.h"
#include "armies/movement.h"
#include "events/event_windows.h"
#include "realm/diplomatic_answers.h"
#include "realm/recruitment.h"
#include "realm/research.h"
#include "realm/statistics.h"
#include "core/game_clock.h"
#include "turn/clock/world_turn.h"
#include "turn/clock/yearly_turn.h"

namespace kalvor {

namespace {
// A slower processor class moves the armies less often, in bigger steps:
// the throttle gains 50 div class per working tick and the armies move
// once it reaches 48. The class is 1..6 once the settings window exists;
// anything else counts as the fastest class rather than dividing by zero.
void armyMove(Sim& sim, int) {
    GameState& s = sim.st();
    const int cpuClass = s.CpuSpeedClass >= 1 && s.CpuSpeedClass <= 6 ? s.CpuSpeedClass : 1;
    s.ArmyMoveThrottle = static_cast<uint8_t>(s.ArmyMoveThrottle + 50 / cpuClass);
    if (s.ArmyMoveThrottle < 48) return;
    s.ArmyMoveThrottle = 0;
    MoveArmies(sim);
}

void yearlyStep(Sim& sim, int) { YearlyTurnStep(sim); }

bool advice(Sim& sim, int) {
    AdvicePrelude(sim);
    return true;
}

void worldTurn(Sim& sim, int) { WorldTurn(sim); }

bool monthBeforeGate(Sim& sim, int) { return MonthBeforeGate(sim); }

void month(Sim& sim, int) { MonthlyStep(sim); }

// The mini map's markers of the armies follow them while it shows them.
void minimapArmies(Sim& sim, int) {
    if (sim.st().MinimapMode == minimap::kArmies) sim.notify({NoticeKind::MinimapArmies, WindowId::kleinkarte});
}

using A = SpeedAccumulators;
constexpr ClockRow kDateRows[] = {
    {.name = "annual.Timer1", .interval = 10, .accumulator = &A::ArmyMoveAccumulator, .work = armyMove},
    {.name = "annual.Timer2", .interval = kTurnStepMs, .accumulator = &A::TurnAccumulator, .work = yearlyStep},
    {.name = "annual.Timer3", .interval = 20000, .accumulator = &A::GeneralTurnAccumulator, .beforeGate = advice,
     .work = worldTurn},
    {.name = "annual.Timer4", .interval = kMonthMs, .accumulator = &A::MonthAccumulator, .beforeGate = monthBeforeGate,
     .work = month},
};
}  // namespace

constexpr ClockRow kMinimapRow = {.name = "kleinkarte.Timer2", .interval = 500,
                                  .accumulator = &A::MinimapRefreshAccumulator, .work = minimapArmies};

void AddGameClockRows(GameClock& clock) {
    for (const ClockRow& r : kDateRows) clock.add(r);
    AddEventPollerRows(clock);
    AddRecruitmentClockRows(clock);
    clock.add(kMinimapRow);
    AddStatisticsClockRows(clock);
    AddResearchClockRows(clock);
    AddDiplomaticAnswersClockRows(clock);
}

}  // namespace kalvor
