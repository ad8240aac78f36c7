/*
 * Own-country settings window of the new-game set-up. Four groups of four radio buttons choose the
 * starting inhabitants, prosperity, mood and capital of the player's regions, and a scroll bar
 * chooses how many regions he starts with. Each radio button's click is bound by name from a table
 * to a call of IssueSetting with one settings field and a value from 1 to 4, so the layout's
 * onClick names and the table's handler names must match. The scroll bar also goes through
 * IssueSetting and echoes its number in a label. refresh runs the other way, setting the controls
 * from the game state, and "Back" returns to the start settings window.
 */
#include "world/ui/own_country_settings.h"

#include <string>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "world/ui/basic_settings.h"

namespace kalvor {

namespace own_country_settings_layout {
using ui::Kind;

// Shared by the regions caption, the scroll bar and its number label, so all three explain the
// same setting when hovered.
constexpr std::string_view kRegionsHint = "Will the player start with 1 or up to 10 regions of the 100.";

// Radio buttons name their group box as parent, so their left and top are measured inside that
// box. The buttons checked here (historic inhabitants, prosperity and mood, normal capital), the
// bar's position 5 and Label12's caption "5" are what the window shows before refresh sets
// anything.
constexpr ui::ControlDef kControls[] = {
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 540, .height = 363,
     .onDblClick = "FormDblClick"},
    {.name = "Label1", .kind = Kind::Label, .left = 100, .top = 38, .width = 340, .height = 17,
     .caption = "STARTING SELECTIONS FOR THE OWN COUNTRY",
     .hint = "Some properties for the own regions can be fixed by the player himself.",
     .onDblClick = "FormDblClick", .fontSize = 13, .bold = true},
    {.name = "GroupBox4", .kind = Kind::GroupBox, .left = 42, .top = 62, .width = 226, .height = 90,
     .caption = "People In The Regions", .hint = "How many inhabitants has an own region in the beginning.", .onDblClick = "GroupBox4DblClick"},
    {.name = "RadioButton12", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 200, .height = 17,
     .caption = "Historic Distribution", .hint = "The regions are inhabited like in the 8. century.", .onClick = "change4", .onDblClick = "GroupBox4DblClick",
     .parent = "GroupBox4", .checked = true},
    {.name = "RadioButton13", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 200, .height = 17,
     .caption = "High Differences", .hint = "It reaches from 50000 to 1000000.", .onClick = "change5", .onDblClick = "GroupBox4DblClick",
     .parent = "GroupBox4"},
    {.name = "RadioButton14", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 200, .height = 17,
     .caption = "Low Differences", .hint = "It reaches from 300000 to 700000.", .onClick = "change6", .onDblClick = "GroupBox4DblClick",
     .parent = "GroupBox4"},
    {.name = "RadioButton15", .kind = Kind::RadioButton, .left = 8, .top = 67, .width = 200, .height = 17,
     .caption = "All Equal", .hint = "All own regions have half a million inhabitants.", .onClick = "change7", .onDblClick = "GroupBox4DblClick",
     .parent = "GroupBox4"},
    {.name = "GroupBox2", .kind = Kind::GroupBox, .left = 272, .top = 62, .width = 226, .height = 90,
     .caption = "Prosperity Of The Regions", .hint = "Richer regions can pay more tax-amounts.", .onDblClick = "GroupBox2DblClick"},
    {.name = "RadioButton4", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 200, .height = 17,
     .caption = "Historic Distribution", .hint = "The wealth of the own regions is like in the 8. century.", .onClick = "change8", .onDblClick = "GroupBox2DblClick",
     .parent = "GroupBox2", .checked = true},
    {.name = "RadioButton5", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 200, .height = 17,
     .caption = "High Differences", .hint = "Some of our regions are very rich or very poor.", .onClick = "change9", .onDblClick = "GroupBox2DblClick",
     .parent = "GroupBox2"},
    {.name = "RadioButton6", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 200, .height = 17,
     .caption = "Low Differences", .hint = "Hardly one of our regions is very rich or very poor.", .onClick = "change10", .onDblClick = "GroupBox2DblClick",
     .parent = "GroupBox2"},
    {.name = "RadioButton7", .kind = Kind::RadioButton, .left = 8, .top = 67, .width = 200, .height = 17,
     .caption = "All Equal", .hint = "All our regions are equal rich.", .onClick = "change11", .onDblClick = "GroupBox2DblClick",
     .parent = "GroupBox2"},
    {.name = "GroupBox5", .kind = Kind::GroupBox, .left = 42, .top = 162, .width = 226, .height = 90,
     .caption = "Mood in the regions.", .hint = "What opinion have the subjects of their ruler.", .onDblClick = "GroupBox5DblClick"},
    {.name = "RadioButton16", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 200, .height = 17,
     .caption = "Historic Distribution", .hint = "What opinion have the subjects of their ruler.", .onClick = "change12", .onDblClick = "GroupBox5DblClick",
     .parent = "GroupBox5", .checked = true},
    {.name = "RadioButton17", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 200, .height = 17,
     .caption = "High Differences", .hint = "What opinion have the subjects of their ruler.", .onClick = "change13", .onDblClick = "GroupBox5DblClick",
     .parent = "GroupBox5"},
    {.name = "RadioButton18", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 200, .height = 17,
     .caption = "Low Differences", .hint = "What opinion have the subjects of their ruler.", .onClick = "change14", .onDblClick = "GroupBox5DblClick",
     .parent = "GroupBox5"},
    {.name = "RadioButton19", .kind = Kind::RadioButton, .left = 8, .top = 67, .width = 200, .height = 17,
     .caption = "All Equal", .hint = "What opinion have the subjects of their ruler.", .onClick = "change15", .onDblClick = "GroupBox5DblClick",
     .parent = "GroupBox5"},
    {.name = "GroupBox3", .kind = Kind::GroupBox, .left = 272, .top = 162, .width = 226, .height = 90,
     .caption = "Capital", .hint = "With how much gold can the player start the game.", .onDblClick = "GroupBox3DblClick"},
    {.name = "RadioButton8", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 200, .height = 17,
     .caption = "Huge", .hint = "Enormous investment is possible at the beginning of the game.", .onClick = "change16", .onDblClick = "GroupBox3DblClick",
     .parent = "GroupBox3"},
    {.name = "RadioButton9", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 200, .height = 17,
     .caption = "High", .hint = "Enormous investment is possible at the beginning of the game.", .onClick = "change17", .onDblClick = "GroupBox3DblClick",
     .parent = "GroupBox3"},
    {.name = "RadioButton10", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 200, .height = 17,
     .caption = "Normal", .hint = "This makes average investment possible.", .onClick = "change18", .onDblClick = "GroupBox3DblClick",
     .parent = "GroupBox3", .checked = true},
    {.name = "RadioButton11", .kind = Kind::RadioButton, .left = 8, .top = 67, .width = 200, .height = 17,
     .caption = "Low", .hint = "Hard financial starting conditions are for professionals.", .onClick = "change19", .onDblClick = "GroupBox3DblClick",
     .parent = "GroupBox3"},
    {.name = "Label11", .kind = Kind::Label, .left = 45, .top = 268, .width = 150, .height = 13,
     .caption = "Amount of starting regions:", .hint = kRegionsHint, .onDblClick = "Label11DblClick"},
    {.name = "ScrollBar1", .kind = Kind::HScrollBar, .left = 200, .top = 266, .width = 160, .height = 17,
     .hint = kRegionsHint, .onChange = "region", .min = 1, .max = 10, .position = 5},
    {.name = "Label12", .kind = Kind::Label, .left = 368, .top = 268, .width = 20, .height = 13, .caption = "5",
     .hint = kRegionsHint, .onDblClick = "Label11DblClick"},
    {.name = "Button4", .kind = Kind::Button, .left = 422, .top = 296, .width = 76, .height = 24, .caption = "Back",
     .hint = "Here the player returns to the main starting menu.", .onClick = "menuende"},
};

// The form's own double click goes to "FormDblClick", which kHelp binds to help topic 4, like the
// background image and the heading.
const ui::FormDef kLayout{
    .name = "auswahl2",
    .className = "Tauswahl2",
    .left = 173,
    .top = 134,
    .width = 540,
    .height = 363,
    .caption = "Own Country",
    .color = ui::kWhite,
    .stayOnTop = true,
    .onDblClick = "FormDblClick",
    .controls = kControls,
};

// Maps each radio button's onClick name to the field it writes and the value. Within a group the
// values 1..4 run top to bottom: "change18", the third capital button ("Normal", RadioButton10),
// writes 3 to OwnCapital. refresh uses the same numbering to pick the button to check.
constexpr SettingChoice kChoices[] = {
    {"change4", &NewGameSettings::OwnInhabitants, 1},
    {"change5", &NewGameSettings::OwnInhabitants, 2},
    {"change6", &NewGameSettings::OwnInhabitants, 3},
    {"change7", &NewGameSettings::OwnInhabitants, 4},
    {"change8", &NewGameSettings::OwnProsperity, 1},
    {"change9", &NewGameSettings::OwnProsperity, 2},
    {"change10", &NewGameSettings::OwnProsperity, 3},
    {"change11", &NewGameSettings::OwnProsperity, 4},
    {"change12", &NewGameSettings::OwnMood, 1},
    {"change13", &NewGameSettings::OwnMood, 2},
    {"change14", &NewGameSettings::OwnMood, 3},
    {"change15", &NewGameSettings::OwnMood, 4},
    {"change16", &NewGameSettings::OwnCapital, 1},
    {"change17", &NewGameSettings::OwnCapital, 2},
    {"change18", &NewGameSettings::OwnCapital, 3},
    {"change19", &NewGameSettings::OwnCapital, 4},
};

// Help topics of the double clicks.
struct HelpBinding {
    // Handler name as it appears in the layout's onDblClick entries.
    std::string_view handler;
    // Help topic number passed to showHelp.
    int topic;
};
// A group box and all its radio buttons share one double-click handler, so a double click anywhere
// in a group opens that group's topic; the regions caption and its number label share topic 63.
constexpr HelpBinding kHelp[] = {
    {"FormDblClick", 4},       {"GroupBox4DblClick", 59}, {"GroupBox2DblClick", 60},
    {"GroupBox5DblClick", 61}, {"GroupBox3DblClick", 62}, {"Label11DblClick", 63},
};
}  // namespace own_country_settings_layout

