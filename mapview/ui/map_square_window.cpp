/*
 * Describes the main-map square under the last press and opens help on it, reading every value
 * from the game state's per-square layers. The constructor binds the handler names that kLayout's
 * controls and form use, then builds the window. On activation, squareOfPress turns the stored
 * press pixel into a square, and aktivierung fills the landscape, owner and region labels and then
 * packs the square's features into the seven information lines in a fixed order. Double clicks go
 * through squareTopic or the owner's people topic to showTopic.
 */
#include "mapview/ui/map_square_window.h"

#include <string>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "help/ui/help_window.h"
#include "mapview/people_topics.h"

namespace kalvor {

namespace map_square_layout {
using ui::Kind;

// Shared by label10 and the seven information lines, so hovering any of them gives the same hint.
constexpr std::string_view kInfoHint = "These are infos about the clicked square.";

// Each information line sits at column 19, is 140 by 13 pixels and opens help like the form; only
// the name and top change, 16 pixels apart from 72 to 168.
#define TD_LINE(n, t)                                                                                          \
    {.name = n, .kind = Kind::Label, .left = 19, .top = t, .width = 140, .height = 13, .hint = kInfoHint,       \
     .onDblClick = "FormDblClick"}

// The names here are the keys that label() looks up in aktivierung, and each event string must
// match a name bound in the constructor.
constexpr ui::ControlDef kControls[] = {
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 176, .height = 202,
     .onDblClick = "FormDblClick"},
    {.name = "Label1", .kind = Kind::Label, .left = 19, .top = 24, .width = 44, .height = 13,
     .hint = "This is the landscape of the klicked square.", .onDblClick = "FormDblClick"},
    {.name = "label10", .kind = Kind::Label, .left = 64, .top = 24, .width = 95, .height = 13, .hint = kInfoHint,
     .onDblClick = "FormDblClick"},
    {.name = "label4", .kind = Kind::Label, .left = 19, .top = 40, .width = 36, .height = 13, .caption = "Region",
     .hint = "To this region belongs the square.", .onDblClick = "FormDblClick"},
    {.name = "label3", .kind = Kind::Label, .left = 56, .top = 40, .width = 103, .height = 13,
     .hint = "To this region belongs the square.", .onDblClick = "FormDblClick"},
    {.name = "label2", .kind = Kind::Label, .left = 19, .top = 56, .width = 140, .height = 13,
     .hint = "This nation is the owner of this area.", .onDblClick = "Label2DblClick"},
    TD_LINE("label5", 72),
    TD_LINE("label6", 88),
    TD_LINE("label7", 104),
    TD_LINE("label8", 120),
    TD_LINE("label9", 136),
    TD_LINE("label11", 152),
    TD_LINE("label12", 168),
};
#undef TD_LINE

// Image1 is exactly the client size, 176 by 202, so it takes every click on the window's body.
const ui::FormDef kLayout{
    .name = "terraindisplay",
    .className = "Tterraindisplay",
    .left = 100,
    .top = 100,
    .width = 176,
    .height = 202,
    .onActivate = "aktivierung",
    .onDblClick = "FormDblClick",
    .controls = kControls,
};

// The information lines in the order they fill.
constexpr std::string_view kLines[] = {"label5", "label6", "label7", "label8", "label9", "label11", "label12"};

// The landscape word of a terrain code; empty where the code has none.
std::string_view landscapeWord(int code) {
    // The tests run in order and the first match wins, so a code for which several predicates hold
    // gets the earliest word.
    if (code == terrain::kSea) return "Sea";
    if (terrain::isForest(code)) return "Forest";
    if (code == terrain::kMeadow) return "Meadow";
    if (code == terrain::kMountain) return "Mountain";
    if (terrain::isDesert(code)) return "Desert";
    if (code == terrain::kHill) return "Hill";
    if (terrain::isCoast(code)) return "Coast";
    return "";
}

template <size_t N>
std::string_view nameOf(const std::array<std::string_view, N>& names, int v) {
    // Index 0 and any value past the table give an empty name, which line() then skips; for a
    // four-entry table, 3 gives names[3] and 4 gives nothing.
    return v >= 1 && static_cast<size_t>(v) < N ? names[static_cast<size_t>(v)] : std::string_view();
}
}  // namespace map_square_layout

Tterraindisplay::Tterraindisplay(Game& game) : GameWindow(game, map_square_layout::kLayout) {
    bind("aktivierung", &Tterraindisplay::aktivierung);
    bind("FormDblClick", &Tterraindisplay::FormDblClick);
    bind("Label2DblClick", &Tterraindisplay::Label2DblClick);
    build();
}

// Works on the press stored in the state, not on this window's own mouse events.
bool Tterraindisplay::squareOfPress(int& x, int& y) {
    const auto& s = st();
    // A square is 50 pixels and squares count from 1: MapClickX 120 with ViewOriginX 10 gives 10 +
    // 2 + 1 = 13.
    x = s.ViewOriginX + s.MapClickX / 50 + 1;
    y = s.ViewOriginY + s.MapClickY / 50 + 1;
    return inMap(x, y);
}

