#pragma once

#include "core/ui/game_window.h"

namespace kalvor {

// The help index: 102 entries in three columns on each of two pages; a
// click on an entry brings the help window up at that topic.
class Thelp2 : public GameWindow {
public:
    explicit Thelp2(Game& game);

    void FormCreate(const ui::Event&);
    void FormActivate(const ui::Event&);
    void Button1Click(const ui::Event&);
    // A click on entry label n (2..103).
    void EntryClick(int labelNumber);

private:
    void fillPage();
};

}  // namespace kalvor
