/*
 * Builds the catalogue of every picture the game loads: each AssetEntry carries a file name, a
 * description, a paint function with up to four integer parameters, a size, a mask kind and the
 * loader that reads it. The main map lists are built once into a static table, and the other
 * groups come from the constant tables below. buildManifest walks all groups in a fixed order and
 * adds each picture through addWithMask, which drops repeated file names and places a mask entry
 * right after the first picture that uses it. The main map and city view groups are read back
 * through the public accessors at the bottom, so the manifest's names, sizes and masks match what
 * those accessors hand out. assetManifest and findAsset build their results on first call and
 * return the same objects afterwards.
 */
#include "assets/manifest.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "assets/painters.h"
#include "assets/shapes.h"
#include "events/person_texts.h"

namespace kalvor::art {

namespace {

// Numbers lo..hi in the order of their decimal text (1, 10, 11, ..., 19, 2, 20, ...),
// the order in which several image lists hold their numbered pictures.
std::vector<int> textOrder(int lo, int hi) {
    std::vector<int> v;
    for (int i = lo; i <= hi; ++i) v.push_back(i);
    // Compares the decimal strings, not the values: for lo=1, hi=12 the result is 1, 10, 11, 12,
    // 2, 3, ..., 9. If lo > hi the vector is empty.
    std::sort(v.begin(), v.end(), [](int a, int b) { return std::to_string(a) < std::to_string(b); });
    return v;
}

std::string num(int n) { return std::to_string(n); }
// Maps 0 to "A", 1 to "B" and so on. Callers pass v - 1, so variant 1 becomes "A".
std::string letter(int i) { return std::string(1, static_cast<char>('A' + i)); }

// Shapes 1..26 get an "i" before the extension and higher shapes do not: k=5 gives "kueste5i.bmp"
// and k=27 gives "kueste27.bmp". List 1 and terrainPictureFile both use this function, so both
// produce the same names.
std::string coastFile(int k) { return "kueste" + num(k) + (k <= 26 ? "i" : "") + ".bmp"; }

// ---- main map image lists --------------------------------------------------

struct MapList {
    // The defaults describe one opaque 50x50 tile. Lists that hold other sizes or masks overwrite
    // these values, and the loop at the end of buildMainMapLists copies them into every entry of
    // the list.
    int w = 50, h = 50;
    MaskKind mask = MaskKind::Opaque;
    std::vector<AssetEntry> pictures;  // masks of separate-mask lists follow from `mask`
};

// Entries of p that the caller does not pass stay 0. Width, height, mask and loader keep the
// AssetEntry defaults here, and the callers set them afterwards.
AssetEntry pic(std::string file, std::string shows, PaintFn fn, std::array<int, 4> p = {}) {
    AssetEntry e;
    e.file = std::move(file);
    e.shows = std::move(shows);
    e.paint = fn;
    e.p = p;
    return e;
}

// Converts the enums to int so they fit the int parameter array p.
constexpr int G(Ground g) { return static_cast<int>(g); }
constexpr int S(Structure s) { return static_cast<int>(s); }

std::vector<MapList> buildMainMapLists() {
    // Has 25 slots so that the index equals the list number 1..24. Slot 0 stays empty, and every
    // loop over the lists starts at 1.
    std::vector<MapList> L(25);
    // 1: base terrain
    auto& l1 = L[1].pictures;
    // Within a list the pictures stay in the order they are pushed. mainMapImageList reports them
    // in that order, so moving a push changes every later picture's position in the list.
    l1.push_back(pic("gebirge.bmp", "mountains", paintGround, {G(Ground::Mountain)}));
    l1.push_back(pic("huegel.bmp", "hills", paintGround, {G(Ground::Hill)}));
    for (int k : textOrder(1, 46))
        l1.push_back(pic(coastFile(k), "coast, sea on the sides of shape " + num(k), paintGround,
                         {G(Ground::Coast), k}));
    l1.push_back(pic("meer.bmp", "open sea", paintGround, {G(Ground::Sea)}));
    l1.push_back(pic("wald.bmp", "forest", paintGround, {G(Ground::Forest)}));
    for (int k : textOrder(1, 46))
        l1.push_back(pic("wald" + num(k) + ".bmp", "forest edge of shape " + num(k), paintGround,
                         {G(Ground::ForestEdge), k}));
    l1.push_back(pic("wiese.bmp", "meadow", paintGround, {G(Ground::Meadow)}));
    l1.push_back(pic("wueste.bmp", "desert", paintGround, {G(Ground::Desert)}));
    for (int k : textOrder(1, 46))
        l1.push_back(pic("wueste" + num(k) + ".bmp", "desert edge of shape " + num(k), paintGround,
                         {G(Ground::DesertEdge), k}));
    // 2: coast and sea variants
    auto& l2 = L[2].pictures;
    // Variant v (1-based) becomes both the file letter and p[2]: coastVar(3, 2) gives
    // "kueste3B.bmp" with p = {Coast, 3, 2}.
    auto coastVar = [&](int k, int v) {
        l2.push_back(pic("kueste" + num(k) + letter(v - 1) + ".bmp",
                         "coast of shape " + num(k) + ", variant " + letter(v - 1), paintGround,
                         {G(Ground::Coast), k, v}));
    };
    // Shapes 16..19 have only variant A and are pushed before shapes 1..8, so they come first in
    // list 2.
    for (int k = 16; k <= 19; ++k) coastVar(k, 1);
    for (int k = 1; k <= 4; ++k)
        for (int v = 1; v <= 4; ++v) coastVar(k, v);
    for (int k = 5; k <= 8; ++k)
        for (int v = 1; v <= 2; ++v) coastVar(k, v);
    // Plain sea variants have no neighbour shape, so p[1] is 0 and only p[2] picks the variant.
    for (int v = 1; v <= 4; ++v)
        l2.push_back(pic("meer" + letter(v - 1) + ".bmp", "sea, variant " + letter(v - 1), paintGround,
                         {G(Ground::Sea), 0, v}));
    l2.push_back(pic("wal.bmp", "a whale in the open sea", paintGround, {G(Ground::Whale)}));
    // 3: forest variants
    auto& l3 = L[3].pictures;
    auto forestVar = [&](int k, int v) {
        l3.push_back(pic("wald" + num(k) + letter(v - 1) + ".bmp",
                         "forest edge of shape " + num(k) + ", variant " + letter(v - 1), paintGround,
                         {G(Ground::ForestEdge), k, v}));
    };
    // The comma operator evaluates from left to right, so the pushes come in the order 1A, 1B, 2A,
    // 3A, 3B.
    forestVar(1, 1), forestVar(1, 2), forestVar(2, 1), forestVar(3, 1), forestVar(3, 2);
    for (int k = 4; k <= 8; ++k) forestVar(k, 1);
    for (int v = 1; v <= 5; ++v)
        l3.push_back(pic("wald" + letter(v - 1) + ".bmp", "forest, variant " + letter(v - 1), paintGround,
                         {G(Ground::Forest), 0, v}));
    // 4: desert variants
    auto& l4 = L[4].pictures;
    auto desertVar = [&](int k, int v) {
        l4.push_back(pic("wueste" + num(k) + letter(v - 1) + ".bmp",
                         "desert edge of shape " + num(k) + ", variant " + letter(v - 1), paintGround,
                         {G(Ground::DesertEdge), k, v}));
    };
    // As with the forest list, the comma expressions push 10A and then 10B before shapes 11..15.
    desertVar(10, 1), desertVar(10, 2);
    for (int k = 11; k <= 15; ++k) desertVar(k, 1);
    for (int k = 1; k <= 4; ++k)
        for (int v = 1; v <= 4; ++v) desertVar(k, v);
    for (int k = 5; k <= 8; ++k) desertVar(k, 1);
    desertVar(9, 1), desertVar(9, 2);
    for (int v = 1; v <= 3; ++v)
        l4.push_back(pic("wueste" + letter(v - 1) + ".bmp", "desert, variant " + letter(v - 1), paintGround,
                         {G(Ground::Desert), 0, v}));
    // 5: mountain, hill and meadow variants, towns, palm
    auto& l5 = L[5].pictures;
    for (int v = 1; v <= 4; ++v)
        l5.push_back(pic("gebirge" + letter(v - 1) + ".bmp", "mountains, variant " + letter(v - 1), paintGround,
                         {G(Ground::Mountain), 0, v}));
    for (int v = 1; v <= 5; ++v)
        l5.push_back(pic("huegel" + letter(v - 1) + ".bmp", "hills, variant " + letter(v - 1), paintGround,
                         {G(Ground::Hill), 0, v}));
    // The towns use paintTown, with p[0] from 1 to 4 picking the kind of town instead of a Ground
    // value.
    l5.push_back(pic("kleinstadt1.bmp", "capital city", paintTown, {1}));
    l5.push_back(pic("kleinstadt2.bmp", "small walled town", paintTown, {2}));
    l5.push_back(pic("milstadt1.bmp", "fortified town", paintTown, {3}));
    l5.push_back(pic("milstadt2.bmp", "great capital city (a million inhabitants)", paintTown, {4}));
    // The palm picture uses variant 1 in p[2] and shape 0, as the other variant pictures do.
    l5.push_back(pic("palme.bmp", "desert oasis with palms", paintGround, {G(Ground::Palm), 0, 1}));
    for (int v = 1; v <= 7; ++v)
        l5.push_back(pic("wiese" + letter(v - 1) + ".bmp", "meadow, variant " + letter(v - 1), paintGround,
                         {G(Ground::Meadow), 0, v}));
    // 6..11: pictures spanning several tiles
    auto range = [&](int list, const char* file, int tw, int th, int hills) {
        // Sets the list size to the span in pixels. For example, range(7, ..., 1, 4, 0) makes list
        // 7 50 by 200. Each list from 6 to 11 holds one picture, except list 9.
        L[list].w = 50 * tw, L[list].h = 50 * th;
        // The description reads, for example, "mountain range 2 tiles wide, 1 high" when hills is
        // 0.
        L[list].pictures.push_back(pic(file,
                                       std::string(hills ? "hills" : "mountain range") + " " + num(tw) + " tiles wide, " +
                                           num(th) + " high",
                                       paintRange, {tw, th, hills}));
    };
    range(6, "gebirge1x2_1.bmp", 1, 2, 0);
    range(7, "gebirge1x4_1.bmp", 1, 4, 0);
    range(8, "gebirge2x1_1.bmp", 2, 1, 0);
    range(9, "gebirge2x2_1.bmp", 2, 2, 0);
    // Adds a second, hills picture to list 9. It gets list 9's 100x100 size through the copy loop
    // at the end, like the mountain picture pushed before it.
    L[9].pictures.push_back(pic("huegel2x2_1.bmp", "hills 2 tiles wide, 2 high", paintRange, {2, 2, 1}));
    range(10, "gebirge3x1_1.bmp", 3, 1, 0);
    range(11, "gebirge4x1_1.bmp", 4, 1, 0);
    // 12, 13: river and road pieces with masks
    L[12].mask = L[13].mask = MaskKind::SeparateMask;
    // Lists 12 and 13 each get 16 pieces in textOrder sequence. A river and a road with the same k
    // join the same two sides, given by pieceEnds(k), and differ only in p[1] (0 for the river, 1
    // for the road).
    for (int k : textOrder(1, 16)) {
        auto [a, b] = pieceEnds(k);
        // The directions run clockwise from north, indices 0..7. The a and b values from pieceEnds
        // are used directly as indices into this table.
        static const char* dn[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
        std::string join = std::string(dn[a]) + " and " + dn[b];
        L[12].pictures.push_back(pic("fluss" + num(k) + ".bmp", "river joining " + join, paintWaterway, {k, 0}));
        L[13].pictures.push_back(pic("strasse" + num(k) + ".bmp", "road joining " + join, paintWaterway, {k, 1}));
    }
    // 14: border stones
    L[14].w = 6, L[14].h = 8;
    // One 6x8 border stone for each nation 1..52, with the nation number passed to the painter.
    for (int n : textOrder(1, 52))
        L[14].pictures.push_back(pic("grenzstein" + num(n) + ".bmp", "border stone of nation " + num(n),
                                     paintBorderStone, {n}));
    // 15..18: structures, drawn opaque at their place in the tile
    auto structure = [&](int list, const char* file, const char* shows, Structure s, int dx, int dy) {
        // p = {structure, dx, dy}. Each list's offset plus its picture size reaches the 50-pixel
        // tile edge: 25+25 for list 15, 20+30 for list 16, 22+28 for list 17, and 20+10 falls
        // inside the tile for list 18.
        L[list].pictures.push_back(pic(file, shows, paintStructure, {S(s), dx, dy}));
    };
    // List 15 pictures are 25x25. With offsets of 0 or 25 they fill one quarter of a tile, for
    // example the castle at (25, 0) in the top-right quarter.
    L[15].w = L[15].h = 25;
    structure(15, "agrar1.bmp", "agrarian area: fields", Structure::Agrar1, 0, 0);
    structure(15, "aufklaerungsstation.bmp", "scout station: watch tower", Structure::ScoutStation, 25, 25);
    structure(15, "burg.bmp", "castle", Structure::Castle, 25, 0);
    structure(15, "burgruine.bmp", "ruin of a castle", Structure::CastleRuin, 25, 0);
    structure(15, "depot.bmp", "depot: sacks and barrels", Structure::Depot, 0, 0);
    structure(15, "handelshafen.bmp", "commercial port", Structure::CommercialPort, 0, 25);
    structure(15, "landbaustelle1.bmp", "site of a castle", Structure::SiteCastle, 25, 0);
    structure(15, "landbaustelle4.bmp", "site of a township", Structure::SiteTownship, 0, 25);
    structure(15, "landbaustelle7.bmp", "site of a commercial port", Structure::SitePort, 0, 25);
    structure(15, "landbaustelle8.bmp", "site of a lighthouse", Structure::SiteLighthouse, 25, 25);
    structure(15, "landbaustelle9.bmp", "site of a scout station", Structure::SiteScout, 25, 25);
    structure(15, "leuchtturm.bmp", "lighthouse", Structure::Lighthouse, 25, 25);
    structure(15, "marktgemeinde.bmp", "township", Structure::Township, 0, 25);
    // List 16 pictures are 30x30, placed at offset 0 or 20 on each axis.
    L[16].w = L[16].h = 30;
    structure(16, "agrar2.bmp", "agrarian centre: farm and fields", Structure::Agrar2, 0, 0);
    structure(16, "aufklaerungszentrum.bmp", "reconnaissance centre", Structure::ReconCentre, 20, 20);
    structure(16, "depotanlage.bmp", "depot facility: storehouse", Structure::DepotFacility, 0, 0);
    structure(16, "kastell.bmp", "stronghold", Structure::Stronghold, 20, 0);
    structure(16, "kastellruine.bmp", "ruin of a stronghold", Structure::StrongholdRuin, 20, 0);
    structure(16, "kriegshafen.bmp", "naval port", Structure::NavalPort, 20, 0);
    structure(16, "landbaustelle10.bmp", "site of a reconnaissance centre", Structure::SiteRecon, 20, 20);
    structure(16, "landbaustelle2.bmp", "site of a stronghold", Structure::SiteStronghold, 20, 0);
    structure(16, "landbaustelle3.bmp", "site of a naval port", Structure::SiteNavalPort, 20, 0);
    structure(16, "landbaustelle6.bmp", "site of a city", Structure::SiteCity, 0, 20);
    structure(16, "regionalstadt.bmp", "city", Structure::City, 0, 20);
    structure(16, "strassenbau.bmp", "road building (symbol)", Structure::RoadWorks, 0, 0);
    // The two list 17 pictures are 28x28 at offset (0, 22), reaching the bottom edge of the tile
    // at 22+28=50.
    L[17].w = L[17].h = 28;
    structure(17, "landbaustelle5.bmp", "site of a town", Structure::SiteTown, 0, 22);
    structure(17, "marktstadt.bmp", "market town", Structure::Town, 0, 22);
    // The single building-option marker is 10x10 at (20, 20).
    L[18].w = L[18].h = 10;
    structure(18, "bauoption.bmp", "building-option marker", Structure::BuildOption, 20, 20);
    // 19: army icons
    L[19].w = 30, L[19].h = 40, L[19].mask = MaskKind::OwnMask;
    // Pairs a file base name with a kind number 1..16. The kind number indexes kindNames and is
    // passed to paintArmyIcon as p[0].
    const std::pair<const char*, int> icons[16] = {
        {"belagerungsturm", 11}, {"elitinf", 3},   {"elitsch", 8},     {"galeere", 13},
        {"gebirgler", 16},       {"kamelreiter", 15}, {"katapult", 9}, {"leichtinf", 1},
        {"leichtreit", 4},       {"mobpalisade", 12}, {"ramme", 10},   {"reitersch", 6},
        {"schuetze", 7},         {"schwerinf", 2},    {"schwerreit", 5}, {"segler", 14},
    };
    // Index 0 is empty so that the kind numbers 1..16 index the table directly.
    static const char* kindNames[17] = {"",
                                        "light infantry",
                                        "heavy infantry",
                                        "elite infantry",
                                        "light cavalry",
                                        "heavy cavalry",
                                        "horse archers",
                                        "archers",
                                        "elite archers",
                                        "catapult",
                                        "battering ram",
                                        "siege tower",
                                        "mobile palisade",
                                        "galley",
                                        "sailing ship",
                                        "camel riders",
                                        "mountain warriors"};
    for (auto& [f, k] : icons)
        L[19].pictures.push_back(pic(std::string(f) + ".bmp", std::string("army icon: ") + kindNames[k],
                                     paintArmyIcon, {k}));
    // 20: nation bars
    L[20].w = 30, L[20].h = 5;
    // One 30x5 bar for each nation 1..52, in textOrder sequence.
    for (int n : textOrder(1, 52))
        L[20].pictures.push_back(pic("armeebalken" + num(n) + ".bmp", "army bar in the colour of nation " + num(n),
                                     paintNationBar, {n}));
    // 21: strength stars; 22: gold pointers
    L[21].w = 7, L[21].h = 40, L[21].mask = MaskKind::SeparateMask;
    for (int n = 1; n <= 5; ++n)
        L[21].pictures.push_back(pic(num(n) + "-stern.bmp", num(n) + " strength star(s)", paintStars, {n}));
    // Coin heaps of size 1..4, 18x20, also with separate "_b" masks.
    L[22].w = 18, L[22].h = 20, L[22].mask = MaskKind::SeparateMask;
    for (int n = 1; n <= 4; ++n)
        L[22].pictures.push_back(pic("goldzeig" + num(n) + ".bmp", "coin heap, size " + num(n), paintGoldPointer, {n}));
    // 23, 24: fog
    for (int list : {23, 24}) {
        // Both fog lists carry their own masks. They differ only in the base name, the description
        // and p[1], which is 0 for list 23 and 1 for list 24.
        L[list].mask = MaskKind::OwnMask;
        const char* base = list == 23 ? "schleier" : "schwarzfeld";
        const char* what = list == 23 ? "veil over a square out of sight" : "black field over an unexplored square";
        // The plain fog picture comes first with shape 0. The shapes 1..46 follow in textOrder
        // sequence.
        L[list].pictures.push_back(pic(std::string(base) + ".bmp", what, paintFog, {0, list == 24}));
        for (int k : textOrder(1, 46))
            L[list].pictures.push_back(pic(base + num(k) + ".bmp",
                                           std::string(what) + ", open toward the sides of shape " + num(k), paintFog,
                                           {k, list == 24}));
    }
    // Copies each list's size and mask kind into its entries and marks them all for the main map
    // loader. This must run after every list is filled, or pictures pushed later would keep the
    // AssetEntry defaults.
    for (int i = 1; i <= 24; ++i)
        for (auto& e : L[i].pictures) {
            e.width = L[i].w, e.height = L[i].h, e.mask = L[i].mask;
            e.loader = Loader::MainMap;
        }
    return L;
}

const std::vector<MapList>& mainMapLists() {
    // Built on the first call. Later calls return the same vector, so pointers into it stay valid.
    static const std::vector<MapList> lists = buildMainMapLists();
    return lists;
}

// Drops the last four characters, the ".bmp", and appends the suffix before a new ".bmp":
// ("fluss3.bmp", "_b") gives "fluss3_b.bmp".
std::string maskNameOf(const std::string& file, const char* suffix) {
    return file.substr(0, file.size() - 4) + suffix + ".bmp";
}

// ---- tool bar and window pictures -----------------------------------------

constexpr int kToolbarIconWidth[16] = {0, 43, 43, 62, 43, 43, 53, 56, 44, 49, 49, 49, 43, 43, 32, 44};
// Indexed by tool bar icon number 1..15. Index 0 is unused, as it is in kToolbarIconWidth.
const char* const kToolbarIconShows[16] = {"",
                                           "money: coins and purse",
                                           "credits: sealed bond",
                                           "administration: clerk's desk with quill",
                                           "people: crowd",
                                           "basic rights: scales",
                                           "persons: portraits",
                                           "research: scroll and astrolabe",
                                           "troops: shield and crossed swords",
                                           "diplomacy: hands over a treaty",
                                           "agents: dagger and mask",
                                           "diplomatic status: banners",
                                           "whole map: map with compass",
                                           "statistics: chart",
                                           "options: hourglass",
                                           "infrastructure: road and bridge"};

// entry is the number that optionsPictureFile and eventPictureFile look up. scene is passed to the
// painter as p[0]. w and h become the picture size.
struct WindowPicture {
    int entry;
    const char* file;
    int w, h;
    int scene;
    const char* shows;
};

// Options window picture table 1..18 (scene numbers are windowart.cpp's).
const WindowPicture kOptionsPictures[] = {
    {1, "copperB.bmp", 77, 57, 1, "window texture: hammered copper"},
    {2, "fliese1B.bmp", 77, 57, 2, "window texture: glazed tiles"},
    {3, "fliese2B.bmp", 77, 57, 3, "window texture: mosaic tiles"},
    {4, "muster1B.bmp", 77, 57, 4, "window texture: woven pattern"},
    {5, "muster2B.bmp", 77, 57, 5, "window texture: star pattern"},
    {6, "dolchB.bmp", 270, 236, 6, "agents' window: a dagger on dark cloth"},
    {7, "hastingsB.bmp", 584, 319, 7, "troops window: embroidered battle of horsemen and shield wall"},
    {8, "herrscherB.bmp", 330, 210, 8, "basic rights window: a ruler on the throne"},
    {9, "gotenB.bmp", 500, 246, 9, "basic settings window: warriors on the march"},
    {10, "theodoraB.bmp", 494, 380, 10, "selection window: mosaic of an empress with her court"},
    {11, "byzfrauenB.bmp", 470, 293, 11, "second selection window: mosaic of court ladies"},
    {12, "pilatusB.bmp", 454, 365, 12, "third selection window: a governor in a columned hall"},
    {13, "justinianB.bmp", 578, 418, 13, "nation story window: mosaic of an emperor with his court"},
    {14, "belagerB.bmp", 246, 170, 14, "fortress window: a besieged castle"},
    {15, "miniaturB.bmp", 620, 462, 15, "persons window (southern peoples): book miniature with a court"},
    {16, "kistetellerB.bmp", 325, 469, 16, "money window (southern peoples): chest and plates of gold"},
    {17, "goldmünzeB.bmp", 325, 469, 17, "money window: gold coins"},
    {18, "stammbaumB.bmp", 620, 462, 18, "persons window: family tree"},
};

// Entries 21..33. eventPictureFile scans this table for the entry number, and buildManifest paints
// every row with paintScene.
const WindowPicture kEventPictures[] = {
    {21, "runenstein.bmp", 489, 199, 21, "credits window: a rune stone"},
    {22, "heerbann.bmp", 402, 402, 22, "administration window: the army levy assembled"},
    {23, "lanzenreiter.bmp", 276, 283, 23, "infrastructure window: a lancer on horseback"},
    {24, "versammlung.bmp", 198, 134, 24, "people window: an assembly"},
    {25, "belager2.bmp", 270, 464, 25, "research window: a siege tower before a wall"},
    {26, "gespraech.bmp", 356, 336, 26, "diplomacy window: two lords in conversation"},
    {27, "buch.bmp", 402, 381, 27, "diplomatic status window: an open book"},
    {28, "schiffe.bmp", 294, 148, 28, "mini map window: ships at sea"},
    {29, "hafenschiffe.bmp", 243, 134, 29, "statistics window: ships in harbour"},
    {30, "truppenschiff.bmp", 226, 156, 30, "options window: a troop ship"},
    {31, "hastings2.bmp", 140, 166, 31, "square window: embroidered horseman"},
    {32, "kopfloser.bmp", 171, 240, 32, "army window: a headless knight"},
    {33, "helpwaffen.bmp", 560, 410, 33, "help window: arms and armour"},
};

// ---- ornaments --------------------------------------------------------------

const std::vector<FramedWindow> kFramed = {
    {"2au", "Tauswahl2", "Image1", 1, {{{0, 0, 540, 35}, {505, 0, 35, 363}, {0, 328, 540, 35}, {0, 0, 35, 363}}}},
    {"2di", "Tdiplstat", "Image1", 5, {{{0, 0, 462, 30}, {432, 0, 30, 441}, {0, 411, 462, 30}, {0, 0, 30, 441}}}},
    {"3au", "Tauswahl3", "Image1", 9, {{{0, 0, 524, 35}, {489, 0, 35, 435}, {0, 400, 524, 35}, {0, 0, 35, 435}}}},
    {"ag", "Tagenten", "Image1", 13, {{{0, 0, 306, 18}, {288, 0, 18, 272}, {0, 254, 306, 18}, {0, 0, 18, 272}}}},
    {"ar", "Tarmeedisplay", "Image1", 17, {{{0, 0, 213, 21}, {192, 0, 21, 282}, {0, 261, 213, 21}, {0, 0, 21, 282}}}},
    {"au", "Tauswahl", "Image1", 21, {{{0, 0, 564, 35}, {529, 0, 35, 450}, {0, 415, 564, 35}, {0, 0, 35, 450}}}},
    {"bo", "Tbollwerke", "Image1", 25, {{{0, 0, 282, 18}, {264, 0, 18, 206}, {0, 188, 282, 18}, {0, 0, 18, 206}}}},
    {"di", "Tdiplomatie", "Image1", 29, {{{0, 0, 398, 21}, {377, 0, 21, 378}, {0, 357, 398, 21}, {0, 0, 21, 378}}}},
    {"fo", "Tfortschritt", "Image1", 33, {{{0, 0, 306, 4}, {288, 0, 18, 472}, {0, 468, 306, 4}, {0, 0, 18, 472}}}},
    {"ge", "Tgeld", "Image1", 37, {{{35, 0, 395, 4}, {360, 0, 35, 477}, {35, 473, 395, 4}, {0, 0, 35, 477}}}},
    {"gr", "Tgrundrechte", "Image1", 41, {{{0, 0, 390, 30}, {360, 0, 30, 270}, {0, 240, 390, 30}, {0, 0, 30, 270}}}},
    {"in", "Tinfra", "Image3", 45, {{{0, 0, 318, 21}, {297, 0, 21, 325}, {0, 304, 318, 21}, {0, 0, 21, 325}}}},
    {"kl", "Tkleinkarte", "Image2", 49, {{{0, 0, 330, 4}, {312, 0, 18, 156}, {0, 152, 330, 4}, {0, 0, 18, 156}}}},
    {"kr", "Tkredite", "Image1", 53, {{{35, 0, 559, 35}, {524, 0, 35, 269}, {35, 234, 559, 35}, {0, 0, 35, 269}}}},
    {"op", "Toptionen", "Image1", 56, {{{0, 0, 286, 30}, {256, 0, 30, 216}, {0, 186, 286, 30}, {0, 0, 30, 216}}}},
    {"pe", "Tpersonen", "Image2", 60, {{{0, 0, 662, 21}, {641, 0, 21, 504}, {0, 483, 662, 21}, {0, 0, 21, 504}}}},
    {"re", "Treichsvolk", "Image1", 64, {{{0, 0, 234, 18}, {216, 0, 18, 170}, {0, 152, 234, 18}, {0, 0, 18, 170}}}},
    {"st", "Tstarteinstellungen", "Image1", 68, {{{0, 0, 570, 35}, {535, 0, 35, 316}, {0, 281, 570, 35}, {0, 0, 35, 316}}}},
    {"te", "Tterraindisplay", "Image1", 72, {{{0, 0, 176, 18}, {158, 0, 18, 202}, {0, 184, 176, 18}, {0, 0, 18, 202}}}},
    {"tr", "Ttruppen", "Image1", 76, {{{0, 0, 620, 18}, {602, 0, 18, 355}, {0, 337, 620, 18}, {0, 0, 18, 355}}}},
    {"ve", "Tverwaltung", "Image1", 80, {{{0, 0, 462, 30}, {432, 0, 30, 462}, {0, 432, 462, 30}, {0, 0, 30, 462}}}},
};

// One ornament piece of the tiled sets. Its entry number and file are what ornamentFiles returns
// for peoples using set A or B, and its width and height decide its orientation and tiling in
// buildManifest.
struct TiledPiece {
    const char* file;
    int entry, w, h;
    char set;   // 'S' shared by both tiled sets, 'A', 'B'
    int side;   // 0 top or left (or both sides), 1 bottom or right
};

// Shared pieces are listed first, so ornamentFiles returns them ahead of the set-specific pieces
// for both A and B.
const TiledPiece kTiled[] = {
    // shared
    {"ornstart2.bmp", 33, 35, 35, 'S', 0},       {"orngeld2v.bmp", 39, 35, 60, 'S', 0},
    {"orngeld2h.bmp", 40, 47, 35, 'S', 0},       {"ornarmee2v.bmp", 64, 21, 282, 'S', 0},
    {"ornarmee2h.bmp", 65, 205, 21, 'S', 0},     {"ornvolk2h.bmp", 66, 99, 18, 'S', 0},
    {"ornvolk2vl.bmp", 67, 18, 170, 'S', 0},     {"ornvolk2vr.bmp", 68, 18, 170, 'S', 1},
    {"ornfortschritt2vl.bmp", 69, 18, 118, 'S', 0}, {"ornfortschritt2vr.bmp", 70, 18, 118, 'S', 1},
    {"ornfortschritt2ho.bmp", 71, 270, 18, 'S', 0}, {"ornfortschritt2hu.bmp", 72, 270, 18, 'S', 1},
    {"orntruppen2vl.bmp", 73, 18, 45, 'S', 0},   {"orntruppen2vr.bmp", 74, 18, 45, 'S', 1},
    {"orntruppen2ho.bmp", 75, 45, 18, 'S', 0},   {"orntruppen2hu.bmp", 76, 45, 18, 'S', 1},
    {"ornagent2v.bmp", 77, 18, 39, 'S', 0},      {"ornagent2h.bmp", 78, 39, 18, 'S', 0},
    {"ornterrain2v.bmp", 79, 18, 101, 'S', 0},   {"ornterrain2h.bmp", 80, 140, 18, 'S', 0},
    {"ornbollwerk2v.bmp", 81, 18, 103, 'S', 0},  {"ornbollwerk2h.bmp", 82, 123, 18, 'S', 0},
    {"ornkarte2v.bmp", 83, 18, 156, 'S', 0},     {"ornkarte2h.bmp", 84, 296, 18, 'S', 0},
    // set A
    {"ornstart1h.bmp", 1, 125, 35, 'A', 0},      {"ornstart1vl.bmp", 2, 35, 158, 'A', 0},
    {"ornstart1vr.bmp", 3, 35, 158, 'A', 1},     {"ornauswahlB1vl.bmp", 4, 35, 91, 'A', 0},
    {"ornauswahlB1h.bmp", 5, 94, 35, 'A', 0},    {"ornauswahl1v.bmp", 6, 35, 225, 'A', 0},
    {"ornauswahl1h.bmp", 7, 247, 35, 'A', 0},    {"ornauswahlC1h.bmp", 8, 227, 35, 'A', 0},
    {"ornverwaltv.bmp", 9, 30, 231, 'A', 0},     {"ornverwalth.bmp", 10, 201, 30, 'A', 0},
    {"orngrundrechth.bmp", 11, 110, 30, 'A', 0}, {"orngrundrechtvl.bmp", 12, 30, 90, 'A', 0},
    {"orngrundrechtvr.bmp", 13, 30, 90, 'A', 1}, {"orninfrah.bmp", 14, 276, 21, 'A', 0},
    {"orninfrav.bmp", 15, 21, 325, 'A', 0},      {"ornauswahlB1vr.bmp", 18, 35, 91, 'A', 1},
    {"ornauswahlC1vr.bmp", 19, 35, 218, 'A', 1}, {"ornauswahlC1vl.bmp", 20, 35, 218, 'A', 0},
    {"orndiplomatv.bmp", 21, 21, 378, 'A', 0},   {"orndiplomath.bmp", 22, 356, 21, 'A', 0},
    {"ornkreditv.bmp", 23, 35, 68, 'A', 0},      {"ornkredith.bmp", 24, 62, 35, 'A', 0},
    {"ornpersonv.bmp", 25, 21, 168, 'A', 0},     {"ornpersonh.bmp", 26, 207, 21, 'A', 0},
    {"orndiplh.bmp", 27, 101, 30, 'A', 0},       {"orndiplvl.bmp", 28, 30, 147, 'A', 0},
    {"orndiplvr.bmp", 29, 30, 147, 'A', 1},      {"ornoptionh.bmp", 30, 228, 30, 'A', 0},
    {"ornoptionvl.bmp", 31, 30, 216, 'A', 0},    {"ornoptionvr.bmp", 32, 30, 216, 'A', 1},
    // set B
    {"ornauswahl2v.bmp", 16, 35, 113, 'B', 0},   {"ornauswahl2h.bmp", 17, 124, 35, 'B', 0},
    {"ornauswahlB2h.bmp", 34, 53, 35, 'B', 0},   {"ornauswahlB2vl.bmp", 35, 35, 52, 'B', 0},
    {"ornauswahlB2vr.bmp", 36, 35, 52, 'B', 1},  {"ornauswahlC2h.bmp", 37, 35, 35, 'B', 0},
    {"ornauswahlC2v.bmp", 38, 35, 37, 'B', 0},   {"ornkredit2v.bmp", 41, 35, 269, 'B', 0},
    {"ornkredit2h.bmp", 42, 245, 35, 'B', 0},    {"orngrundrecht2v.bmp", 43, 30, 27, 'B', 0},
    {"orngrundrecht2h.bmp", 44, 33, 30, 'B', 0}, {"ornoption2vl.bmp", 45, 30, 36, 'B', 0},
    {"ornoption2vr.bmp", 46, 30, 36, 'B', 1},    {"ornoption2ho.bmp", 47, 38, 30, 'B', 0},
    {"ornoption2hu.bmp", 48, 38, 30, 'B', 1},    {"ornverwalt2v.bmp", 49, 30, 58, 'B', 0},
    {"ornverwalt2h.bmp", 50, 58, 30, 'B', 0},    {"orndipl2v.bmp", 51, 30, 111, 'B', 0},
    {"orndipl2h.bmp", 52, 34, 30, 'B', 0},       {"orninfra2h.bmp", 53, 276, 21, 'B', 0},
    {"orninfra2vl.bmp", 54, 21, 325, 'B', 0},    {"orninfra2vr.bmp", 55, 21, 325, 'B', 1},
    {"ornperson2ho.bmp", 56, 42, 21, 'B', 0},    {"ornperson2hu.bmp", 57, 42, 21, 'B', 1},
    {"ornperson2vl.bmp", 58, 21, 42, 'B', 0},    {"ornperson2vr.bmp", 59, 21, 42, 'B', 1},
    {"orndiplomat2ho.bmp", 60, 37, 21, 'B', 0},  {"orndiplomat2hu.bmp", 61, 37, 21, 'B', 1},
    {"orndiplomat2vl.bmp", 62, 21, 38, 'B', 0},  {"orndiplomat2vr.bmp", 63, 21, 38, 'B', 1},
};

// These are the style numbers passed to paintOrnament as p[0]. Framed sets use 1..4, set A uses 5,
// set B uses 6 and shared pieces use 7 (kTiledStyleA + 2), so every group gets its own style.
constexpr int kTiledStyleA = 5, kTiledStyleB = 6;
// Framed set n belongs to people 1, 2, 4, 9.
constexpr int kFramedPeople[5] = {0, 1, 2, 4, 9};

// Sides 0..3 (top, right, bottom, left) map to the letters a..d. The "kr" window uses one picture,
// "ac", for both top and bottom, so buildManifest and ornamentFiles both skip its side 2.
std::string framedSideLetter(const FramedWindow& w, int side) {
    static const char* letters[4] = {"a", "b", "c", "d"};
    if (w.code == "kr" && (side == 0 || side == 2)) return "ac";
    return letters[side];
}

// ---- capital view ------------------------------------------------------------

struct CityPicture {
    // file, size in pixels, and the description stored in the manifest.
    const char* file;
    int w, h;
    const char* shows;
};
// Index 0 is empty so that cityViewPictureFile can index it directly with n = 1..19.
const CityPicture kCityPictures[20] = {
    {nullptr, 0, 0, nullptr},
    {"wohnhaus1.bmp", 40, 30, "start house"},
    {"stadtwiese.bmp", 40, 20, "empty square of grass"},
    {"wegh.bmp", 40, 5, "road below a row of squares"},
    {"wegv.bmp", 10, 25, "road between two columns of squares"},
    {"mauerNW.bmp", 10, 5, "north-west corner of the wall"},
    {"mauerNO.bmp", 10, 5, "north-east corner of the wall"},
    {"mauerN.bmp", 50, 20, "north wall"},
    {"mauerW.bmp", 10, 25, "west and east wall"},
    {"mauerSW.bmp", 10, 20, "south-west corner tower"},
    {"mauerSO.bmp", 10, 20, "south-east corner tower"},
    {"mauerS.bmp", 50, 20, "south wall"},
    {"stadthafen.bmp", 90, 50, "city port"},
    {"schule.bmp", 90, 35, "school"},
    {"baust1x1.bmp", 40, 20, "building site 1 x 1"},
    {"baust2x1.bmp", 90, 20, "building site 2 x 1"},
    {"baust1x2.bmp", 40, 45, "building site 1 x 2"},
    {"baust2x2.bmp", 90, 45, "building site 2 x 2"},
    {"baust3x1.bmp", 140, 20, "building site 3 x 1"},
    {"baust3x2.bmp", 140, 45, "building site 3 x 2"},
};

// name is the base file name without extension. The sprite's picture, its animation frames and its
// mask are all derived from it.
struct CitySpriteDef {
    const char* name;
    int w, h;
    const char* shows;
};
// Sprite sizes follow the footprints and the rows the view draws them at:
// each reaches from its drawing offset down to the bottom of its squares.
const CitySpriteDef kCitySprites[21] = {
    {nullptr, 0, 0, nullptr},
    {"wohnhaus2", 40, 30, "house"},           {"wohnhaus3", 40, 30, "house"},
    {"wohnhaus4", 40, 26, "house"},           {"wohnhaus5", 40, 28, "house"},
    {"wohnhaus6", 40, 25, "house"},           {"wohnhaus7", 40, 25, "house"},
    {"wohnhaus8", 40, 30, "house"},           {"kirche", 40, 75, "church"},
    {"moschee", 40, 70, "mosque"},            {"marktplatz", 90, 50, "marketplace"},
    {"stadion", 90, 60, "stadium"},           {"palast", 90, 65, "palace"},
    {"verwaltungssitz", 140, 65, "administration centre"},
    {"aquaedukt", 140, 30, "aqueduct"},       {"kerker", 90, 31, "dungeon"},
    {"waffenschmiede", 90, 34, "smithy"},     {"theater", 40, 30, "theatre"},
    {"therme", 40, 30, "baths"},              {"bibliothek", 40, 30, "library"},
    {"stadtspeicher", 40, 30, "silo"},
};

// Indexed by citizen list minus 1, so lists 1..7 each get one colour. The name starts the walking
// citizen file names.
const char* const kCitizenColours[7] = {"beige", "blau", "gelb", "gruen", "lila", "orange", "rot"};
// The step numbers written into each citizen file name, seven per list. They are not consecutive:
// 4 is missing and 3 appears twice.
constexpr int kCitizenFrames[7] = {1, 2, 3, 3, 5, 6, 7};

// list is a city view list number 8..12. frames are the step numbers appended to the sprite name,
// and every frame of a list shares maskFile.
struct CityAnimList {
    int list;
    int sprite;  // sprite number whose building it animates
    std::vector<int> frames;
    const char* maskFile;
};
// The marketplace repeats frame 2, so cityViewImageList returns "marktplatz2.bmp" twice, and
// addWithMask keeps only the first.
const CityAnimList kCityAnims[] = {
    {8, 14, {2}, "aquaedukt_bw.bmp"},
    {9, 15, {2}, "kerker_bw.bmp"},
    {10, 16, {2, 3, 4}, "waffenschmiede_b.bmp"},
    {11, 11, {2, 3, 4, 5}, "stadion_bw.bmp"},
    {12, 10, {2, 3, 2, 5}, "marktplatz_bw.bmp"},
};

// ---- the whole manifest -------------------------------------------------------

void addWithMask(std::vector<AssetEntry>& out, std::map<std::string, bool>& seen, AssetEntry e,
                 const std::string& maskFile) {
    // A non-empty mask name turns the picture into a SeparateMask entry whose partner is that mask
    // file.
    if (!maskFile.empty()) {
        e.mask = MaskKind::SeparateMask;
        e.partner = maskFile;
    }
    // The mask entry is built only the first time a mask name appears. It is a copy of the
    // picture, so it keeps that first picture's painter, parameters and size, with file, kind and
    // partner pointing the other way. For example, the four smithy frames share one mask, and only
    // the first frame creates it.
    AssetEntry m;
    if (!maskFile.empty() && !seen.count(maskFile)) {
        m = e;
        m.file = maskFile;
        m.mask = MaskKind::MaskFile;
        m.partner = e.file;
        m.shows = "mask of " + e.file;
    }
    // A file name already in the manifest is skipped, and the first entry with that name wins.
    if (!seen.count(e.file)) {
        seen[e.file] = true;
        out.push_back(e);
    }
    // The new mask goes right after its picture. An empty m.file means either that there is no
    // mask or that the mask was already added earlier.
    if (!m.file.empty()) {
        seen[m.file] = true;
        out.push_back(m);
    }
}

std::vector<AssetEntry> buildManifest() {
    std::vector<AssetEntry> out;
    // seen holds every file name already added, across all groups. Because of it, later groups
    // cannot add a second entry for a name that an earlier group produced.
    std::map<std::string, bool> seen;
    // Names and mask names come from mainMapImageList, and the painting data comes from the
    // matching entry in mainMapLists. The inner loop keeps the last entry with that file name, and
    // a match exists because both read the same list.
    for (int list = 1; list <= 24; ++list)
        for (auto& p : mainMapImageList(list)) {
            const AssetEntry* src = nullptr;
            for (auto& e : mainMapLists()[list].pictures)
                if (e.file == p.file) src = &e;
            addWithMask(out, seen, *src, p.maskFile);
        }
    // Menu files 1..15 are the pressed icons (p[1] = 1) and 16..30 the raised ones, which reuse
    // icons 1..15. For example, n=18 gives the raised icon 3, 62 pixels wide.
    for (int n = 1; n <= 30; ++n) {
        int icon = n > 15 ? n - 15 : n;
        AssetEntry e = pic(toolbarPictureFile(n),
                           std::string("tool bar icon, ") + (n > 15 ? "raised: " : "pressed: ") + kToolbarIconShows[icon],
                           paintToolbarIcon, {icon, n <= 15});
        e.width = kToolbarIconWidth[icon], e.height = 54, e.loader = Loader::Toolbar;
        addWithMask(out, seen, e, "");
    }
    for (auto& w : kOptionsPictures) {
        // Options entries 1..5 are window textures and use paintTexture. The rest are scenes, with
        // the scene number in p[0].
        AssetEntry e = pic(w.file, w.shows, w.entry <= 5 ? paintTexture : paintScene, {w.scene});
        e.width = w.w, e.height = w.h, e.loader = Loader::OptionsWindow;
        addWithMask(out, seen, e, "");
    }
    for (auto& w : kEventPictures) {
        AssetEntry e = pic(w.file, w.shows, paintScene, {w.scene});
        e.width = w.w, e.height = w.h, e.loader = Loader::PeopleGraphics;
        addWithMask(out, seen, e, "");
    }
    {
        // e is reused for all three first-choice pictures, and each pic call replaces every field
        // that was set before.
        AssetEntry e = pic("pergaback3.bmp", "parchment behind the event windows", paintParchment);
        e.width = 359, e.height = 135, e.loader = Loader::FirstChoice;
        addWithMask(out, seen, e, "");
        e = pic("rand1h.bmp", "horizontal border strip", paintStrip, {0});
        e.width = 300, e.height = 4, e.loader = Loader::FirstChoice;
        addWithMask(out, seen, e, "");
        e = pic("rand1v.bmp", "vertical border strip", paintStrip, {1});
        e.width = 4, e.height = 300, e.loader = Loader::FirstChoice;
        addWithMask(out, seen, e, "");
    }
    // Indexed by framed set 1..4, and the text goes into each piece's description.
    static const char* framedStyle[5] = {"", "carved alpine stone", "bronze with gold studs",
                                         "green and gold knotwork", "carved dark wood"};
    // 4 sets times 21 windows times 4 sides, minus the skipped "kr" bottom in each set, gives 332
    // framed pieces.
    for (int set = 1; set <= 4; ++set)
        for (auto& w : kFramed)
            for (int side = 0; side < 4; ++side) {
                if (w.code == "kr" && side == 2) continue;  // "ac" serves top and bottom
                // The piece's size is the side's rectangle in the window's frame.
                const OrnamentRect& r = w.sides[side];
                static const char* sideName[4] = {"top", "right", "bottom", "left"};
                // p = {set, vertical, 0, far side}. Right and left are vertical, and right and
                // bottom are the far sides, so side 1 gives {set, 1, 0, 1}. For example, set 2,
                // window "ag", side 0 is "ag2a.bmp".
                AssetEntry e = pic(framedOrnamentFile(set, w.code, framedSideLetter(w, side)),
                                   std::string("frame of ") + std::string(w.window) + ", " + sideName[side] + ", " +
                                       framedStyle[set],
                                   paintOrnament, {set, side == 1 || side == 3, 0, side == 1 || side == 2});
                e.width = r.w, e.height = r.h, e.loader = Loader::PeopleGraphics;
                addWithMask(out, seen, e, "");
            }
    for (auto& t : kTiled) {
        // Set B pieces get style 6. Set A and shared pieces start at 5, and shared pieces are
        // moved to 7.
        int style = t.set == 'B' ? kTiledStyleB : kTiledStyleA;
        if (t.set == 'S') style = kTiledStyleA + 2;  // shared pieces: neutral stone
        // A piece is vertical when it is taller than wide, and it is tiled when its long side is
        // at most 130. "orngeld2v" (35x60) is vertical and tiled, while "ornarmee2v" (21x282) is
        // vertical and not tiled.
        bool vertical = t.h > t.w;
        bool tile = (vertical ? t.h : t.w) <= 130;
        AssetEntry e = pic(t.file,
                           std::string(t.set == 'S' ? "ornament piece of both tiled sets" :
                                       t.set == 'A' ? "ornament piece of the southern set" :
                                                      "ornament piece of the western set"),
                           paintOrnament, {style, vertical, tile, t.side});
        e.width = t.w, e.height = t.h, e.loader = Loader::PeopleGraphics;
        addWithMask(out, seen, e, "");
    }
    // City lists 1..7 are walking citizens and 8..12 are building animations. File names, sizes
    // and mask names come from cityViewImageList, so the manifest matches what that function
    // returns.
    for (int list = 1; list <= 12; ++list) {
        for (auto& p : cityViewImageList(list)) {
            AssetEntry e;
            e.file = p.file;
            e.width = p.width, e.height = p.height, e.loader = Loader::CityView;
            if (list <= 7) {
                // Reads the step number after "maxi": "gruenmaxi5.bmp" leaves "5.bmp", and
                // std::stoi stops at the dot, giving 5.
                int k = std::stoi(p.file.substr(p.file.find("maxi") + 4));
                e.paint = paintCitizen;
                // p = {colour index 0..6, step number}.
                e.p = {list - 1, k};
                e.shows = std::string("walking citizen in ") + kCitizenColours[list - 1] + ", step " + num(k);
            } else {
                for (auto& a : kCityAnims)
                    if (a.list == list) {
                        // Takes the single character before ".bmp" as the frame: "stadion3.bmp"
                        // gives 3. The frames in kCityAnims are all one digit, from 2 to 5.
                        int frame = std::stoi(p.file.substr(p.file.size() - 5, 1));
                        e.paint = paintCitySprite;
                        e.p = {a.sprite, frame};
                        e.shows = std::string(kCitySprites[a.sprite].shows) + ", animation step " + num(frame);
                    }
            }
            // Citizens get their own "_b" mask, and animation frames share their list's mask,
            // which is created with the first frame.
            addWithMask(out, seen, e, p.maskFile);
        }
    }
    // One 56x70 portrait for each person 1..kPersonCount. The file name comes from PortraitFile
    // and the description from the person's designation.
    for (int p = 1; p <= kPersonCount; ++p) {
        AssetEntry e = pic(PortraitFile(p), "portrait of " + PersonTextOf(p).designation, paintPortrait, {p});
        e.width = 56, e.height = 70, e.loader = Loader::EventWindows;
        addWithMask(out, seen, e, "");
    }
    // City pieces 1..19 have no masks, and their names come from the same kCityPictures table that
    // cityViewPictureFile reads.
    for (int n = 1; n <= 19; ++n) {
        AssetEntry e = pic(kCityPictures[n].file, kCityPictures[n].shows, paintCityPiece, {n});
        e.width = kCityPictures[n].w, e.height = kCityPictures[n].h, e.loader = Loader::CityView;
        addWithMask(out, seen, e, "");
    }
    // Each sprite gets a name + "_bw.bmp" mask. The aqueduct, dungeon, stadium and marketplace
    // masks were already added by the animation lists, so those sprites only point to them as
    // partners. The smithy's animation mask uses another name, so sprite 16 adds its own.
    for (int n = 1; n <= 20; ++n) {
        const auto& s = kCitySprites[n];
        AssetEntry e = pic(std::string(s.name) + ".bmp", s.shows, paintCitySprite, {n, 0});
        e.width = s.w, e.height = s.h, e.loader = Loader::CityView;
        addWithMask(out, seen, e, std::string(s.name) + "_bw.bmp");
    }
    return out;
}

}  // namespace

const std::vector<AssetEntry>& assetManifest() {
    // Built on the first call, and the same vector is returned afterwards.
    static const std::vector<AssetEntry> all = buildManifest();
    return all;
}

const AssetEntry* findAsset(std::string_view file) {
    // Maps each file name to its entry in the static manifest. The pointers stay valid because
    // that vector is never changed after it is built. std::less<> lets find take a string_view
    // without building a std::string.
    static const std::map<std::string, const AssetEntry*, std::less<>> index = [] {
        std::map<std::string, const AssetEntry*, std::less<>> m;
        for (auto& e : assetManifest()) m[e.file] = &e;
        return m;
    }();
    auto it = index.find(file);
    // Returns null for a name that is not in the manifest.
    return it == index.end() ? nullptr : it->second;
}

std::string_view loaderName(Loader l) {
    // Every Loader value has a case. The empty string after the switch is returned only for a
    // value outside the enumerators.
    switch (l) {
        case Loader::MainMap: return "THauptkarte2";
        case Loader::Toolbar: return "Thauptkarte";
        case Loader::OptionsWindow: return "Toptionen";
        case Loader::PeopleGraphics: return "LoadPeopleGraphics";
        case Loader::FirstChoice: return "Terstwahl";
        case Loader::CityView: return "Tstadtansicht2";
        case Loader::EventWindows: return "EventWindow";
    }
    return "";
}

// Lists the names of the functions in this file that hand out that loader's file names.
std::vector<std::string_view> loaderAccessors(Loader l) {
    switch (l) {
        case Loader::MainMap: return {"mainMapImageList", "terrainPictureFile"};
        case Loader::Toolbar: return {"toolbarPictureFile"};
        case Loader::OptionsWindow: return {"optionsPictureFile"};
        case Loader::PeopleGraphics: return {"eventPictureFile", "ornamentFiles", "framedOrnamentFile"};
        case Loader::FirstChoice: return {"firstChoicePictureFile"};
        case Loader::CityView: return {"cityViewPictureFile", "citySpriteName", "cityViewImageList"};
        case Loader::EventWindows: return {"PortraitFile"};
    }
    return {};
}

std::vector<ListPicture> mainMapImageList(int list) {
    std::vector<ListPicture> out;
    // Returns an empty vector for list numbers outside 1..24, which includes the unused slot 0.
    if (list < 1 || list > 24) return out;
    const MapList& l = mainMapLists()[list];
    for (auto& e : l.pictures) {
        ListPicture p;
        p.file = e.file;
        p.width = l.w, p.height = l.h;
        p.ownMask = l.mask == MaskKind::OwnMask;
        // Only separate-mask lists name a mask, for example "strasse7.bmp" with "strasse7_b.bmp".
        // OwnMask lists set ownMask instead, and opaque lists leave both empty.
        if (l.mask == MaskKind::SeparateMask) p.maskFile = maskNameOf(e.file, "_b");
        out.push_back(p);
    }
    return out;
}

// Codes 1..5 and 7 are the base grounds. Codes 21..66, 67..112 and 113..158 are the coast, forest
// edge and desert edge shapes 1..46: code 21 gives "kueste1i.bmp" and code 70 gives "wald4.bmp".
// Code 6 and any code outside these ranges give "".
std::string terrainPictureFile(int code) {
    switch (code) {
        case 1: return "meer.bmp";
        case 2: return "wald.bmp";
        case 3: return "wiese.bmp";
        case 4: return "gebirge.bmp";
        case 5: return "wueste.bmp";
        case 7: return "huegel.bmp";
        default: break;
    }
    if (code >= 21 && code <= 66) return coastFile(code - 20);
    if (code >= 67 && code <= 112) return "wald" + num(code - 66) + ".bmp";
    if (code >= 113 && code <= 158) return "wueste" + num(code - 112) + ".bmp";
    return "";
}

// Only menu numbers 1..30 have files, and any other number gives "".
std::string toolbarPictureFile(int n) { return n >= 1 && n <= 30 ? "menu" + num(n) + ".bmp" : ""; }

std::string optionsPictureFile(int entry) {
    // A linear search by entry number. An unknown entry gives "".
    for (auto& w : kOptionsPictures)
        if (w.entry == entry) return w.file;
    return "";
}

std::string eventPictureFile(int entry) {
    for (auto& w : kEventPictures)
        if (w.entry == entry) return w.file;
    return "";
}

// Only lists 1, 25 and 26 have pictures, matching the three first-choice entries in buildManifest.
std::string firstChoicePictureFile(int list) {
    switch (list) {
        case 1: return "pergaback3.bmp";
        case 25: return "rand1h.bmp";
        case 26: return "rand1v.bmp";
        default: return "";
    }
}

const std::vector<FramedWindow>& framedWindows() { return kFramed; }

// Joins code, set number and side letters: set 3, "kr", "ac" gives "kr3ac.bmp".
std::string framedOrnamentFile(int set, std::string_view code, std::string_view side) {
    return std::string(code) + num(set) + std::string(side) + ".bmp";
}

// A people using a framed set gets that set's frame pieces. Other peoples get the shared tiled
// pieces plus set A or set B, and a people with neither gets an empty list.
std::vector<OrnamentFile> ornamentFiles(int people) {
    std::vector<OrnamentFile> out;
    for (int set = 1; set <= 4; ++set)
        if (kFramedPeople[set] == people) {
            for (auto& w : kFramed)
                for (int side = 0; side < 4; ++side) {
                    if (w.code == "kr" && side == 2) continue;
                    // Entries are firstEntry + side. Because the "kr" bottom is skipped, its left
                    // side takes firstEntry + 2: with firstEntry 53, top is 53, right 54 and left
                    // 55.
                    int entry = w.firstEntry + (w.code == "kr" && side == 3 ? 2 : side);
                    out.push_back({entry, framedOrnamentFile(set, w.code, framedSideLetter(w, side))});
                }
            return out;
        }
    char set = 0;
    if (people == 3 || people == 15 || people == 16) set = 'A';
    else if (people >= 5 && people <= 14 && people != 9) set = 'B';
    if (!set) return out;
    for (auto& t : kTiled)
        if (t.set == 'S' || t.set == set) out.push_back({t.entry, t.file});
    return out;
}

// Index 0 of kCityPictures holds null, so the range check keeps n=0 from building a string from
// it.
std::string cityViewPictureFile(int n) { return n >= 1 && n <= 19 ? kCityPictures[n].file : ""; }

// As with cityViewPictureFile, the range check keeps the empty slot 0 from being read.
std::string citySpriteName(int n) { return n >= 1 && n <= 20 ? kCitySprites[n].name : ""; }

std::vector<ListPicture> cityViewImageList(int list) {
    std::vector<ListPicture> out;
    // Each citizen list gives seven files, one per kCitizenFrames step, at 6 by 10 pixels, each
    // with its own "_b" mask: list 4 starts with "gruenmaxi1.bmp" and "gruenmaxi1_b.bmp".
    if (list >= 1 && list <= 7) {
        for (int k : kCitizenFrames) {
            std::string f = std::string(kCitizenColours[list - 1]) + "maxi" + num(k) + ".bmp";
            out.push_back({f, maskNameOf(f, "_b"), false, 6, 10});
        }
        return out;
    }
    // Animation lists take the animated sprite's size for every frame and share one mask file.
    // List numbers above 12 match no row and return an empty vector.
    for (auto& a : kCityAnims)
        if (a.list == list) {
            const auto& s = kCitySprites[a.sprite];
            for (int f : a.frames)
                out.push_back({std::string(s.name) + num(f) + ".bmp", a.maskFile, false, s.w, s.h});
        }
    return out;
}

}  // namespace kalvor::art
