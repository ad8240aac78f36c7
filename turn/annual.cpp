/*
 * The always-on-top date window, built from constant tables of controls and timers. Its four
 * timers call handlers by name: army movement, one step of the yearly turn, the world turn and the
 * month. The constructor binds each handler name that the tables use, then builds the form.
 */
#include "turn/annual.h"

#include "app/game.h"
#include "armies/monthly_step.h"
#include "turn/phases_pending.h"
#include "turn/speed_gate.h"
#include "turn/world_turn.h"
#include "turn/yearly_turn.h"

namespace kalvor {

namespace {
using ui::Kind;

constexpr std::string_view kMonthHint = "All 10 seconds passes a month at normal speed.";

constexpr ui::ControlDef kControls[] = {
    // Background and treasury; painted by the monthly handler.
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 155, .height = 105,
     .onDblClick = "Image1DblClick", .overhangs = true},
    {.name = "Label1", .kind = Kind::Label, .left = 8, .top = 6, .width = 50, .height = 13, .caption = "December",
     .hint = kMonthHint, .onDblClick = "Image1DblClick", .transparent = true, .autoSize = true},
    {.name = "Label2", .kind = Kind::Label, .left = 64, .top = 6, .width = 20, .height = 13, .caption = "699",
     .hint = kMonthHint, .onDblClick = "Image1DblClick", .transparent = true, .autoSize = true},
};

// Each onTimer string must match a name bound in the constructor.
constexpr ui::TimerDef kTimers[] = {
    {.name = "Timer1", .interval = 10, .enabled = true, .onTimer = "armymove"},
    {.name = "Timer2", .interval = 417, .enabled = true, .onTimer = "turn"},
    {.name = "Timer3", .interval = 20000, .enabled = true, .onTimer = "generalturn"},
    {.name = "Timer4", .interval = 1667, .enabled = true, .onTimer = "monatlich"},
};

const ui::FormDef kLayout{
    .name = "annual",
    .className = "Tannual",
    .left = 348,
    .top = 0,
    .width = 104,
    .height = 28,
    .caption = "annual",
    .color = ui::kWhite,
    .stayOnTop = true,
    .onCreate = "annualsize",
    .controls = kControls,
    .timers = kTimers,
};
}  // namespace

Tannual::Tannual(Game& game) : GameWindow(game, kLayout) {
    bind("annualsize", &Tannual::annualsize);
    bind("Image1DblClick", &Tannual::Image1DblClick);
    bind("armymove", &Tannual::armymove);
    bind("turn", &Tannual::turn);
    bind("generalturn", &Tannual::generalturn);
    bind("monatlich", &Tannual::monatlich);
    // The binds come before build(), which creates the form from kLayout.
    build();
}

// Shrinks both the form and Image1 to 28 pixels, although the layout declares Image1 as 105 pixels
// tall.
void Tannual::annualsize(const ui::Event&) {
    setHeight(28);
    image("Image1").setHeight(28);
}

void Tannual::Image1DblClick(const ui::Event&) { showHelp(193); }

void Tannual::armymove(const ui::Event&) {
    GameState& s = st();
    // Each tick adds GameSpeed to the accumulator, and the handler goes on only once the sum
    // exceeds 2, so at normal speed it works on every third tick.
    if (!PassSpeedGate(s.ArmyMoveAccumulator, s.GameSpeed)) return;
    // A slower processor class moves the armies less often, in bigger
    // steps. The class is 1..6 once the settings window exists; anything
    // else counts as the fastest class rather than dividing by zero.
    const int cpuClass = s.CpuSpeedClass >= 1 && s.CpuSpeedClass <= 6 ? s.CpuSpeedClass : 1;
    // Class 1 adds 50 and moves the armies on every working tick. Class 3 adds 16 and moves them
    // on the third. Class 6 adds 8 and needs six. The sum stays at most 97, so the byte never
    // wraps.
    s.ArmyMoveThrottle = static_cast<uint8_t>(s.ArmyMoveThrottle + 50 / cpuClass);
    if (s.ArmyMoveThrottle < 48) return;
    s.ArmyMoveThrottle = 0;
    MoveArmies(game);
}

void Tannual::turn(const ui::Event&) { YearlyTurnTick(game); }

void Tannual::generalturn(const ui::Event&) { GeneralTurnTick(game); }

void Tannual::monatlich(const ui::Event&) { MonthlyTick(game); }

}  // namespace kalvor