// Every handler is bound by the name the layout uses before build() is called on kLayout.
Tauswahl2::Tauswahl2(Game& game) : GameWindow(game, own_country_settings_layout::kLayout) {
    using own_country_settings_layout::kChoices;
    using own_country_settings_layout::HelpBinding;
    using own_country_settings_layout::kHelp;
    // Each lambda captures its own copy of the table entry, so at click time it needs no lookup:
    // it passes the entry's field and value straight to IssueSetting.
    for (const SettingChoice& c : kChoices)
        bind(c.handler, [this, c](const ui::Event&) { IssueSetting(*this, c.field, c.value); });
    // Same pattern for help: the captured topic goes to showHelp on each double click.
    for (const HelpBinding& h : kHelp) bind(h.handler, [this, h](const ui::Event&) { showHelp(h.topic); });
    // Named "region" in the scroll bar's onChange, so every position change of the bar comes here.
    bind("region", &Tauswahl2::region);
    // Bound to Button4 ("Back") through its onClick name.
    bind("menuende", &Tauswahl2::menuende);
    build();
}

// Sends the bar's position, 1..10 by the layout, as the count of starting regions.
void Tauswahl2::region(const ui::Event&) {
    // Read from the control at the moment of the change event.
    const int n = scrollBar("ScrollBar1").position();
    // The number label follows only when IssueSetting returns true; when it returns false the
    // label keeps the last accepted number while the bar may already show the new one.
    if (IssueSetting(*this, &NewGameSettings::StartRegionCount, n)) label("Label12").setCaption(std::to_string(n));
}

