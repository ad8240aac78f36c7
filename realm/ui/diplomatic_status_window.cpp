/*
 * Builds the diplomatic status window and turns the game state into its sentences. The layout
 * functions give a form of one picture, a nation list, eleven description lines and a hidden
 * message label; the line helpers each pick a fixed sentence from the state. DescribeNation
 * combines the helpers for one nation and player, and Tdiplstat::dipl, bound both to the form's
 * activation and to the list's change, calls it for the chosen nation and the local player and
 * moves the result into the labels. The only state the window keeps is its own trade-forecast
 * generator, advanced by each dipl call.
 */
#include "realm/ui/diplomatic_status_window.h"

#include <array>
#include <vector>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "realm/ui/nation_list.h"

namespace kalvor {

namespace diplomatic_status_layout {
using ui::Kind;

constexpr std::string_view kHint = "Here informations about all countries can be achieved.";

// Each label carries the same double-click and mouse handler names as the form and its picture, so
// a press anywhere in the window reaches the same handlers.
ui::ControlDef label(std::string_view name, int left, int top, int width, std::string_view caption = {},
                     bool visible = true) {
    return {.name = name, .kind = Kind::Label, .left = left, .top = top, .width = width, .height = 13,
            .caption = caption, .hint = kHint, .onDblClick = "FormDblClick", .onMouseDown = "rechts",
            .onMouseUp = "schieb", .visible = visible, .transparent = true};
}

// The eleven lines of a described nation, top to bottom.
constexpr std::array<std::string_view, 11> kLines = {"Label3", "Label4", "Label5",  "Label6",  "Label7", "Label8",
                                                     "Label9", "Label10", "Label11", "Label12", "Label13"};
constexpr int kLineWidth = 392;  // to the frame's inner edge

// Label2 is the message label; it lies over the description lines and starts hidden, and dipl
// shows it only when DescribeNation returns a message.
const std::vector<ui::ControlDef>& controls() {
    static const std::vector<ui::ControlDef> c = {
        {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 462, .height = 441, .hint = kHint,
         .onDblClick = "FormDblClick", .onMouseDown = "rechts", .onMouseUp = "schieb"},
        label("Label1", 40, 40, 196, "Diplomatic Status Of Your Country With:"),
        {.name = "Combobox1", .kind = Kind::ComboBox, .left = 240, .top = 40, .width = 177, .height = 21,
         .hint = kHint, .onDblClick = "FormDblClick", .onChange = "dipl"},
        label("Label3", 40, 80, 100, "Amount Of Regions:"),
        label("Label4", 144, 80, 30),
        label("Label5", 40, 120, kLineWidth),
        label("Label6", 40, 152, kLineWidth),
        label("Label7", 40, 184, kLineWidth),
        label("Label8", 40, 216, kLineWidth),
        label("Label9", 40, 248, kLineWidth),
        label("Label10", 40, 280, kLineWidth),
        label("Label11", 40, 312, kLineWidth),
        label("Label12", 40, 344, kLineWidth),
        label("Label13", 40, 376, kLineWidth),
        label("Label2", 136, 192, 250, {}, false),
    };
    return c;
}

// Both onActivate and the list's onChange name "dipl", so the sentences are computed again each
// time the window is activated and each time another nation is chosen.
const ui::FormDef& layoutDef() {
    static const ui::FormDef def{
        .name = "diplstat",
        .className = "Tdiplstat",
        .left = 90,
        .top = 16,
        .width = 462,
        .height = 441,
        .caption = "diplstat",
        .color = ui::kWhite,
        .onCreate = "creation",
        .onActivate = "dipl",
        .onDblClick = "FormDblClick",
        .onMouseDown = "rechts",
        .onMouseUp = "schieb",
        .controls = controls(),
    };
    return def;
}

// The help topic opened by a double-click on the form or any of its controls, bound in the
// constructor.
constexpr int kHelpDiplomaticStatus = 114;

// r is the nation's value in DiplomacyMatrix towards the player's nation: 0 to 6 each have a
// sentence, 7 to 13 share one (r = 9 gives the arch-enemy line), and any other value gives an
// empty string, so Label5 keeps the caption it had.
std::string relationLine(int r) {
    switch (r) {
        case 0: return "More reliable allies can not be found.";
        case 1: return "You are treated as an ally.";
        case 2: return "The relations are relative friendly.";
        case 3: return "There exists a peace with your country.";
        case 4: return "The diplomatic relations are critical.";
        case 5: return "This nation wages war against you.";
        case 6: return "They wage a continous war against you.";
        default: return r >= 7 && r <= 13 ? "You are an arch-enemy for them." : "";
    }
}

// Only the last treaty in force, in this order, is named.
std::string treatyLine(const GameState& s, int n, int p) {
    // Each later test overwrites the line: with both the non-aggression and the assistance flags
    // at 1, only the assistance sentence is returned.
    std::string line = "No alliances were signed.";
    if (s.TreatyNonAggression[n][p] == 1) line = "A non-agression-treaty was signed.";
    if (s.TreatyAssistance[n][p] == 1) line = "An assistance-treaty was signed.";
    if (s.TreatyConcertedAttack[n][p] == 1) line = "An acerted-attack-treaty was signed.";
    return line;
}

// draw chooses the bonus: 0 takes SpecialRegionOwned[12], 1 takes SpecialRegionOwned[13], 2 and 3
// take NormanBonus, and 4 (or any other value) counts no bonus at all.
std::string tradeLine(const GameState& s, int n, int p, int draw) {
    const int bonus = draw == 0   ? s.SpecialRegionOwned[12]
                      : draw == 1 ? s.SpecialRegionOwned[13]
                      : draw == 2 || draw == 3 ? s.NormanBonus
                                               : 0;
    std::string line = "There can not be expected any trade-relations.";
    // Only the computer nations keep a trade score.
    if (!isComputerNation(n) || s.OrderTrade[n][p] == 0 || s.TradeScore[n][p] <= 1500) return line;
    // A lower f promises more: EconomyFrequency 1, CreditRisk 2 and a bonus of 3 give 10 + 6 - 9 =
    // 7, the lucrative line; any f above 50 falls back to the no-trade sentence.
    const int f = 10 * s.EconomyFrequency + 3 * s.CreditRisk - 3 * bonus;
    if (f <= 10) return "The opportunities of lucrative trade are opportune.";
    if (f <= 50) return "There can be expected trade with this nation.";
    return line;
}

// Ties above 20 count as intensive too; the players' houses keep none.
std::string familyLine(const GameState& s, int n, int p) {
    const int t = isComputerNation(n) ? s.MarriageTies[n][p] : 0;
    if (t == 0) return "There exist no familiar relations.";
    // A count of 1 to 5 reads as plain ties and 6 or more as intensive; a negative count would
    // also land on the plain line.
    if (t <= 5) return "There exist familiar relations.";
    return "There exist intensive familiar relations.";
}

std::string agentsLine(const GameState& s, int n, int r) {
    constexpr std::string_view kNone = "Actions of hostile agents are not expected.";
    if (r < relation::kWar) return std::string(kNone);
    // Formed wide: a populous nation at enmity would overflow 32 bits.
    const int64_t a = int64_t{r} * s.NationSubjects[n] / ((int64_t{s.NationAgentAlert[n]} + 1) * 100000);
    // Results 0 to 2 expect no agents, 3 and 4 give "Perhaps", and 5 or more give "Surely".
    if (a < 3) return std::string(kNone);
    if (a <= 4) return "Perhaps hostile agents of this nation infiltrated our country.";
    return "Surely hostile agents of this nation infiltrated our country.";
}

// Codes outside 0..2 give an empty string, so Label11 keeps the sentence of the nation shown
// before.
std::string temperLine(int t) {
    switch (t) {
        case 0: return "This people is relative peaceful.";
        case 1: return "This people is very agressive.";
        case 2: return "This people is very peaceful.";
        default: return "";
    }
}

// The players' realms keep no religion of their own in the nation tables.
std::string religionLine(const GameState& s, int n) {
    if (!isComputerNation(n)) return "no information";
    // An unlisted religion code gives an empty string, which leaves Label13 as it was.
    switch (s.NationReligion[n]) {
        case 2: return "The Islam is the most important religion.";
        case 1: return "The Christianity is the most important religion.";
        case 0: return "None of the monotheistic religions is dominant.";
        default: return "";
    }
}

// Picks the word of the non-existence message: nations in these three ranges are called kingdoms,
// every other nation a realm.
bool isKingdom(int n) { return (n >= 1 && n <= 13) || (n >= 23 && n <= 27) || (n >= 45 && n <= 52); }
}  // namespace diplomatic_status_layout

DiplomaticStatus DescribeNation(const GameState& s, int n, int p, int tradeDraw) {
    using diplomatic_status_layout::isKingdom;
    using diplomatic_status_layout::relationLine;
    using diplomatic_status_layout::treatyLine;
    using diplomatic_status_layout::tradeLine;
    using diplomatic_status_layout::familyLine;
    using diplomatic_status_layout::agentsLine;
    using diplomatic_status_layout::temperLine;
    using diplomatic_status_layout::religionLine;
    DiplomaticStatus d;
    // An index out of range, such as 0 from an empty list entry, returns neither a message nor
    // shown, so dipl hides every line and the message.
    if (n < 1 || n > kNationCount || p < 1 || p > kPlayerCount) return d;
    if (n == playerNation(p)) d.message = "This is your own country!";
    // Tested after the own-country check so that it overrides it: the player's own nation with no
    // provinces gets the "does not exist" message.
    if (s.NationProvinces[n] == 0)
        d.message = isKingdom(n) ? "This kingdom does not exist now." : "This realm does not exist now.";
    if (!d.message.empty()) return d;

    // The relation is read towards the player's nation, while the treaty, trade and family tables
    // below are indexed by the player number p itself.
    const int r = s.DiplomacyMatrix[n][playerNation(p)];
    d.shown = true;
    d.regions = std::to_string(s.NationProvinces[n]);
    d.relation = relationLine(r);
    d.treaties = treatyLine(s, n, p);
    d.trade = tradeLine(s, n, p, tradeDraw);
    d.family = familyLine(s, n, p);
    d.agents = agentsLine(s, n, r);
    d.government = s.NationCentralized[n] == 1 ? "This country has a central government."
                                                : "There exist independent principalities, which are weakened by disunity.";
    d.temper = temperLine(s.NationTemper[n]);
    d.alliances = n > kComputerNationCount ? "no information"
                  : s.NationAllied[n] == 1 ? "Extensive alliances exist."
                                           : "Hardly any alliances exist.";
    d.religion = religionLine(s, n);
    return d;
}

// Handlers are bound before build so the layout's names resolve; the list is filled after build,
// once Combobox1 exists.
Tdiplstat::Tdiplstat(Game& game) : GameWindow(game, diplomatic_status_layout::layoutDef()) {
    bind("creation", &Tdiplstat::creation);
    bind("dipl", &Tdiplstat::dipl);
    bind("FormDblClick", [this](const ui::Event&) { showHelp(diplomatic_status_layout::kHelpDiplomaticStatus); });
    build();
    auto& list = get<ui::ComboBox>("Combobox1");
    list.dropDownCount = 20;
    FillNationList(list, true);
}

int Tdiplstat::chosenNation() { return ChosenNation(get<ui::ComboBox>("Combobox1")); }

// Starts the list at its first entry, so the first activation describes that entry.
void Tdiplstat::creation(const ui::Event&) { get<ui::ComboBox>("Combobox1").setItemIndex(0); }

void Tdiplstat::dipl(const ui::Event&) {
    // Each call advances the window's own generator, so activating the window twice on the same
    // nation can give different trade forecasts; modulo 5 keeps the draw in 0..4.
    const int draw = static_cast<int>(tradeDraws_() % 5);
    const DiplomaticStatus d = DescribeNation(game.st(), chosenNation(), game.st().LocalPlayer, draw);
    ui::Label& message = label("Label2");
    message.setCaption(d.message);
    message.setVisible(!d.message.empty());
    // When nothing is described the eleven lines hide and, with a message, only Label2 remains.
    for (std::string_view line : diplomatic_status_layout::kLines) label(line).setVisible(d.shown);
    if (!d.shown) return;
    // Label3 is absent: it keeps its fixed caption "Amount Of Regions:" while Label4 takes the
    // number.
    const std::pair<std::string_view, const std::string*> texts[] = {
        {"Label4", &d.regions},     {"Label5", &d.relation},    {"Label6", &d.treaties},
        {"Label7", &d.trade},       {"Label8", &d.family},      {"Label9", &d.agents},
        {"Label10", &d.government}, {"Label11", &d.temper},     {"Label12", &d.alliances},
        {"Label13", &d.religion},
    };
    // An empty sentence is skipped: with temper code 3 the window keeps the temper sentence of the
    // nation described before.
    for (const auto& [name, text] : texts)
        if (!text->empty()) label(name).setCaption(*text);
}

}  // namespace kalvor
