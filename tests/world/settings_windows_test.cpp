// The four new-game settings windows: presets, the reset, the rule that a
// joined machine keeps the host's settings, the way through the windows to
// the nation story, and pictures of the four windows.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "core/outbox.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ui/game_window.h"
#include "help/ui/help_window.h"
#include "help/ui/help_index_window.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "savegame/ui/options_window.h"
#include "tests/support/test_game.h"
#include "world/ui/computer_nations_settings.h"
#include "world/ui/own_country_settings.h"
#include "world/ui/extended_settings.h"
#include "world/ui/nation_story_window.h"
#include "world/ui/basic_settings.h"

namespace settings_windows_test {
using namespace kalvor;

using kalvor::testing::TestGame;

// A single list of every setting field. settingsOf expands it once with a stringifying macro, and
// the list is undefined at the end of the file.
#define KALVOR_SETTING_FIELDS(X)                                                                                    \
    X(RandomProduction) X(InvisibleLandscape) X(AllArmiesVisible) X(AiRegionDistribution) X(AiProsperity)             \
    X(AiInhabitants) X(AiMood) X(AiCapital) X(OwnInhabitants) X(OwnProsperity) X(OwnMood) X(OwnCapital)              \
    X(CpuSpeedClass) X(MapType) X(AiAggressionPlayers) X(AiAggressionAi) X(RelativesFrequency)                      \
    X(CharactersFrequency) X(InventionsFrequency) X(EconomyFrequency) X(SeaPercent) X(DominantLandscape)             \
    X(StartRegionCount) X(ScreenMode) X(Difficulty) X(MapHeight) X(MapWidth)

using Values = std::map<std::string, std::string>;

// Every setting, the aims and the local player's name, by name.
Values settingsOf(const GameState& s) {
    Values v;
// The key is the field's name as written. std::to_string promotes an eight-bit field to int, so
// the value reads as a number and not as a character.
#define KALVOR_PUT(f) v[#f] = std::to_string(s.f);
    KALVOR_SETTING_FIELDS(KALVOR_PUT)
#undef KALVOR_PUT
    for (int a = 1; a <= 8; ++a) v["OptionalAims[" + std::to_string(a) + "]"] = std::to_string(s.OptionalAims[a]);
    // The name is taken from the local player's slot, so a joined machine's LocalPlayer decides
    // which name is compared.
    v["PlayerName"] = std::string(s.PlayerName[s.LocalPlayer].str());
    return v;
}

// Records every control of a window, children included, under prefix plus name: radio buttons and
// check boxes as "checked" or "-", bars as their position, labels and edits as their caption,
// group boxes and buttons as "shown" or "hidden". Other kinds add no entry, but their children are
// still walked.
void walk(const ui::Control& c, const std::string& prefix, Values& v) {
    const std::string key = prefix + c.name();
    switch (c.kind()) {
        case ui::Kind::RadioButton: v[key] = static_cast<const ui::RadioButton&>(c).checked() ? "checked" : "-"; break;
        case ui::Kind::CheckBox: v[key] = static_cast<const ui::CheckBox&>(c).checked() ? "checked" : "-"; break;
        case ui::Kind::HScrollBar:
        case ui::Kind::VScrollBar: v[key] = std::to_string(static_cast<const ui::ScrollBar&>(c).position()); break;
        case ui::Kind::Label:
        case ui::Kind::Edit: v[key] = c.caption(); break;
        case ui::Kind::GroupBox:
        case ui::Kind::Button: v[key] = c.visible() ? "shown" : "hidden"; break;
        default: break;
    }
    for (const auto& child : c.children()) walk(*child, prefix, v);
}

struct Settings {
    // Declared before the window references, so the game exists when the initializer list binds
    // them.
    TestGame t;
    Tstarteinstellungen& basic;
    Tauswahl3& ext;
    Tauswahl& ai;
    Tauswahl2& own;

