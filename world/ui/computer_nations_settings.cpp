/*
 * Lays out the window where the new-game settings for the computer-run nations are chosen, and
 * ties each radio button to one stored setting. The constructor walks two tables. Each kChoices
 * entry binds a click handler name to an IssueSetting call with a fixed field and value. Each
 * kHelp entry binds a double-click handler name to a help topic, and build() runs only after every
 * handler is bound. refresh goes the other way: it reads the game state and checks the button that
 * stands for each stored value. menuende shows the basic settings window again and hides this one.
 */
#include "world/ui/computer_nations_settings.h"

#include "state/game_state.h"
#include "core/ui/game.h"
#include "world/ui/basic_settings.h"

namespace kalvor {

namespace computer_nations_settings_layout {
using ui::Kind;

// Control table read by the GameWindow base. The .onClick and .onDblClick fields hold handler
// names, not functions, and a name does something only once the constructor binds it. A control
// with .parent sits inside that group box, so its left and top are measured from the box. The
// .checked flags give the picture before any refresh runs. They match the buttons that
// defaultSettings in the extended settings window checks again: RadioButton1, 8, 4, 12, 18, 27, 24
// and 32.
constexpr ui::ControlDef kControls[] = {
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 564, .height = 450},
    {.name = "Label1", .kind = Kind::Label, .left = 62, .top = 38, .width = 440, .height = 17,
     .caption = "EXTENDED SETTINGS FOR ARTIFICIAL INTELLIGENCE - NATIONS",
     .hint = "The properties of the nations are determined at the beginning of the game.",
     .onDblClick = "FormDblClick", .fontSize = 13, .bold = true},
    {.name = "GroupBox1", .kind = Kind::GroupBox, .left = 42, .top = 62, .width = 156, .height = 73,
     .caption = "Distribution Of Regions", .hint = "This determines, who AI-nation rules which regions.", .onDblClick = "GroupBox1DblClick"},
    {.name = "RadioButton1", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 140, .height = 17,
     .caption = "Historic Distribution", .hint = "In the 8. century each region belonged to one of 46 nations.", .onClick = "RadioButton1Click", .onDblClick = "GroupBox1DblClick",
     .parent = "GroupBox1", .checked = true},
    {.name = "RadioButton2", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 140, .height = 17,
     .caption = "Powerful Empires", .hint = "Coincidence decides which nations exist and which regions they rule.", .onClick = "RadioButton2Click", .onDblClick = "GroupBox1DblClick",
     .parent = "GroupBox1"},
    {.name = "RadioButton3", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 140, .height = 17,
     .caption = "Many Small Realms", .hint = "Coincidence distributes the regions, the nations are numerous but with few regions.", .onClick = "RadioButton3Click", .onDblClick = "GroupBox1DblClick",
     .parent = "GroupBox1"},
    {.name = "GroupBox3", .kind = Kind::GroupBox, .left = 204, .top = 62, .width = 156, .height = 90,
     .caption = "Inhabitants In The Region", .hint = "How much inhabitants live in the 100 regions.", .onDblClick = "GroupBox3DblClick"},
    {.name = "RadioButton8", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 140, .height = 17,
     .caption = "Historic Distribution", .hint = "The amount is based on the conditions in the 8. century.", .onClick = "change21", .onDblClick = "GroupBox3DblClick",
     .parent = "GroupBox3", .checked = true},
    {.name = "RadioButton9", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 140, .height = 17,
     .caption = "High Differences", .hint = "The coincidence ldetermines the amount from 50000-1000000.", .onClick = "change22", .onDblClick = "GroupBox3DblClick",
     .parent = "GroupBox3"},
    {.name = "RadioButton10", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 140, .height = 17,
     .caption = "Low Differences", .hint = "The coincidence determines the difference from 300000 to 700000.", .onClick = "change23", .onDblClick = "GroupBox3DblClick",
     .parent = "GroupBox3"},
    {.name = "RadioButton11", .kind = Kind::RadioButton, .left = 8, .top = 67, .width = 140, .height = 17,
     .caption = "All Regions Equal", .hint = "All regions start with 500000 inhabitants.", .onClick = "change24", .onDblClick = "GroupBox3DblClick",
     .parent = "GroupBox3"},
    {.name = "GroupBox2", .kind = Kind::GroupBox, .left = 366, .top = 62, .width = 156, .height = 90,
     .caption = "Prosperity Of The Region", .hint = "Der Wohlstand ist für die Steuereinnahmen wichtig.", .onDblClick = "GroupBox2DblClick"},
    {.name = "RadioButton4", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 140, .height = 17,
     .caption = "Historic Distribution", .hint = "The amount is based on the conditions in the 8. century.", .onClick = "change25", .onDblClick = "GroupBox2DblClick",
     .parent = "GroupBox2", .checked = true},
    {.name = "RadioButton5", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 140, .height = 17,
     .caption = "High Differences", .hint = "The coincidence fixes big differences.", .onClick = "change26", .onDblClick = "GroupBox2DblClick",
     .parent = "GroupBox2"},
    {.name = "RadioButton6", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 140, .height = 17,
     .caption = "Low Differences", .hint = "The coincidence fixes inconsiderable differences.", .onClick = "change27", .onDblClick = "GroupBox2DblClick",
     .parent = "GroupBox2"},
    {.name = "RadioButton7", .kind = Kind::RadioButton, .left = 8, .top = 67, .width = 140, .height = 17,
     .caption = "All Regions Equal", .hint = "All regions are equally rich.", .onClick = "change28", .onDblClick = "GroupBox2DblClick",
     .parent = "GroupBox2"},
    {.name = "GroupBox4", .kind = Kind::GroupBox, .left = 42, .top = 162, .width = 156, .height = 90,
     .caption = "Mood In The Regions", .hint = "The people like the player more than others."},
    {.name = "RadioButton12", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 140, .height = 17,
     .caption = "Historic Distribution", .hint = "The people like the player more than others.", .onClick = "change29",
     .parent = "GroupBox4", .checked = true},
    {.name = "RadioButton13", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 140, .height = 17,
     .caption = "High Differences", .hint = "The people like the player more than others.", .onClick = "change30",
     .parent = "GroupBox4"},
    {.name = "RadioButton14", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 140, .height = 17,
     .caption = "Low Differences", .hint = "The people like the player more than others.", .onClick = "change31",
     .parent = "GroupBox4"},
    {.name = "RadioButton15", .kind = Kind::RadioButton, .left = 8, .top = 67, .width = 140, .height = 17,
     .caption = "All Regions Equal", .hint = "The people like the player more than others.", .onClick = "change32",
     .parent = "GroupBox4"},
    {.name = "GroupBox5", .kind = Kind::GroupBox, .left = 204, .top = 162, .width = 156, .height = 90,
     .caption = "Capital", .hint = "Start the AI-nations with much gold or not.", .onDblClick = "GroupBox5DblClick"},
    {.name = "RadioButton16", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 140, .height = 17,
     .caption = "Huge", .hint = "There will be many strong armies.", .onClick = "change33", .onDblClick = "GroupBox5DblClick",
     .parent = "GroupBox5"},
    {.name = "RadioButton17", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 140, .height = 17,
     .caption = "High", .hint = "There will be many strong armies.", .onClick = "change34", .onDblClick = "GroupBox5DblClick",
     .parent = "GroupBox5"},
    {.name = "RadioButton18", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 140, .height = 17,
     .caption = "Normal", .hint = "AI-nations can't recruit huge armies at the beginning.", .onClick = "change35", .onDblClick = "GroupBox5DblClick",
     .parent = "GroupBox5", .checked = true},
    {.name = "RadioButton19", .kind = Kind::RadioButton, .left = 8, .top = 67, .width = 140, .height = 17,
     .caption = "Low", .hint = "AI-nations can hardly recruit armies at the beginning.", .onClick = "change36", .onDblClick = "GroupBox5DblClick",
     .parent = "GroupBox5"},
    {.name = "GroupBox10", .kind = Kind::GroupBox, .left = 366, .top = 162, .width = 156, .height = 56,
     .caption = "Production", .hint = "Which region creates which goods.", .onDblClick = "GroupBox10DblClick"},
    {.name = "RadioButton32", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 140, .height = 17,
     .caption = "historic", .hint = "Goods are produced in regard to historic facts.", .onClick = "RadioButton32Click", .onDblClick = "GroupBox10DblClick",
     .parent = "GroupBox10", .checked = true},
    {.name = "RadioButton33", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 140, .height = 17,
     .caption = "random", .hint = "The coincidence determines which goods are produced.", .onClick = "RadioButton33Click", .onDblClick = "GroupBox10DblClick",
     .parent = "GroupBox10"},
    {.name = "GroupBox8", .kind = Kind::GroupBox, .left = 42, .top = 262, .width = 156, .height = 73,
     .caption = "Agressivity Against Players", .hint = "Determines the extent of wars with players.", .onDblClick = "GroupBox8DblClick"},
    {.name = "RadioButton26", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 140, .height = 17,
     .caption = "High", .hint = "AI-Nations wage often war with players.", .onClick = "RadioButton26Click", .onDblClick = "GroupBox8DblClick",
     .parent = "GroupBox8"},
    {.name = "RadioButton27", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 140, .height = 17,
     .caption = "Normal", .hint = "AI-Nations wage occasionally war with players.", .onClick = "RadioButton27Click", .onDblClick = "GroupBox8DblClick",
     .parent = "GroupBox8", .checked = true},
    {.name = "RadioButton28", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 140, .height = 17,
     .caption = "Low", .hint = "AI-Nations wage rarely war with players.", .onClick = "RadioButton28Click", .onDblClick = "GroupBox8DblClick",
     .parent = "GroupBox8"},
    {.name = "GroupBox7", .kind = Kind::GroupBox, .left = 204, .top = 262, .width = 156, .height = 73,
     .caption = "Agression Against AI-Nations", .hint = "Are the AI-nations hostile to each other or not.", .onDblClick = "GroupBox7DblClick"},
    {.name = "RadioButton23", .kind = Kind::RadioButton, .left = 8, .top = 16, .width = 140, .height = 17,
     .caption = "High", .hint = "AI-nations wage war with each other.", .onClick = "RadioButton23Click", .onDblClick = "GroupBox7DblClick",
     .parent = "GroupBox7"},
    {.name = "RadioButton24", .kind = Kind::RadioButton, .left = 8, .top = 33, .width = 140, .height = 17,
     .caption = "Normal", .hint = "AI-nations wage occasionally war with each other.", .onClick = "RadioButton24Click", .onDblClick = "GroupBox7DblClick",
     .parent = "GroupBox7", .checked = true},
    {.name = "RadioButton25", .kind = Kind::RadioButton, .left = 8, .top = 50, .width = 140, .height = 17,
     .caption = "Low", .hint = "AI-nations wage rarely war with each other.", .onClick = "RadioButton25Click", .onDblClick = "GroupBox7DblClick",
     .parent = "GroupBox7"},
    {.name = "Button4", .kind = Kind::Button, .left = 446, .top = 378, .width = 76, .height = 24, .caption = "Back",
     .hint = "Here can be returned to the main starting menu.", .onClick = "menuende"},
};

// Window frame of 564x450, the same size as Image1, which is placed at 0,0 and so covers the whole
// client area. stayOnTop keeps this window above others. Double-clicking the form itself goes to
// help topic 3 through kHelp.
const ui::FormDef kLayout{
    .name = "auswahl",
    .className = "Tauswahl",
    .left = 151,
    .top = 119,
    .width = 564,
    .height = 450,
    .caption = "Settings For AI-Nations",
    .color = ui::kWhite,
    .stayOnTop = true,
    .onDblClick = "FormDblClick",
    .controls = kControls,
};

// Maps each click handler name to a field and the value IssueSetting writes into it. The
// four-button groups store 1 to 4 from the top button down, and region distribution stores 1 to 3.
// The two aggression groups run the other way: the top button, High, stores 3 and the bottom one,
// Low, stores 1. For example, RadioButton28 (Low against players) sets AiAggressionPlayers to 1.
// Production stores 0 for historic and 1 for random. Any value changed here must also change in
// the pairs in refresh, or the checked button will no longer match the stored value.
constexpr SettingChoice kChoices[] = {
    {"change21", &NewGameSettings::AiInhabitants, 1},
    {"change22", &NewGameSettings::AiInhabitants, 2},
    {"change23", &NewGameSettings::AiInhabitants, 3},
    {"change24", &NewGameSettings::AiInhabitants, 4},
    {"change33", &NewGameSettings::AiCapital, 1},
    {"change34", &NewGameSettings::AiCapital, 2},
    {"change35", &NewGameSettings::AiCapital, 3},
    {"change36", &NewGameSettings::AiCapital, 4},
    {"change29", &NewGameSettings::AiMood, 1},
    {"change30", &NewGameSettings::AiMood, 2},
    {"change31", &NewGameSettings::AiMood, 3},
    {"change32", &NewGameSettings::AiMood, 4},
    {"change25", &NewGameSettings::AiProsperity, 1},
    {"change26", &NewGameSettings::AiProsperity, 2},
    {"change27", &NewGameSettings::AiProsperity, 3},
    {"change28", &NewGameSettings::AiProsperity, 4},
    {"RadioButton1Click", &NewGameSettings::AiRegionDistribution, 1},
    {"RadioButton2Click", &NewGameSettings::AiRegionDistribution, 2},
    {"RadioButton3Click", &NewGameSettings::AiRegionDistribution, 3},
    {"RadioButton26Click", &NewGameSettings::AiAggressionPlayers, 3},
    {"RadioButton27Click", &NewGameSettings::AiAggressionPlayers, 2},
    {"RadioButton28Click", &NewGameSettings::AiAggressionPlayers, 1},
    {"RadioButton32Click", &NewGameSettings::RandomProduction, 0},
    {"RadioButton33Click", &NewGameSettings::RandomProduction, 1},
    {"RadioButton23Click", &NewGameSettings::AiAggressionAi, 3},
    {"RadioButton24Click", &NewGameSettings::AiAggressionAi, 2},
    {"RadioButton25Click", &NewGameSettings::AiAggressionAi, 1},
};

// Help topics of the double clicks; the mood group has none.
struct HelpBinding {
    // Name compared with the .onDblClick strings of kControls; several controls can share one
    // name.
    std::string_view handler;
    // Topic number handed to showHelp.
    int topic;
};
// One entry per double-click name used in kControls. A group box and its buttons share a name, so
// GroupBox1 and RadioButton1 to 3 all open topic 51. FormDblClick serves both the form and Label1.
constexpr HelpBinding kHelp[] = {
    {"FormDblClick", 3},       {"GroupBox1DblClick", 51}, {"GroupBox3DblClick", 52}, {"GroupBox2DblClick", 53},
    {"GroupBox8DblClick", 54}, {"GroupBox7DblClick", 55}, {"GroupBox5DblClick", 56}, {"GroupBox10DblClick", 57},
};
}  // namespace computer_nations_settings_layout

