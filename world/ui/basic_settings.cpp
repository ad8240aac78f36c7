/*
 * Builds the basic settings window from a table of controls whose event names the constructor
 * binds to member handlers. Screen size, processor class and the player's name go straight into
 * this machine's local state, while map type and difficulty go through core commands. Only when
 * such a command is accepted does the window mirror the chosen preset into the computer-nation,
 * own-country and nation story windows, by checking their radio buttons and boxes; any of those
 * windows may be absent and is then skipped. On a joined machine refresh shows the host's choices
 * instead. Starting the game hides this window, the three further settings windows and the help,
 * and raises the nation story window.
 */
#include "world/ui/basic_settings.h"

#include <initializer_list>
#include <string>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "state/net_role.h"
#include "turn/realm/turn_commands.h"
#include "world/game_commands.h"
#include "help/ui/help_window.h"
#include "help/ui/help_index_window.h"
#include "savegame/ui/options_window.h"
#include "world/new_game_defaults.h"
#include "world/ui/computer_nations_settings.h"
#include "world/ui/own_country_settings.h"
#include "world/ui/extended_settings.h"
#include "world/ui/nation_story_window.h"

namespace kalvor {

namespace basic_settings_layout {
using ui::Kind;

// Shared by the "Your Name:" label and the name edit, so both show the same hint.
constexpr std::string_view kNameHint = "This is your name, which remains for the rest of the game.";
// Shared by both lines of the two-line screen size caption.
constexpr std::string_view kSizeHint =
    "Determines how many pixels the seen part of the map and the main bar of menus use.";
// Shared by the 640x480 and 800x600 buttons and their caption labels.
constexpr std::string_view kSmallScreenHint =
    "Should only be chosen, if the monitor can not be used with a higher resolution.";
constexpr std::string_view k1024Hint = "Standard setting with a good view.";
constexpr std::string_view k1280Hint = "Provides a perfect view, if the computer is not old and slow.";

// Every control drags the window with the left button; the right button
// does nothing here.
constexpr ui::ControlDef kControls[] = {
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 570, .height = 316,
     .onDblClick = "FormDblClick"},
    {.name = "Label1", .kind = Kind::Label, .left = 214, .top = 38, .width = 150, .height = 17,
     .caption = "BASIC SETTINGS", .hint = "This is the main starting menu for basic settings.",
     .onDblClick = "FormDblClick", .fontSize = 14, .bold = true},
    {.name = "Label4", .kind = Kind::Label, .left = 45, .top = 64, .width = 60, .height = 13, .caption = "Your Name:",
     .hint = kNameHint},
    {.name = "edit1", .kind = Kind::Edit, .left = 110, .top = 60, .width = 170, .height = 21, .caption = "Player 1",
     .hint = kNameHint, .onDblClick = "FormDblClick", .onChange = "spielernamenseingabe", .maxLength = 30,
     .gestures = ui::Gestures::Yes},

