// The army window: kind, owner and ten values of the army last selected on
// the main map, told as precisely as the player's informers or spies
// allow, its position, and for the player's own army the forced-march box.
// It refreshes itself every second.
#pragma once

#include "core/ui/game_window.h"
#include "mapview/army_info.h"

namespace kalvor {

class Tarmeedisplay : public GameWindow {
public:
    explicit Tarmeedisplay(Game& game);

    // Activation and the 1 s timer: every text afresh.
    void armeeinfo1(const ui::Event& e);
    // The forced-march box was checked or unchecked.
    void eile(const ui::Event& e);

    void FormDblClick(const ui::Event& e);
    void Label1DblClick(const ui::Event& e);  // the kind's topic
    void Label2DblClick(const ui::Event& e);  // the owner's people
    void Label4DblClick(const ui::Event& e);
    void Label5DblClick(const ui::Event& e);
    void Label6DblClick(const ui::Event& e);
    void Label7DblClick(const ui::Event& e);
    void Label8DblClick(const ui::Event& e);
    void Label9DblClick(const ui::Event& e);
    void Label10DblClick(const ui::Event& e);
    void Label11DblClick(const ui::Event& e);
    void Label12DblClick(const ui::Event& e);
    void Label27DblClick(const ui::Event& e);

    void refresh() override { armeeinfo1(ui::Event{this}); }

    // The value label of each row, in the order of the kept texts.
    static const std::array<std::string_view, kArmyInfoRows> kValueLabels;

private:
    void showTopic(int topic);
    ArmyInfoTexts texts_;
};

}  // namespace kalvor