// Every handler is bound first, and only then does build() create the controls from kLayout. New
// bindings belong before that call.
Tauswahl::Tauswahl(Game& game) : GameWindow(game, computer_nations_settings_layout::kLayout) {
    using computer_nations_settings_layout::kChoices;
    using computer_nations_settings_layout::HelpBinding;
    using computer_nations_settings_layout::kHelp;
    // Each lambda captures a copy of its table entry and the window pointer. A click on
    // RadioButton9 (handler change22) therefore calls IssueSetting(*this,
    // &NewGameSettings::AiInhabitants, 2). Because this is captured, the window must outlive its
    // bound handlers.
    for (const SettingChoice& c : kChoices)
        bind(c.handler, [this, c](const ui::Event&) { IssueSetting(*this, c.field, c.value); });
    // Double-click bindings carry only the topic number. The mood group and its buttons have no
    // double-click name, so they get no help binding.
    for (const HelpBinding& h : kHelp) bind(h.handler, [this, h](const ui::Event&) { showHelp(h.topic); });
    // The Back button is the only handler bound to a member function here.
    bind("menuende", &Tauswahl::menuende);
    build();
}

// "Back": the values stay as set.
void Tauswahl::menuende(const ui::Event&) {
    // The basic settings window pointer can be null, so it is tested before showAgain. This window
    // hides either way, and no setting is written on the way out.
    if (game.w.starteinstellungen) game.w.starteinstellungen->showAgain();
    hide();
}

