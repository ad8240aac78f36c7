// The tool bar along the bottom of the screen: fifteen picture buttons that
// open the management windows, the whole map and the options. Each shows a
// raised picture, a pressed one while the button is held, and opens its
// window on a click. In exile the government icons give way to a notice.
#pragma once

#include "core/ui/game_window.h"

namespace kalvor {

class Thauptkarte : public GameWindow {
public:
    explicit Thauptkarte(Game& game);

    static constexpr int kIconCount = 15;
    static constexpr int kIconHeight = 54;

    // Creation: loads the thirty pictures, draws the raised icons and the
    // background.
    void hauptkartensize(const ui::Event& e);
    // Activation: the exile display.
    void allgemeinsicht(const ui::Event& e);
    // A loaded game may be another people's: the background follows it.
    void refresh() override { drawBackground(); }

    void geldicon(const ui::Event& e);
    void krediticon(const ui::Event& e);
    void verwaltungicon(const ui::Event& e);
    void infraicon(const ui::Event& e);
    void reichsvolkicon(const ui::Event& e);
    void grundrechteicon(const ui::Event& e);
    void personenicon(const ui::Event& e);
    void fortschritticon(const ui::Event& e);
    void truppenicon(const ui::Event& e);
    void diplomatieicon(const ui::Event& e);
    void agentenicon(const ui::Event& e);
    void diplstaticon(const ui::Event& e);
    void zugicon(const ui::Event& e);
    void statclick(const ui::Event& e);
    void optionenicon(const ui::Event& e);

    // Icon n (1..15) pressed and released.
    void press(int n);
    void unpress(int n);

    // Any mouse move over the bar stops the main map's edge scrolling.
    void stopScrolling(const ui::Event& e);

private:
    void drawIcon(int n, int entry);
    void drawBackground();
    void openWindow(GameWindow* w, bool enableTimer);
};

}  // namespace kalvor
