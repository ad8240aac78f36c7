// The nation story window. Before a game it tells the player which people
// he leads and lets him choose the optional aims; its "Close" starts the
// game. During a game it shows the aims again for review, and at the end
// of a game the text of the victory, the defeat or an enemy's victory,
// after which the program ends.
#pragma once

#include <array>
#include <string_view>

#include "core/ui/game_window.h"

namespace kalvor {

class Tnationtext : public GameWindow {
public:
    explicit Tnationtext(Game& game);

    void FormCreate(const ui::Event&);
    void FormActivate(const ui::Event&);
    void CheckBox1Click(const ui::Event&);
    void CheckBox2Click(const ui::Event&);
    void CheckBox3Click(const ui::Event&);
    void CheckBox4Click(const ui::Event&);
    void CheckBox5Click(const ui::Event&);
    void CheckBox6Click(const ui::Event&);
    void CheckBox7Click(const ui::Event&);
    void CheckBox8Click(const ui::Event&);
    void Button1Click(const ui::Event&);
    void Timer1Timer(const ui::Event&);
    void Image1DblClick(const ui::Event&);

    // The check boxes and caption labels of aims 1..8, in the order of
    // OptionalAims.
    static constexpr std::array<std::string_view, 8> kAimBoxes = {
        "CheckBox5", "CheckBox6", "CheckBox4", "CheckBox7", "CheckBox8", "CheckBox1", "CheckBox3", "CheckBox2"};
    static constexpr std::array<std::string_view, 8> kAimLabels = {
        "Label20", "Label21", "Label19", "Label22", "Label23", "Label16", "Label18", "Label17"};

    // Label1..Label23 by number.
    ui::Label& textLabel(int n);

protected:
    // A right click hides the window only while no game has ended and the
    // main map is shown.
    bool mayHideByRightClick() override;

private:
    void aimClicked(int aim);
    void showStory();
    void showEnd();
    void showEnemyEnd();
    void setAimBoxesVisible(bool v);
    void setAimsPartVisible(bool v);  // Label12..Label23
};

}  // namespace kalvor
