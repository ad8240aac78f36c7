/*
 * Builds the administration window, where the player sets how many clerks of each kind to keep and
 * the wage rate they get, and sees what those clerks achieve. The layout is generated once from a
 * table of clerk rows. Each row gives the names that tie a caption, a count label and a scroll bar
 * to their handlers and help topic. Moving a bar issues a command and then redraws the count, head
 * count and salary captions from the game state. Activating the window rebuilds every caption,
 * with detail set by the player's informer and tax information levels, and places the bars on the
 * stored counts.
 */
#include "realm/ui/administration_window.h"

#include <initializer_list>
#include <vector>

#include "core/ui/game.h"
#include "core/ui/word_ladder.h"
#include "turn/realm/economy.h"
#include "turn/realm/goods.h"
#include "turn/realm/turn_commands.h"
#include "state/fixed_string.h"
#include "state/guarded.h"
#include "state/local_player.h"

namespace kalvor {

namespace administration_layout {
using ui::Kind;

// One row per kind of clerk, in the order of the core's ClerkKinds(): its
// caption, labels, bar and handlers, the width of its count and its help.
struct ClerkRow {
    // valueName and barName are also how clerkChange and aktiv look up the row's count label and
    // bar; handler and dblName are the names the constructor binds.
    std::string_view caption, captionName, valueName, barName, handler, dblName;
    // Count captions are cut to this many characters with utf8Prefix.
    int valueWidth;  // characters
    std::string_view hint;
    // Help topic shown on a double-click of either of the row's two labels.
    int topic;
};
// Row i is clerk kind i + 1 in SetClerks, ClerkStepsMaximum and ClerkCountOf, and index i in
// ClerkKinds(), so the order here must match the core's.
const std::array<ClerkRow, Tverwaltung::kRows> kClerkRows{{
    {"Tax-Collector:", "Label2", "eintreiberl", "eintreiberbar", "eintreiberchange", "Label2DblClick", 7,
     "Without tax-collectors there can hardly be collected any taxes.", 70},
    {"Security-Clerks:", "Label3", "polizistl", "ScrollBar1", "polizistchange", "Label3DblClick", 7,
     "They protect against criminality and agents.", 71},
    {"Leading Clerks:", "Label4", "gouverneurl", "ScrollBar3", "gouverneurchange", "Label4DblClick", 6,
     "They coordinate the work of the other clerks and demand ten times higher sold.", 72},
    {"Teachers:", "Label5", "lehrerl", "ScrollBar4", "lehrerchange", "Label5DblClick", 7,
     "Teachers improve education and in consequence prosperity. They need schools for their work.", 73},
    {"Clergymen:", "Label6", "priesterl", "ScrollBar5", "priesterchange", "Label6DblClick", 7,
     "Clergymen influence the creed of citizens and improve the mood of people. They need churches or mosques.", 74},
    {"Diplomats:", "Label7", "diplomatl", "ScrollBar6", "diplomatchange", "Label7DblClick", 7,
     "They are responsible for foreign politics.", 75},
    {"Agents:", "Label8", "agentl", "ScrollBar7", "agentchange", "Label8DblClick", 7,
     "They are needed for secret hostile actions without armies.", 76},
    {"Informants:", "Label9", "informantl", "ScrollBar8", "informantchange", "Label9DblClick", 7,
     "They inform us about out own country.", 77},
    {"Physicians:", "Label10", "arztl", "ScrollBar9", "arztchange", "Label10DblClick", 7,
     "The improvement of medical care brings an increase of population.", 78},
    {"Masons:", "Label12", "baumeisterl", "ScrollBar10", "baumeisterchange", "Label12DblClick", 7,
     "They are necessary for the construction of buildings.", 79},
}};
// Ensures one row per clerk kind; it cannot check that the rows are in the right order.
static_assert(Tverwaltung::kRows == kClerkKinds);

constexpr std::string_view kWageHint = "The rate of the wages influences the motivation of the clerks.";
constexpr std::string_view kCapacityHint = "The more clerks per inhabitants, the better normally their capacity";
constexpr std::string_view kTotalHint = "This is the total amount of all enlisted clerks.";
constexpr std::string_view kSalaryHint = "This must be paid for the current number of clerks annually.";
constexpr std::string_view kMotivationHint = "Insufficiently motivated clerks work bad.";
constexpr std::string_view kGuidanceHint = "Bad coordinated clerks are useless.";

// Every label is 13 high and transparent, so the background image shows through; dbl names the
// help handler it runs.
ui::ControlDef label(std::string_view name, int left, int top, int width, std::string_view caption,
                     std::string_view hint, std::string_view dbl) {
    return {.name = name, .kind = Kind::Label, .left = left, .top = top, .width = width, .height = 13,
            .caption = caption, .hint = hint, .onDblClick = dbl, .transparent = true};
}

// Row i sits at 64 + 22 * i; the wage row and the lower block are placed after the last row from
// these same constants.
constexpr int kRowTop = 64, kRowStep = 22;

// Controls in the order built: background, title, three controls per clerk row, the wage row, then
// the capacity and totals block.
std::vector<ui::ControlDef> makeControls() {
    std::vector<ui::ControlDef> c = {
        {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 462, .height = 462,
         .onDblClick = "FormDblClick"},
        label("Label1", 136, 36, 200, "A D M I N I S T R A T I O N", "This menu determines the annual number of clerks.",
              "FormDblClick"),
    };
    for (int i = 0; i < Tverwaltung::kRows; ++i) {
        const ClerkRow& row = kClerkRows[static_cast<std::size_t>(i)];
        const int top = kRowTop + kRowStep * i;
        c.push_back(label(row.captionName, 48, top, 100, row.caption, row.hint, row.dblName));
        c.push_back(label(row.valueName, 152, top, 56, "0", row.hint, row.dblName));
        // Every bar starts with range 0..100 at position 0; clerkChange and aktiv replace the
        // maximum with the kind's own step limit.
        c.push_back({.name = row.barName, .kind = Kind::HScrollBar, .left = 216, .top = top, .width = 193,
                     .height = 16, .hint = row.hint, .onChange = row.handler, .min = 0, .max = 100, .position = 0});
    }
    // Six below where one more row would start; with kRows of 10 this is 64 + 220 + 6 = 290.
    const int wage = kRowTop + kRowStep * Tverwaltung::kRows + 6;
    c.push_back(label("label20", 48, wage, 100, "Average Salary:", kWageHint, "Label20DblClick"));
    c.push_back(label("eingabesoldl", 152, wage, 40, "5", kWageHint, "Label20DblClick"));
    c.push_back({.name = "ScrollBar11", .kind = Kind::HScrollBar, .left = 216, .top = wage, .width = 193,
                 .height = 16, .hint = kWageHint, .onChange = "soldchange", .min = 0, .max = 100, .position = 0});
    // The lower block starts 32 below the wage row: three capacity figures on the left, the totals
    // on the right, at offsets 0, 18, 34 and 50.
    const int low = wage + 32;
    c.push_back(label("Label23", 48, low, 150, "Capacity In Percent:", kCapacityHint, "Label23DblClick"));
    c.push_back(label("Label13", 56, low + 18, 80, "Teachers:", kCapacityHint, "Label23DblClick"));
    c.push_back(label("lehrerausl", 140, low + 18, 90, "", kCapacityHint, "Label23DblClick"));
    c.push_back(label("Label14", 56, low + 34, 80, "Physicians:", kCapacityHint, "Label23DblClick"));
    c.push_back(label("arztausl", 140, low + 34, 90, "", kCapacityHint, "Label23DblClick"));
    c.push_back(label("Label15", 56, low + 50, 80, "Clergymen:", kCapacityHint, "Label23DblClick"));
    c.push_back(label("priesterausl", 140, low + 50, 90, "", kCapacityHint, "Label23DblClick"));
    c.push_back(label("label16", 240, low, 84, "Total Amount:", kTotalHint, "FormDblClick"));
    c.push_back(label("beamtel", 328, low, 90, "", kTotalHint, "FormDblClick"));
    c.push_back(label("label17", 240, low + 18, 84, "Total Salary:", kSalaryHint, "Label20DblClick"));
    c.push_back(label("beamtenl", 328, low + 18, 90, "", kSalaryHint, "Label20DblClick"));
    c.push_back(label("label18", 240, low + 34, 84, "Motivation:", kMotivationHint, "Label18DblClick"));
    c.push_back(label("stimmungl", 328, low + 34, 90, "", kMotivationHint, "Label18DblClick"));
    c.push_back(label("label19", 240, low + 50, 84, "Guidance:", kGuidanceHint, "Label19DblClick"));
    c.push_back(label("fuehrungl", 328, low + 50, 90, "", kGuidanceHint, "Label19DblClick"));
    return c;
}

// Built on first use and shared by every instance; the controls vector is a function-local static
// made once, before the form definition that takes it.
const ui::FormDef& layoutDef() {
    static const std::vector<ui::ControlDef> controls = makeControls();
    static const ui::FormDef def{
        .name = "verwaltung",
        .className = "Tverwaltung",
        .left = 180,
        .top = 20,
        .width = 462,
        .height = 462,
        .caption = "verwaltung",
        .color = ui::kWhite,
        .onCreate = "creation",
        .onActivate = "aktiv",
        .onDblClick = "FormDblClick",
        .controls = controls,
    };
    return def;
}

}  // namespace administration_layout

// Every handler name the layout mentions is bound here before build(); each row's lambdas capture
// its index or help topic by value.
Tverwaltung::Tverwaltung(Game& game) : GameWindow(game, administration_layout::layoutDef()) {
    bind("creation", &Tverwaltung::creation);
    bind("aktiv", &Tverwaltung::aktiv);
    bind("soldchange", &Tverwaltung::soldchange);
    for (int i = 0; i < kRows; ++i) {
        const administration_layout::ClerkRow& row = administration_layout::kClerkRows[static_cast<std::size_t>(i)];
        bind(row.handler, [this, i](const ui::Event&) { clerkChange(i); });
        bind(row.dblName, [this, topic = row.topic](const ui::Event&) { showHelp(topic); });
    }
    // The background, the title and the total-count label all open the general help topic 69.
    bind("FormDblClick", [this](const ui::Event&) { showHelp(69); });
    bind("Label20DblClick", [this](const ui::Event&) { showHelp(80); });
    bind("Label23DblClick", [this](const ui::Event&) { showHelp(81); });
    bind("Label18DblClick", [this](const ui::Event&) { showHelp(82); });
    bind("Label19DblClick", [this](const ui::Event&) { showHelp(83); });
    build();
}

// Bars count steps of a kind's step size, not clerks; the core gives the kind's top step, with
// kinds numbered from 1.
int Tverwaltung::barMaximum(int i) { return ClerkStepsMaximum(st(), i + 1); }

// The clerks' pay starts at the program start's rate (app/program_start.h).
void Tverwaltung::creation(const ui::Event&) {
    // Leaves the bar's design range through soldchange.
    scrollBar("ScrollBar11").setPosition(st().ClerkPayRate);
}

// Runs on a bar change. The bar's position is sent as the kind's step count, and the captions are
// then read from the game state. The salary goes through FormatClerkCost, so it shows only as
// exactly as the tax information allows.
void Tverwaltung::clerkChange(int i) {
    const GameState& s = st();
    const administration_layout::ClerkRow& row = administration_layout::kClerkRows[static_cast<std::size_t>(i)];
    ui::ScrollBar& bar = scrollBar(row.barName);
    // A bar above its new maximum moves down, which runs this once more.
    bar.setMax(barMaximum(i));
    issue(cmd::SetClerks{.Kind = static_cast<uint8_t>(i + 1), .Steps = bar.position()});
    // The count is read through the kind's pointer to a GameState member, the same field the
    // core's ClerkKinds() entry names.
    const ClerkKind& kind = ClerkKinds()[static_cast<std::size_t>(i)];
    CountTexts[static_cast<std::size_t>(i)] =
        utf8Prefix(std::to_string(s.*kind.count), static_cast<std::size_t>(row.valueWidth));
    label(row.valueName).setCaption(CountTexts[static_cast<std::size_t>(i)]);
    HeadCountText = utf8Prefix(std::to_string(s.ClerkTotal), 20);
    label("beamtel").setCaption(HeadCountText);
    FormatClerkCost();
    label("beamtenl").setCaption(ClerkCostText);
}

// Runs on a wage bar change. The range is set to 1..kMaxClerkPayRate before the position is read
// and sent as the new pay rate. The rate caption keeps at most two characters.
void Tverwaltung::soldchange(const ui::Event&) {
    const GameState& s = st();
    ui::ScrollBar& bar = scrollBar("ScrollBar11");
    bar.setMax(kMaxClerkPayRate);
    bar.setMin(1);
    issue(cmd::SetClerkPay{.Rate = static_cast<uint8_t>(bar.position())});
    PayRateText = utf8Prefix(std::to_string(s.ClerkPayRate), 2);
    label("eingabesoldl").setCaption(PayRateText);
    // The salary line itself waits for the next clerk bar or activation.
    ClerkCostText = utf8Prefix(std::to_string(s.ClerkCost), 20);
}

// Rounds the cost down to the tax information level: levels 0 and 1 to hundreds, 2 and 3 to tens,
// so 12345 shows as 12300 or 12340. Any other level leaves ClerkCostText as it stands, such as the
// exact figure soldchange writes.
void Tverwaltung::FormatClerkCost() {
    const GameState& s = game.st();
    switch (s.TaxInformationLevel) {
    case 0:
    case 1: ClerkCostText = std::to_string(s.ClerkCost / 100 * 100); break;
    case 2:
    case 3: ClerkCostText = std::to_string(s.ClerkCost / 10 * 10); break;
    default: break;
    }
}

// Runs on activation. It rebuilds every caption from the game state and then places the bars on
// the stored counts and the wage rate.
void Tverwaltung::aktiv(const ui::Event&) {
    using administration_layout::ClerkRow, administration_layout::kClerkRows;
    const GameState& s = st();
    const int64_t T = s.TeacherLoadAverage, C = s.ClergyLoadAverage, P = s.PhysicianLoad;
    const int64_t Mo = s.ClerkMotivation, G = s.ClerkGuidance;
    // The informer level sets how exactly the capacity, motivation and guidance figures show. A
    // level above 3 matches no case and keeps the texts of the last activation.
    switch (s.InformerLevel) {
    case 0:
        TeacherText = PhysicianText = "keine Angaben";
        ClergyText = MotivationText = GuidanceText = "not available";
        break;
    case 1:
        // Level 1 gives only words, each picked by where the figure falls among the ladder's
        // thresholds, with kAbove closing each ladder.
        TeacherText = ladder({{40, "low"}, {65, "moderate"}, {kAbove, "good"}}, T);
        PhysicianText = ladder({{800, "low"}, {1300, "tolerable"}, {kAbove, "good"}}, P);
        ClergyText = ladder({{40, "low"}, {65, "tolerable"}, {kAbove, "good"}}, C);
        MotivationText = ladder({{10000, "bad"}, {kAbove, "good"}}, Mo);
        GuidanceText = ladder({{10000, "bad"}, {kAbove, "good"}}, G);
        break;
    case 2:
        // Teachers and clergy are rounded down to tens. Physicians use the level 3 figure cut to
        // tens: a load of 1350 gives 1350 / 200 * 10 = 60 here and 1350 / 20 = 67 at level 3.
        TeacherText = std::to_string(T / 10 * 10);
        PhysicianText = std::to_string(P / 200 * 10);
        ClergyText = std::to_string(C / 10 * 10);
        MotivationText =
            ladder({{5000, "disfavorable"}, {10000, "miserable"}, {15000, "positive"}, {kAbove, "enthusiastic"}}, Mo);
        GuidanceText =
            ladder({{8500, "very bad"}, {10000, "incompetent"}, {12000, "competent"}, {kAbove, "very good"}}, G);
        break;
    case 3:
        TeacherText = std::to_string(T);
        PhysicianText = std::to_string(P / 20);
        ClergyText = std::to_string(C);
        MotivationText = ladder({{5000, "miserable"}, {7000, "tolerable"}, {13000, "moderate"}, {17000, "positive"},
                                 {23000, "good"}, {kAbove, "enthusiastic"}},
                                Mo);
        GuidanceText = ladder({{8000, "very bad"}, {9000, "incompetent"}, {11000, "tolerable"}, {12500, "competent"},
                               {14000, "good"}, {kAbove, "very good"}},
                              G);
        break;
    default: break;
    }
    FormatClerkCost();
    label("beamtenl").setCaption(ClerkCostText);
    // Counts come from ClerkCountOf with the kind numbered from 1 and are cut to each row's width.
    for (int i = 0; i < kRows; ++i) {
        const ClerkRow& row = kClerkRows[static_cast<std::size_t>(i)];
        const int64_t count = ClerkCountOf(s, i + 1);
        CountTexts[static_cast<std::size_t>(i)] = utf8Prefix(std::to_string(count), static_cast<std::size_t>(row.valueWidth));
        label(row.valueName).setCaption(CountTexts[static_cast<std::size_t>(i)]);
    }
    // Every capacity, total, motivation and guidance caption is cut to 20 characters.
    label("lehrerausl").setCaption(utf8Prefix(TeacherText, 20));
    label("arztausl").setCaption(utf8Prefix(PhysicianText, 20));
    label("priesterausl").setCaption(utf8Prefix(ClergyText, 20));
    HeadCountText = utf8Prefix(std::to_string(s.ClerkTotal), 20);
    label("beamtel").setCaption(HeadCountText);
    label("stimmungl").setCaption(utf8Prefix(MotivationText, 20));
    label("fuehrungl").setCaption(utf8Prefix(GuidanceText, 20));
    PayRateText = utf8Prefix(std::to_string(s.ClerkPayRate), 2);
    label("eingabesoldl").setCaption(PayRateText);

    // The bars take the stored counts and the wage rate as they stand,
    // placed without running their handlers: they may still show another
    // game (the one a load replaced), and opening the window decides
    // nothing. Only a count above what its bar now allows comes down to
    // the bar's top; a count between two steps keeps its value.
    scrollBar("ScrollBar11").initialise(1, kMaxClerkPayRate, s.ClerkPayRate);
    // Stored counts become bar steps by integer division. With a step of 10, 1234 clerks give 123
    // steps. If that kind's maximum is 100, the bar is placed at 100.
    for (int i = 0; i < kRows; ++i) {
        ui::ScrollBar& bar = scrollBar(kClerkRows[static_cast<std::size_t>(i)].barName);
        const int64_t steps = ClerkCountOf(s, i + 1) / ClerkKinds()[static_cast<std::size_t>(i)].step;
        const int max = barMaximum(i);
        // Range and position are set together; steps below 0 would place the bar at 0 without
        // sending anything.
        bar.initialise(0, max, static_cast<int>(Clamp(steps, 0, max)));
        // clerkChange reads the clamped position and sends it, 100 steps in the example above;
        // this is the only command activation can send.
        if (steps > max) clerkChange(i);
    }
}

}  // namespace kalvor
