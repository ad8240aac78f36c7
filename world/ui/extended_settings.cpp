/*
 * Builds the extended general settings window: the sea share and size of generated maps, a
 * dominant landscape, two exploring options that exclude each other, and how often four kinds of
 * events happen. The constructor binds the table-driven radio choices and help topics, then the
 * scroll bar, check box and button handlers, and calls build() last. Each handler writes through
 * IssueSetting, and the bar handlers update their number label only when that call returns true.
 * defaultSettings resets this window and also reaches the basic, computer nations and own country
 * windows through game.w. refresh copies the stored state back onto the controls.
 */
#include "world/ui/extended_settings.h"

#include <string>
#include <utility>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "state/net_role.h"
#include "world/game_commands.h"
#include "world/new_game_defaults.h"
#include "world/ui/computer_nations_settings.h"
#include "world/ui/own_country_settings.h"
#include "world/ui/basic_settings.h"

namespace kalvor {

namespace extended_settings_layout {
using ui::Kind;

// Shared hint for the width and height labels and bars, so one edit changes all six controls:
// Label24, ScrollBar1, Label29, Label25, ScrollBar2 and Label30.
constexpr std::string_view kSizeHint = "The possible reach is 230 to 330 squares.";
// Shared by the four landscape buttons other than None and by their caption labels.
constexpr std::string_view kLandscapeHint = "This landscape appears more frequently than others.";
// Hint of CheckBox1 and its caption label, Label9.
constexpr std::string_view kScoutHint1 = "Exploring stations, reconnaisance centres and light houses are futile.";
// Hint of CheckBox2 and its caption label, Label12.
constexpr std::string_view kScoutHint2 = "Unexplored Landscapes are black.";

// Layout table; a parented button's position is measured from its group box. The landscape and
// exploring controls are 14x16 buttons and boxes without captions, each named by a label whose
// .captionFor points back at it. Each bar sets its min, max and starting position, and the label
// to its right shows that start as text (40, 330, 230). These three numbers must stay in step with
// the positions defaultSettings restores and with the label captions.
constexpr ui::ControlDef kControls[] = {
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 524, .height = 435,
     .onDblClick = "FormDblClick"},
    {.name = "Label1", .kind = Kind::Label, .left = 150, .top = 38, .width = 240, .height = 17,
     .caption = "EXTENDED GENERAL SETTINGS", .hint = "This is an addition to the main starting menu.",
     .onDblClick = "FormDblClick", .fontSize = 14, .bold = true},

    // Generated maps.
    {.name = "Label2", .kind = Kind::Label, .left = 45, .top = 62, .width = 200, .height = 14,
     .caption = "Details Of Coincidence-Maps", .hint = "The landscapes of the map can be determined.",
     .onDblClick = "Label2DblClick", .bold = true},
    {.name = "Label26", .kind = Kind::Label, .left = 45, .top = 84, .width = 62, .height = 13, .caption = "Water",
     .hint = "The part of sea reaches from 5 to 70%.", .onDblClick = "Label26DblClick"},
    {.name = "ScrollBar3", .kind = Kind::HScrollBar, .left = 112, .top = 82, .width = 160, .height = 17,
     .hint = "The percentage of sea is about 5-70%.", .onChange = "wasserchange", .min = 5, .max = 70,
     .position = 40},
    {.name = "Label28", .kind = Kind::Label, .left = 280, .top = 84, .width = 30, .height = 13, .caption = "40",
     .hint = "The part of sea reaches from 5 to 70%.", .onDblClick = "Label26DblClick"},
    {.name = "Label24", .kind = Kind::Label, .left = 45, .top = 106, .width = 62, .height = 13, .caption = "Map-Width",
     .hint = kSizeHint, .onDblClick = "Label24DblClick"},
    {.name = "ScrollBar1", .kind = Kind::HScrollBar, .left = 112, .top = 104, .width = 160, .height = 17,
     .hint = kSizeHint, .onChange = "kartenlangchange", .min = 220, .max = 330, .position = 330},
    {.name = "Label29", .kind = Kind::Label, .left = 280, .top = 106, .width = 30, .height = 13, .caption = "330",
     .hint = kSizeHint, .onDblClick = "Label24DblClick"},
    {.name = "Label25", .kind = Kind::Label, .left = 45, .top = 128, .width = 62, .height = 13,
     .caption = "Map-Height", .hint = kSizeHint, .onDblClick = "Label24DblClick"},
    {.name = "ScrollBar2", .kind = Kind::HScrollBar, .left = 112, .top = 126, .width = 160, .height = 17,
     .hint = kSizeHint, .onChange = "kartenhochchange", .min = 153, .max = 230, .position = 230},
    {.name = "Label30", .kind = Kind::Label, .left = 280, .top = 128, .width = 30, .height = 13, .caption = "230",
     .hint = kSizeHint, .onDblClick = "Label24DblClick"},

