#pragma once

#include "core/ui/game_window.h"
#include "help/help_topics.h"

namespace kalvor {

// The help window: a title, two columns of 21 lines, some of them links.
// Every opener only writes HelpTopicIndex and shows or fronts the window;
// the window shows the topic when it becomes active (or is refreshed).
class Thelp : public GameWindow {
public:
    explicit Thelp(Game& game);
    void refresh() override;

    void FormActivate(const ui::Event&);
    // A click on line label n (7..44).
    void LinkClick(int label);
    void DrawHelpFrame();
    const HelpPage& page() const { return page_; }

private:
    void showPage();
    HelpPage page_;
};

}  // namespace kalvor