    // Screen size: four buttons with their captions in labels beside them.
    {.name = "Label2", .kind = Kind::Label, .left = 45, .top = 88, .width = 130, .height = 13,
     .caption = "Size Of The Seen Part", .hint = kSizeHint, .onDblClick = "Label2DblClick"},
    {.name = "Label7", .kind = Kind::Label, .left = 45, .top = 101, .width = 130, .height = 13,
     .caption = "Of The Map In Pixels:", .hint = kSizeHint, .onDblClick = "Label2DblClick"},
    {.name = "RadioButton1", .kind = Kind::RadioButton, .left = 45, .top = 118, .width = 14, .height = 16,
     .hint = kSmallScreenHint, .onClick = "klick640", .onDblClick = "Label2DblClick"},
    {.name = "Label3", .kind = Kind::Label, .left = 63, .top = 119, .width = 80, .height = 13, .caption = "640x480",
     .hint = kSmallScreenHint, .onDblClick = "Label2DblClick", .captionFor = "RadioButton1"},
    {.name = "RadioButton2", .kind = Kind::RadioButton, .left = 45, .top = 135, .width = 14, .height = 16,
     .hint = kSmallScreenHint, .onClick = "klick800", .onDblClick = "Label2DblClick"},
    {.name = "Label5", .kind = Kind::Label, .left = 63, .top = 136, .width = 80, .height = 13, .caption = "800x600",
     .hint = kSmallScreenHint, .onDblClick = "Label2DblClick", .captionFor = "RadioButton2"},
    {.name = "RadioButton3", .kind = Kind::RadioButton, .left = 45, .top = 152, .width = 14, .height = 16,
     .hint = k1024Hint, .onClick = "klick1024", .onDblClick = "Label2DblClick", .checked = true},
    {.name = "Label8", .kind = Kind::Label, .left = 63, .top = 153, .width = 80, .height = 13, .caption = "1024x768",
     .hint = k1024Hint, .onDblClick = "Label2DblClick", .captionFor = "RadioButton3"},
    {.name = "RadioButton4", .kind = Kind::RadioButton, .left = 45, .top = 169, .width = 14, .height = 16,
     .hint = k1280Hint, .onClick = "klick1280", .onDblClick = "Label2DblClick"},
    {.name = "Label9", .kind = Kind::Label, .left = 63, .top = 170, .width = 80, .height = 13, .caption = "1280x1024",
     .hint = k1280Hint, .onDblClick = "Label2DblClick", .captionFor = "RadioButton4"},

    {.name = "GroupBox3", .kind = Kind::GroupBox, .left = 184, .top = 84, .width = 126, .height = 124,
     .caption = "Speed Of Processor", .hint = "Must not correspond exactly.", .onDblClick = "GroupBox3DblClick"},
    {.name = "RadioButton10", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 112, .height = 17,
     .caption = "133 MHz", .hint = "Especially in the beginning the game is a little bit interrrupted.",
     .onClick = "proz120", .onDblClick = "GroupBox3DblClick", .parent = "GroupBox3"},
    {.name = "RadioButton11", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 112, .height = 17,
     .caption = "Up To 150 MHz", .hint = "Armies move with a few pixel by a step. Scrolling is slow.",
     .onClick = "proz150", .onDblClick = "GroupBox3DblClick", .parent = "GroupBox3"},
    {.name = "RadioButton12", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 112, .height = 17,
     .caption = "Up To 200 MHz", .hint = "Scrolling is a little bit slow.", .onClick = "proz200",
     .onDblClick = "GroupBox3DblClick", .parent = "GroupBox3"},
    {.name = "RadioButton13", .kind = Kind::RadioButton, .left = 8, .top = 67, .width = 112, .height = 17,
     .caption = "Up To 300 Mhz",
     .hint = "There exist hardly visible problems. Scrolling with high resolution is slow.", .onClick = "proz266",
     .onDblClick = "GroupBox3DblClick", .parent = "GroupBox3"},
    {.name = "RadioButton14", .kind = Kind::RadioButton, .left = 8, .top = 84, .width = 112, .height = 17,
     .caption = "Up To 350 Mhz", .hint = "There exist hardly visible problems.", .onClick = "proz333",
     .onDblClick = "GroupBox3DblClick", .parent = "GroupBox3"},
    {.name = "RadioButton15", .kind = Kind::RadioButton, .left = 8, .top = 101, .width = 112, .height = 17,
     .caption = "More", .hint = "perfect movements, perfect scrolling", .onClick = "prozdar",
     .onDblClick = "GroupBox3DblClick", .parent = "GroupBox3",
     .checked = true},

    {.name = "GroupBox1", .kind = Kind::GroupBox, .left = 318, .top = 60, .width = 212, .height = 70,
     .caption = "Map", .hint = "This determines, how the world-map lookes like.", .onDblClick = "GroupBox1DblClick"},
    {.name = "RadioButton5", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 196, .height = 17,
     .caption = "Europe and Orient", .hint = "From Ireland to the Iran, from the Sahara to Finland.",
     .onClick = "europaklick", .onDblClick = "GroupBox1DblClick", .parent = "GroupBox1", .checked = true},
    {.name = "RadioButton6", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 196, .height = 17,
     .caption = "Map By Coincidence",
     .hint = "A map with landscapes by coincidence. The terraforming can be influenced.",
     .onClick = "zufallskartenklick", .onDblClick = "GroupBox1DblClick", .parent = "GroupBox1"},
    {.name = "RadioButton16", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 196, .height = 17,
     .caption = "Besieged Centre",
     .hint = "Map for 1-6 persons, who fight in a central peninsula against all other nations. Very difficult!",
     .onClick = "RadioButton16Click", .onDblClick = "GroupBox1DblClick", .parent = "GroupBox1"},