    // Dominant landscape: buttons with their captions in labels beside them.
    {.name = "Label27", .kind = Kind::Label, .left = 45, .top = 154, .width = 150, .height = 13,
     .caption = "Dominant Landscape", .hint = "Shall one landscpae exist more often than the others.",
     .onDblClick = "Label27DblClick"},
    {.name = "RadioButton3", .kind = Kind::RadioButton, .left = 45, .top = 172, .width = 14, .height = 16,
     .hint = "All landscapes are equivalent.", .onClick = "landchange1", .onDblClick = "Label27DblClick",
     .checked = true},
    {.name = "Label4", .kind = Kind::Label, .left = 62, .top = 173, .width = 55, .height = 13, .caption = "None",
     .hint = "All landscapes are equivalent.", .onDblClick = "Label27DblClick", .captionFor = "RadioButton3"},
    {.name = "RadioButton4", .kind = Kind::RadioButton, .left = 130, .top = 172, .width = 14, .height = 16,
     .hint = kLandscapeHint, .onClick = "landchange2", .onDblClick = "RadioButton4DblClick"},
    {.name = "Label5", .kind = Kind::Label, .left = 147, .top = 173, .width = 55, .height = 13, .caption = "Forest",
     .hint = kLandscapeHint, .onDblClick = "Label27DblClick", .captionFor = "RadioButton4"},
    {.name = "RadioButton5", .kind = Kind::RadioButton, .left = 215, .top = 172, .width = 14, .height = 16,
     .hint = kLandscapeHint, .onClick = "landchange3", .onDblClick = "RadioButton5DblClick"},
    {.name = "Label6", .kind = Kind::Label, .left = 232, .top = 173, .width = 55, .height = 13, .caption = "Meadow",
     .hint = kLandscapeHint, .onDblClick = "Label27DblClick", .captionFor = "RadioButton5"},
    {.name = "RadioButton6", .kind = Kind::RadioButton, .left = 300, .top = 172, .width = 14, .height = 16,
     .hint = kLandscapeHint, .onClick = "landchange4", .onDblClick = "RadioButton6DblClick"},
    {.name = "Label7", .kind = Kind::Label, .left = 317, .top = 173, .width = 55, .height = 13, .caption = "Desert",
     .hint = kLandscapeHint, .onDblClick = "Label27DblClick", .captionFor = "RadioButton6"},
    {.name = "RadioButton7", .kind = Kind::RadioButton, .left = 385, .top = 172, .width = 14, .height = 16,
     .hint = kLandscapeHint, .onClick = "landchange5", .onDblClick = "RadioButton7DblClick"},
    {.name = "Label8", .kind = Kind::Label, .left = 402, .top = 173, .width = 60, .height = 13, .caption = "Mountain",
     .hint = kLandscapeHint, .onDblClick = "Label27DblClick", .captionFor = "RadioButton7"},