void Tterraindisplay::aktivierung(const ui::Event&) {
    using map_square_layout::landscapeWord, map_square_layout::kLines, map_square_layout::nameOf;
    int x, y;
    // An off-map press leaves every label as it was for the previous square.
    if (!squareOfPress(x, y)) return;
    const auto& s = st();
    const int owner = s.OwnerLayer(x, y), region = s.RegionLayer(x, y);
    // Unowned land and land of no region show empty names.
    label("label4").setCaption("Region");
    // The range checks are the bounds of NationName (1..52) and RegionName (1..100).
    label("label2").setCaption(owner >= 1 && owner <= 52 ? std::string_view(s.NationName[owner]) : "");
    label("label3").setCaption(region >= 1 && region <= 100 ? std::string_view(s.RegionName[region]) : "");

    const int code = s.TerrainCodeLayer(x, y);
    // A code with no landscape word keeps the previous square's landscape caption.
    if (std::string_view word = landscapeWord(code); !word.empty()) label("Label1").setCaption(word);
    // Sea blanks even the fixed "Region" caption that was just set.
    if (code == terrain::kSea) {
        label("label2").setCaption("");
        label("label3").setCaption("");
        label("label4").setCaption("");
    }

    // Clearing all lines first keeps a previous square's features from lingering in lines this
    // square does not fill.
    for (auto name : kLines) label(name).setCaption("");
    label("label10").setCaption("");
    size_t next = 0;
    // Each non-empty text takes the next free line, so lines move up when earlier features are
    // absent, and anything past the seventh is dropped.
    auto line = [&](std::string_view text) {
        if (text.empty() || next >= std::size(kLines)) return;
        label(kLines[next++]).setCaption(text);
    };
    if (s.BorderLayer(x, y) != 0) line("Border Of Country");
    line(nameOf(kFortificationNames, s.FortificationLayer(x, y)));
    line(nameOf(kObservationPostNames, s.ObservationPostLayer(x, y)));
    line(nameOf(kAgrarianDepotNames, s.AgrarianDepotLayer(x, y)));
    if (s.RoadLayer(x, y) != 0) line("Road");
    line(nameOf(kSettlementNames, s.SettlementLayer(x, y)));
    // The production line is always written, its number cut to three characters, so 1234 shows as
    // 123.
    line("Production-Resources: " + utf8Prefix(std::to_string(s.ProductionLayer(x, y)), 3));
    if (s.DepotStockLayer(x, y) != 0) line("Depot-Resources: " + std::to_string(s.DepotStockLayer(x, y)));
    // Scouting values below 2 count as not scouted.
    if (s.ScoutingLayer(x, y) < 2) line("No Scouting");
    // The river uses its own label beside the landscape and never takes one of the seven lines.
    if (s.RiverLayer(x, y) != 0) label("label10").setCaption("Navigable River");
}

int Tterraindisplay::squareTopic(int x, int y) {
    const auto& s = st();
    int topic = -1;
    const int code = s.TerrainCodeLayer(x, y);
    // The landscape sets a base topic; each switch below overwrites it, so the last matching
    // feature wins: a forest with fortification 3 and a road gives 98, not 21 or 90.
    if (code == terrain::kSea) topic = 26;
    else if (terrain::isForest(code)) topic = 21;
    else if (code == terrain::kMeadow || terrain::isCoast(code)) topic = 22;
    else if (code == terrain::kMountain) topic = 24;
    else if (terrain::isDesert(code)) topic = 23;
    else if (code == terrain::kHill) topic = 25;
    switch (s.FortificationLayer(x, y)) {
        case 1: case 2: topic = 89; break;
        case 3: topic = 90; break;
        case 4: case 5: topic = 193; break;
        default: break;
    }
    switch (s.AgrarianDepotLayer(x, y)) {
        case 1: case 2: topic = 93; break;
        case 3: case 4: topic = 96; break;
        default: break;
    }
    switch (s.ObservationPostLayer(x, y)) {
        case 1: topic = 95; break;
        case 2: case 3: topic = 94; break;
        default: break;
    }
    switch (s.SettlementLayer(x, y)) {
        case 1: case 2: case 3: topic = 91; break;
        case 4: topic = 92; break;
        default: break;
    }
    if (s.RoadLayer(x, y) != 0) topic = 98;
    return topic;
}

// A double click with no topic of its own leaves the help topic as it was
// and still opens the help.
void Tterraindisplay::showTopic(int topic) {
    // Both -1 and 0 land in the else branch; with no help window, nothing opens at all.
    if (topic > 0) {
        showHelp(topic);
    } else if (game.w.help) {
        game.w.help->show();
        game.w.help->bringToFront();
    }
}

void Tterraindisplay::FormDblClick(const ui::Event&) {
    int x, y;
    // An off-map press passes -1, which opens the help without changing its topic.
    showTopic(squareOfPress(x, y) ? squareTopic(x, y) : -1);
}

void Tterraindisplay::Label2DblClick(const ui::Event&) {
    int x, y;
    // An off-map press passes 0, which behaves like no topic.
    showTopic(squareOfPress(x, y) ? NationPeopleTopic(st().OwnerLayer(x, y)) : 0);
}

}  // namespace kalvor