    {.name = "GroupBox2", .kind = Kind::GroupBox, .left = 318, .top = 136, .width = 212, .height = 70,
     .caption = "Difficulty Level",
     .hint = "If the difficulty is changed, automatically other settings are changed in the starting menus.",
     .onDblClick = "GroupBox2DblClick"},
    {.name = "RadioButton7", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 196, .height = 17,
     .caption = "Easy", .hint = "Rookies can start a streessless game with many friends and money.",
     .onClick = "diffiklick1", .onDblClick = "GroupBox2DblClick", .parent = "GroupBox2"},
    {.name = "RadioButton8", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 196, .height = 17,
     .caption = "Normal", .hint = "Rookies will have stressful troubles", .onClick = "diffiklick2",
     .onDblClick = "GroupBox2DblClick", .parent = "GroupBox2",
     .checked = true},
    {.name = "RadioButton9", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 196, .height = 17,
     .caption = "Difficult", .hint = "This level can be managed by en experienced player.", .onClick = "diffiklick3",
     .onDblClick = "GroupBox2DblClick", .parent = "GroupBox2"},

    {.name = "Button5", .kind = Kind::Button, .left = 45, .top = 190, .width = 52, .height = 21, .caption = "Help",
     .hint = "Activates the first page of help.", .onClick = "Button5Click"},
    {.name = "Button6", .kind = Kind::Button, .left = 101, .top = 190, .width = 78, .height = 21,
     .caption = "Index Of Help", .hint = "Activates a list with all help-topics in alphabetical order.",
     .onClick = "Button6Click"},

    {.name = "Label6", .kind = Kind::Label, .left = 45, .top = 216, .width = 160, .height = 13,
     .caption = "Optional Further Settings:", .hint = "Here the 3 other starting menus can be activated.",
     .onDblClick = "FormDblClick"},
    {.name = "Button1", .kind = Kind::Button, .left = 45, .top = 232, .width = 160, .height = 22,
     .caption = "General Extended Settings", .hint = "Allows further settings for the game.",
     .onClick = "auswahl3aufruf"},
    {.name = "Button2", .kind = Kind::Button, .left = 210, .top = 232, .width = 150, .height = 22,
     .caption = "Settings For AI-Nations", .hint = "Determines the conditions for AI-players.",
     .onClick = "auswahlaufruf"},
    {.name = "Button3", .kind = Kind::Button, .left = 365, .top = 232, .width = 100, .height = 22,
     .caption = "Own Country", .hint = "Determines the conditions for our own regions.", .onClick = "auswahl2aufruf"},
    {.name = "Button4", .kind = Kind::Button, .left = 400, .top = 257, .width = 130, .height = 22,
     .caption = "Start The Game", .hint = "No further starting conditions can be determined.",
     .onClick = "spielstart", .bold = true},
};

// The form is exactly as large as Image1 (570 by 316), so the background image fills it; double
// clicks on the form and on most controls go to FormDblClick, and its help topic is 1.
const ui::FormDef kLayout{
    .name = "starteinstellungen",
    .className = "Tstarteinstellungen",
    .left = 162,
    .top = 165,
    .width = 570,
    .height = 316,
    .caption = "BASIC SETTINGS",
    .color = ui::kWhite,
    .onCreate = "einstellungsstart",
    .onDblClick = "FormDblClick",
    .helpTopic = 1,
    .controls = kControls,
};

// Checks a radio button of another settings window from code: its handler
// runs when it was not checked before, as a click would.
void check(GameWindow* w, std::string_view name) {
    // A window that does not exist yet (null) is skipped, so its controls keep the states their
    // own layout gives them.
    if (w) w->radio(name).setChecked(true);
}
}  // namespace basic_settings_layout