    // Exploration: two boxes that exclude each other.
    {.name = "Label13", .kind = Kind::Label, .left = 45, .top = 198, .width = 80, .height = 13, .caption = "Exploring:",
     .hint = "Determines how foreign armies are detected.", .onDblClick = "Label9DblClick"},
    {.name = "CheckBox1", .kind = Kind::CheckBox, .left = 45, .top = 215, .width = 14, .height = 16,
     .hint = kScoutHint1, .onClick = "CheckBox1Click"},
    {.name = "Label9", .kind = Kind::Label, .left = 62, .top = 216, .width = 120, .height = 13,
     .caption = "All Armies Visible", .hint = kScoutHint1, .onDblClick = "Label9DblClick", .captionFor = "CheckBox1"},
    {.name = "CheckBox2", .kind = Kind::CheckBox, .left = 215, .top = 215, .width = 14, .height = 16,
     .hint = kScoutHint2, .onClick = "CheckBox2Click"},
    {.name = "Label12", .kind = Kind::Label, .left = 232, .top = 216, .width = 130, .height = 13,
     .caption = "Invisible Landscape", .hint = kScoutHint2, .onDblClick = "Label9DblClick", .captionFor = "CheckBox2"},

    // Event frequencies.
    {.name = "Label3", .kind = Kind::Label, .left = 45, .top = 242, .width = 150, .height = 14,
     .caption = "Probability of Events", .hint = "Some cathegories of events can appear often or seldom.",
     .onDblClick = "FormDblClick", .bold = true},
    {.name = "GroupBox1", .kind = Kind::GroupBox, .left = 45, .top = 260, .width = 106, .height = 74,
     .caption = "Relatives", .hint = "The Clan can be numerous or not.", .onDblClick = "GroupBox1DblClick"},
    {.name = "RadioButton1", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 92, .height = 17,
     .caption = "Few", .hint = "There exist few relatives.", .onClick = "RadioButton1Click",
     .onDblClick = "GroupBox1DblClick", .parent = "GroupBox1"},
    {.name = "RadioButton2", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 92, .height = 17,
     .caption = "Normal", .hint = "The number of relatives is average.", .onClick = "RadioButton2Click",
     .onDblClick = "GroupBox1DblClick", .parent = "GroupBox1",
     .checked = true},
    {.name = "RadioButton8", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 92, .height = 17,
     .caption = "Many", .hint = "The familiy is fertile.", .onClick = "RadioButton8Click",
     .onDblClick = "GroupBox1DblClick", .parent = "GroupBox1"},
    {.name = "GroupBox2", .kind = Kind::GroupBox, .left = 157, .top = 260, .width = 106, .height = 74,
     .caption = "Other Characters", .hint = "Useful persons will offer their services often or seldom.",
     .onDblClick = "GroupBox2DblClick"},
    {.name = "RadioButton9", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 92, .height = 17,
     .caption = "Few", .hint = "The number of offers is halved.", .onClick = "RadioButton9Click",
     .onDblClick = "GroupBox2DblClick", .parent = "GroupBox2"},
    {.name = "RadioButton10", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 92, .height = 17,
     .caption = "Normal", .hint = "A few persons offer their services in a decade.", .onClick = "RadioButton10Click",
     .onDblClick = "GroupBox2DblClick", .parent = "GroupBox2",
     .checked = true},
    {.name = "RadioButton11", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 92, .height = 17,
     .caption = "Many", .hint = "The number of persons, who offer their services is doubled.",
     .onClick = "RadioButton11Click", .onDblClick = "GroupBox2DblClick", .parent = "GroupBox2"},
    {.name = "GroupBox3", .kind = Kind::GroupBox, .left = 269, .top = 260, .width = 106, .height = 74,
     .caption = "Inventions", .hint = "Will improvements come often or seldom.", .onDblClick = "GroupBox3DblClick"},
    {.name = "RadioButton12", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 92, .height = 17,
     .caption = "Few", .hint = "New achievements are rare but cheaper.", .onClick = "RadioButton12Click",
     .onDblClick = "GroupBox3DblClick", .parent = "GroupBox3"},
    {.name = "RadioButton13", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 92, .height = 17,
     .caption = "Normal", .hint = "A few inventions can be achieved in a decade.", .onClick = "RadioButton13Click",
     .onDblClick = "GroupBox3DblClick", .parent = "GroupBox3",
     .checked = true},
    {.name = "RadioButton14", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 92, .height = 17,
     .caption = "Many", .hint = "Research is expensive, but successful.", .onClick = "RadioButton14Click",
     .onDblClick = "GroupBox3DblClick", .parent = "GroupBox3"},
    {.name = "GroupBox4", .kind = Kind::GroupBox, .left = 381, .top = 260, .width = 100, .height = 74,
     .caption = "Economy", .hint = "Occasions for trade-business are often or seldom.",
     .onDblClick = "GroupBox4DblClick"},
    {.name = "RadioButton15", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 86, .height = 17,
     .caption = "Few", .hint = "Exchange of goods is rarely possible.", .onClick = "RadioButton15Click",
     .onDblClick = "GroupBox4DblClick", .parent = "GroupBox4"},
    {.name = "RadioButton16", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 86, .height = 17,
     .caption = "Normal", .hint = "Exchange of goods is lucrative.", .onClick = "RadioButton16Click",
     .onDblClick = "GroupBox4DblClick", .parent = "GroupBox4",
     .checked = true},
    {.name = "RadioButton17", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 86, .height = 17,
     .caption = "Many", .hint = "Exchange of goods is often possible.", .onClick = "RadioButton17Click",
     .onDblClick = "GroupBox4DblClick", .parent = "GroupBox4"},

