/*
 * Draws a capital for the view page from the region's 12 x 12 grid of square codes, and prepares
 * the pictures that drawing copies. load runs once and builds the single pictures, the masked
 * sprites with black backgrounds, the image lists and the placement marker. DrawCityView then
 * paints the ground, then the buildings row by row with each row band's citizens drawn straight
 * after that row, then the frame corners, and last the markers on meadow squares. Each drawing
 * moves the citizens and advances the animation counters in CityAnimation by one step.
 */
#include "realm/ui/city_view.h"

#include <string>

#include "state/game_state.h"
#include "assets/manifest.h"
#include "state/guarded.h"

namespace kalvor {

namespace {
// House sprites 1..7 for the codes 2, 20..25 and how far each reaches up.
constexpr int kHouseRise[7] = {15, 15, 11, 13, 10, 10, 15};

// Records the squares already covered by a multi-square building, so that the building is drawn
// only from its anchor square. Reads outside 1..12 give false and marks outside 1..12 are dropped.
struct Covered {
    std::array<std::array<bool, 14>, 14> cell{};
    bool at(int a, int b) const { return a >= 1 && a <= 12 && b >= 1 && b <= 12 && cell[a][b]; }
    void mark(int a, int b) {
        if (a >= 1 && a <= 12 && b >= 1 && b <= 12) cell[a][b] = true;
    }
};

// The square's code, 0 outside the 12 x 12 grid.
int code(const GameState& s, int city, int a, int b) {
    return a >= 1 && a <= 12 && b >= 1 && b <= 12 ? s.CityGrid[city][a][b] : 0;
}

// A citizen is hidden behind the tall buildings it walks behind.
bool hidden(const GameState& s, int city, int x, int y) {
    auto oneOf = [](int c, std::initializer_list<int> set) {
        for (int v : set)
            if (c == v) return true;
        return false;
    };
    // Squares off the grid give -1, which is in neither set, so the border never hides a citizen.
    auto at = [&](int a, int b) { return a >= 1 && a <= 12 && b >= 1 && b <= 12 ? code(s, city, a, b) : -1; };
    const std::initializer_list<int> tall = {5, 6, 8, 9, 11};
    const std::initializer_list<int> wide = {7, 8, 11, 12, 13, 14, 15};
    // Example: a citizen at (60, 50) looks at column (60+40)/50 = 2 and rows 50/25 = 2 and 75/25 =
    // 3, and is hidden if both squares hold tall codes. Otherwise it checks columns (60+30)/50 = 1
    // and (60+50)/50 = 2 in row (50+15)/25 = 2, and is hidden if both hold wide codes.
    if (oneOf(at((x + 40) / 50, y / 25), tall) && oneOf(at((x + 40) / 50, (y + 25) / 25), tall)) return true;
    return oneOf(at((x + 30) / 50, (y + 15) / 25), wide) && oneOf(at((x + 50) / 50, (y + 15) / 25), wide);
}
}  // namespace

void CityViewPictures::load(ui::BitmapFiles& files) {
    // Slot 0 stays empty, so picture numbers match the indices used by DrawCityView.
    for (int n = 1; n <= 19; ++n) pictures_[static_cast<size_t>(n)] = files.get(art::cityViewPictureFile(n));
    for (int n = 1; n <= 20; ++n) {
        const std::string name = art::citySpriteName(n);
        const ui::Bitmap& pic = files.get(name + ".bmp");
        // The mask file is read at the picture's own size. Its white pixels mark the background.
        ui::Bitmap mask = ui::makeMask(files.get(name + "_bw.bmp", pic.width(), pic.height()), ui::kWhite);
        // The picture keeps only its figure: the background turns black.
        ui::Bitmap figure = pic;
        for (int y = 0; y < figure.height(); ++y)
            for (int x = 0; x < figure.width(); ++x)
                if (mask.pixel(x, y) == ui::kWhite) figure.setPixel(x, y, ui::kBlack);
        sprites_[static_cast<size_t>(n)] = std::move(figure);
        spriteMasks_[static_cast<size_t>(n)] = std::move(mask);
    }
    for (int l = 1; l <= 12; ++l) {
        const auto pics = art::cityViewImageList(l);
        // A list with no pictures still gets a 6 x 10 frame size; any other list takes the size of
        // its first picture.
        ui::ImageList list(pics.empty() ? 6 : pics.front().width, pics.empty() ? 10 : pics.front().height);
        for (const auto& p : pics) {
            const ui::Bitmap& work = files.get(p.file, p.width, p.height);
            list.add(work, ui::makeMask(files.get(p.maskFile, p.width, p.height), ui::kWhite));
        }
        lists_[static_cast<size_t>(l)] = std::move(list);
    }
    // The marker is 10 x 10, and its mask comes from the marker itself, with white as the
    // background.
    marker_ = files.get("bauoption.bmp", 10, 10);
    markerMask_ = ui::makeMask(marker_, ui::kWhite);
}

void CityViewPictures::drawSprite(ui::Bitmap& target, int n, int x, int y) const {
    // Sprite numbers outside 1..20 draw nothing, so a wrong building code shows as a gap.
    if (n < 1 || n > 20) return;
    target.drawMasked(sprites_[static_cast<size_t>(n)], spriteMasks_[static_cast<size_t>(n)], x, y);
}

void DrawCityView(const GameState& s, LocalState& view, int city, const CityViewPictures& pics, CityAnimation& anim,
                  ui::Bitmap& target) {
    // A city that is not a region gets a black picture and moves no citizens.
    if (!isRegion(city)) {
        target.fill(ui::kBlack);
        return;
    }
    // The size class is clamped to 1..12, so every grid loop below stays inside the 12 x 12 grid
    // and the range of Covered.
    const int n = static_cast<int>(Clamp(s.RegionCitySize[city], 1, 12));
    Covered drawn;
    const auto& P = pics.pictures_;

    // Ground: the north wall above every column, the roads below and beside
    // every square.
    for (int b = 1; b <= n; ++b)
        for (int a = 1; a <= n; ++a) {
            // Column a's wall starts at x = 50a - 50 and its square at 50a - 40. For example, with
            // n = 3, column 3 has its wall at 100 and its road at 110.
            target.draw(P[7], 50 * a - 50, 0);
            target.draw(P[3], 50 * a - 40, 25 * b + 15);
            if (a < n) target.draw(P[4], 50 * a, 25 * b - 5);
        }
    // Citizens are moved before anything is drawn over them, so the row bands below test this
    // step's positions.
    MoveCitizens(view, anim, n);

    // The multi-square building at (a, b) is drawn once when its named
    // footprint squares hold its code; the others are marked as drawn.
    auto footprint = [&](int a, int b, int c, std::initializer_list<std::pair<int, int>> rest) {
        // The row-major scan reaches a building's top-left square first, because every footprint
        // offset points right or down. Example: a 2 x 2 market at (3, 4) marks (3, 5), (4, 4) and
        // (4, 5), so the same market is skipped when the scan reaches (4, 4). If any of the listed
        // squares holds another code, the building is not drawn at all.
        if (drawn.at(a, b)) return false;
        for (auto [da, db] : rest)
            if (code(s, city, a + da, b + db) != c) return false;
        for (auto [da, db] : rest) drawn.mark(a + da, b + db);
        return true;
    };
    const std::initializer_list<std::pair<int, int>> k2x2 = {{0, 1}, {1, 0}, {1, 1}};
    auto animated = [&](uint8_t& counter, int cycle, int sprite, const ui::ImageList& list,
                        std::initializer_list<int> frames, int x, int y) {
        // Counter 0 draws the still sprite, and counters 1..cycle-1 draw frames[counter-1] from
        // the list before wrapping. For the market, with cycle 6, that gives the sprite, then
        // frames 0, 1, 2, 2 and 3, then the sprite again.
        if (counter == 0) pics.drawSprite(target, sprite, x, y);
        else list.draw(target, x, y, *(frames.begin() + (counter - 1)));
        counter = static_cast<uint8_t>(counter + 1 >= cycle ? 0 : counter + 1);
    };

    for (int b = 1; b <= n; ++b) {
        for (int a = 1; a <= n; ++a) {
            target.draw(P[8], 0, 25 * b - 20);
            const int x = 50 * a - 40, c = code(s, city, a, b);
            switch (c) {
                case 1: target.draw(P[1], x, 25 * b - 15); break;
                case 2: case 20: case 21: case 22: case 23: case 24: case 25: {
                    // Code 2 maps to house 1 and codes 20..25 map to houses 2..7. For example,
                    // code 22 gives h = 4, drawn at 25b - 13.
                    const int h = c == 2 ? 1 : c - 18;
                    pics.drawSprite(target, h, x, 25 * b - kHouseRise[h - 1]);
                    break;
                }
                case 4: target.draw(P[2], x, 25 * b - 5); break;
                case 5: if (footprint(a, b, c, {{0, 1}})) pics.drawSprite(target, 8, x, 25 * b - 35); break;
                case 6: if (footprint(a, b, c, {{0, 1}})) pics.drawSprite(target, 9, x, 25 * b - 30); break;
                case 7:
                    if (footprint(a, b, c, k2x2))
                        animated(anim.MarketFrame, 6, 10, pics.list(12), {0, 1, 2, 2, 3}, x, 25 * b - 10);
                    break;
                case 8:
                    if (footprint(a, b, c, k2x2))
                        animated(anim.StadiumFrame, 5, 11, pics.list(11), {0, 1, 2, 3}, x, 25 * b - 20);
                    break;
                case 9: if (footprint(a, b, c, k2x2)) pics.drawSprite(target, 12, x, 25 * b - 25); break;
                case 10: if (footprint(a, b, c, k2x2)) target.draw(P[12], x, 25 * b - 10); break;
                case 11:
                    if (footprint(a, b, c, {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}))
                        pics.drawSprite(target, 13, x, 25 * b - 25);
                    break;
                case 12:
                    if (footprint(a, b, c, {{1, 0}, {2, 0}}))
                        animated(anim.AqueductFrame, 2, 14, pics.list(8), {0}, x, 25 * b - 15);
                    break;
                case 13: if (footprint(a, b, c, {{1, 0}})) target.draw(P[13], x, 25 * b - 20); break;
                case 14:
                    if (footprint(a, b, c, {{1, 0}})) animated(anim.DungeonFrame, 2, 15, pics.list(9), {0}, x, 25 * b - 15);
                    break;
                case 15:
                    if (footprint(a, b, c, {{1, 0}}))
                        animated(anim.SmithyFrame, 5, 16, pics.list(10), {0, 1, 0, 2}, x, 25 * b - 19);
                    break;
                // Codes 16..19 map to sprites 17..20.
                case 16: case 17: case 18: case 19: pics.drawSprite(target, c + 1, x, 25 * b - 15); break;
                case 30: target.draw(P[14], x, 25 * b - 5); break;
                case 31: if (footprint(a, b, c, {{1, 0}})) target.draw(P[15], x, 25 * b - 5); break;
                case 32: if (footprint(a, b, c, {{0, 1}})) target.draw(P[16], x, 25 * b - 5); break;
                case 33: if (footprint(a, b, c, k2x2)) target.draw(P[17], x, 25 * b - 5); break;
                case 34: if (footprint(a, b, c, {{1, 0}, {2, 0}})) target.draw(P[18], x, 25 * b - 5); break;
                case 35:
                    if (footprint(a, b, c, {{0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}})) target.draw(P[19], x, 25 * b - 5);
                    break;
                default: break;
            }
            // The south wall of column a and the east wall beside row b are drawn again after
            // every square, so they lie over the buildings drawn so far.
            target.draw(P[11], 50 * a - 50, 25 * n + 5);
            target.draw(P[8], 50 * n, 25 * b - 20);
        }
        // The citizens of this row band, over the buildings drawn so far.
        if (anim.CitizenWalkFrame == 0) continue;
        static constexpr int kFrameOf[7] = {0, 0, 1, 2, 6, 4, 5};
        for (int j = 1; j <= 20; ++j) {
            // Citizen j appears only in capitals larger than its threshold, so small capitals show
            // fewer citizens.
            if (n <= CitizenSizeThreshold(j)) continue;
            const int x = s.CitizenX[j], y = s.CitizenY[j];
            // A citizen belongs to row band b when 25b - 10 < y < 25b + 15, and it must also lie
            // above 25n - 4. For b = 2 that is y from 41 to 64. It covers this row's buildings and
            // is covered by later rows.
            if (!(y > 25 * b - 10 && y < 25 * b + 15 && y < 25 * n - 4)) continue;
            if (hidden(s, city, x, y)) continue;
            // The colour picks one of image lists 1..7. The walk frame mod 7 picks the frame, for
            // example walk frame 4 gives image 6.
            pics.list(1 + s.CitizenColour[j] % 7).draw(target, x, y, kFrameOf[anim.CitizenWalkFrame % 7]);
        }
    }
    // The four corner pieces are drawn last, over the walls and buildings.
    target.draw(P[5], 0, 0);
    target.draw(P[6], 50 * n, 0);
    target.draw(P[9], 0, 25 * n + 5);
    target.draw(P[10], 50 * n, 25 * n + 5);
    // Meadow squares with a nonzero mask entry get the marker at (50a - 25, 25b).
    for (int b = 1; b <= n; ++b)
        for (int a = 1; a <= n; ++a)
            if (code(s, city, a, b) == citysquare::kMeadow && s.CityGridMask[city][a][b] != 0)
                target.drawMasked(pics.marker_, pics.markerMask_, 50 * a - 25, 25 * b);
}

}  // namespace kalvor
