// Helpers of the map tests: a new world of given map settings, and a
// picture of a map for a person to look at.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "tests/support/test_game.h"
#include "world/gen/init_new_world.h"
#include "state/game_state.h"
#include "world/map_shapes.h"

namespace kalvor::testing {


struct MapSettings {
    uint8_t mapType = 1;
    uint8_t sea = 40;
    uint8_t dominant = 0;
    uint16_t width = 330;
    uint8_t height = 230;
    uint8_t people = 5;
};

// The settings windows' defaults with the given map settings, for a
// single player.
inline void applyMapSettings(GameState& st, const MapSettings& s) {
    st.MapType = s.mapType;
    st.SeaPercent = s.sea;
    st.DominantLandscape = s.dominant;
    st.MapWidth = s.width;
    st.MapHeight = s.height;
    st.AiRegionDistribution = 1;
    st.AiProsperity = st.AiInhabitants = st.AiMood = 1;
    st.AiCapital = 3;
    st.OwnInhabitants = st.OwnProsperity = st.OwnMood = 1;
    st.OwnCapital = 3;
    st.AiAggressionPlayers = st.AiAggressionAi = 2;
    st.RelativesFrequency = 3;
    st.CharactersFrequency = st.InventionsFrequency = st.EconomyFrequency = 2;
    st.StartRegionCount = s.mapType == 3 ? 6 : 5;
    st.LocalPlayer = 1;
    st.HumanPlayerCount = 1;
    st.PlayerPeople[1] = s.people;
}

// A whole new world of these settings from this seed.
inline void makeWorld(TestGame& t, const MapSettings& s, uint64_t seed) {
    t.st().reset();
    applyMapSettings(t.st(), s);
    t.sim().reseed(seed);
    InitNewWorld(t.sim());
}

// One pixel per tile, scaled by `scale`: a colour per landscape, rivers
// blue, roads brown, capitals red.
inline ui::Bitmap mapPicture(const GameState& st, int scale = 3) {
    ui::Bitmap b(kMapColumns * scale, kMapRows * scale);
    for (int y = 1; y <= kMapRows; ++y)
        for (int x = 1; x <= kMapColumns; ++x) {
            const int c = st.TerrainCodeLayer(x, y);
            ui::Color col = ui::rgb(0, 0, 0);  // no landscape
            if (c == terrain::kSea) col = ui::rgb(30, 74, 140);
            else if (terrain::isForest(c)) col = ui::rgb(31, 107, 42);
            else if (c == terrain::kMeadow) col = ui::rgb(140, 193, 82);
            else if (c == terrain::kMountain) col = ui::rgb(138, 138, 138);
            else if (terrain::isDesert(c)) col = ui::rgb(230, 207, 138);
            else if (c == terrain::kHill) col = ui::rgb(156, 127, 78);
            else if (terrain::isCoast(c)) col = ui::rgb(201, 197, 142);
            if (st.RiverLayer(x, y) != 0) col = ui::rgb(63, 169, 245);
            if (st.RoadLayer(x, y) != 0) col = ui::rgb(122, 74, 30);
            if (c >= terrain::kCapitalMark) col = ui::rgb(224, 32, 27);
            b.fillRect({(x - 1) * scale, (y - 1) * scale, scale, scale}, col);
        }
    return b;
}

inline void saveMapPicture(const GameState& st, const std::string& name) {
    ui::saveBmpFile(mapPicture(st), outputPath(name));
}

}  // namespace kalvor::testing