    {.name = "Button3", .kind = Kind::Button, .left = 45, .top = 352, .width = 200, .height = 24,
     .caption = "Revival Of The Original Settings", .hint = "These are the settings, which the game offers first.",
     .onClick = "default"},
    {.name = "Button4", .kind = Kind::Button, .left = 405, .top = 352, .width = 76, .height = 24, .caption = "Back",
     .hint = "Here the player returns to the main starting menu.", .onClick = "auswahl3ende"},
};

// Frame of 524x435, the size of Image1, which fills it. Double-clicking the form opens help topic
// 2 through kHelp.
const ui::FormDef kLayout{
    .name = "auswahl3",
    .className = "Tauswahl3",
    .left = 204,
    .top = 114,
    .width = 524,
    .height = 435,
    .caption = "EXTENDED GENERAL SETTINGS",
    .color = ui::kWhite,
    .stayOnTop = true,
    .onDblClick = "FormDblClick",
    .controls = kControls,
};

// Landscape values run from 0 (None) to 4 (Mountain). The frequency groups store larger numbers
// for fewer events. Relatives Few, Normal and Many store 4, 3 and 2. Other Characters, Inventions
// and Economy store 4, 2 and 1, so RadioButton10 (Normal characters) sets CharactersFrequency to
// 2. refresh uses the same pairs in reverse.
constexpr SettingChoice kChoices[] = {
    {"landchange1", &NewGameSettings::DominantLandscape, 0},
    {"landchange2", &NewGameSettings::DominantLandscape, 1},
    {"landchange3", &NewGameSettings::DominantLandscape, 2},
    {"landchange4", &NewGameSettings::DominantLandscape, 3},
    {"landchange5", &NewGameSettings::DominantLandscape, 4},
    {"RadioButton1Click", &NewGameSettings::RelativesFrequency, 4},
    {"RadioButton2Click", &NewGameSettings::RelativesFrequency, 3},
    {"RadioButton8Click", &NewGameSettings::RelativesFrequency, 2},
    {"RadioButton9Click", &NewGameSettings::CharactersFrequency, 4},
    {"RadioButton10Click", &NewGameSettings::CharactersFrequency, 2},
    {"RadioButton11Click", &NewGameSettings::CharactersFrequency, 1},
    {"RadioButton12Click", &NewGameSettings::InventionsFrequency, 4},
    {"RadioButton13Click", &NewGameSettings::InventionsFrequency, 2},
    {"RadioButton14Click", &NewGameSettings::InventionsFrequency, 1},
    {"RadioButton15Click", &NewGameSettings::EconomyFrequency, 4},
    {"RadioButton16Click", &NewGameSettings::EconomyFrequency, 2},
    {"RadioButton17Click", &NewGameSettings::EconomyFrequency, 1},
};

// Help topics of the double clicks.
struct HelpBinding {
    // Double-click name compared with the .onDblClick strings of kControls.
    std::string_view handler;
    // Topic number handed to showHelp.
    int topic;
};
// The four named landscapes have their own topics, 21 to 24. The None button uses Label27DblClick
// and so opens the Dominant Landscape topic, 16. Label13 and both exploring caption labels share
// topic 159, while the two check boxes have no double click at all.
constexpr HelpBinding kHelp[] = {
    {"FormDblClick", 2},         {"Label2DblClick", 6},       {"Label26DblClick", 14},
    {"Label24DblClick", 15},     {"Label27DblClick", 16},     {"RadioButton4DblClick", 21},
    {"RadioButton5DblClick", 22}, {"RadioButton6DblClick", 23}, {"RadioButton7DblClick", 24},
    {"GroupBox1DblClick", 17},   {"GroupBox2DblClick", 18},   {"GroupBox3DblClick", 19},
    {"GroupBox4DblClick", 20},   {"Label9DblClick", 159},
};
}  // namespace extended_settings_layout

