// A new game on a headless desktop with the diplomatic windows at hand:
// the diplomatic status, diplomacy, diplomatic answers and agents windows,
// and clicks on their controls as a player makes them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/ui/game.h"
#include "state/state_schema.h"
#include "realm/ui/agents_window.h"
#include "realm/ui/diplomacy_window.h"
#include "realm/ui/diplomatic_answers_window.h"
#include "realm/ui/diplomatic_status_window.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "world/ui/basic_settings.h"
#include "tests/support/test_game.h"
#include "state/local_player.h"
#include "world/ui/nation_story_window.h"

namespace kalvor::testing {

struct ForeignWindows {
    TestGame t;
    GameState& s = t.st();
    Tdiplstat& status = *t.g().w.diplstat;
    Tdiplomatie& diplomacy = *t.g().w.diplomatie;
    Tdiploevent& answers = *t.g().w.diploevent;
    Tagenten& agents = *t.g().w.agenten;
    int N = 0;  // the player's nation

    explicit ForeignWindows(uint64_t seed = 27) : t(seed) {
        // "Singleplayer", "Start The Game", and the story's "Close" makes
        // the world.
        Game& g = t.g();
        t.desktop().clickControl(g.w.erstwahl->button("singlebutton"));
        t.desktop().clickControl(g.w.starteinstellungen->button("Button4"));
        t.desktop().clickControl(g.w.nationtext->button("Button1"));
        N = LocalNation(s);
    }

    // Shows a window in front, as the tool bar does.
    void open(GameWindow& w) {
        w.hide();
        w.show();
        w.bringToFront();
    }
    // The player chooses entry `index` of a window's nation list.
    void choose(GameWindow& w, std::string_view list, int index) {
        w.get<ui::ComboBox>(list).chooseByUser(index);
    }
    void click(GameWindow& w, std::string_view control, ui::MouseButton b = ui::MouseButton::Left) {
        t.desktop().clickControl(*w.find(control), b);
    }
    std::string text(GameWindow& w, std::string_view label) { return w.label(label).caption(); }
    Sim& sim() { return t.sim(); }
    // The game's state as a hash, leaving out what the windows keep of
    // themselves (which are shown, where a drag began).
    uint64_t gameHash() {
        auto copy = std::make_unique<GameState>(s);
        copy->WindowVisible.fill(0);
        copy->WindowDrag = {};
        return StateHash(*copy);
    }
};

}  // namespace kalvor::testing
