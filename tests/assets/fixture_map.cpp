/*
 * Builds a small test map as flat integer planes of w by h tiles and draws it with the generated
 * picture files, choosing each file name from the codes on a tile. sampleMap fills the planes in a
 * fixed order: plain terrain, hand-placed overlays, computeEdges, decorations keyed on the
 * resulting codes, rivers and roads turned into piece codes, then structures, borders, fog and
 * armies. renderFixture walks the planes tile by tile and hands every file name to a PictureStore.
 * The store caches each picture and mask once, and records any file it could not load in missing.
 */
#include "tests/assets/fixture_map.h"

#include <array>
#include <cmath>

#include "assets/manifest.h"
#include "assets/paint.h"
#include "assets/shapes.h"

namespace kalvor::art::testing {

// Every plane, each road layer included, starts as w*h zeros; scout is then refilled with 2, so a
// fresh map renders with no fog until sampleMap lowers it.
FixtureMap::FixtureMap(int w_, int h_) : w(w_), h(h_) {
    size_t n = static_cast<size_t>(w) * h;
    for (auto* p : {&terrain, &overlay, &river, &fort, &settle, &post, &agrar, &border, &owner, &scout}) p->assign(n, 0);
    for (auto& r : road) r.assign(n, 0);
    scout.assign(n, 2);
}

// The coast pass rewrites terrain in place. This is harmless because it only compares neighbours
// with 1, and the codes it writes (20 plus a shape) are never 1.
void FixtureMap::computeEdges() {
    // coast: land next to sea (outside the map counts as sea)
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int t = at(terrain, x, y);
            // Sea tiles and capitals (codes above 200) never become coast; outside the map reads
            // as 1, so land on the map border counts as next to sea.
            if (t == 1 || t > 200) continue;
            std::array<bool, 8> other{};
            for (int d = 0; d < 8; ++d) other[d] = get(terrain, x + kDirDx[d], y + kDirDy[d], 1) == 1;
            if (int s = shapeOf(other)) at(terrain, x, y) = 20 + s;
        }
    // The forest and desert edge pass compares neighbours with the tile's own code, so it writes
    // into a copy; writing in place would make later tiles see freshly written edge codes as
    // different ground.
    std::vector<int> copy = terrain;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int t = at(terrain, x, y);
            // Only tiles still plain forest (2) or desert (5) qualify; tiles already turned into
            // coast carry codes of 21 and above and are skipped.
            if (t != 2 && t != 5) continue;
            std::array<bool, 8> other{};
            for (int d = 0; d < 8; ++d) other[d] = get(terrain, x + kDirDx[d], y + kDirDy[d], 1) != t;
            if (int s = shapeOf(other)) copy[static_cast<size_t>(y) * w + x] = (t == 2 ? 66 : 112) + s;
        }
    terrain = copy;
}

namespace {
// Tries piece codes 1 to 16, each joining the two directions given by pieceEnds, and counts those
// whose two neighbours are both marked; off-map neighbours count as unmarked. With skip of 0 or
// more it returns that many-th fitting piece, counting from 0, or 0 when there are too few; with a
// negative skip it returns the last fitting piece, or 0.
int pieceFor(const std::vector<int>& plane, const FixtureMap& m, int x, int y, int skip) {
    int best = 0, count = 0;
    for (int k = 1; k <= 16; ++k) {
        auto [a, b] = pieceEnds(k);
        if (m.get(plane, x + kDirDx[a], y + kDirDy[a], 0) && m.get(plane, x + kDirDx[b], y + kDirDy[b], 0)) {
            if (count++ == skip) return k;
            best = k;
        }
    }
    return skip < 0 ? best : 0;
}
// For a tile no two-ended piece fits, the last marked neighbour in SE..E order decides: SE/NW
// gives 2, S/N 6, SW/NE 10, W/E 14. For example, with marked neighbours S and E, E is seen last
// and gives 14; with no marked neighbour the result is 0.
int endPiece(const std::vector<int>& plane, const FixtureMap& m, int x, int y) {
    static const Dir order[8] = {SE, S, SW, W, NW, N, NE, E};
    int piece = 0;
    for (Dir d : order)
        if (m.get(plane, x + kDirDx[d], y + kDirDy[d], 0)) piece = (d == SE || d == NW) ? 2 : (d == S || d == N) ? 6 : (d == SW || d == NE) ? 10 : 14;
    return piece;
}
}  // namespace