// Binding follows the same order as in the computer nations window: table choices, help topics,
// named member handlers, and build() last.
Tauswahl3::Tauswahl3(Game& game) : GameWindow(game, extended_settings_layout::kLayout) {
    using extended_settings_layout::kChoices, extended_settings_layout::HelpBinding, extended_settings_layout::kHelp;
    // Each lambda keeps a copy of its entry and the window pointer, so the window must outlive the
    // bindings.
    for (const SettingChoice& c : kChoices)
        bind(c.handler, [this, c](const ui::Event&) { IssueSetting(*this, c.field, c.value); });
    for (const HelpBinding& h : kHelp) bind(h.handler, [this, h](const ui::Event&) { showHelp(h.topic); });
    // The bars and boxes need their own member handlers because the value they store is read from
    // the control, not taken from a table.
    bind("wasserchange", &Tauswahl3::wasserchange);
    bind("kartenlangchange", &Tauswahl3::kartenlangchange);
    bind("kartenhochchange", &Tauswahl3::kartenhochchange);
    bind("CheckBox1Click", &Tauswahl3::CheckBox1Click);
    bind("CheckBox2Click", &Tauswahl3::CheckBox2Click);
    // The reset button's handler name is "default", which is bound to defaultSettings.
    bind("default", &Tauswahl3::defaultSettings);
    bind("auswahl3ende", &Tauswahl3::auswahl3ende);
    build();
}

// Reads the bar's position and sends it as SeaPercent. If IssueSetting returns false, Label28
// keeps its old text, so the label shows only values that were accepted.
void Tauswahl3::wasserchange(const ui::Event&) {
    const int v = scrollBar("ScrollBar3").position();
    if (IssueSetting(*this, &NewGameSettings::SeaPercent, v)) label("Label28").setCaption(std::to_string(v));
}

// Same pattern for the width, except that the field is given as kNewGameSettingMapWidth instead of
// a member pointer; Label29 follows only on success.
void Tauswahl3::kartenlangchange(const ui::Event&) {
    const int v = scrollBar("ScrollBar1").position();
    if (IssueSetting(*this, kNewGameSettingMapWidth, v)) label("Label29").setCaption(std::to_string(v));
}

// Same pattern for the height, shown in Label30.
void Tauswahl3::kartenhochchange(const ui::Event&) {
    const int v = scrollBar("ScrollBar2").position();
    if (IssueSetting(*this, &NewGameSettings::MapHeight, v)) label("Label30").setCaption(std::to_string(v));
}

