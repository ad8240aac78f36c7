// The diplomatic answers window: the message of a computer nation's answer
// to the player's diplomats, or of its own war or peace with him, in two
// lines with the nation's name; a tribute wished or offered can be
// accepted. What the nations answer is decided by the rules on the game
// clock; the window shows it until the next answer.
#pragma once

#include "core/ui/game_window.h"

namespace kalvor {

class Tdiploevent : public GameWindow {
public:
    explicit Tdiploevent(Game& game);

    void tributzahl(const ui::Event&);  // "Accept"
    void refresh() override;            // the answer of the last working tick

    // The player's decision, through its rule.
    bool acceptTribute();
};

}  // namespace kalvor
