#include "world/ui/nation_story_window.h"

#include <string>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "state/net_role.h"
#include "world/game_commands.h"
#include "world/ui/basic_settings.h"
#include "mapview/ui/main_map.h"
#include "multiplayer/ui/game_timers.h"
#include "world/new_game.h"
#include "world/nation_stories.h"

namespace kalvor {

namespace nation_story_layout {
using ui::Kind;

constexpr std::string_view kPeopleHint = "Each of the 16 possible peoples has specific properties.";
constexpr std::string_view kSubsidiaryHint = "This is a subsidiary aim of the game, which is valid in every game.";
constexpr std::string_view kAimsHint = "The aims are arranged by the difficulty.";
constexpr std::string_view kScenarioHint = "These are the aims of the game of this scenario.";
constexpr std::string_view kEmperorHint = "The extremely difficult subsidiary aim of the game was fulfilled.";
constexpr std::string_view kReasonHint = "There exist several possible reasons for becoming an emperor.";

constexpr std::string_view kHint1 = "The player must not wage war with anyone.";
constexpr std::string_view kHint2 = "These inventions are \"Canon\", \"Musket\", \"Potato\" and \"Corn\".";
constexpr std::string_view kHint3 = "The quality and quantity of our military must be the best.";
constexpr std::string_view kHint4 = "All goods (gold and weapon-parts inclusive) must exceed 5 millions together.";
constexpr std::string_view kHint5 =
    "high losses of valuable enemy units and low losses of own units: for example 1 archer counts 100, mounted "
    "archers 183;";
constexpr std::string_view kHint6 = "Our country must have the most inhabitants and the highest prosperity.";
constexpr std::string_view kHint7 = "You must be very popular for your subjects.";
constexpr std::string_view kHint8 = "One of our regions must have the most inhabitants and the highest prosperity.";

constexpr std::string_view kCaption1 = "Peace With All Peoples";
constexpr std::string_view kCaption2 = "2 Of The Most Important Inventions";
constexpr std::string_view kCaption3 = "Most Powerful Military";
constexpr std::string_view kCaption4 = "5 Millions Of Gold And Other Goods";
constexpr std::string_view kCaption5 = "Balance Of Losses Of 15 Millions";
constexpr std::string_view kCaption6 = "Biggest Country";
constexpr std::string_view kCaption7 = "Happiest People";
constexpr std::string_view kCaption8 = "Most Powerful Region";

// A text line of the window: one stored line per label.
constexpr ui::ControlDef line(std::string_view name, int left, int top, int width, std::string_view hint) {
    return {.name = name, .kind = Kind::Label, .left = left, .top = top, .width = width, .height = 13,
            .hint = hint, .onDblClick = "Image1DblClick"};
}
constexpr ui::ControlDef aimBox(std::string_view name, int left, int top, std::string_view hint, std::string_view onClick,
                                bool checked) {
    return {.name = name, .kind = Kind::CheckBox, .left = left, .top = top, .width = 17, .height = 17, .hint = hint,
            .onClick = onClick, .checked = checked};
}
constexpr ui::ControlDef aimCaption(std::string_view name, int left, int top, int width, std::string_view caption,
                                    std::string_view hint) {
    ui::ControlDef d = line(name, left, top, width, hint);
    d.caption = caption;
    return d;
}

// The story lines run at x 40 over nearly the whole width. The aims lie in
// two columns under their heading; the left column's captions are as wide
// as the story lines, because the besieged-centre scenario writes its text
// into the heading and those four captions. They come before the right
// column, so that the right column's controls lie above them.
constexpr int kLineLeft = 40, kLineWidth = 530;
constexpr int kAimsTop = 288, kAimStep = 16;
constexpr int kLeftBox = 40, kLeftCaption = 58, kLeftCaptionWidth = 512;
constexpr int kRightBox = 262, kRightCaption = 280, kRightCaptionWidth = 290;
constexpr int row(int r) { return kAimsTop + r * kAimStep; }

constexpr ui::ControlDef kControls[] = {
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 586, .height = 426,
     .onDblClick = "Image1DblClick"},
    {.name = "Label1", .kind = Kind::Label, .left = 136, .top = 32, .width = 434, .height = 17, .hint = kPeopleHint,
     .onDblClick = "Image1DblClick", .fontSize = 13, .bold = true},
    line("Label2", kLineLeft, 64, kLineWidth, kPeopleHint),
    line("Label3", kLineLeft, 80, kLineWidth, kPeopleHint),
    line("Label4", kLineLeft, 96, kLineWidth, kPeopleHint),
    line("Label5", kLineLeft, 112, kLineWidth, kPeopleHint),
    line("Label6", kLineLeft, 128, kLineWidth, kPeopleHint),
    line("Label7", kLineLeft, 144, kLineWidth, kPeopleHint),
    line("Label8", kLineLeft, 160, kLineWidth, kPeopleHint),
    line("Label9", kLineLeft, 176, kLineWidth, kPeopleHint),
    line("Label10", kLineLeft, 192, kLineWidth, kPeopleHint),
    line("Label11", kLineLeft, 208, kLineWidth, kPeopleHint),
    line("Label12", kLineLeft, 232, kLineWidth, kSubsidiaryHint),
    line("Label13", kLineLeft, 248, kLineWidth, kSubsidiaryHint),
    line("Label14", kLineLeft, 264, kLineWidth, kSubsidiaryHint),
    aimCaption("Label15", kLeftCaption, row(0), kLeftCaptionWidth, story::kAimsHeading, kAimsHint),
    // Left column: aims 1..4.
    aimCaption("Label20", kLeftCaption, row(1), kLeftCaptionWidth, kCaption1, kHint1),
    aimCaption("Label21", kLeftCaption, row(2), kLeftCaptionWidth, kCaption2, kHint2),
    aimCaption("Label19", kLeftCaption, row(3), kLeftCaptionWidth, kCaption3, kHint3),
    aimCaption("Label22", kLeftCaption, row(4), kLeftCaptionWidth, kCaption4, kHint4),
    aimBox("CheckBox5", kLeftBox, row(1) - 2, kHint1, "CheckBox5Click", false),
    aimBox("CheckBox6", kLeftBox, row(2) - 2, kHint2, "CheckBox6Click", false),
    aimBox("CheckBox4", kLeftBox, row(3) - 2, kHint3, "CheckBox4Click", true),
    aimBox("CheckBox7", kLeftBox, row(4) - 2, kHint4, "CheckBox7Click", true),
    // Right column: aims 5..8.
    aimCaption("Label23", kRightCaption, row(1), kRightCaptionWidth, kCaption5, kHint5),
    aimCaption("Label16", kRightCaption, row(2), kRightCaptionWidth, kCaption6, kHint6),
    aimCaption("Label18", kRightCaption, row(3), kRightCaptionWidth, kCaption7, kHint7),
    aimCaption("Label17", kRightCaption, row(4), kRightCaptionWidth, kCaption8, kHint8),
    aimBox("CheckBox8", kRightBox, row(1) - 2, kHint5, "CheckBox8Click", true),
    aimBox("CheckBox1", kRightBox, row(2) - 2, kHint6, "CheckBox1Click", true),
    aimBox("CheckBox3", kRightBox, row(3) - 2, kHint7, "CheckBox3Click", false),
    aimBox("CheckBox2", kRightBox, row(4) - 2, kHint8, "CheckBox2Click", false),
    {.name = "Button1", .kind = Kind::Button, .left = 244, .top = 384, .width = 97, .height = 25, .caption = "Close",
     .hint = "This menu is closed, the settings are saved.", .onClick = "Button1Click"},
};

// Counts the ticks after the end of a game.
constexpr ui::TimerDef kTimers[] = {
    {.name = "Timer1", .interval = 7000, .enabled = true, .onTimer = "Timer1Timer"},
};

const ui::FormDef kLayout{
    .name = "nationtext",
    .className = "Tnationtext",
    .left = 98,
    .top = 72,
    .width = 586,
    .height = 426,
    .color = ui::kWhite,
    // The end of a game stands in front of the event windows the game
    // opens with it or after it (what the player opens comes over it).
    .stayOnTop = true,
    .onCreate = "FormCreate",
    .onActivate = "FormActivate",
    .onDblClick = "Image1DblClick",
    .controls = kControls,
    .timers = kTimers,
};

// The program ends on this tick of Timer1 after the end of a game.
constexpr int kCloseTicks = 4;
}  // namespace nation_story_layout

