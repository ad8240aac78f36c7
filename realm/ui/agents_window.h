// The agents window: which of the eight missions the player's agents run
// against one chosen nation (espionage, sabotage, assassination, bribery,
// robbery, kidnapping, rumouring, missioning), one box each.
#pragma once

#include <array>
#include <string_view>

#include "core/ui/game_window.h"

namespace kalvor {

class Tagenten : public GameWindow {
public:
    explicit Tagenten(Game& game);

    // The eight mission boxes, in the order of the missions (1..8).
    static constexpr std::array<std::string_view, 8> kMissionBoxes = {
        "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7", "CheckBox8"};

    void creation(const ui::Event&);
    void nation(const ui::Event&);  // a nation chosen: its missions
    void FormActivate(const ui::Event&);
    void refresh() override;        // a new game: espionage runs

    // The nation chosen: 1..52, 0 before any choice.
    int chosenNation();

    // The player's decision, through its rule.
    bool sendAgents(int nation, int mission, bool on);

private:
    void boxPressed(const ui::Event& e, int mission);
    void boxToggled(int mission);
    void showMissions();
};

}  // namespace kalvor