void FixtureMap::computeRivers() {
    // Reads from a copy of the marks, so later tiles test the original marks rather than piece
    // codes already written into river.
    std::vector<int> marks = river;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (marks[static_cast<size_t>(y) * w + x]) {
                int p = pieceFor(marks, *this, x, y, -1);
                at(river, x, y) = p ? p : endPiece(marks, *this, x, y);
            }
}

void FixtureMap::computeRoads(const std::vector<int>& marks) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (marks[static_cast<size_t>(y) * w + x]) {
                // A road tile can hold up to three crossing pieces, one per layer: the first,
                // second and third fitting pieces. A tile with none still gets an end piece in
                // layer 0.
                for (int p = 0; p < 3; ++p) at(road[p], x, y) = pieceFor(marks, *this, x, y, p);
                if (!at(road[0], x, y)) at(road[0], x, y) = endPiece(marks, *this, x, y);
            }
}

// References returned here point into a std::map, so they stay valid when later files are
// inserted.
const ui::Bitmap& PictureStore::pic(const std::string& file) {
    auto it = pics_.find(file);
    if (it != pics_.end()) return it->second;
    auto b = ui::loadBmpFile(dir_ + "/" + file);
    // A failed load is cached as a 1x1 white bitmap, so the file is tried and listed in missing
    // only once.
    if (!b) {
        missing.push_back(file);
        b = ui::Bitmap(1, 1, ui::kWhite);
    }
    return pics_[file] = *b;
}

// A manifest SeparateMask entry takes its partner file as the mask, and an OwnMask entry derives
// one from its own picture with white as the key colour. Any other entry gets an all-black bitmap
// the size of the picture.
const ui::Bitmap& PictureStore::mask(const std::string& file) {
    auto it = masks_.find(file);
    if (it != masks_.end()) return it->second;
    const AssetEntry* e = findAsset(file);
    ui::Bitmap m;
    if (e && e->mask == MaskKind::SeparateMask) m = pic(e->partner);
    else if (e && e->mask == MaskKind::OwnMask) m = ui::makeMask(pic(file), ui::kWhite);
    else m = ui::Bitmap(pic(file).width(), pic(file).height(), ui::kBlack);
    return masks_[file] = m;
}

void PictureStore::draw(ui::Bitmap& dst, const std::string& file, int x, int y) {
    const AssetEntry* e = findAsset(file);
    // Names the manifest does not know are drawn like Opaque ones, without a mask.
    if (!e || e->mask == MaskKind::Opaque) dst.draw(pic(file), x, y);
    else dst.drawMasked(pic(file), mask(file), x, y);
}