// Every handler name used in kControls and kLayout is bound here, and build() comes after all of
// the bindings.
Tstarteinstellungen::Tstarteinstellungen(Game& game) : GameWindow(game, basic_settings_layout::kLayout) {
    bind("einstellungsstart", &Tstarteinstellungen::einstellungsstart);
    bind("spielernamenseingabe", &Tstarteinstellungen::spielernamenseingabe);
    bind("klick640", &Tstarteinstellungen::klick640);
    bind("klick800", &Tstarteinstellungen::klick800);
    bind("klick1024", &Tstarteinstellungen::klick1024);
    bind("klick1280", &Tstarteinstellungen::klick1280);
    bind("prozdar", &Tstarteinstellungen::prozdar);
    bind("proz333", &Tstarteinstellungen::proz333);
    bind("proz266", &Tstarteinstellungen::proz266);
    bind("proz200", &Tstarteinstellungen::proz200);
    bind("proz150", &Tstarteinstellungen::proz150);
    bind("proz120", &Tstarteinstellungen::proz120);
    bind("europaklick", &Tstarteinstellungen::europaklick);
    bind("zufallskartenklick", &Tstarteinstellungen::zufallskartenklick);
    bind("RadioButton16Click", &Tstarteinstellungen::RadioButton16Click);
    bind("diffiklick1", &Tstarteinstellungen::diffiklick1);
    bind("diffiklick2", &Tstarteinstellungen::diffiklick2);
    bind("diffiklick3", &Tstarteinstellungen::diffiklick3);
    bind("auswahl3aufruf", &Tstarteinstellungen::auswahl3aufruf);
    bind("auswahlaufruf", &Tstarteinstellungen::auswahlaufruf);
    bind("auswahl2aufruf", &Tstarteinstellungen::auswahl2aufruf);
    bind("spielstart", &Tstarteinstellungen::spielstart);
    bind("Button5Click", &Tstarteinstellungen::Button5Click);
    bind("Button6Click", &Tstarteinstellungen::Button6Click);
    bind("Label2DblClick", &Tstarteinstellungen::Label2DblClick);
    bind("GroupBox1DblClick", &Tstarteinstellungen::GroupBox1DblClick);
    bind("GroupBox2DblClick", &Tstarteinstellungen::GroupBox2DblClick);
    bind("GroupBox3DblClick", &Tstarteinstellungen::GroupBox3DblClick);
    build();
}

// Walks the pairs in list order and checks the button of every pair whose value equals value; with
// no match nothing is touched.
void ShowChoice(GameWindow& w, int value, std::initializer_list<ValueButton> choices) {
    for (const ValueButton& c : choices)
        if (c.value == value) w.radio(c.button).setChecked(true);
}

// True only for the Joined role; a host and a single player keep their own settings.
bool ShowsHostsSettings(GameWindow& w) { return RoleOf(w.st()) == NetRole::Joined; }

// Does nothing unless this machine joined a network game; there it copies the host's state into
// the controls.
void Tstarteinstellungen::refresh() {
    if (!ShowsHostsSettings(*this)) return;
    const GameState& s = st();
    // A LocalPlayer outside 1..6 falls back to player 1's name, so the read stays within
    // PlayerName's range.
    get<ui::Edit>("edit1").setText(s.PlayerName[s.LocalPlayer >= 1 && s.LocalPlayer <= 6 ? s.LocalPlayer : 1].str());
    // Map type 1 is Europe and Orient, 2 the map by coincidence, 3 the besieged centre.
    ShowChoice(*this, s.MapType, {{1, "RadioButton5"}, {2, "RadioButton6"}, {3, "RadioButton16"}});
    // The difficulty group is shown for map types 1 and 2 and hidden for 3; any other value leaves
    // its visibility as it was.
    if (s.MapType == 1 || s.MapType == 2) get<ui::GroupBox>("GroupBox2").setVisible(true);
    if (s.MapType == 3) get<ui::GroupBox>("GroupBox2").setVisible(false);
    // Difficulty counts down from easy: 2 easy, 1 normal, 0 difficult.
    ShowChoice(*this, s.Difficulty, {{0, "RadioButton9"}, {1, "RadioButton8"}, {2, "RadioButton7"}});
}

