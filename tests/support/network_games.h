// Network games in one process for tests: each game has its own headless
// platform and virtual clock, and all reach each other through one
// in-process network. settle() lets every game take what reached it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/report_ledger.h"
#include "media/memory_session.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "multiplayer/ui/session_chooser.h"
#include "tests/support/test_game.h"
#include "world/ui/basic_settings.h"
#include "world/ui/nation_story_window.h"

namespace kalvor::testing {

// The first region a nation owns; 0 when it has none.
inline int CapitalOf(const GameState& s, int nation) {
    for (int r = 1; r <= kRegionCount; ++r)
        if (s.RegionOwner[r] == nation) return r;
    return 0;
}

inline Terstwahl& menu(TestGame& t) { return *t.g().w.erstwahl; }

// Plays the person at the chooser: the named provider, then the first
// session; any other dialog (a message box) is closed.
inline void answerChooser(TestGame& t, const std::string& provider) {
    t.desktop().modalHook = [&t, provider](ui::Form& f) {
        TForm2& chooser = *t.g().w.Form2;
        if (&f != &chooser) return;
        const auto& items = chooser.ListBox1().items();
        int pick = 0;
        if (f.title == "Choose Provider") {
            auto it = std::find(items.begin(), items.end(), provider);
            ASSERT_NE(it, items.end()) << provider;
            pick = static_cast<int>(it - items.begin());
        }
        chooser.ListBox1().setItemIndex(pick);
        t.desktop().clickControl(chooser.button("Button1"));
    };
}

// Games on one in-process network.
struct Lan {
    std::shared_ptr<media::MemoryNetwork> net = std::make_shared<media::MemoryNetwork>();
    std::vector<std::unique_ptr<TestGame>> games;  // a game that ended is null

    TestGame& add() {
        games.push_back(std::make_unique<TestGame>(games.size() + 1));
        TestGame& t = *games.back();
        menu(t).Dplay.setNetwork(net);
        answerChooser(t, media::MemoryNetwork::kProvider);
        return t;
    }
    void click(TestGame& t, const char* button) {
        t.desktop().clickControl(menu(t).button(button));
        settle();
    }
    // Each game takes what reached it, on its own clock.
    void settle() {
        for (int round = 0; round < 3; ++round)
            for (auto& g : games)
                if (g) g->loop().advance(10);
    }
    // Every game's clock moves on 10 ms at a time until `done` holds or
    // `limitMs` have passed; whether it holds.
    template <typename Done>
    bool runUntil(Done&& done, uint64_t limitMs) {
        for (uint64_t ms = 0; ms < limitMs; ms += 10) {
            if (done()) return true;
            for (auto& g : games)
                if (g) g->loop().advance(10);
        }
        return done();
    }
    // A host and `joined` games in its session.
    TestGame& session(int joined) {
        TestGame& host = add();
        click(host, "hostbutton");
        for (int k = 0; k < joined; ++k) click(add(), "joinbutton");
        return host;
    }
    // The host's player goes on from the menu, starts the game and closes
    // the nation story: the world is made and goes out.
    void startOnHost(TestGame& host) {
        click(host, "Button2");
        host.desktop().clickControl(host.g().w.starteinstellungen->button("Button4"));
        host.desktop().clickControl(host.g().w.nationtext->button("Button1"));
    }
    // The host starts the game, and the clocks run until every game runs it
    // (a minute at most, ample for the transfer) and, with `firstTurn`, the
    // host reckons the joined games in their first yearly turn (the game's
    // first step, within half a second): whether they all do.
    bool start(TestGame& host, bool firstTurn = true) {
        startOnHost(host);
        if (!runUntil([&] { return allRunning(); }, 60000)) return false;
        if (!firstTurn) return true;
        GameState& h = host.st();
        return runUntil(
            [&] {
                ReckonJoinedClocks(h, host.sim().clock().now());
                return YearlyTurnsBegun(h) >= 1;
            },
            2000);
    }
    // Whether every game that is still there runs the network game.
    bool allRunning() {
        for (auto& g : games)
            if (g && g->st().MultiplayerMode != 3) return false;
        return true;
    }
};

}  // namespace kalvor::testing
