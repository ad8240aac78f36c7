// The diplomatic status window: how one chosen nation stands towards the
// player's realm, in fixed sentences: its regions, its relation, the
// treaties in force, a trade forecast, the family ties between the ruling
// houses, the danger of its agents, and its government, temper, alliances
// and religion. It changes nothing and shows every line whatever the
// player's information levels.
#pragma once

#include <random>
#include <string>

#include "core/ui/game_window.h"

namespace kalvor {

// What the window says of nation n (1..52) to player p. When `message` is
// set the nation is not described and only the message shows (the own
// country, a realm that no longer exists); with neither a message nor
// `shown` the window shows nothing (no nation chosen). An empty line
// leaves its label as it was. `tradeDraw` (0..4) picks the trade bonus
// looked at.
struct DiplomaticStatus {
    std::string message;
    bool shown = false;
    std::string regions, relation, treaties, trade, family, agents, government, temper, alliances, religion;
};
DiplomaticStatus DescribeNation(const GameState& s, int n, int player, int tradeDraw);

class Tdiplstat : public GameWindow {
public:
    explicit Tdiplstat(Game& game);

    void creation(const ui::Event&);
    void dipl(const ui::Event&);  // activation and another nation chosen: the sentences anew

    int chosenNation();

private:
    // The trade forecast looks at one of the realm's trade bonuses at
    // random; the window draws it itself, so that looking at a nation
    // never moves the game's own generator.
    std::minstd_rand tradeDraws_{1};
};

}  // namespace kalvor
