// A screenshot of the realm's windows as the game shows them: dressed in
// the pictures and ornaments of the player's people, without the first
// menu (which a running game has hidden) in front of them.
#pragma once

#include <string>

#include "core/ui/game.h"
#include "mapview/ui/people_graphics.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "tests/support/test_game.h"

namespace kalvor::testing {

inline void dressedScreenshot(TestGame& t, const std::string& name) {
    if (t.g().w.erstwahl) t.g().w.erstwahl->hide();
    LoadPeopleGraphics(t.g());
    saveScreenshot(*t.platform, name);
}

}  // namespace kalvor::testing
