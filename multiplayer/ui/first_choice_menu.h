// The first-choice menu: play alone, host or join a network game, go on
// from the host's waiting state, or quit.
#pragma once

#include "app/ui/game_window.h"
#include "platform/image_list.h"

namespace kalvor {

class Terstwahl : public GameWindow {
public:
    explicit Terstwahl(Game& game);

    void FormCreate(const ui::Event&);
    void singlebuttonClick(const ui::Event&);
    void hostbuttonClick(const ui::Event&);
    void joinbuttonClick(const ui::Event&);
    void Button2Click(const ui::Event&);
    void quitbuttonClick(const ui::Event&);
    void Label1DblClick(const ui::Event&);
    void ResumeGameTimers();

    // The parchment and the two border strips; they also frame other windows.
    ui::ImageList ImageList1{359, 135};
    ui::ImageList ImageList25{300, 4};
    ui::ImageList ImageList26{4, 300};

    // Draws the parchment and the border strips onto a picture control.
    void drawFrame(ui::Image& image) const;
};

}  // namespace kalvor