// "All Armies Visible" and "Invisible Landscape" exclude each other:
// checking one unchecks the other (whose handler then clears its setting).
void Tauswahl3::CheckBox1Click(const ui::Event&) {
    // A joined machine returns before touching the other box or any setting.
    if (RoleOf(st()) == NetRole::Joined) return;
    // checked() is read as the state this click left the box in. Turning the box on clears
    // CheckBox2 and InvisibleLandscape first, so after this branch AllArmiesVisible is 1 and
    // InvisibleLandscape is 0.
    if (checkBox("CheckBox1").checked()) {
        checkBox("CheckBox2").setChecked(false);
        IssueSetting(*this, &NewGameSettings::InvisibleLandscape, 0);
        IssueSetting(*this, &NewGameSettings::AllArmiesVisible, 1);
    } else {
        // Unchecking clears only this box's own flag.
        IssueSetting(*this, &NewGameSettings::AllArmiesVisible, 0);
    }
}

// Mirror of CheckBox1Click with the two boxes and their flags swapped. The same joined-machine
// guard comes first.
void Tauswahl3::CheckBox2Click(const ui::Event&) {
    // A joined machine returns before touching CheckBox1 or either flag.
    if (RoleOf(st()) == NetRole::Joined) return;
    // Turning this box on leaves InvisibleLandscape at 1 and AllArmiesVisible at 0.
    if (checkBox("CheckBox2").checked()) {
        checkBox("CheckBox1").setChecked(false);
        IssueSetting(*this, &NewGameSettings::AllArmiesVisible, 0);
        IssueSetting(*this, &NewGameSettings::InvisibleLandscape, 1);
    } else {
        IssueSetting(*this, &NewGameSettings::InvisibleLandscape, 0);
    }
}

// Every setting of the four settings windows back to its default, stored
// and shown. Checking a button or moving a bar runs its handler when the
// control changes, so "Europe and Orient" brings the hidden choices back and
// "Normal" applies the Normal difficulty with its aims.
void Tauswahl3::defaultSettings(const ui::Event&) {
    // This machine's own values, written directly rather than through a command.
    LocalState& own = local();
    // The basic settings window can be null; each use below is guarded.
    Tstarteinstellungen* basic = game.w.starteinstellungen;

    // This machine's own screen size and processor class go back on every
    // machine; the shared settings on a machine that did not join (on a
    // joined one they are the host's).
    own.ScreenMode = 3;
    // Both local values are set before issue(), so they are reset even when the early return below
    // is taken.
    own.CpuSpeedClass = 1;
    // When issue() returns false, only two buttons of the basic window are checked again:
    // RadioButton3 and RadioButton15, which the lines below mark as 1024x768 and More. Nothing
    // else in any window changes.
    if (!issue(cmd::RestoreDefaultSettings{})) {
        if (basic) {
            basic->radio("RadioButton3").setChecked(true);
            basic->radio("RadioButton15").setChecked(true);
        }
        return;
    }
    // The name is stored in the slot of st().LocalPlayer, and the same text goes into the basic
    // window's edit1 box.
    own.PlayerName[st().LocalPlayer] = kDefaultPlayerName;
    if (basic) {
        basic->get<ui::Edit>("edit1").setText(kDefaultPlayerName);
        basic->radio("RadioButton3").setChecked(true);   // 1024x768
        basic->radio("RadioButton5").setChecked(true);   // Europe and Orient
        basic->radio("RadioButton8").setChecked(true);   // Normal
        basic->radio("RadioButton15").setChecked(true);  // More
    }

    // Unchecking both boxes runs their handlers, whose else branches write 0 to both flags.
    checkBox("CheckBox1").setChecked(false);
    checkBox("CheckBox2").setChecked(false);
    // Moving the bars runs their change handlers, which store 40, 330 and 230 and rewrite Labels
    // 28 to 30 when the writes succeed.
    scrollBar("ScrollBar3").setPosition(40);
    scrollBar("ScrollBar1").setPosition(330);
    scrollBar("ScrollBar2").setPosition(230);
    // Defaults of this window: None landscape (0), Normal relatives (3), and Normal characters,
    // inventions and economy (2 each).
    for (std::string_view b : {"RadioButton3", "RadioButton2", "RadioButton10", "RadioButton13", "RadioButton16"})
        radio(b).setChecked(true);

    // Computer nations window, if it exists. Checking its buttons runs their kChoices handlers,
    // which store region distribution 1, inhabitants 1, prosperity 1, mood 1, capital 3, both
    // aggressions 2 and production 0.
    if (Tauswahl* ai = game.w.auswahl)
        for (std::string_view b : {"RadioButton1", "RadioButton8", "RadioButton4", "RadioButton12", "RadioButton18",
                                   "RadioButton27", "RadioButton24", "RadioButton32"})
            ai->radio(b).setChecked(true);

    // Own country window, if it exists: four of its buttons are checked and its ScrollBar1 is
    // moved to 5.
    if (Tauswahl2* ownWindow = game.w.auswahl2) {
        for (std::string_view b : {"RadioButton4", "RadioButton12", "RadioButton16", "RadioButton10"})
            ownWindow->radio(b).setChecked(true);
        ownWindow->scrollBar("ScrollBar1").setPosition(5);
    }
}