ui::Bitmap renderFixture(FixtureMap& m, PictureStore& s) {
    // Each tile is 50 by 50 pixels.
    ui::Bitmap out(m.w * 50, m.h * 50, ui::kBlack);
    static const std::map<int, std::string> multi = {{101, "gebirge1x2_1.bmp"}, {102, "gebirge2x1_1.bmp"},
                                                     {103, "gebirge3x1_1.bmp"}, {104, "gebirge1x4_1.bmp"},
                                                     {105, "gebirge2x2_1.bmp"}, {106, "gebirge4x1_1.bmp"},
                                                     {111, "huegel2x2_1.bmp"}};
    // Multi-tile ranges are drawn before the tile pass. Their covered tiles carry overlay 200,
    // which overlayFile maps to no file, and the anchor codes 101 to 111 also map to none, so the
    // tile pass leaves the range standing while still adding structures and fog on top.
    for (int x = 0; x < m.w; ++x)
        for (int y = 0; y < m.h; ++y)
            if (auto it = multi.find(m.at(m.overlay, x, y)); it != multi.end()) s.draw(out, it->second, x * 50, y * 50);
    // Maps an overlay code to a file name, or to "" for codes with no picture. For example, 33
    // gives "huegelC.bmp", and 129 gives "kueste2D.bmp" because 129-121 is 8, 8/5+1 is 2 and 8%5
    // is 3, which is D.
    auto overlayFile = [](int o) -> std::string {
        auto L = [](int i) { return std::string(1, static_cast<char>('A' + i)); };
        if (o >= 1 && o <= 4) return "meer" + L(o - 1) + ".bmp";
        if (o >= 6 && o <= 12) return "wiese" + L(o - 6) + ".bmp";
        if (o >= 16 && o <= 20) return "wald" + L(o - 16) + ".bmp";
        if (o >= 26 && o <= 28) return "wueste" + L(o - 26) + ".bmp";
        if (o == 29) return "palme.bmp";
        if (o >= 31 && o <= 35) return "huegel" + L(o - 31) + ".bmp";
        if (o >= 41 && o <= 44) return "gebirge" + L(o - 41) + ".bmp";
        if (o >= 51 && o <= 58) return "wald" + std::to_string(o - 50) + "A.bmp";
        if (o == 59) return "wald1B.bmp";
        if (o == 60) return "wald3B.bmp";
        // Within each block of five coast codes, the fifth (remainder 4) has no picture and yields
        // "".
        if (o >= 121 && o <= 139 && (o - 121) % 5 < 4) return "kueste" + std::to_string((o - 121) / 5 + 1) + L((o - 121) % 5) + ".bmp";
        if (o >= 141 && o <= 157 && (o - 141) % 5 < 2) return "kueste" + std::to_string((o - 141) / 5 + 5) + L((o - 141) % 5) + ".bmp";
        if (o >= 161 && o <= 164) return "kueste" + std::to_string(o - 145) + "A.bmp";
        if (o >= 201 && o <= 219 && (o - 201) % 5 < 4) return "wueste" + std::to_string((o - 201) / 5 + 1) + L((o - 201) % 5) + ".bmp";
        if (o >= 221 && o <= 224) return "wueste" + std::to_string(o - 216) + "A.bmp";
        if (o >= 226 && o <= 227) return "wueste9" + L(o - 226) + ".bmp";
        if (o >= 228 && o <= 229) return "wueste10" + L(o - 228) + ".bmp";
        if (o >= 231 && o <= 235) return "wueste" + std::to_string(o - 220) + "A.bmp";
        return "";
    };
    // Structure tables are indexed by the plane value; index 0 is empty because 0 means nothing is
    // there and is never drawn. The offset tables shift forts right, settlements down and posts
    // diagonally by the listed pixels.
    static const char* forts[9] = {"", "burg", "kastell", "kriegshafen", "burgruine", "kastellruine", "landbaustelle1", "landbaustelle2", "landbaustelle3"};
    static const int fortDx[9] = {0, 25, 20, 20, 25, 20, 25, 20, 20};
    static const char* settles[9] = {"", "marktgemeinde", "marktstadt", "regionalstadt", "handelshafen", "landbaustelle4", "landbaustelle5", "landbaustelle6", "landbaustelle7"};
    static const int settleDy[9] = {0, 25, 22, 20, 25, 25, 22, 20, 25};
    static const char* posts[7] = {"", "leuchtturm", "aufklaerungsstation", "aufklaerungszentrum", "landbaustelle8", "landbaustelle9", "landbaustelle10"};
    static const int postD[7] = {0, 25, 25, 20, 25, 25, 20};
    static const char* agrars[5] = {"", "agrar1", "agrar2", "depot", "depotanlage"};
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            int px = x * 50, py = y * 50;
            int sc = m.at(m.scout, x, y);
            bool allDark = sc == 0;
            // Off-map neighbours count as unexplored here, so an unexplored tile at the map edge
            // whose inner neighbours are also unexplored becomes plain black with nothing else
            // drawn.
            for (int d = 0; d < 8 && allDark; ++d) allDark = m.get(m.scout, x + kDirDx[d], y + kDirDy[d], 0) == 0;
            if (allDark) {
                s.draw(out, "schwarzfeld.bmp", px, py);
                continue;
            }
            int t = m.at(m.terrain, x, y);
            if (t > 200) {
                // Capitals replace all ground and structures with a town picture chosen by owner
                // parity: owner 3 or 47 gives milstadt2, owner 12 gives kleinstadt1.
                s.draw(out, m.at(m.owner, x, y) % 2 ? "milstadt2.bmp" : "kleinstadt1.bmp", px, py);
            } else {
                int o = m.at(m.overlay, x, y);
                if (o == 0) {
                    std::string f = terrainPictureFile(t);
                    if (!f.empty()) s.draw(out, f, px, py);
                } else if (std::string f = overlayFile(o); !f.empty()) {
                    s.draw(out, f, px, py);
                }
                // Drawing order sets the layering: farms, forts, settlements, posts, rivers, the
                // three road layers, then border stones, each over the ones before.
                if (int a = m.at(m.agrar, x, y)) s.draw(out, std::string(agrars[a]) + ".bmp", px, py);
                if (int f = m.at(m.fort, x, y)) s.draw(out, std::string(forts[f]) + ".bmp", px + fortDx[f], py);
                if (int v = m.at(m.settle, x, y)) s.draw(out, std::string(settles[v]) + ".bmp", px, py + settleDy[v]);
                if (int v = m.at(m.post, x, y)) s.draw(out, std::string(posts[v]) + ".bmp", px + postD[v], py + postD[v]);
                if (int v = m.at(m.river, x, y)) s.draw(out, "fluss" + std::to_string(v) + ".bmp", px, py);
                for (auto& r : m.road)
                    if (int v = m.at(r, x, y)) s.draw(out, "strasse" + std::to_string(v) + ".bmp", px, py);
                // The stone file carries the owner number, for example "grenzstein12.bmp" for
                // owner 12.
                if (m.at(m.border, x, y) && m.at(m.owner, x, y))
                    s.draw(out, "grenzstein" + std::to_string(m.at(m.owner, x, y)) + ".bmp", px + 22, py + 21);
            }
            // Fog edges: an unexplored tile (0) treats any neighbour above 0 as light, and an
            // out-of-sight tile (1) treats only fully seen neighbours (2) as light. Off-map
            // neighbours take the tile's own value, so they are never light; a fully seen tile
            // gets no fog.
            if (sc <= 1) {
                std::array<bool, 8> light{}, dark{};
                for (int d = 0; d < 8; ++d) {
                    int v = m.get(m.scout, x + kDirDx[d], y + kDirDy[d], sc);
                    light[d] = sc == 0 ? v > 0 : v > 1;
                    dark[d] = sc == 0 ? v == 0 : v == 1;
                }
                bool allVeil = sc == 1;
                for (int d = 0; d < 8; ++d) allVeil = allVeil && dark[d];
                if (allVeil) {
                    s.draw(out, "schleier.bmp", px, py);
                } else {
                    // The first shape whose 'o' cells are all light and 's' cells all dark wins;
                    // other cell marks are unconstrained. If no shape matches, no fog piece is
                    // drawn.
                    for (int k = 1; k <= kShapeCount; ++k) {
                        bool ok = true;
                        for (int d = 0; d < 8 && ok; ++d) {
                            char c = shapeCell(k, static_cast<Dir>(d));
                            if (c == 'o' && !light[d]) ok = false;
                            if (c == 's' && !dark[d]) ok = false;
                        }
                        if (ok) {
                            s.draw(out, (sc == 0 ? "schwarzfeld" : "schleier") + std::to_string(k) + ".bmp", px, py);
                            break;
                        }
                    }
                }
            }
        }
    static const char* icons[17] = {"", "leichtinf", "schwerinf", "elitinf", "leichtreit", "schwerreit", "reitersch",
                                    "schuetze", "elitsch", "katapult", "ramme", "belagerungsturm", "mobpalisade",
                                    "galeere", "segler", "kamelreiter", "gebirgler"};
    // Armies are drawn after every tile so they sit on top: the icon by kind, a nation bar 40
    // pixels lower, and a star picture such as "3-stern.bmp" when stars is not 0.
    for (auto& a : m.armies) {
        int px = a.x * 50 + 5, py = a.y * 50 + 2;
        s.draw(out, std::string(icons[a.kind]) + ".bmp", px, py);
        s.draw(out, "armeebalken" + std::to_string(a.nation) + ".bmp", px, py + 40);
        if (a.stars) s.draw(out, std::to_string(a.stars) + "-stern.bmp", px + 30, py);
    }
    return out;
}