// The setting number is narrowed to uint8_t and the value to int16_t, so a value must lie in
// -32768..32767 to arrive unchanged; the command's result converted to bool is returned.
bool IssueSetting(GameWindow& w, int setting, int value) {
    return static_cast<bool>(w.issue(cmd::ChangeSetting{.Setting = static_cast<uint8_t>(setting),
                                                        .Value = static_cast<int16_t>(value)}));
}

// Turns the member pointer into its setting number through NewGameSettingNumber and issues that.
bool IssueSetting(GameWindow& w, uint8_t NewGameSettings::*field, int value) {
    return IssueSetting(w, NewGameSettingNumber(field), value);
}

// The defaults of a new game are the program start's
// (app/program_start.h). The controls of the four settings windows start
// in the matching states by their layouts.
void Tstarteinstellungen::einstellungsstart(const ui::Event&) {}

// The name is this machine's player's own, on a joined machine too (it is
// no setting of the host's). It keeps its first 30 characters; an empty
// name stays empty.
void Tstarteinstellungen::spielernamenseingabe(const ui::Event&) {
    // Written to the local state, at the slot of this machine's player number taken from the
    // shared state; no command is issued, so a joined machine can change it too.
    local().PlayerName[st().LocalPlayer] = get<ui::Edit>("edit1").text();
}

// Screen modes run from 1 (640x480) to 4 (1280x1024), stored locally without a command.
void Tstarteinstellungen::klick640(const ui::Event&) { local().ScreenMode = 1; }
void Tstarteinstellungen::klick800(const ui::Event&) { local().ScreenMode = 2; }
void Tstarteinstellungen::klick1024(const ui::Event&) { local().ScreenMode = 3; }
void Tstarteinstellungen::klick1280(const ui::Event&) { local().ScreenMode = 4; }
// The class grows as the processor gets slower: 1 for "More" up to 6 for "133 MHz". The handler
// names do not follow the captions, e.g. proz266 is the "Up To 300 Mhz" button.
void Tstarteinstellungen::prozdar(const ui::Event&) { local().CpuSpeedClass = 1; }
void Tstarteinstellungen::proz333(const ui::Event&) { local().CpuSpeedClass = 2; }
void Tstarteinstellungen::proz266(const ui::Event&) { local().CpuSpeedClass = 3; }
void Tstarteinstellungen::proz200(const ui::Event&) { local().CpuSpeedClass = 4; }
void Tstarteinstellungen::proz150(const ui::Event&) { local().CpuSpeedClass = 5; }
void Tstarteinstellungen::proz120(const ui::Event&) { local().CpuSpeedClass = 6; }

// The difficulty group and the two windows of the computer nations and the
// own country can be reached for the first two map types only.
void Tstarteinstellungen::showMapChoices(bool shown) {
    // Hides or shows the difficulty group together with the "Settings For AI-Nations" and "Own
    // Country" buttons.
    get<ui::GroupBox>("GroupBox2").setVisible(shown);
    button("Button2").setVisible(shown);
    button("Button3").setVisible(shown);
}

// "Europe and Orient" and "Map By Coincidence": whatever a "Besieged
// Centre" preset stored stays.
void Tstarteinstellungen::setMapType(uint8_t type) {
    // Only an accepted command shows the choices again; when it is refused, the other controls
    // stay as they were.
    if (issue(cmd::ChooseMapType{.Type = type})) showMapChoices(true);
}

void Tstarteinstellungen::europaklick(const ui::Event&) { setMapType(1); }
void Tstarteinstellungen::zufallskartenklick(const ui::Event&) { setMapType(2); }

