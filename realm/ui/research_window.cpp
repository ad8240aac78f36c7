/*
 * Lays out and runs the research window: one row per field with a caption, a budget figure and a
 * scroll bar, then a two-column list of thirty invention slots. The layout is built once into
 * function statics; the constructor binds the window's handlers and one bar handler per field,
 * then builds. On activation each bar and figure is set from the state's budgets, and the
 * invention list is requested and then shown. Moving a bar issues a budget command and shows the
 * budget read back from the state; the timer only shows the list again. The control names come
 * from one table, so the layout, the handlers and the public name lookups agree.
 */
#include "realm/ui/research_window.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "realm/research.h"
#include "turn/realm/research.h"

namespace kalvor {

namespace research_layout {
using ui::Kind;

constexpr std::string_view kWindowHint = "The player invests gold in certain field and sometimes inventions are achieved.";

// One row per field of research, in the order of the budgets.
struct FieldRow {
    // value and bar name the field's figure label and scroll bar. handler is the event name used
    // both by the bar's onChange and by the constructor's binding.
    std::string_view caption, value, bar, handler, hint;
};
constexpr std::array<FieldRow, Tfortschritt::kFields> kRows{{
    {"Warfare:", "milforschl", "ScrollBar1", "krieg", "Here the efficience of the military can be improved."},
    {"Trade:", "handelforschl", "ScrollBar2", "handel", "Here discouveries and improvements of trade can be achieved."},
    {"Agriculture:", "agrarforschl", "ScrollBar3", "agrar", "Improvements of agriculture increase the prosperity."},
    {"Mining:", "geoforschl", "ScrollBar4", "bergbau", "Improvements of mining increase prosperity."},
    {"Construction:", "bauforschl", "ScrollBar5", "bau",
     "Better quality of buildings and shorter building time are possible."},
    {"Administration:", "verwaltforschl", "ScrollBar6", "verwalt",
     "This can improve the effectivity of administration."},
    {"Medicine:", "medizinforschl", "ScrollBar7", "medizin",
     "Improved medicine increases reduces mortality and increase population."},
}};
// The window's counts must match the state's, because its loops index the budgets and invention
// names by them.
static_assert(Tfortschritt::kFields == kResearchFields);
static_assert(Tfortschritt::kSlots == kInventionSlots);

// f runs from 1 to 7; unlike barName and valueName, nothing checks it here.
const FieldRow& row(int f) { return kRows[static_cast<std::size_t>(f - 1)]; }

// The rows 20 pixels apart from y 60: caption, value and bar; the list's
// two columns of 15 slots 16 pixels apart from y 224.
constexpr int kRowTop = 60, kRowStep = 20, kListTop = 224, kListStep = 16, kSlotsPerColumn = 15;
constexpr int kLeftColumn = 26, kRightColumn = 156, kSlotWidth = 128;

constexpr std::string_view kListHint = "This is a list of inventions so far.";

// Every label gets height 13, a transparent ground and the window's help on double click.
ui::ControlDef label(std::string_view name, int left, int top, int width, std::string_view caption,
                     std::string_view hint, bool bold = false) {
    return {.name = name, .kind = Kind::Label, .left = left, .top = top, .width = width, .height = 13,
            .caption = caption, .hint = hint, .onDblClick = "FormDblClick", .bold = bold, .transparent = true};
}

// Generated names go into names; a deque keeps its elements in place as it grows, so the
// string_views held by the controls stay valid.
std::vector<ui::ControlDef> makeControls(std::deque<std::string>& names) {
    auto keep = [&](std::string s) -> std::string_view { return names.emplace_back(std::move(s)); };
    std::vector<ui::ControlDef> c = {
        {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 306, .height = 472,
         .onDblClick = "FormDblClick"},
        label("Label1", 26, 22, 254, "Subvention Of Research", kWindowHint, true),
        label("Label2", 26, 40, 254, "Annual Investment In Gold", kWindowHint),
    };
    for (int f = 1; f <= Tfortschritt::kFields; ++f) {
        const FieldRow& r = row(f);
        // Each field's row sits 20 pixels below the previous one: field 3 is at y 100, its caption
        // is named Label5, and its bar sits one pixel higher at 99.
        const int top = kRowTop + kRowStep * (f - 1);
        c.push_back(label(keep("Label" + std::to_string(f + 2)), 26, top, 84, r.caption, r.hint));
        c.push_back(label(r.value, 112, top, 32, "", r.hint));
        // The bar runs from 0 to kResearchBarMax in its own steps; anzeige sets it to the budget
        // divided by 10.
        c.push_back({.name = r.bar, .kind = Kind::HScrollBar, .left = 148, .top = top - 1, .width = 132, .height = 16,
                     .hint = r.hint, .onChange = r.handler, .min = 0, .max = kResearchBarMax, .position = 0});
    }
    c.push_back(label("Label10", 26, kListTop - 22, 200, "Inventions So Far:", kListHint, true));
    for (int k = 1; k <= Tfortschritt::kSlots; ++k) {
        const int column = (k - 1) / kSlotsPerColumn, line = (k - 1) % kSlotsPerColumn;
        c.push_back(label(keep(Tfortschritt::slotLabel(k)), column == 0 ? kLeftColumn : kRightColumn,
                          kListTop + kListStep * line, kSlotWidth, "", kListHint));
    }
    return c;
}

constexpr ui::TimerDef kTimers[] = {{.name = "Timer1", .interval = 9200, .enabled = false, .onTimer = "timer"}};

// Built once on the first call; names is declared before controls, so it outlives the views the
// controls hold.
const ui::FormDef& layoutDef() {
    static std::deque<std::string> names;
    static const std::vector<ui::ControlDef> controls = makeControls(names);
    static const ui::FormDef def{
        .name = "fortschritt",
        .className = "Tfortschritt",
        .left = 250,
        .top = 20,
        .width = 306,
        .height = 472,
        .caption = "fortschritt",
        .color = ui::kWhite,
        .onActivate = "anzeige",
        .onDblClick = "FormDblClick",
        .controls = controls,
        .timers = kTimers,
    };
    return def;
}

}  // namespace research_layout

// A field out of range gives an empty name instead of indexing past the table.
std::string_view Tfortschritt::barName(int f) {
    return f >= 1 && f <= kFields ? research_layout::row(f).bar : std::string_view{};
}
std::string_view Tfortschritt::valueName(int f) {
    return f >= 1 && f <= kFields ? research_layout::row(f).value : std::string_view{};
}
// Slot k's label is Label(k+10): slot 1 is Label11 and slot 30 is Label40, after the list heading
// Label10.
std::string Tfortschritt::slotLabel(int k) { return "Label" + std::to_string(k + 10); }

Tfortschritt::Tfortschritt(Game& game) : GameWindow(game, research_layout::layoutDef()) {
    bind("anzeige", &Tfortschritt::anzeige);
    bind("timer", &Tfortschritt::timer);
    for (int f = 1; f <= kFields; ++f)
        bind(research_layout::row(f).handler, [this, f](const ui::Event&) { barChange(f); });
    bind("FormDblClick", [this](const ui::Event&) { showHelp(100); });
    build();
}

void Tfortschritt::ShowInventionList() {
    const GameState& s = st();
    // InventionNames is read from index 1 up; an empty name blanks its label.
    for (int k = 1; k <= kSlots; ++k) label(slotLabel(k)).setCaption(std::string(s.InventionNames[k].str()));
}

// A bar that moves sets its budget (a budget between two steps, which the
// automatic administration may leave, is rounded down) and shows it.
void Tfortschritt::barChange(int f) {
    // issue sends the bar's raw position. The label then shows ResearchBudget read back from the
    // state, not the position itself.
    ui::ScrollBar& bar = scrollBar(research_layout::row(f).bar);
    issue(cmd::SetResearchBudget{.Field = static_cast<uint8_t>(f), .Position = static_cast<uint16_t>(bar.position())});
    label(research_layout::row(f).value).setCaption(std::to_string(ResearchBudget(st(), f)));
}

void Tfortschritt::anzeige(const ui::Event&) {
    // Each bar goes to its budget; a bar that stands there already keeps
    // the budget as it is.
    for (int f = 1; f <= kFields; ++f) {
        const uint16_t budget = ResearchBudget(st(), f);
        // Integer division: a budget of 125 puts the bar at 12, while the figure beside it shows
        // 125.
        scrollBar(research_layout::row(f).bar).setPosition(budget / 10);
        label(research_layout::row(f).value).setCaption(std::to_string(ResearchBudget(st(), f)));
    }
    // Asks for the invention list, then shows it from the state.
    issue(cmd::ListInventions{});
    ShowInventionList();
}

void Tfortschritt::timer(const ui::Event&) { ShowInventionList(); }

}  // namespace kalvor