// Back: shows the basic settings window again when it exists, then hides this one. Stored values
// stay as set.
void Tauswahl3::auswahl3ende(const ui::Event&) {
    if (game.w.starteinstellungen) game.w.starteinstellungen->showAgain();
    hide();
}

// Returns without changing anything unless ShowsHostsSettings holds. Otherwise it copies each
// stored value onto its control.
void Tauswahl3::refresh() {
    if (!ShowsHostsSettings(*this)) return;
    const GameState& s = st();
    // The boxes are set straight from the flags; any non-zero value counts as checked.
    checkBox("CheckBox1").setChecked(s.AllArmiesVisible != 0);
    checkBox("CheckBox2").setChecked(s.InvisibleLandscape != 0);
    // The bars' handlers change nothing here: their labels are set too.
    const std::pair<const char*, const char*> bars[] = {
        {"ScrollBar3", "Label28"}, {"ScrollBar1", "Label29"}, {"ScrollBar2", "Label30"}};
    // values[i] belongs to bars[i]: sea share, width, height.
    const int values[] = {s.SeaPercent, s.MapWidth, s.MapHeight};
    for (size_t i = 0; i < 3; ++i) {
        scrollBar(bars[i].first).setPosition(values[i]);
        // The label is read back from the bar's position rather than taken from values[i], so the
        // label shows the number the bar holds.
        label(bars[i].second).setCaption(std::to_string(scrollBar(bars[i].first).position()));
    }
    // Landscape 0 goes to the None button, RadioButton3; 1 to 4 go to Forest, Meadow, Desert and
    // Mountain.
    ShowChoice(*this, s.DominantLandscape,
               {{0, "RadioButton3"}, {1, "RadioButton4"}, {2, "RadioButton5"}, {3, "RadioButton6"}, {4, "RadioButton7"}});
    // Relatives use 4, 3 and 2, while the three frequency groups below use 4, 2 and 1, matching
    // kChoices.
    ShowChoice(*this, s.RelativesFrequency, {{4, "RadioButton1"}, {3, "RadioButton2"}, {2, "RadioButton8"}});
    ShowChoice(*this, s.CharactersFrequency, {{4, "RadioButton9"}, {2, "RadioButton10"}, {1, "RadioButton11"}});
    ShowChoice(*this, s.InventionsFrequency, {{4, "RadioButton12"}, {2, "RadioButton13"}, {1, "RadioButton14"}});
    ShowChoice(*this, s.EconomyFrequency, {{4, "RadioButton15"}, {2, "RadioButton16"}, {1, "RadioButton17"}});
}

}  // namespace kalvor