namespace basic_settings_layout {
// The radio buttons that show the besieged centre's start conditions, in
// the order of BesiegedCentreSettings(): in the computer-nation window, or
// (own) in the own-country window.
struct ScenarioRadio {
    // True for a button of the own-country window, false for one of the computer-nation window.
    bool own;
    // The name of the radio button within that window.
    std::string_view radio;
};
// Four buttons of the computer-nation window, then four of the own-country window. Changing the
// order of BesiegedCentreSettings() means changing this list with it.
constexpr ScenarioRadio kBesiegedCentreRadios[] = {
    {false, "RadioButton8"}, {false, "RadioButton4"}, {false, "RadioButton17"}, {false, "RadioButton1"},
    {true, "RadioButton9"},  {true, "RadioButton7"},  {true, "RadioButton19"},  {true, "RadioButton12"},
};
}  // namespace basic_settings_layout

// "Besieged Centre": the scenario's own start conditions, shown in the
// computer-nation and own-country windows, which can no longer be opened.
// Difficulty, aggression, the computer nations' mood and the aims stay.
void Tstarteinstellungen::RadioButton16Click(const ui::Event&) {
    // A refused command leaves every window untouched, including the visibility of the map
    // choices.
    if (!issue(cmd::ChooseMapType{.Type = 3})) return;
    // Either window may not exist yet; the null checks below and in check() skip a missing one.
    Tauswahl* ai = game.w.auswahl;
    Tauswahl2* own = game.w.auswahl2;
    // Sets the own-country start regions bar to the scenario's kBesiegedCentreStartRegions.
    if (own) own->scrollBar("ScrollBar1").setPosition(kBesiegedCentreStartRegions);
    // Hides the difficulty group and the buttons of the two windows whose conditions the scenario
    // fixes.
    showMapChoices(false);
    // Each check runs that button's handler if it was not checked before, so the scenario's values
    // flow through the same paths as a click.
    for (const basic_settings_layout::ScenarioRadio& c : basic_settings_layout::kBesiegedCentreRadios)
        basic_settings_layout::check(c.own ? static_cast<GameWindow*>(own) : ai, c.radio);
}

// A difficulty preset: the capitals, the aggression, the starting regions
// and the aims of that level (the ChooseDifficulty command), shown in the
// windows that own them.
void Tstarteinstellungen::applyDifficulty(int level) {
    // Nothing is mirrored when the core refuses the level, e.g. on a joined machine.
    if (!issue(cmd::ChooseDifficulty{.Level = static_cast<uint8_t>(level)})) return;
    // Each preset field is a 1-based index into the button lists below: aiCapital and ownCapital
    // 1..4, the two aggressions 1..3; for example aiCapital 2 checks RadioButton17 in the
    // computer-nation window.
    const DifficultyPreset& p = *DifficultyPresetFor(level);
    // Capital: 1 huge .. 4 low; aggression: 1 low, 2 normal, 3 high.
    static constexpr std::string_view kAiCapital[] = {"RadioButton16", "RadioButton17", "RadioButton18",
                                                      "RadioButton19"};
    // The same four capital sizes, huge to low, in the own-country window.
    static constexpr std::string_view kOwnCapital[] = {"RadioButton8", "RadioButton9", "RadioButton10",
                                                       "RadioButton11"};
    // In the computer-nation window the buttons run in reverse order: RadioButton28 is low
    // aggression and RadioButton26 high for the players; RadioButton25 to RadioButton23 are the
    // same for the computer nations.
    static constexpr std::string_view kAggressionPlayers[] = {"RadioButton28", "RadioButton27", "RadioButton26"};
    static constexpr std::string_view kAggressionAi[] = {"RadioButton25", "RadioButton24", "RadioButton23"};
    // check() skips a window that is null, so each line below is harmless when its window is
    // missing.
    basic_settings_layout::check(game.w.auswahl, kAiCapital[p.aiCapital - 1]);
    basic_settings_layout::check(game.w.auswahl2, kOwnCapital[p.ownCapital - 1]);
    basic_settings_layout::check(game.w.auswahl, kAggressionPlayers[p.aggressionPlayers - 1]);
    basic_settings_layout::check(game.w.auswahl, kAggressionAi[p.aggressionAi - 1]);
    // The bar and its number label are set together because the label shows the bar's position;
    // e.g. startRegions 5 moves the bar to 5 and captions the label "5".
    if (Tauswahl2* own = game.w.auswahl2) {
        own->scrollBar("ScrollBar1").setPosition(p.startRegions);
        own->label("Label12").setCaption(std::to_string(p.startRegions));
    }
    // The nation story window's aim boxes, in the order of aims 1..8.
    if (Tnationtext* story = game.w.nationtext)
        for (int a = 1; a <= 8; ++a)
            story->checkBox(Tnationtext::kAimBoxes[static_cast<size_t>(a - 1)]).setChecked(p.aims[a - 1] != 0);
}

