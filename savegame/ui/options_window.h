// The options window: the game speed, "Quit Game", "Aims Of Game", the help
// index and the save and load buttons. Its creation sets the starting speed
// and loads the window pictures chosen by player 1's people.
#pragma once

#include <string>

#include "core/ui/game_window.h"
#include "platform/audio.h"

namespace kalvor {

class Toptionen : public GameWindow {
public:
    explicit Toptionen(Game& game);

    void FormCreate(const ui::Event&);
    void FormDblClick(const ui::Event&);
    // The speed bar: 0 pause, 1 normal, 2 double, 3 triple.
    void ScrollBar1Change(const ui::Event&);
    void spielende(const ui::Event&);    // "Quit Game"
    void Button1Click(const ui::Event&);  // "Aims Of Game"
    void Button4Click(const ui::Event&);  // "Index Of Help"
    void Button3Click(const ui::Event&);  // "Save Game"
    void Button2Click(const ui::Event&);  // "Load Game"
    // After a load: the speed bar, the date, the maps and every window on
    // view show the loaded game.
    void showLoadedGame();

    // Sound library 1 (34 sounds) and its output, through which the rules
    // play sounds of library 1.
    ui::SoundOutput GMLAudio1;

    // The speed digit shown beside the bar.
    std::string GameSpeedText = "2";
};

}  // namespace kalvor
