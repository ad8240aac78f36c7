// The basic settings window: the hub of a new game's set-up. It takes the
// player's name, the screen size, the processor class, the map type and the
// difficulty, opens the three further settings windows and hands over to the
// nation story window when the game starts.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/ui/game_window.h"
#include "state/new_game_settings.h"

namespace kalvor {

// A handler of the settings windows changes a shared setting by the
// ChangeSetting command: on a machine that joined a network game the
// host's settings stand and the core refuses it; otherwise the setting is
// stored and a host sends the settings on. True when the setting changed.
bool IssueSetting(GameWindow& w, uint8_t NewGameSettings::*field, int value);
bool IssueSetting(GameWindow& w, int setting, int value);

// A joined machine's settings windows show the host's settings as they
// arrive: of the (value, radio button) pairs, the button of `value` is
// checked; a value that is none of them changes no control. The handlers
// this runs change nothing there.
struct ValueButton {
    int value;
    std::string_view button;
};
void ShowChoice(GameWindow& w, int value, std::initializer_list<ValueButton> choices);
// Whether this machine's settings windows show the host's settings.
bool ShowsHostsSettings(GameWindow& w);

// A radio button that stands for one value of a setting: its handler stores
// that value under the settings rule.
struct SettingChoice {
    std::string_view handler;
    uint8_t NewGameSettings::*field;
    uint8_t value;
};

class Tstarteinstellungen : public GameWindow {
public:
    explicit Tstarteinstellungen(Game& game);

    void einstellungsstart(const ui::Event&);
    void spielernamenseingabe(const ui::Event&);
    // Screen size and processor class belong to this machine.
    void klick640(const ui::Event&);
    void klick800(const ui::Event&);
    void klick1024(const ui::Event&);
    void klick1280(const ui::Event&);
    void prozdar(const ui::Event&);
    void proz333(const ui::Event&);
    void proz266(const ui::Event&);
    void proz200(const ui::Event&);
    void proz150(const ui::Event&);
    void proz120(const ui::Event&);
    void europaklick(const ui::Event&);
    void zufallskartenklick(const ui::Event&);
    void RadioButton16Click(const ui::Event&);
    void diffiklick1(const ui::Event&);
    void diffiklick2(const ui::Event&);
    void diffiklick3(const ui::Event&);
    void auswahl3aufruf(const ui::Event&);
    void auswahlaufruf(const ui::Event&);
    void auswahl2aufruf(const ui::Event&);
    void spielstart(const ui::Event&);
    void Button5Click(const ui::Event&);
    void Button6Click(const ui::Event&);
    void Label2DblClick(const ui::Event&);
    void GroupBox1DblClick(const ui::Event&);
    void GroupBox2DblClick(const ui::Event&);
    void GroupBox3DblClick(const ui::Event&);

    // Brings this window back in front of the further settings windows.
    void showAgain();
    // A joined machine: the host's map type and difficulty, and this
    // player's name.
    void refresh() override;

private:
    // 2 easy, 1 normal, 0 difficult.
    void applyDifficulty(int level);
    void showMapChoices(bool shown);
    void setMapType(uint8_t type);
};

}  // namespace kalvor