FixtureMap sampleMap() {
    // A hand-drawn 26 x 18 map: '~' sea, '.' meadow, 'f' forest, 'd' desert,
    // 'm' mountain, 'h' hill, 'C' capital.
    static const char* rows[] = {
        "~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~...~~~~~~..~~~~~~~~~~~~",
        "~~......~~~.....~~~~..~~~~",
        "~~..ffff.......fff...~.~~~",
        "~~.fffffff..C..ffff...~~~~",
        "~..ffff.fff.....f.....~~~~",
        "~...ff...f..mmm....hh...~~",
        "~~.....~~...mmmm..hhh.f..~",
        "~~..C..~~....mm....h..ff.~",
        "~~~.....~~.....C......f..~",
        "~~~~~....~..........ddd..~",
        "~~~~~~.....ff.....ddddddd~",
        "~~~.~~~....fff...dddddddd~",
        "~~~~~~~~.....f..dddd.dddd~",
        "~~~~~~~~~~.......ddddddd~~",
        "~~~~.~~~~~~~~...~~~dd~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~",
    };
    FixtureMap m(26, 18);
    int capital = 0;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            // Unlisted characters are meadow (3); the three 'C' tiles become 201, 202 and 203 in
            // scan order.
            int t = 3;
            switch (rows[y][x]) {
                case '~': t = 1; break;
                case 'f': t = 2; break;
                case 'm': t = 4; break;
                case 'd': t = 5; break;
                case 'h': t = 7; break;
                case 'C': t = 201 + capital++; break;
                default: t = 3;
            }
            m.at(m.terrain, x, y) = t;
            // Ownership is by column: sea belongs to nobody, x below 9 to 3, below 17 to 12, the
            // rest to 47.
            m.at(m.owner, x, y) = t == 1 ? 0 : (x < 9 ? 3 : x < 17 ? 12 : 47);
        }
    m.at(m.overlay, 20, 12) = 29;           // oasis
    m.at(m.overlay, 12, 6) = 105;           // 2 x 2 range
    // 200 marks the tiles a multi-tile picture covers. Because these overlays are set before the
    // decoration passes, which skip any tile with an overlay, they survive.
    m.at(m.overlay, 13, 6) = m.at(m.overlay, 12, 7) = m.at(m.overlay, 13, 7) = 200;
    m.at(m.overlay, 14, 6) = 101;           // 1 x 2 range
    m.at(m.overlay, 14, 7) = 200;
    m.at(m.overlay, 19, 7) = 111;           // 2 x 2 hills
    m.at(m.overlay, 20, 7) = m.at(m.overlay, 19, 8) = m.at(m.overlay, 20, 8) = 200;
    m.at(m.overlay, 8, 1) = 4;              // the rare sea picture
    // Must run before the decorations and coast variants. Decorations key on the plain codes, so
    // edge tiles get none, and the variants key on the edge codes 21-24, 67-74 and 113-116.
    m.computeEdges();
    // decorations of the plain ground
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            // hash3 makes the choice repeatable, with r from 0 to 9. Sea uses r below 3, giving
            // overlays 1 to 3, so code 4 appears only at the hand-set tile.
            uint32_t r = hash3(x, y, 7) % 10;
            if (m.at(m.overlay, x, y)) continue;
            int t = m.at(m.terrain, x, y);
            if (t == 1 && r < 3) m.at(m.overlay, x, y) = 1 + static_cast<int>(r);
            if (t == 3 && r < 6) m.at(m.overlay, x, y) = 6 + static_cast<int>(r);
            if (t == 2 && r < 5) m.at(m.overlay, x, y) = 16 + static_cast<int>(r);
            if (t == 5 && r < 3) m.at(m.overlay, x, y) = 26 + static_cast<int>(r);
            if (t == 7 && r < 5) m.at(m.overlay, x, y) = 31 + static_cast<int>(r);
            if (t == 4 && r < 4) m.at(m.overlay, x, y) = 41 + static_cast<int>(r);
        }
    // coast variants on a few straight shores
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            int t = m.at(m.terrain, x, y);
            if (m.at(m.overlay, x, y)) continue;
            uint32_t r = hash3(x, y, 9) % 5;
            // For example, coast code 22 with r of 3 gives overlay 121+5+3, which is 129
            // ("kueste2D.bmp"); forest edges take a variant only for r below 2, two hash values
            // out of five.
            if (t >= 21 && t <= 24 && r < 4) m.at(m.overlay, x, y) = 121 + 5 * (t - 21) + static_cast<int>(r);
            if (t >= 113 && t <= 116 && r < 4) m.at(m.overlay, x, y) = 201 + 5 * (t - 113) + static_cast<int>(r);
            if (t >= 67 && t <= 74 && r < 2) m.at(m.overlay, x, y) = 51 + (t - 67);
        }
    // a river from the mountains to the southern sea and one to the west coast
    for (auto [x, y] : std::vector<std::pair<int, int>>{{15, 8}, {16, 9}, {16, 10}, {15, 11}, {14, 12}, {14, 13}, {13, 14}, {13, 15}})
        m.at(m.river, x, y) = 20;
    for (auto [x, y] : std::vector<std::pair<int, int>>{{6, 5}, {5, 6}, {4, 7}, {3, 7}, {2, 7}})
        m.at(m.river, x, y) = 20;
    // Every tile marked 20 above becomes a river piece; any nonzero mark would do.
    m.computeRivers();
    // Road marks live in a separate vector because computeRoads writes pieces into the three road
    // layers rather than back into the marks.
    std::vector<int> roads(m.terrain.size(), 0);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{4, 8}, {5, 8}, {6, 9}, {7, 9}, {8, 10}, {9, 10}, {10, 9}, {11, 9}, {12, 9}, {13, 9}, {14, 9}, {15, 9},
                                                         {12, 4}, {12, 5}, {13, 6}, {14, 7}, {15, 8}, {16, 8}, {17, 8}, {18, 9}, {19, 10}, {20, 10}, {21, 11}})
        roads[static_cast<size_t>(y) * m.w + x] = 1;
    m.computeRoads(roads);
    // structures
    m.at(m.fort, 10, 4) = 1, m.at(m.fort, 6, 10) = 2, m.at(m.fort, 9, 12) = 4, m.at(m.fort, 18, 5) = 5;
    m.at(m.fort, 3, 9) = 3, m.at(m.fort, 23, 9) = 7;
    m.at(m.settle, 10, 4) = 1, m.at(m.settle, 5, 9) = 2, m.at(m.settle, 17, 10) = 3, m.at(m.settle, 11, 2) = 4;
    m.at(m.settle, 21, 9) = 6;
    m.at(m.post, 2, 4) = 1, m.at(m.post, 11, 7) = 2, m.at(m.post, 6, 10) = 3;
    m.at(m.agrar, 9, 7) = 1, m.at(m.agrar, 7, 12) = 2, m.at(m.agrar, 18, 11) = 3, m.at(m.agrar, 11, 11) = 4;
    // borders between the three owners
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            int o = m.at(m.owner, x, y);
            if (!o) continue;
            // A tile gets a border mark when a side neighbour has a different nonzero owner. Sea
            // and off-map tiles read as 0 and never count, so stones appear on both sides of each
            // boundary between owners.
            for (int d : {N, E, S, W}) {
                int n = m.get(m.owner, x + kDirDx[d], y + kDirDy[d], 0);
                if (n && n != o) m.at(m.border, x, y) = 1;
            }
        }
    // fog: the east is out of sight, the far east unexplored
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            // Distance from (25,3) sets the fog: below 4.5 unexplored, below 8 out of sight,
            // otherwise seen. For example, (21,3) lies at 4 and is unexplored, and (18,3) lies at
            // 7 and is out of sight.
            double r = std::hypot(x - 25.0, y - 3.0);
            m.at(m.scout, x, y) = r < 4.5 ? 0 : r < 8 ? 1 : 2;
        }
    m.at(m.scout, 22, 8) = 1;
    m.at(m.scout, 20, 2) = 1;
    m.at(m.scout, 23, 5) = 2;
    // Fields are x, y, kind, nation and stars in FixtureArmy order; kinds 1 to 16 each appear
    // once, and the nations match the three owners.
    m.armies = {{5, 7, 1, 3, 2},   {7, 7, 2, 3, 3},   {9, 6, 3, 3, 5},   {4, 10, 4, 3, 1}, {8, 11, 5, 12, 4},
                {10, 8, 6, 12, 2}, {11, 10, 7, 12, 3}, {13, 11, 8, 12, 4}, {14, 10, 9, 47, 1}, {17, 9, 10, 47, 2},
                {18, 10, 11, 47, 3}, {20, 9, 12, 47, 0}, {2, 12, 13, 3, 2}, {9, 15, 14, 12, 3}, {22, 13, 15, 47, 5},
                {13, 8, 16, 12, 1}};
    return m;
}

}  // namespace kalvor::art::testing