// Copies the stored settings onto the buttons so that a joined machine shows the host's choices.
// When ShowsHostsSettings is false, it returns before touching any control, so the buttons keep
// whatever was clicked locally.
void Tauswahl::refresh() {
    if (!ShowsHostsSettings(*this)) return;
    // Values come from the game state st(). The field names are the same ones the kChoices
    // handlers write, and each ShowChoice call pairs a stored value with the button that stands
    // for it.
    const GameState& s = st();
    // Prosperity, inhabitants, mood and capital all run 1 to 4 from the top button down. For
    // capital, 3 is Normal (RadioButton18), the default checked in kControls.
    ShowChoice(*this, s.AiProsperity,
               {{1, "RadioButton4"}, {2, "RadioButton5"}, {3, "RadioButton6"}, {4, "RadioButton7"}});
    ShowChoice(*this, s.AiInhabitants,
               {{1, "RadioButton8"}, {2, "RadioButton9"}, {3, "RadioButton10"}, {4, "RadioButton11"}});
    ShowChoice(*this, s.AiMood,
               {{1, "RadioButton12"}, {2, "RadioButton13"}, {3, "RadioButton14"}, {4, "RadioButton15"}});
    ShowChoice(*this, s.AiCapital,
               {{1, "RadioButton16"}, {2, "RadioButton17"}, {3, "RadioButton18"}, {4, "RadioButton19"}});
    // Region distribution has three buttons. A stored value with no pair here matches none of
    // them.
    ShowChoice(*this, s.AiRegionDistribution, {{1, "RadioButton1"}, {2, "RadioButton2"}, {3, "RadioButton3"}});
    // Reversed pairs, as in kChoices: stored 1 goes to the Low button RadioButton28, and stored 3
    // goes to High, RadioButton26.
    ShowChoice(*this, s.AiAggressionPlayers, {{1, "RadioButton28"}, {2, "RadioButton27"}, {3, "RadioButton26"}});
    // Same reversal for hostility between computer nations: 1 goes to Low (RadioButton25), 3 to
    // High (RadioButton23).
    ShowChoice(*this, s.AiAggressionAi, {{1, "RadioButton25"}, {2, "RadioButton24"}, {3, "RadioButton23"}});
    // Production uses 0 and 1, not a range starting at 1: 0 is historic (RadioButton32), 1 is
    // random (RadioButton33).
    ShowChoice(*this, s.RandomProduction, {{0, "RadioButton32"}, {1, "RadioButton33"}});
}

}  // namespace kalvor