Tnationtext::Tnationtext(Game& game) : GameWindow(game, nation_story_layout::kLayout) {
    bind("FormCreate", &Tnationtext::FormCreate);
    bind("FormActivate", &Tnationtext::FormActivate);
    bind("CheckBox1Click", &Tnationtext::CheckBox1Click);
    bind("CheckBox2Click", &Tnationtext::CheckBox2Click);
    bind("CheckBox3Click", &Tnationtext::CheckBox3Click);
    bind("CheckBox4Click", &Tnationtext::CheckBox4Click);
    bind("CheckBox5Click", &Tnationtext::CheckBox5Click);
    bind("CheckBox6Click", &Tnationtext::CheckBox6Click);
    bind("CheckBox7Click", &Tnationtext::CheckBox7Click);
    bind("CheckBox8Click", &Tnationtext::CheckBox8Click);
    bind("Button1Click", &Tnationtext::Button1Click);
    bind("Timer1Timer", &Tnationtext::Timer1Timer);
    bind("Image1DblClick", &Tnationtext::Image1DblClick);
    build();
}

ui::Label& Tnationtext::textLabel(int n) { return label("Label" + std::to_string(n)); }

// The aims checked in the layout are the program start's (aims 3 to 6).
void Tnationtext::FormCreate(const ui::Event&) {}

