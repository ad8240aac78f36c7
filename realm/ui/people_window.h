// The people window: what the realm knows of its subjects, as precisely as
// its tax clerks, security clerks and clergy report it: their number,
// prosperity, mood and criminality, and the numbers of Christians, Moslems
// and Pagans. It changes nothing.
#pragma once

#include <string>

#include "core/ui/game_window.h"

namespace kalvor {

class Treichsvolk : public GameWindow {
public:
    explicit Treichsvolk(Game& game);

    void FormActivate(const ui::Event&);
    void timer(const ui::Event&);  // Timer1, every 9.2 seconds while shown

    // Every line but criminality, which is filled on activation only.
    void RefreshPeopleForm();
    void refresh() override { RefreshPeopleForm(); }
};

// The lines' texts at an information level 0..3; empty for a level
// outside that range (the line keeps its text).
std::string SubjectsText(int level, int64_t subjects);
std::string PeopleProsperityText(int level, int64_t prosperity);
std::string PeopleMoodText(int level, int64_t mood);
std::string PeopleCriminalityText(int level, int64_t criminality);
// Confession 1 Christians, 2 Moslems, 3 Pagans with `count` members among
// `subjects`.
std::string ConfessionText(int level, int confession, int64_t count, int64_t subjects);

}  // namespace kalvor