// "Back": the values stay as set.
void Tauswahl2::menuende(const ui::Event&) {
    // The start settings window is shown again only if it exists; this window hides either way,
    // and nothing here reverts a choice.
    if (game.w.starteinstellungen) game.w.starteinstellungen->showAgain();
    hide();
}

// Mirrors the game state into the controls without going through IssueSetting, so no setting is
// issued from here.
void Tauswahl2::refresh() {
    // When ShowsHostsSettings returns false, the controls stay as the player left them.
    if (!ShowsHostsSettings(*this)) return;
    // Read once; all five settings below come from the same state.
    const GameState& s = st();
    // Each stored value picks the radio button listed for it, using the same numbering kChoices
    // writes. Prosperity 2, for example, checks RadioButton5, "High Differences".
    ShowChoice(*this, s.OwnProsperity,
               {{1, "RadioButton4"}, {2, "RadioButton5"}, {3, "RadioButton6"}, {4, "RadioButton7"}});
    // Capital 3 checks RadioButton10, "Normal", the layout's default for this group.
    ShowChoice(*this, s.OwnCapital,
               {{1, "RadioButton8"}, {2, "RadioButton9"}, {3, "RadioButton10"}, {4, "RadioButton11"}});
    // Inhabitants: RadioButton12 to RadioButton15 for values 1 to 4.
    ShowChoice(*this, s.OwnInhabitants,
               {{1, "RadioButton12"}, {2, "RadioButton13"}, {3, "RadioButton14"}, {4, "RadioButton15"}});
    // Mood: RadioButton16 to RadioButton19 for values 1 to 4.
    ShowChoice(*this, s.OwnMood,
               {{1, "RadioButton16"}, {2, "RadioButton17"}, {3, "RadioButton18"}, {4, "RadioButton19"}});
    // Setting the bar's position here does not go through region, so no setting is issued back.
    scrollBar("ScrollBar1").setPosition(s.StartRegionCount);
    // The caption is read back from the bar rather than from the state, so the label shows the
    // same number as the bar.
    label("Label12").setCaption(std::to_string(scrollBar("ScrollBar1").position()));
}

}  // namespace kalvor
