// The small chooser of a network provider or of the game to join: a sorted
// list, "Ok" (only with an entry chosen) and "Cancel".
#pragma once

#include <string>
#include <vector>

#include "core/ui/game_window.h"

namespace kalvor {

class TForm2 : public GameWindow {
public:
    explicit TForm2(Game& game);

    void Button1Click(const ui::Event&);
    void Button2Click(const ui::Event&);

    ui::ListBox& ListBox1() { return get<ui::ListBox>("ListBox1"); }
    // Shows the list modally with the given caption; returns the chosen
    // index, or -1 when nothing was chosen.
    int choose(const std::string& caption);
};

}  // namespace kalvor
