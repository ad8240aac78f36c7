// The diplomatic answers window: the message of a computer nation's answer
// to the player's diplomats, or of its own war or peace with him, in two
// lines with the nation's name; a tribute wished or offered can be
// accepted. What the nations answer is decided by the rules on the game
// clock; the window shows it until the next answer.
#pragma once

#include <array>
#include <string>

#include "core/ui/game_window.h"
#include "realm/diplomatic_answers.h"

namespace kalvor {

// A message's two lines as the window shows them on lines `width` pixels
// wide: one sentence on the first line where it fits there (a word broken
// at its hyphen joined again), else the two lines as they are.
std::array<std::string, 2> AnswerLinesAsShown(const AnswerLines& lines, int width);

class Tdiploevent : public GameWindow {
public:
    explicit Tdiploevent(Game& game);

    void tributzahl(const ui::Event&);  // "Accept"
    void refresh() override;            // the answer of the last working tick

    // The player's decision, through its rule.
    bool acceptTribute();
};

}  // namespace kalvor