// "Easy" is level 2, "Normal" level 1 and "Difficult" level 0, the reverse of the buttons' order.
void Tstarteinstellungen::diffiklick1(const ui::Event&) { applyDifficulty(2); }
void Tstarteinstellungen::diffiklick2(const ui::Event&) { applyDifficulty(1); }
void Tstarteinstellungen::diffiklick3(const ui::Event&) { applyDifficulty(0); }

// The window is raised first and then shown.
void Tstarteinstellungen::showAgain() {
    bringToFront();
    show();
}

namespace basic_settings_layout {
// The other window is shown and raised only if it exists, but this window is hidden in either
// case.
void openInstead(GameWindow& self, GameWindow* other) {
    if (other) {
        other->show();
        other->bringToFront();
    }
    self.hide();
}
}  // namespace basic_settings_layout

// Opens the general extended settings window in place of this one.
void Tstarteinstellungen::auswahl3aufruf(const ui::Event&) {
    basic_settings_layout::openInstead(*this, game.w.auswahl3);
}
// Opens the computer-nation settings window in place of this one.
void Tstarteinstellungen::auswahlaufruf(const ui::Event&) { basic_settings_layout::openInstead(*this, game.w.auswahl); }
// Opens the own-country settings window in place of this one.
void Tstarteinstellungen::auswahl2aufruf(const ui::Event&) {
    basic_settings_layout::openInstead(*this, game.w.auswahl2);
}

// "Start The Game": the set-up windows give way to the nation story window.
void Tstarteinstellungen::spielstart(const ui::Event&) {
    // Hides this window first, then each set-up window and the help that exists.
    hide();
    for (GameWindow* w : std::initializer_list<GameWindow*>{game.w.auswahl, game.w.auswahl2, game.w.auswahl3, game.w.help})
        if (w) w->hide();
    // The nation story window is shown and raised only if it exists.
    if (game.w.nationtext) {
        game.w.nationtext->show();
        game.w.nationtext->bringToFront();
    }
    // A slow machine playing alone plays at most at double speed.
    if (MaxGameSpeed(st()) < 3 && game.w.optionen) {
        // The options window's ScrollBar1 caps the speed; a missing control is skipped.
        ui::Control* bar = game.w.optionen->find("ScrollBar1");
        // The kind is tested before the cast, so a control of another kind under that name is left
        // alone.
        if (bar && (bar->kind() == ui::Kind::HScrollBar || bar->kind() == ui::Kind::VScrollBar))
            static_cast<ui::ScrollBar*>(bar)->setMax(2);
    }
}

// "Help" opens the first page of the help itself, not as context help.
void Tstarteinstellungen::Button5Click(const ui::Event&) {
    // Topic 1 is stored in the local state first, and only then is the help window shown.
    local().HelpTopicIndex = 1;
    if (game.w.help) {
        game.w.help->show();
        game.w.help->bringToFront();
    }
}

// Shows and raises the alphabetical help index window, if it exists.
void Tstarteinstellungen::Button6Click(const ui::Event&) {
    if (game.w.help2) {
        game.w.help2->show();
        game.w.help2->bringToFront();
    }
}

// Double clicks open help topic 5 for the screen size, 6 for the map, 7 for the processor and 8
// for the difficulty.
void Tstarteinstellungen::Label2DblClick(const ui::Event&) { showHelp(5); }
void Tstarteinstellungen::GroupBox1DblClick(const ui::Event&) { showHelp(6); }
void Tstarteinstellungen::GroupBox3DblClick(const ui::Event&) { showHelp(7); }
void Tstarteinstellungen::GroupBox2DblClick(const ui::Event&) { showHelp(8); }

}  // namespace kalvor