    explicit Settings(uint64_t seed = 1)
        : t(seed),
          basic(*t.g().w.starteinstellungen),
          ext(*t.g().w.auswahl3),
          ai(*t.g().w.auswahl),
          own(*t.g().w.auswahl2) {
        // "singlebutton" on the first-choice menu is the player's way to the basic settings
        // window. The host flags come after it, so the single-player start runs as usual and only
        // later changes take the host's path.
        t.desktop().clickControl(t.g().w.erstwahl->button("singlebutton"));
        // The settings windows of a host setting a network game up: a
        // change of a shared setting sends the settings on (message 1),
        // which a single player's machine does not.
        t.st().HostFlag = 1;
        t.st().MultiplayerMode = 1;
    }
    GameState& st() { return t.st(); }
    // Whether the settings message waits in the outbox; and an empty outbox.
    bool sent() { return OutboxHolds(t.st(), 1); }
    void unsend() { t.st().OutboxCount = 0; }
    ui::Desktop& desktop() { return t.desktop(); }
    // Any name other than the first three gives the own-country window.
    GameWindow& window(const std::string& name) {
        if (name == "starteinstellungen") return basic;
        if (name == "auswahl3") return ext;
        if (name == "auswahl") return ai;
        return own;
    }
    // The state of every control of the four windows, keyed "window.control".
    Values controls() {
        // One map for all four windows, hidden ones included, keyed "window.control", so two
        // snapshots compare with one equality.
        Values v;
        for (GameWindow* w : {static_cast<GameWindow*>(&basic), static_cast<GameWindow*>(&ext),
                              static_cast<GameWindow*>(&ai), static_cast<GameWindow*>(&own)})
            walk(*w, w->name() + ".", v);
        return v;
    }
    // Brings a settings window up the way the player does.
    void open(const std::string& name) {
        // The basic window is always open. The extended, computer-nations and own-country windows
        // come from its Button1, Button2 and Button3. A failed assertion returns only from this
        // helper, so the calling test goes on with its later checks.
        if (name == "starteinstellungen") return;
        const char* button = name == "auswahl3" ? "Button1" : name == "auswahl" ? "Button2" : "Button3";
        desktop().clickControl(basic.button(button));
        ASSERT_TRUE(window(name).visible()) << name;
    }
    // Button4 of a sub-window leads back to the basic window; the basic window itself has no way
    // back.
    void back(const std::string& name) {
        if (name == "starteinstellungen") return;
        desktop().clickControl(window(name).button("Button4"));
    }
    // Clicks a control of a settings window, opening and leaving the window.
    void clickIn(const std::string& win, const std::string& control) {
        // Leaving the window again makes the basic window the one in front for the next step, as
        // after a player's round trip.
        open(win);
        desktop().clickControl(*window(win).find(control));
        back(win);
    }
};

// The nation story window's aim boxes in the order of aims 1..8, where that
// window has them.
const char* const kAimBoxes[] = {"CheckBox5", "CheckBox6", "CheckBox4", "CheckBox7",
                                 "CheckBox8", "CheckBox1", "CheckBox3", "CheckBox2"};

// aims[a] is aim a + 1. A name the window lacks, or a control that is not a check box, is skipped.
void expectAimBoxes(Settings& f, const int (&aims)[8], const std::string& what) {
    for (int a = 0; a < 8; ++a) {
        auto* box = f.t.g().w.nationtext->find(kAimBoxes[a]);
        if (!box || box->kind() != ui::Kind::CheckBox) continue;
        EXPECT_EQ(static_cast<ui::CheckBox*>(box)->checked(), aims[a] != 0) << what << ": aim " << a + 1;
    }
}

// A radio group: its buttons in the order of the values they stand for.
struct Group {
    const char* window;
    const char* field;
    std::vector<const char*> buttons;
    std::vector<int> values;
};

const Group kGroups[] = {
    {"starteinstellungen", "ScreenMode", {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}, {1, 2, 3, 4}},
    {"starteinstellungen", "CpuSpeedClass",
     {"RadioButton15", "RadioButton14", "RadioButton13", "RadioButton12", "RadioButton11", "RadioButton10"},
     {1, 2, 3, 4, 5, 6}},
    {"starteinstellungen", "MapType", {"RadioButton5", "RadioButton6", "RadioButton16"}, {1, 2, 3}},
    {"starteinstellungen", "Difficulty", {"RadioButton9", "RadioButton8", "RadioButton7"}, {0, 1, 2}},
    {"auswahl3", "DominantLandscape",
     {"RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6", "RadioButton7"}, {0, 1, 2, 3, 4}},
    {"auswahl3", "RelativesFrequency", {"RadioButton1", "RadioButton2", "RadioButton8"}, {4, 3, 2}},
    {"auswahl3", "CharactersFrequency", {"RadioButton9", "RadioButton10", "RadioButton11"}, {4, 2, 1}},
    {"auswahl3", "InventionsFrequency", {"RadioButton12", "RadioButton13", "RadioButton14"}, {4, 2, 1}},
    {"auswahl3", "EconomyFrequency", {"RadioButton15", "RadioButton16", "RadioButton17"}, {4, 2, 1}},
    {"auswahl", "AiRegionDistribution", {"RadioButton1", "RadioButton2", "RadioButton3"}, {1, 2, 3}},
    {"auswahl", "AiProsperity", {"RadioButton4", "RadioButton5", "RadioButton6", "RadioButton7"}, {1, 2, 3, 4}},
    {"auswahl", "AiInhabitants", {"RadioButton8", "RadioButton9", "RadioButton10", "RadioButton11"}, {1, 2, 3, 4}},
    {"auswahl", "AiMood", {"RadioButton12", "RadioButton13", "RadioButton14", "RadioButton15"}, {1, 2, 3, 4}},
    {"auswahl", "AiCapital", {"RadioButton16", "RadioButton17", "RadioButton18", "RadioButton19"}, {1, 2, 3, 4}},
    {"auswahl", "AiAggressionPlayers", {"RadioButton28", "RadioButton27", "RadioButton26"}, {1, 2, 3}},
    {"auswahl", "AiAggressionAi", {"RadioButton25", "RadioButton24", "RadioButton23"}, {1, 2, 3}},
    {"auswahl", "RandomProduction", {"RadioButton32", "RadioButton33"}, {0, 1}},
    {"auswahl2", "OwnProsperity", {"RadioButton4", "RadioButton5", "RadioButton6", "RadioButton7"}, {1, 2, 3, 4}},
    {"auswahl2", "OwnCapital", {"RadioButton8", "RadioButton9", "RadioButton10", "RadioButton11"}, {1, 2, 3, 4}},
    {"auswahl2", "OwnInhabitants", {"RadioButton12", "RadioButton13", "RadioButton14", "RadioButton15"}, {1, 2, 3, 4}},
    {"auswahl2", "OwnMood", {"RadioButton16", "RadioButton17", "RadioButton18", "RadioButton19"}, {1, 2, 3, 4}},
};

// Looks a group up by field name. An unknown name throws, and the uncaught exception fails the
// test.
const Group& group(const std::string& field) {
    for (const Group& g : kGroups)
        if (g.field == field) return g;
    throw std::logic_error("no group " + field);
}

// Sets the expected settings and control states of one radio group.
void expectChoice(Values& settings, Values& controls, const std::string& field, int value) {
    // Updates both expected maps: the field's value, and every button of the group, with only the
    // matching button checked. For "AiCapital" and 2, AiCapital becomes "2", auswahl.RadioButton17
    // becomes "checked", and RadioButton16, RadioButton18 and RadioButton19 become "-".
    const Group& g = group(field);
    settings[field] = std::to_string(value);
    for (size_t i = 0; i < g.buttons.size(); ++i)
        controls[std::string(g.window) + "." + g.buttons[i]] = g.values[i] == value ? "checked" : "-";
}

TEST(SettingsWindows, EachRadioButtonStoresTheValueItShows) {
    Settings f;
    for (const Group& g : kGroups) {
        // Walk the group from its last button back to the first, so every
        // button changes the value once.
        for (size_t i = g.buttons.size(); i-- > 0;) {
            f.clickIn(g.window, g.buttons[i]);
            EXPECT_EQ(settingsOf(f.st())[g.field], std::to_string(g.values[i])) << g.window << "." << g.buttons[i];
            EXPECT_TRUE(f.window(g.window).radio(g.buttons[i]).checked());
        }
    }
    // No message box came up through all the clicks.
    EXPECT_TRUE(f.desktop().messages.empty());
}

TEST(SettingsWindows, CreationSetsTheDefaultsAndTheControlsShowThem) {
    Settings f;
    const Values s = settingsOf(f.st());
    const Values expected = {
        {"RandomProduction", "0"}, {"InvisibleLandscape", "0"}, {"AllArmiesVisible", "0"},
        {"AiRegionDistribution", "1"}, {"AiProsperity", "1"}, {"AiInhabitants", "1"}, {"AiMood", "1"},
        {"AiCapital", "3"}, {"OwnInhabitants", "1"}, {"OwnProsperity", "1"}, {"OwnMood", "1"}, {"OwnCapital", "3"},
        {"CpuSpeedClass", "1"}, {"MapType", "1"}, {"AiAggressionPlayers", "2"}, {"AiAggressionAi", "2"},
        {"RelativesFrequency", "3"}, {"CharactersFrequency", "2"}, {"InventionsFrequency", "2"},
        {"EconomyFrequency", "2"}, {"SeaPercent", "40"}, {"DominantLandscape", "0"}, {"StartRegionCount", "5"},
        {"ScreenMode", "3"}, {"Difficulty", "1"}, {"MapHeight", "230"}, {"MapWidth", "330"},
        {"PlayerName", "Player 1"}};
    for (const auto& [k, v] : expected) EXPECT_EQ(s.at(k), v) << k;
    // Filling the defaults at creation must not queue a settings message, even with the host flags
    // set.
    EXPECT_FALSE(f.sent()) << "the defaults raise no settings message";
    // Every group's checked button shows the stored value.
    const Values c = f.controls();
    // For every group, a button is checked exactly when its value equals the stored setting.
    for (const Group& g : kGroups)
        for (size_t i = 0; i < g.buttons.size(); ++i)
            EXPECT_EQ(c.at(std::string(g.window) + "." + g.buttons[i]) == "checked",
                      std::to_string(g.values[i]) == s.at(g.field))
                << g.window << "." << g.buttons[i];
    EXPECT_EQ(c.at("auswahl3.ScrollBar3"), "40");
    EXPECT_EQ(c.at("auswahl3.ScrollBar1"), "330");
    EXPECT_EQ(c.at("auswahl3.ScrollBar2"), "230");
    EXPECT_EQ(c.at("auswahl2.ScrollBar1"), "5");
    EXPECT_EQ(c.at("starteinstellungen.edit1"), "Player 1");
}

// A difficulty level: its button in the basic window, the values it writes, the start region
// count, and aims 1 to 8 in order.
struct Preset {
    const char* name;
    const char* button;  // in the basic settings window
    int difficulty, aiCapital, ownCapital, regions, aggressionPlayers, aggressionAi;
    int aims[8];
};
// Easy is RadioButton7 and Difficulty 2, matching the Difficulty group, where RadioButton9,
// RadioButton8 and RadioButton7 stand for 0, 1 and 2.
const Preset kEasy{"Easy", "RadioButton7", 2, 4, 1, 6, 1, 3, {0, 0, 1, 1, 1, 1, 1, 1}};
const Preset kNormal{"Normal", "RadioButton8", 1, 3, 3, 5, 2, 2, {0, 0, 1, 1, 1, 1, 0, 0}};
const Preset kDifficult{"Difficult", "RadioButton9", 0, 1, 4, 4, 3, 1, {1, 1, 0, 0, 0, 0, 0, 0}};

struct StartState {
    const char* what;
    // Brings a fresh fixture from its defaults to the named state before a preset is tried.
    std::function<void(Settings&)> reach;
};
const StartState kStartStates[] = {
    {"defaults", [](Settings&) {}},
    {"after Easy", [](Settings& f) { f.desktop().clickControl(f.basic.radio("RadioButton7")); }},
    {"after Difficult", [](Settings& f) { f.desktop().clickControl(f.basic.radio("RadioButton9")); }},
    {"after Besieged Centre and back to a random map",
     [](Settings& f) {
         f.desktop().clickControl(f.basic.radio("RadioButton16"));
         // RadioButton6 is MapType 2, so the scenario is left for the second random map.
         f.desktop().clickControl(f.basic.radio("RadioButton6"));
     }},
    {"after changes by hand",
     [](Settings& f) {
         f.clickIn("auswahl", "RadioButton16");   // huge capital
         f.clickIn("auswahl", "RadioButton23");   // high aggression among computer nations
         f.clickIn("auswahl", "RadioButton13");   // mood: high differences
         f.clickIn("auswahl2", "RadioButton11");  // low own capital
         f.clickIn("auswahl2", "RadioButton5");   // own prosperity: high differences
         f.open("auswahl2");
         // Moving the bar from code runs its change handler and sets StartRegionCount to 10.
         f.own.scrollBar("ScrollBar1").setPosition(10);
         f.back("auswahl2");
     }},
};

TEST(SettingsWindows, DifficultyPresetsSetTheirTableFromAnyStart) {
    for (const StartState& start : kStartStates) {
        for (const Preset* p : {&kEasy, &kNormal, &kDifficult}) {
            const std::string what = std::string(p->name) + " " + start.what;
            Settings f;
            start.reach(f);
            Values settings = settingsOf(f.st());
            Values controls = f.controls();
            // Normal is already checked at the defaults, so "Normal defaults" takes the no-op
            // path; Easy and Difficult take it after their own start states.
            const bool wasChecked = f.basic.radio(p->button).checked();
            // An empty outbox before the click, so sent() reports only what the preset sends.
            f.unsend();
            f.desktop().clickControl(f.basic.radio(p->button));

            EXPECT_TRUE(f.desktop().messages.empty()) << what;
            if (wasChecked) {
                // Clicking the level already chosen runs nothing.
                EXPECT_EQ(settingsOf(f.st()), settings) << what;
                EXPECT_EQ(f.controls(), controls) << what;
                EXPECT_FALSE(f.sent()) << what;
                continue;
            }
            expectChoice(settings, controls, "Difficulty", p->difficulty);
            expectChoice(settings, controls, "AiCapital", p->aiCapital);
            expectChoice(settings, controls, "OwnCapital", p->ownCapital);
            expectChoice(settings, controls, "AiAggressionPlayers", p->aggressionPlayers);
            expectChoice(settings, controls, "AiAggressionAi", p->aggressionAi);
            // The start region count is checked in three places: the setting, the own-country bar,
            // and Label12, which shows the bar's value.
            settings["StartRegionCount"] = std::to_string(p->regions);
            controls["auswahl2.ScrollBar1"] = std::to_string(p->regions);
            controls["auswahl2.Label12"] = std::to_string(p->regions);
            for (int a = 1; a <= 8; ++a) settings["OptionalAims[" + std::to_string(a) + "]"] = std::to_string(p->aims[a - 1]);
            EXPECT_EQ(settingsOf(f.st()), settings) << what;
            EXPECT_EQ(f.controls(), controls) << what;
            EXPECT_TRUE(f.sent()) << what;
            // The nation story window's aim boxes must show the preset's aims as well.
            expectAimBoxes(f, p->aims, what);
        }
    }
}

TEST(SettingsWindows, BesiegedCentrePresetSetsTheScenarioFromAnyStart) {
    for (const StartState& start : kStartStates) {
        const std::string what = std::string("Besieged Centre ") + start.what;
        Settings f;
        start.reach(f);
        Values settings = settingsOf(f.st());
        Values controls = f.controls();
        f.unsend();
        f.desktop().clickControl(f.basic.radio("RadioButton16"));

        expectChoice(settings, controls, "MapType", 3);
        expectChoice(settings, controls, "AiInhabitants", 1);
        expectChoice(settings, controls, "AiProsperity", 1);
        expectChoice(settings, controls, "AiCapital", 2);
        expectChoice(settings, controls, "AiRegionDistribution", 1);
        expectChoice(settings, controls, "OwnCapital", 2);
        expectChoice(settings, controls, "OwnProsperity", 4);
        expectChoice(settings, controls, "OwnMood", 4);
        expectChoice(settings, controls, "OwnInhabitants", 1);
        // The count always matches the own-country bar, which stands at 5.
        settings["StartRegionCount"] = "5";
        controls["auswahl2.ScrollBar1"] = "5";
        controls["auswahl2.Label12"] = "5";
        // The scenario hides the group box and the two buttons to the computer-nations and
        // own-country windows.
        for (const char* hidden : {"GroupBox2", "Button2", "Button3"})
            controls[std::string("starteinstellungen.") + hidden] = "hidden";
        EXPECT_EQ(settingsOf(f.st()), settings) << what;
        EXPECT_EQ(f.controls(), controls) << what;
        EXPECT_TRUE(f.sent()) << what;
        EXPECT_TRUE(f.desktop().messages.empty()) << what;

        // "Europe and Orient" brings the choices back and keeps the scenario's values.
        f.desktop().clickControl(f.basic.radio("RadioButton5"));
        // Only MapType moves back to 1; every value the scenario wrote stays as it is.
        expectChoice(settings, controls, "MapType", 1);
        for (const char* shown : {"GroupBox2", "Button2", "Button3"})
            controls[std::string("starteinstellungen.") + shown] = "shown";
        EXPECT_EQ(settingsOf(f.st()), settings) << what;
        EXPECT_EQ(f.controls(), controls) << what;
    }
}

TEST(SettingsWindows, ClickingACheckedRadioButtonChangesNothing) {
    Settings f;
    // Leave the defaults a little, so that not only default buttons are tried.
    f.desktop().clickControl(f.basic.radio("RadioButton7"));
    // Easy and DominantLandscape 3 move some groups off their default buttons.
    f.clickIn("auswahl3", "RadioButton6");
    for (const char* win : {"starteinstellungen", "auswahl3", "auswahl", "auswahl2"}) {
        f.open(win);
        std::vector<ui::RadioButton*> checked;
        // A std::function, so the lambda can call itself for the children.
        std::function<void(ui::Control&)> collect = [&](ui::Control& c) {
            if (c.kind() == ui::Kind::RadioButton && static_cast<ui::RadioButton&>(c).checked())
                checked.push_back(static_cast<ui::RadioButton*>(&c));
            for (auto& child : c.children()) collect(*child);
        };
        collect(f.window(win));
        ASSERT_FALSE(checked.empty()) << win;
        for (ui::RadioButton* r : checked) {
            // A fresh snapshot and an empty outbox before each click, so each checked button is
            // judged on its own.
            const Values settings = settingsOf(f.st());
            const Values controls = f.controls();
            f.unsend();
            f.desktop().clickControl(*r);
            EXPECT_EQ(settingsOf(f.st()), settings) << win << "." << r->name();
            EXPECT_EQ(f.controls(), controls) << win << "." << r->name();
            EXPECT_FALSE(f.sent()) << win << "." << r->name();
        }
        f.back(win);
    }
    EXPECT_TRUE(f.desktop().messages.empty());
}

// Changes a control from code the way the player would change it: another
// radio button, the other check box state, another bar position, other text.
bool changeControl(ui::Control& c) {
    switch (c.kind()) {
        case ui::Kind::RadioButton: {
            auto& r = static_cast<ui::RadioButton&>(c);
            if (r.checked()) return false;
            r.setChecked(true);
            return true;
        }
        case ui::Kind::CheckBox: {
            auto& b = static_cast<ui::CheckBox&>(c);
            b.setChecked(!b.checked());
            return true;
        }
        case ui::Kind::HScrollBar:
        case ui::Kind::VScrollBar: {
            auto& s = static_cast<ui::ScrollBar&>(c);
            s.setPosition(s.position() == s.min() ? s.max() : s.min());
            return true;
        }
        case ui::Kind::Edit: static_cast<ui::Edit&>(c).setText("Somebody Else"); return true;
        default: return false;
    }
}

TEST(SettingsWindows, EverySharedHandlerFollowsTheSettingsRule) {
    // The two settings that belong to each machine, by control.
    const std::map<std::string, std::pair<std::string, int>> local = {
        {"starteinstellungen.RadioButton1", {"ScreenMode", 1}},   {"starteinstellungen.RadioButton2", {"ScreenMode", 2}},
        {"starteinstellungen.RadioButton3", {"ScreenMode", 3}},   {"starteinstellungen.RadioButton4", {"ScreenMode", 4}},
        {"starteinstellungen.RadioButton15", {"CpuSpeedClass", 1}}, {"starteinstellungen.RadioButton10", {"CpuSpeedClass", 6}},
        {"starteinstellungen.RadioButton11", {"CpuSpeedClass", 5}}, {"starteinstellungen.RadioButton12", {"CpuSpeedClass", 4}},
        {"starteinstellungen.RadioButton13", {"CpuSpeedClass", 3}}, {"starteinstellungen.RadioButton14", {"CpuSpeedClass", 2}},
    };
    for (bool joined : {true, false}) {
        Settings f;
        f.st().ClientFlag = joined ? 1 : 0;
        std::vector<std::pair<std::string, std::string>> targets;
        // Every control that has a click or change handler is a target, except buttons; the
        // targets are taken from the control map of the start.
        for (const auto& [key, value] : f.controls()) {
            const auto dot = key.find('.');
            const std::string win = key.substr(0, dot), ctl = key.substr(dot + 1);
            ui::Control* c = f.window(win).find(ctl);
            // The buttons that open and close windows and the reset are
            // tried elsewhere.
            if ((c->onClick || c->onChange) && c->kind() != ui::Kind::Button) targets.emplace_back(win, ctl);
        }
        int handlersTried = 0;
        for (const auto& [win, ctl] : targets) {
            const std::string what = win + "." + ctl + (joined ? " on a joined machine" : " alone");
            // Snapshots are taken again before each control, because the earlier targets have
            // already changed the state.
            Values settings = settingsOf(f.st());
            const Values controls = f.controls();
            f.unsend();
            // A checked radio button cannot be changed by checking it, so it is not counted.
            if (!changeControl(*f.window(win).find(ctl))) continue;  // a checked radio button
            ++handlersTried;
            auto it = local.find(win + "." + ctl);
            // The name is stored on any machine but never sent, so the settings differ from the
            // snapshot and the outbox stays empty.
            if (ctl == "edit1") {
                // The name is this machine's player's own, on a joined
                // machine too; the settings message does not carry it.
                EXPECT_NE(settingsOf(f.st()), settings) << what;
                EXPECT_FALSE(f.sent()) << what;
            } else if (it != local.end()) {
                // Only the one local field may change, to the value of the button that was
                // checked.
                settings[it->second.first] = std::to_string(it->second.second);
                EXPECT_EQ(settingsOf(f.st()), settings) << what;
                EXPECT_FALSE(f.sent()) << what << ": a machine's own choice is not sent";
            } else if (joined) {
                EXPECT_EQ(settingsOf(f.st()), settings) << what;
                EXPECT_FALSE(f.sent()) << what;
                // The value labels keep the host's values too.
                const Values after = f.controls();
                for (const char* label : {"auswahl3.Label28", "auswahl3.Label29", "auswahl3.Label30", "auswahl2.Label12"})
                    EXPECT_EQ(after.at(label), controls.at(label)) << what;
            } else {
                // Alone, with the host flags of the fixture, every shared handler stores something
                // new and sends the settings.
                EXPECT_NE(settingsOf(f.st()), settings) << what << ": the handler stores its value";
                EXPECT_TRUE(f.sent()) << what;
            }
        }
        EXPECT_TRUE(f.desktop().messages.empty());
        // Nearly every radio button, both check boxes, four bars and the name.
        EXPECT_GE(handlersTried, 50) << (joined ? "joined" : "alone");
    }
}

TEST(SettingsWindows, NameKeepsThirtyCharactersAndMayBeEmpty) {
    Settings f;
    auto& edit = f.basic.get<ui::Edit>("edit1");
    f.desktop().clickControl(edit);
    // Backspace after the click removes the last character of "Player 1", and the typed "x" takes
    // its place.
    f.desktop().keyDown(SDLK_BACKSPACE);
    f.desktop().textInput("x");
    EXPECT_EQ(f.st().PlayerName[1].str(), "Player x") << "typed into the edit";
    edit.setText("Aethelstan the Glorious of the Western Saxons");
    // The name keeps its first 30 characters: "Aethelstan the Glorious of the" is exactly 30.
    EXPECT_EQ(f.st().PlayerName[1].str(), "Aethelstan the Glorious of the");
    edit.setText("");
    EXPECT_EQ(f.st().PlayerName[1].str(), "");
    // Typing and setting the name never queue a settings message.
    EXPECT_FALSE(f.sent()) << "the settings message carries no name";
}

TEST(SettingsWindows, ExplorationBoxesExcludeEachOther) {
    Settings f;
    f.open("auswahl3");
    auto& all = f.ext.checkBox("CheckBox1");
    auto& invisible = f.ext.checkBox("CheckBox2");
    // CheckBox2 is InvisibleLandscape; CheckBox1 is AllArmiesVisible.
    f.desktop().clickControl(invisible);
    EXPECT_EQ(f.st().InvisibleLandscape, 1);
    // Checking the armies box unchecks the landscape box and clears its setting.
    f.desktop().clickControl(all);
    EXPECT_TRUE(all.checked());
    EXPECT_FALSE(invisible.checked());
    EXPECT_EQ(f.st().AllArmiesVisible, 1);
    EXPECT_EQ(f.st().InvisibleLandscape, 0);
    f.desktop().clickControl(all);
    EXPECT_EQ(f.st().AllArmiesVisible, 0);
    EXPECT_EQ(f.st().InvisibleLandscape, 0) << "both may be unchecked";
}

TEST(SettingsWindows, BarsStoreAndShowTheirBounds) {
    struct Case {
        const char* window;
        const char* bar;
        const char* label;
        const char* field;
        int min, max;
    };
    const Case cases[] = {
        {"auswahl3", "ScrollBar3", "Label28", "SeaPercent", 5, 70},
        {"auswahl3", "ScrollBar1", "Label29", "MapWidth", 220, 330},
        {"auswahl3", "ScrollBar2", "Label30", "MapHeight", 153, 230},
        {"auswahl2", "ScrollBar1", "Label12", "StartRegionCount", 1, 10},
    };
    for (const Case& c : cases) {
        Settings f;
        f.open(c.window);
        auto& bar = f.window(c.window).scrollBar(c.bar);
        for (int target : {c.min, c.max}) {
            // Positions past the ends are clamped, so -1000 gives the minimum and 1000 the
            // maximum. The value label shows the same number.
            bar.setPosition(target == c.min ? -1000 : 1000);  // clamped to the bounds
            EXPECT_EQ(settingsOf(f.st())[c.field], std::to_string(target)) << c.bar;
            EXPECT_EQ(f.window(c.window).label(c.label).caption(), std::to_string(target)) << c.bar;
        }
        // And a step by the user's click on the arrow.
        f.desktop().click(bar.left() + f.window(c.window).left() + 2, bar.top() + f.window(c.window).top() + 8);
        EXPECT_EQ(settingsOf(f.st())[c.field], std::to_string(c.max - 1)) << c.bar;
    }
}

TEST(SettingsWindows, RevivalRestoresEverySettingAndControl) {
    // A fresh fixture with the same seed supplies the defaults and the control states that the
    // reset must bring back.
    Settings fresh;
    Values defaults = settingsOf(fresh.st());
    const Values defaultControls = fresh.controls();

    Settings f;
    f.desktop().clickControl(f.basic.radio("RadioButton7"));   // Easy
    f.desktop().clickControl(f.basic.radio("RadioButton1"));   // 640x480
    f.desktop().clickControl(f.basic.radio("RadioButton10"));  // 133 MHz
    f.basic.get<ui::Edit>("edit1").setText("Charlemagne");
    f.clickIn("auswahl", "RadioButton13");
    f.clickIn("auswahl", "RadioButton33");
    f.clickIn("auswahl2", "RadioButton18");
    f.desktop().clickControl(f.basic.radio("RadioButton16"));  // Besieged Centre
    f.clickIn("auswahl3", "RadioButton7");
    f.clickIn("auswahl3", "RadioButton14");
    f.clickIn("auswahl3", "CheckBox2");
    f.open("auswahl3");
    f.ext.scrollBar("ScrollBar3").setPosition(66);
    f.ext.scrollBar("ScrollBar1").setPosition(250);
    f.ext.scrollBar("ScrollBar2").setPosition(160);
    f.unsend();
    // Button3 of the extended window is the reset.
    f.desktop().clickControl(f.ext.button("Button3"));

    // The reset applies the Normal difficulty, so the Normal aims return.
    for (int a = 1; a <= 8; ++a)
        defaults["OptionalAims[" + std::to_string(a) + "]"] = std::to_string(kNormal.aims[a - 1]);
    // The whole maps are compared, so any setting or control the reset misses fails here; on the
    // host the reset also sends the settings.
    EXPECT_EQ(settingsOf(f.st()), defaults);
    EXPECT_EQ(f.controls(), defaultControls);
    EXPECT_TRUE(f.sent());
    EXPECT_TRUE(f.desktop().messages.empty());
}

TEST(SettingsWindows, RevivalOnAJoinedMachineResetsOnlyItsOwnChoices) {
    Settings f;
    // The host's settings as they arrived, then this machine's own choices.
    f.desktop().clickControl(f.basic.radio("RadioButton9"));
    f.clickIn("auswahl", "RadioButton2");
    f.clickIn("auswahl3", "RadioButton5");
    f.basic.get<ui::Edit>("edit1").setText("Host's Friend");
    // From here the machine is joined, so the next two clicks are its own local choices.
    f.st().ClientFlag = 1;
    f.desktop().clickControl(f.basic.radio("RadioButton2"));   // 800x600
    f.desktop().clickControl(f.basic.radio("RadioButton11"));  // up to 150 MHz
    Values settings = settingsOf(f.st());
    Values controls = f.controls();
    f.unsend();

    f.open("auswahl3");
    f.desktop().clickControl(f.ext.button("Button3"));

    // The reset on a joined machine moves only the local pair back, to ScreenMode 3 and
    // CpuSpeedClass 1; the host's values and the name stay, and nothing is sent.
    expectChoice(settings, controls, "ScreenMode", 3);
    expectChoice(settings, controls, "CpuSpeedClass", 1);
    EXPECT_EQ(settingsOf(f.st()), settings);
    EXPECT_EQ(f.controls(), controls);
    EXPECT_FALSE(f.sent());
    EXPECT_TRUE(f.desktop().messages.empty());
}

TEST(SettingsWindows, FromTheMenuThroughEveryWindowToTheNationStory) {
    Settings f;
    auto& d = f.desktop();
    EXPECT_FALSE(f.t.g().w.erstwahl->visible());
    EXPECT_TRUE(f.basic.visible());
    for (const char* win : {"auswahl3", "auswahl", "auswahl2"}) {
        f.open(win);
        // A sub-window replaces the basic window on screen, and "Back" brings the basic window
        // back.
        EXPECT_FALSE(f.basic.visible()) << win << " takes the basic window's place";
        f.back(win);
        EXPECT_TRUE(f.basic.visible()) << win;
        EXPECT_FALSE(f.window(win).visible()) << win;
    }
    // "Back" keeps what was chosen.
    f.clickIn("auswahl3", "RadioButton4");
    f.open("auswahl3");
    EXPECT_TRUE(f.ext.radio("RadioButton4").checked());
    EXPECT_EQ(f.st().DominantLandscape, 1);
    f.back("auswahl3");

    d.clickControl(f.basic.button("Button5"));
    // Button5 opens the help at topic 1; Button6 opens help2.
    EXPECT_EQ(f.st().HelpTopicIndex, 1) << "the help's first page, not context help";
    EXPECT_TRUE(f.t.g().w.help->visible());
    f.t.g().w.help->hide();  // it stands over the buttons
    d.clickControl(f.basic.button("Button6"));
    EXPECT_TRUE(f.t.g().w.help2->visible());
    f.t.g().w.help2->hide();

    // The help windows covered the basic window, so it is shown and raised before Button4 is
    // clicked.
    f.basic.show();
    f.basic.bringToFront();
    f.unsend();
    // Button4 closes all four settings windows and the help, opens the nation story, and sends
    // nothing.
    d.clickControl(f.basic.button("Button4"));
    for (GameWindow* w : {static_cast<GameWindow*>(&f.basic), static_cast<GameWindow*>(&f.ext),
                          static_cast<GameWindow*>(&f.ai), static_cast<GameWindow*>(&f.own),
                          static_cast<GameWindow*>(f.t.g().w.help)})
        EXPECT_FALSE(w->visible()) << w->name();
    EXPECT_TRUE(f.t.g().w.nationtext->visible());
    EXPECT_FALSE(f.sent());
}

TEST(SettingsWindows, DoubleClicksOpenTheirHelpTopics) {
    struct Case {
        const char* window;
        const char* control;
        int topic;            // 0: no help here
    };
    const Case cases[] = {
        {"starteinstellungen", "Image1", 1001},        {"starteinstellungen", "edit1", 1001},
        {"starteinstellungen", "Label6", 1001},        {"starteinstellungen", "Label9", 1005},
        {"starteinstellungen", "RadioButton2", 1005},  {"starteinstellungen", "RadioButton6", 1006},
        {"starteinstellungen", "RadioButton12", 1007}, {"starteinstellungen", "GroupBox2", 1008},
        {"auswahl3", "Image1", 1002},                  {"auswahl3", "Label2", 1006},
        {"auswahl3", "Label28", 1014},                 {"auswahl3", "Label30", 1015},
        {"auswahl3", "RadioButton3", 1016},            {"auswahl3", "Label5", 1016},
        {"auswahl3", "RadioButton4", 1021},            {"auswahl3", "RadioButton7", 1024},
        {"auswahl3", "RadioButton1", 1017},            {"auswahl3", "GroupBox2", 1018},
        {"auswahl3", "RadioButton14", 1019},           {"auswahl3", "RadioButton17", 1020},
        {"auswahl3", "Label13", 1159},                 {"auswahl", "Label1", 1003},
        {"auswahl", "RadioButton3", 1051},             {"auswahl", "RadioButton10", 1052},
        {"auswahl", "RadioButton6", 1053},             {"auswahl", "RadioButton26", 1054},
        {"auswahl", "RadioButton25", 1055},            {"auswahl", "RadioButton17", 1056},
        {"auswahl", "RadioButton33", 1057},            {"auswahl", "RadioButton14", 0},
        {"auswahl", "Image1", 0},                      {"auswahl2", "Image1", 1004},
        {"auswahl2", "RadioButton15", 1059},           {"auswahl2", "RadioButton6", 1060},
        {"auswahl2", "RadioButton17", 1061},           {"auswahl2", "RadioButton9", 1062},
        {"auswahl2", "Label12", 1063},
    };
    for (const char* win : {"starteinstellungen", "auswahl3", "auswahl", "auswahl2"}) {
        Settings f;
        f.open(win);
        GameWindow& w = f.window(win);
        for (const Case& c : cases) {
            if (std::string(c.window) != win) continue;
            // Each case starts with topic 0 and the help hidden, so a case with topic 0 cannot
            // pass on what the case before it left.
            f.st().HelpTopicIndex = 0;
            f.t.g().w.help->hide();
            f.t.loop().advance(1000);
            if (std::string(c.control) == "Image1") {
                // On the frame, where no other control lies over the picture.
                f.desktop().doubleClick(w.left() + 20, w.top() + 20);
            } else {
                f.desktop().doubleClickControl(*w.find(c.control));
            }
            // The help shows the topic asked for and keeps it bare.
            EXPECT_EQ(f.st().HelpTopicIndex, c.topic % 1000) << c.window << "." << c.control;
            EXPECT_EQ(f.t.g().w.help->visible(), c.topic != 0) << c.window << "." << c.control;
        }
    }
}

TEST(SettingsWindows, SlowSinglePlayerMachineCapsTheSpeedBar) {
    struct Case {
        const char* cpu;  // processor button
        int host, client, max;
    };
    // In the Cpu group RadioButton11 is class 5, RadioButton10 is class 6 and RadioButton12 is
    // class 4. Only a single player on class 5 or 6 is expected to cap the bar at 2.
    const Case cases[] = {
        {"RadioButton11", 0, 0, 2}, {"RadioButton10", 0, 0, 2}, {"RadioButton12", 0, 0, 3},
        {"RadioButton10", 1, 0, 3}, {"RadioButton10", 0, 1, 3},
    };
    for (const Case& c : cases) {
        Settings f;
        auto* bar = f.t.g().w.optionen->find("ScrollBar1");
        if (!bar) GTEST_SKIP() << "the options window has no speed bar yet";
        auto& speed = static_cast<ui::ScrollBar&>(*bar);
        const int before = speed.max();
        f.desktop().clickControl(f.basic.radio(c.cpu));
        f.st().HostFlag = static_cast<uint8_t>(c.host);
        f.st().ClientFlag = static_cast<uint8_t>(c.client);
        // Either flag makes the case a network game.
        f.st().MultiplayerMode = c.host || c.client ? 1 : 0;
        // Button4 of the basic window starts the game; the cap is looked for after it.
        f.desktop().clickControl(f.basic.button("Button4"));
        // Where no cap is expected, the bar keeps the maximum it had before.
        EXPECT_EQ(speed.max(), c.max == 2 ? 2 : before) << c.cpu << " host " << c.host << " client " << c.client;
    }
}

TEST(SettingsWindows, EveryCaptionFitsItsControl) {
    Settings f;
    std::function<void(ui::Control&)> check = [&](ui::Control& c) {
        // A caption must fit the control's width less its decoration: 16 pixels for a radio
        // button's circle, 17 for a check box's square, 4 for a button, 12 for a group box. Labels
        // use their full width. Other kinds get so much room that they never fail; only their
        // children are checked.
        int room = c.width();
        switch (c.kind()) {
            case ui::Kind::RadioButton: room -= 16; break;
            case ui::Kind::CheckBox: room -= 17; break;
            case ui::Kind::Button: room -= 4; break;
            case ui::Kind::GroupBox: room -= 12; break;
            case ui::Kind::Label: break;
            default: room = 1 << 20; break;
        }
        if (!c.caption().empty()) {
            EXPECT_LE(ui::textWidth(c.caption(), c.font()), room) << c.form()->name() << "." << c.name();
        }
        for (auto& child : c.children()) check(*child);
    };
    for (const char* win : {"starteinstellungen", "auswahl3", "auswahl", "auswahl2"}) check(f.window(win));
}

TEST(SettingsWindows, Screenshots) {
    Settings f;
    kalvor::testing::saveScreenshot(*f.t.platform, "settings-basic.bmp");
    const std::pair<const char*, const char*> shots[] = {
        {"auswahl3", "settings-extended.bmp"},
        {"auswahl", "settings-ai-nations.bmp"},
        {"auswahl2", "settings-own-country.bmp"},
    };
    for (const auto& [win, file] : shots) {
        f.open(win);
        kalvor::testing::saveScreenshot(*f.t.platform, file);
        // The window is in front where it stands.
        const auto& w = f.window(win);
        // The point 10 pixels inside the window must belong to this window and not to one lying
        // over it.
        EXPECT_EQ(f.desktop().formAt(w.left() + 10, w.top() + 10), &w) << win;
        f.back(win);
    }
}

}  // namespace settings_windows_test

#undef KALVOR_SETTING_FIELDS
