// A small map drawn from the generated picture files, the way the main map
// lays them out, so that seams, masks and the look can be checked by eye and
// by test.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace kalvor::art::testing {

struct FixtureArmy {
    int x = 0, y = 0, kind = 1, nation = 1, stars = 0;
};

struct FixtureMap {
    int w = 0, h = 0;
    std::vector<int> terrain, overlay, river, fort, settle, post, agrar, border, owner, scout;
    std::vector<int> road[3];
    std::vector<FixtureArmy> armies;

    FixtureMap(int w_, int h_);
    int& at(std::vector<int>& plane, int x, int y) { return plane[static_cast<size_t>(y) * w + x]; }
    int get(const std::vector<int>& plane, int x, int y, int outside) const {
        return (x < 0 || y < 0 || x >= w || y >= h) ? outside : plane[static_cast<size_t>(y) * w + x];
    }
    // Coast, forest-edge and desert-edge codes from plain terrain (1 sea,
    // 2 forest, 3 meadow, 4 mountain, 5 desert, 7 hill, 201.. capitals).
    void computeEdges();
    // River pieces from the tiles marked 20 in `river`; road pieces from
    // tiles marked in `roadMarks`.
    void computeRivers();
    void computeRoads(const std::vector<int>& roadMarks);
};

// Loads pictures by file name from a folder, with their masks, once each.
class PictureStore {
public:
    explicit PictureStore(std::string dir) : dir_(std::move(dir)) {}
    const ui::Bitmap& pic(const std::string& file);
    const ui::Bitmap& mask(const std::string& file);  // white = transparent
    void draw(ui::Bitmap& dst, const std::string& file, int x, int y);
    std::vector<std::string> missing;

private:
    std::string dir_;
    std::map<std::string, ui::Bitmap> pics_, masks_;
};

ui::Bitmap renderFixture(FixtureMap& m, PictureStore& store);

// A varied map that uses every kind of ground, towns, structures, rivers,
// roads, fog and armies.
FixtureMap sampleMap();

}  // namespace kalvor::art::testing