// The aims follow the settings rule: a joined machine takes them from the
// host; anywhere else the choice is stored and goes to the joined players.
void Tnationtext::aimClicked(int aim) {
    IssueSetting(*this, kNewGameSettingFirstAim + aim - 1,
                 checkBox(kAimBoxes[static_cast<size_t>(aim - 1)]).checked() ? 1 : 0);
}

void Tnationtext::CheckBox5Click(const ui::Event&) { aimClicked(1); }
void Tnationtext::CheckBox6Click(const ui::Event&) { aimClicked(2); }
void Tnationtext::CheckBox4Click(const ui::Event&) { aimClicked(3); }
void Tnationtext::CheckBox7Click(const ui::Event&) { aimClicked(4); }
void Tnationtext::CheckBox8Click(const ui::Event&) { aimClicked(5); }
void Tnationtext::CheckBox1Click(const ui::Event&) { aimClicked(6); }
void Tnationtext::CheckBox3Click(const ui::Event&) { aimClicked(7); }
void Tnationtext::CheckBox2Click(const ui::Event&) { aimClicked(8); }

void Tnationtext::setAimBoxesVisible(bool v) {
    for (std::string_view box : kAimBoxes) checkBox(box).setVisible(v);
}

void Tnationtext::setAimsPartVisible(bool v) {
    for (int n = 12; n <= 23; ++n) textLabel(n).setVisible(v);
}

void Tnationtext::FormActivate(const ui::Event&) {
    const GameState& s = st();
    if (s.EndCode == 0) showStory();
    else showEnd();
    if (s.EnemyEndCode != 0) showEnemyEnd();
}

void Tnationtext::showStory() {
    using nation_story_layout::kPeopleHint;
    using nation_story_layout::kSubsidiaryHint;
    using nation_story_layout::kAimsHint;
    using nation_story_layout::kCaption1;
    using nation_story_layout::kCaption2;
    using nation_story_layout::kCaption3;
    using nation_story_layout::kCaption4;
    using nation_story_layout::kCaption5;
    using nation_story_layout::kCaption6;
    using nation_story_layout::kCaption7;
    using nation_story_layout::kCaption8;
    using nation_story_layout::kScenarioHint;
    const GameState& s = st();
    const int people = s.LocalPlayer >= 1 && s.LocalPlayer <= kPlayerCount ? s.PlayerPeople[s.LocalPlayer] : 0;
    const story::PeopleText* text = story::peopleText(people);
    for (int n = 1; n <= story::kTextLabels; ++n) {
        textLabel(n).setCaption(text ? text->lines[static_cast<size_t>(n - 1)] : std::string_view{});
        textLabel(n).setHint(kPeopleHint);
    }
    if (s.MapType == 1 || s.MapType == 2 || s.MapType == 3) {
        for (int n = 12; n <= 14; ++n) textLabel(n).setHint(kSubsidiaryHint);
        textLabel(12).setCaption(story::kSubsidiaryAim1);
        textLabel(13).setCaption(story::kSubsidiaryAim2);
        textLabel(14).setCaption("");
    }
    if (s.MapType == 1 || s.MapType == 2) {
        textLabel(15).setHint(kAimsHint);
        textLabel(15).setCaption(story::kAimsHeading);
        const std::string_view captions[8] = {kCaption1, kCaption2, kCaption3, kCaption4,
                                              kCaption5, kCaption6, kCaption7, kCaption8};
        for (size_t a = 0; a < 8; ++a) label(kAimLabels[a]).setCaption(captions[a]);
    } else if (s.MapType == 3) {
        // The besieged centre has aims of its own: its text takes the
        // heading and the left column; the rest of the aims goes.
        textLabel(15).setHint(kScenarioHint);
        const std::string_view scenarioLabels[5] = {"Label15", "Label20", "Label21", "Label19", "Label22"};
        for (size_t i = 0; i < 5; ++i) label(scenarioLabels[i]).setCaption(story::kScenario[i]);
        for (std::string_view n : {"Label23", "Label16", "Label18", "Label17"}) label(n).hide();
        setAimBoxesVisible(false);
    }
    if (s.AimsReviewMode == 1 && text) textLabel(1).setCaption(text->review);
    local().AimsReviewMode = 0;
}

