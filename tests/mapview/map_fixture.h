// A headless game with a small hand-made world for the map views: all sea,
// explored and in sight, the 1024 x 768 screen mode, player 1 on its nation
// 47. Tests paint what they need onto the layers.
#pragma once

#include <algorithm>

#include "core/ui/game.h"
#include "state/game_state.h"
#include "app/ui/start_window.h"
#include "mapview/ui/tool_bar.h"
#include "mapview/ui/main_map.h"
#include "mapview/ui/mini_map.h"
#include "mapview/ui/map_square_window.h"
#include "tests/support/test_game.h"

namespace kalvor::testing {

struct MapFixture {
    TestGame t;
    GameState& st;

    MapFixture() : t(1), st(t.st()) {
        st.MapWidth = 330;
        st.MapHeight = 230;
        st.ScreenMode = 3;
        st.ScreenWidth = 1024;
        st.ScreenHeight = 768;
        st.ViewColumns = 21;
        st.ViewRows = 15;
        st.LocalPlayer = 1;
        st.CpuSpeedClass = 1;
        st.GameSpeed = 0;
        st.TerrainCodeLayer.fill(terrain::kSea);
        st.ScoutingLayer.fill(scouting::kWatched);
        // The first-choice menu and whatever else the program start shows
        // make way for the map.
        for (const auto& w : t.g().windows())
            if (w.get() != static_cast<GameWindow*>(t.g().w.start) && w->visible()) w->hide();
    }

    THauptkarte2& map() { return *t.g().w.Hauptkarte2; }
    Tkleinkarte& mini() { return *t.g().w.kleinkarte; }
    Thauptkarte& bar() { return *t.g().w.hauptkarte; }
    Tterraindisplay& square() { return *t.g().w.terraindisplay; }

    // Sets a rectangle of a plane to one value.
    template <typename Layer, typename V>
    static void paint(Layer& l, int x0, int y0, int x1, int y1, V v) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) l(x, y) = static_cast<std::remove_reference_t<decltype(l(x, y))>>(v);
    }

    // Lays the main map out as the game start does on a 1024 x 768 screen.
    void layOutMainMap() {
        map().setBounds(-1, 0, 1024, 713);
        map().mapImage().setBounds(1, 0, 1024, 713);
        bar().setBounds(0, 713, 1024, 54);
    }

    // Puts an army of `kind` and `owner` at the centre of tile (x, y), seen.
    void army(int a, int x, int y, int kind, int owner, int size = 1000) {
        st.ArmyPosX[a] = static_cast<uint16_t>(x);
        st.ArmyPosY[a] = static_cast<uint8_t>(y);
        st.ArmyProgressX[a] = 50;
        st.ArmyProgressY[a] = 50;
        st.ArmyKind[a] = static_cast<uint8_t>(kind);
        st.ArmyOwner[a] = static_cast<uint8_t>(owner);
        st.ArmySize[a] = static_cast<uint16_t>(size);
        st.ArmySeenCount[a] = 1;
        // A willing, fit army: one without motivation deserts in the turn.
        st.ArmyMotivation[a] = 10000;
        st.ArmyCondition[a] = 100;
    }
};

}  // namespace kalvor::testing