void Tnationtext::showEnd() {
    const GameState& s = st();
    const int code = s.EndCode;
    if (const story::EndText* text = story::endText(code)) {
        // An emperor code brings its reasons only; the others the whole text.
        const int first = code <= 12 ? 7 : 1;
        for (int n = first; n <= story::kTextLabels; ++n)
            textLabel(n).setCaption(text->lines[static_cast<size_t>(n - 1)]);
        if (text->regionLabel != 0) textLabel(text->regionLabel).setCaption(s.WarningRegionName.str());
    }
    setAimBoxesVisible(false);
    button("Button1").show();
    if (code < 101) {
        for (int n = 1; n <= 6; ++n) {
            textLabel(n).setCaption(story::kTriumph[static_cast<size_t>(n - 1)]);
            textLabel(n).setHint(nation_story_layout::kEmperorHint);
        }
        for (int n = 7; n <= 11; ++n) textLabel(n).setHint(nation_story_layout::kReasonHint);
        setAimsPartVisible(false);
    }
    for (int n = 12; n <= 14; ++n) textLabel(n).setHint("");
}

void Tnationtext::showEnemyEnd() {
    const GameState& s = st();
    const int code = s.EnemyEndCode;
    const int nation = kComputerNationCount + s.EnemyEndNation;
    const std::string_view name =
        s.EnemyEndNation >= 1 && s.EnemyEndNation <= kPlayerCount ? std::string_view(s.NationName[nation].str())
                                                                   : std::string_view{};
    if (code >= 1 && code <= 12) {
        for (int n = 1; n <= 6; ++n) textLabel(n).setCaption(story::kEnemyCrowned[static_cast<size_t>(n - 1)]);
        textLabel(7).setCaption(name);
        for (int n = 8; n <= 14; ++n) textLabel(n).setCaption("");
    } else if (code >= 201 && code <= 208) {
        for (int n = 1; n <= 4; ++n) textLabel(n).setCaption(story::kEnemyAim[static_cast<size_t>(n - 1)]);
        textLabel(5).setCaption(name);
        for (int n = 6; n <= 14; ++n) textLabel(n).setCaption("");
    }
    setAimBoxesVisible(false);
    button("Button1").show();
    setAimsPartVisible(false);
}

void Tnationtext::Button1Click(const ui::Event&) {
    const GameState& s = st();
    // After the end of the game, the player's or an enemy's, "Close" ends
    // the program; it never starts another game. A host ends the network
    // game with it, as "Quit Game" does: the end message goes to every
    // player first, so that no one is left with a host that vanished.
    if (s.EndCode != 0 || s.EnemyEndCode != 0) {
        issue(cmd::QuitGame{});
        return;
    }
    // A joined machine waits for the host's start message. Alone, the main
    // map shows and the game runs; a host's world goes to the joined
    // players first, and its game runs once they all have it.
    if (!DecidesForTheWorld(s)) {
        // Once the world has come, the story was shown for reading only.
        if (NetworkGameRunning(s)) hide();
        return;
    }
    if (!issue(cmd::StartTheGame{})) return;
    if (PhaseOf(st()) == NetPhase::None) ResumeGameTimers(game);
}

void Tnationtext::Timer1Timer(const ui::Event&) {
    const GameState& s = st();
    if (s.EndCode == 0) return;
    if (s.EndCloseCountdown < 255) ++local().EndCloseCountdown;
    if (s.EndCloseCountdown >= nation_story_layout::kCloseTicks) issue(cmd::QuitGame{});
}

void Tnationtext::Image1DblClick(const ui::Event&) { showHelp(195); }

bool Tnationtext::mayHideByRightClick() {
    const GameState& s = st();
    const bool ended = s.EndCode != 0 || s.EnemyEndCode != 0;
    return !ended && game.w.Hauptkarte2 && game.w.Hauptkarte2->visible();
}

}  // namespace kalvor
