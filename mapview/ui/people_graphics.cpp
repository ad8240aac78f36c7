#include "mapview/ui/people_graphics.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "core/ui/game_window.h"
#include "events/event_windows.h"
#include "assets/manifest.h"
#include "multiplayer/ui/first_choice_menu.h"

namespace kalvor {

namespace {

GameWindow* windowOf(Game& game, std::string_view className) {
    for (auto& w : game.windows())
        if (w->layout().className == className) return w.get();
    return nullptr;
}

// The picture control of a window, or nothing while the window or its
// control is not there.
ui::Image* pictureOf(Game& game, std::string_view className, std::string_view control = "Image1") {
    GameWindow* w = windowOf(game, className);
    if (!w) return nullptr;
    ui::Control* c = w->find(control);
    return (c && c->kind() == ui::Kind::Image) ? static_cast<ui::Image*>(c) : nullptr;
}

// While the game's program packs pictures (ui::PackPicturesAfterDrawing):
// the picture of a hidden window drawn on last, packed as soon as the
// drawing moves on to another, so that only one is unpacked at a time.
struct DrawnLast {
    GameWindow* window = nullptr;
    ui::Image* image = nullptr;
};
DrawnLast drawnLast;

void packDrawnLast() {
    if (drawnLast.image && !drawnLast.window->visible()) drawnLast.image->pack(true);
    drawnLast = {};
}

void drawingOn(Game& game, std::string_view window, ui::Image* img) {
    if (!ui::PackPicturesAfterDrawing() || img == drawnLast.image) return;
    packDrawnLast();
    drawnLast = {windowOf(game, window), img};
}

// Copies the w x h rectangle from the picture's top left corner to (x, y).
void put(Game& game, std::string_view window, std::string_view control, const ui::Bitmap* b, int x, int y, int w, int h) {
    ui::Image* img = pictureOf(game, window, control);
    if (!img || !b) return;
    drawingOn(game, window, img);
    img->canvas().draw(*b, {0, 0, w, h}, x, y);
}

const ui::Bitmap* entry(const BitmapSlot& slot) { return slot.get(); }

// Entry e of the picture table for one drawing: the picture it holds, or
// its file read again where the game's program let go of it.
BitmapSlot windowPicture(Game& game, int e) {
    const BitmapTables& b = game.bitmaps;
    if (b.PictureBitmaps[e] || !b.PicturesLetGo[e]) return b.PictureBitmaps[e];
    return game.files().read(art::optionsPictureFile(e));
}

// The game's program keeps no picture that only the dressing of the windows
// draws, once it has drawn it: the windows' backgrounds, the money and
// persons pictures and the event pictures stay on the windows' pictures.
// The fortress's and the help's pictures are drawn again whenever those
// windows show, and the small texture tiles serve the tool bar.
bool letGoDrawn(Game& game, int e, const std::string& file) {
    BitmapSlot& slot = game.bitmaps.PictureBitmaps[e];
    if (!ui::PackPicturesAfterDrawing() || !slot) return false;
    slot.reset();
    game.files().forget(file);
    return true;
}

void letGoWindowPictures(Game& game) {
    for (int e = 6; e <= 18; ++e)
        if (e != 14 && letGoDrawn(game, e, art::optionsPictureFile(e))) game.bitmaps.PicturesLetGo[e] = true;
}

void loadEntry(Game& game, BitmapSlot& slot, const std::string& file) {
    const art::AssetEntry* a = art::findAsset(file);
    int w = a ? a->width : 32, h = a ? a->height : 32;
    slot = game.files().share(file, w, h);
}

// The game's program packs the pictures of hidden windows once they are
// drawn (ui::Image::pack): a game start draws on nearly every window.
void packHiddenPictures(Game& game) {
    if (!ui::PackPicturesAfterDrawing()) return;
    drawnLast = {};
    for (auto& w : game.windows())
        if (!w->visible()) ui::PackPictures(*w, true);
}

// The peoples whose ornaments are a framed set, one piece a side.
bool framedPeople(int people) { return people == 1 || people == 2 || people == 4 || people == 9; }

int localPeople(Game& game) {
    const auto& s = game.st();
    return s.LocalPlayer >= 1 && s.LocalPlayer <= kPlayerCount ? s.PlayerPeople[s.LocalPlayer] : 0;
}

// ---- tiled sets: runs of one piece at every combination of x and y ---------

struct Run {
    std::string_view window, control;
    int entry, w, h;
    std::vector<int> xs, ys;
};

std::vector<int> steps(int from, int step, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(from + i * step);
    return v;
}

const std::vector<Run>& sharedRuns() {
    static const std::vector<Run> runs = {
        {"Tgeld", "Image1", 39, 35, 60, {0, 360}, {0, 60, 119, 179, 238, 298, 357, 417}},
        {"Tgeld", "Image1", 40, 47, 35, {35, 82, 129, 176, 223, 270, 317}, {0, 473}},
        {"Tfortschritt", "Image1", 69, 18, 118, {0}, {0, 118, 236, 354}},
        {"Tfortschritt", "Image1", 70, 18, 118, {288}, {0, 118, 236, 354}},
        {"Tfortschritt", "Image1", 71, 270, 18, {18}, {0}},
        {"Tfortschritt", "Image1", 72, 270, 18, {18}, {468}},
        {"Tagenten", "Image1", 77, 18, 39, {0}, {0, 39, 78, 117, 156, 195, 234}},
        {"Tagenten", "Image1", 78, 39, 18, {18, 57, 96, 135, 173, 212, 250}, {0, 254}},
        {"Tagenten", "Image1", 77, 18, 39, {288}, {0, 39, 78, 117, 156, 195, 234}},
        {"Ttruppen", "Image1", 73, 18, 45, {0}, {0, 45, 89, 134, 178, 223, 267, 312}},
        {"Ttruppen", "Image1", 75, 45, 18, steps(18, 45, 13), {0}},
        {"Ttruppen", "Image1", 76, 45, 18, steps(18, 45, 13), {337}},
        {"Ttruppen", "Image1", 74, 18, 45, {602}, {0, 45, 89, 134, 178, 223, 267, 312}},
        {"Treichsvolk", "Image1", 67, 18, 170, {0}, {0}},
        {"Treichsvolk", "Image1", 68, 18, 170, {216}, {0}},
        {"Treichsvolk", "Image1", 66, 99, 18, {18, 117}, {0, 152}},
        {"Tkleinkarte", "Image2", 83, 18, 156, {0, 314}, {0}},
        {"Tkleinkarte", "Image2", 84, 296, 18, {18}, {0, 152}},
        {"Tarmeedisplay", "Image1", 64, 21, 282, {0}, {0}},
        {"Tarmeedisplay", "Image1", 65, 205, 21, {21}, {0, 261}},
        {"Tarmeedisplay", "Image1", 64, 21, 282, {192}, {0}},
        {"Tterraindisplay", "Image1", 79, 18, 101, {0, 158}, {0, 101}},
        {"Tterraindisplay", "Image1", 80, 140, 18, {18}, {0, 184}},
        {"Tbollwerke", "Image1", 81, 18, 103, {0, 264}, {0, 103}},
        {"Tbollwerke", "Image1", 82, 123, 18, {18, 141}, {0}},
    };
    return runs;
}

const std::vector<Run>& setARuns() {
    static const std::vector<Run> runs = {
        {"Toptionen", "Image1", 30, 228, 30, {30}, {0, 186}},
        {"Toptionen", "Image1", 31, 30, 216, {0}, {0}},
        {"Toptionen", "Image1", 32, 30, 216, {256}, {0}},
        {"Tstarteinstellungen", "Image1", 1, 125, 35, {35, 160, 285, 410}, {0, 281}},
        // this window wears its right-hand piece on the left and the left-hand one on the right
        {"Tstarteinstellungen", "Image1", 3, 35, 158, {0}, {0, 158}},
        {"Tstarteinstellungen", "Image1", 2, 35, 158, {535}, {0, 158}},
        {"Tauswahl", "Image1", 6, 35, 225, {0, 529}, {0, 225}},
        {"Tauswahl", "Image1", 7, 247, 35, {35, 282}, {0, 415}},
        {"Tauswahl2", "Image1", 5, 94, 35, {35, 129, 223, 317, 411}, {0, 328}},
        {"Tauswahl2", "Image1", 4, 35, 91, {0}, {0, 91, 182, 273}},
        {"Tauswahl2", "Image1", 18, 35, 91, {505}, {0, 91, 182, 273}},
        {"Tauswahl3", "Image1", 8, 227, 35, {35, 262}, {0, 400}},
        {"Tauswahl3", "Image1", 20, 35, 218, {0}, {0, 218}},
        {"Tauswahl3", "Image1", 19, 35, 218, {489}, {0, 218}},
        {"Tdiplstat", "Image1", 27, 101, 30, {30, 131, 231, 332}, {0, 411}},
        {"Tdiplstat", "Image1", 28, 30, 147, {0}, {0, 147, 294}},
        {"Tdiplstat", "Image1", 29, 30, 147, {432}, {0, 147, 294}},
        {"Tdiplomatie", "Image1", 21, 21, 378, {0, 377}, {0}},
        {"Tdiplomatie", "Image1", 22, 356, 21, {21}, {0, 357}},
        {"Tgrundrechte", "Image1", 11, 110, 30, {30, 140, 250}, {0, 240}},
        // as the starting settings: right-hand piece left, left-hand piece right
        {"Tgrundrechte", "Image1", 13, 30, 90, {0}, {0, 90, 180}},
        {"Tgrundrechte", "Image1", 12, 30, 90, {360}, {0, 90, 180}},
        {"Tinfra", "Image3", 15, 21, 325, {0, 297}, {0}},
        {"Tinfra", "Image3", 14, 276, 21, {21}, {0, 304}},
        {"Tkredite", "Image1", 23, 35, 68, {0, 524}, {0, 67, 134, 201}},
        {"Tkredite", "Image1", 24, 62, 35, steps(35, 61, 8), {0, 234}},
        {"Tpersonen", "Image2", 25, 21, 168, {0, 641}, {0, 168, 336}},
        {"Tpersonen", "Image2", 26, 207, 21, {21, 228, 435}, {0, 483}},
        {"Tverwaltung", "Image1", 9, 30, 231, {0, 432}, {0, 231}},
        {"Tverwaltung", "Image1", 10, 201, 30, {30, 231}, {0, 432}},
    };
    return runs;
}

const std::vector<Run>& setBRuns() {
    static const std::vector<int> personsY = steps(0, 42, 12);
    static const std::vector<int> personsX = {21, 62, 104, 145, 186, 228, 269, 310, 352, 393, 434, 476, 517, 558, 600};
    static const std::vector<int> dipstatX = {30, 63, 97, 130, 164, 197, 231, 265, 298, 332, 366, 399};
    static const std::vector<int> ausw3Y = {0, 36, 73, 109, 146, 182, 219, 255, 291, 327, 363, 399};
    static const std::vector<Run> runs = {
        {"Toptionen", "Image1", 45, 30, 36, {0}, steps(0, 36, 6)},
        {"Toptionen", "Image1", 46, 30, 36, {256}, steps(0, 36, 6)},
        {"Toptionen", "Image1", 47, 38, 30, steps(30, 38, 6), {0}},
        {"Toptionen", "Image1", 48, 38, 30, steps(30, 38, 6), {186}},
        {"Tauswahl", "Image1", 16, 35, 113, {0, 529}, {0, 113, 226, 339}},
        {"Tauswahl", "Image1", 17, 124, 35, {35, 159, 283, 407}, {0, 415}},
        {"Tauswahl2", "Image1", 34, 53, 35, steps(35, 53, 9), {0, 328}},
        {"Tauswahl2", "Image1", 35, 35, 52, {0}, steps(0, 52, 7)},
        {"Tauswahl2", "Image1", 36, 35, 52, {505}, steps(0, 52, 7)},
        {"Tdiplstat", "Image1", 51, 30, 111, {0, 432}, {0, 111, 221, 331}},
        {"Tdiplstat", "Image1", 52, 34, 30, dipstatX, {0, 411}},
        {"Tpersonen", "Image2", 58, 21, 42, {0}, personsY},
        {"Tpersonen", "Image2", 59, 21, 42, {641}, personsY},
        {"Tpersonen", "Image2", 56, 42, 21, personsX, {0}},
        {"Tpersonen", "Image2", 57, 42, 21, personsX, {483}},
        {"Tgrundrechte", "Image1", 44, 33, 30, steps(30, 33, 10), {0, 240}},
        {"Tgrundrechte", "Image1", 43, 30, 27, {0, 360}, steps(0, 27, 10)},
        {"Tdiplomatie", "Image1", 62, 21, 38, {0}, steps(0, 38, 10)},
        {"Tdiplomatie", "Image1", 60, 37, 21, steps(21, 37, 10), {0}},
        {"Tdiplomatie", "Image1", 61, 37, 21, steps(21, 37, 10), {357}},
        {"Tdiplomatie", "Image1", 63, 21, 38, {377}, steps(0, 38, 10)},
        {"Tkredite", "Image1", 41, 35, 269, {0, 524}, {0}},
        {"Tkredite", "Image1", 42, 245, 35, {35, 280}, {0, 234}},
        {"Tverwaltung", "Image1", 49, 30, 58, {0, 432}, steps(0, 58, 8)},
        {"Tverwaltung", "Image1", 50, 58, 30, steps(30, 58, 7), {0, 432}},
        {"Tstarteinstellungen", "Image1", 33, 35, 35, {0}, steps(0, 35, 10)},
        {"Tstarteinstellungen", "Image1", 33, 35, 35, {535}, steps(0, 35, 10)},
        {"Tstarteinstellungen", "Image1", 33, 35, 35, steps(35, 35, 15), {0}},
        {"Tstarteinstellungen", "Image1", 33, 35, 35, steps(35, 35, 15), {281}},
        {"Tauswahl3", "Image1", 38, 35, 37, {0, 489}, ausw3Y},
        {"Tauswahl3", "Image1", 37, 35, 35, steps(35, 35, 13), {0, 400}},
        {"Tinfra", "Image3", 54, 21, 325, {0}, {0}},
        {"Tinfra", "Image3", 55, 21, 325, {297}, {0}},
        {"Tinfra", "Image3", 53, 276, 21, {21}, {0, 304}},
    };
    return runs;
}

void drawRuns(Game& game, const std::vector<Run>& runs) {
    auto& o = game.bitmaps.OrnamentBitmaps;
    for (const Run& r : runs)
        for (int x : r.xs)
            for (int y : r.ys) put(game, r.window, r.control, entry(o[r.entry]), x, y, r.w, r.h);
}

bool sharedPiece(int e) { return e == 33 || e == 39 || e == 40 || e >= 64; }

// Loads the pieces of a tiled set that the other tiled set does not share.
void loadOwnPieces(Game& game, int people) {
    auto& o = game.bitmaps.OrnamentBitmaps;
    for (const auto& f : art::ornamentFiles(people))
        if (!sharedPiece(f.entry)) loadEntry(game, o[f.entry], f.file);
}

// ---- parchment and strips ---------------------------------------------------

// The pictures that wear the parchment: every event window's but the
// negotiations' (events/event_windows.h), and the diplomats' answers
// window's, which is a window of its own dressed as an event window.
std::vector<std::string_view> parchmentWindows() {
    std::vector<std::string_view> out;
    for (const EventWindowDef& d : EventWindows())
        if (WearsParchment(d)) out.push_back(windowRow(d.window).className);
    out.push_back(windowRow(WindowId::diploevent).className);
    return out;
}

struct StripPlan {
    std::string_view window;
    std::vector<int> xs;  // horizontal strips
    std::vector<int> ys;  // vertical strips
    bool bottom = true;   // the horizontal strips also along the bottom edge
};

void drawStrips(Game& game, Terstwahl& menu, const StripPlan& p, bool byEdge) {
    ui::Image* img = pictureOf(game, p.window);
    if (!img) return;
    drawingOn(game, p.window, img);
    ui::Bitmap& c = img->canvas();
    const int w = img->width(), h = img->height();
    if (byEdge) {
        // the story window: both top strips, both bottom ones, then left and right
        for (int x : p.xs) menu.ImageList25.draw(c, x, 0, 0);
        for (int x : p.xs) menu.ImageList25.draw(c, x, h - 4, 0);
        for (int y : p.ys) menu.ImageList26.draw(c, 0, y, 0);
        for (int y : p.ys) menu.ImageList26.draw(c, w - 4, y, 0);
        return;
    }
    for (int x : p.xs) {
        menu.ImageList25.draw(c, x, 0, 0);
        if (p.bottom) menu.ImageList25.draw(c, x, h - 4, 0);
    }
    for (int y : p.ys) {
        menu.ImageList26.draw(c, 0, y, 0);
        menu.ImageList26.draw(c, w - 4, y, 0);
    }
}

// The parchment at (4, 4), at its own size (359 x 135) whatever the
// window's.
void drawParchment(const ui::ImageList& list, ui::Image& img) {
    if (list.count() > 0) list.draw(img.canvas(), 4, 4, 0);
}

void parchmentAndStrips(Game& game) {
    Terstwahl* menu = game.w.erstwahl;
    if (!menu) return;
    const std::vector<std::string_view> parchment = parchmentWindows();
    for (auto w : parchment)
        if (ui::Image* img = pictureOf(game, w)) {
            drawingOn(game, w, img);
            drawParchment(menu->ImageList1, *img);
        }
    // A strip is 300 pixels long; these six windows take a second one
    // along their top and bottom edges.
    auto wide = [](std::string_view w) {
        for (auto x : {"Tagrarinvent", "Tbauinvent", "Teffectevent", "Tentdeckung", "Tkolonie", "Tnationhandel"})
            if (w == x) return true;
        return false;
    };
    for (auto w : parchment) drawStrips(game, *menu, {w, wide(w) ? std::vector<int>{0, 300} : std::vector<int>{0}, {0}}, false);
    drawStrips(game, *menu, {"Tannual", {0}, {}, false}, false);
    drawStrips(game, *menu, {"Tarmeeverhandlung", {0, 300}, {0}}, false);
    drawStrips(game, *menu, {"Thandelverhandlung", {0, 300}, {0, 300}}, false);
    drawStrips(game, *menu, {"Tnationtext", {0, 300}, {0, 300}}, true);
    drawStrips(game, *menu, {"Thelp2", {0, 300, 600}, {0, 300}}, false);
    drawStrips(game, *menu, {"Tvolkverhandlung", {0, 300, 600}, {0, 300}}, false);
}

}  // namespace

void LoadOrnamentSet(Game& game) {
    // The shared pieces are the same in both tiled sets; any tiled people names them.
    auto& o = game.bitmaps.OrnamentBitmaps;
    for (const auto& f : art::ornamentFiles(3))
        if (sharedPiece(f.entry) && o[f.entry]) loadEntry(game, o[f.entry], f.file);
}

void DrawFormOrnaments(Game& game) {
    auto& o = game.bitmaps.OrnamentBitmaps;
    for (const auto& w : art::framedWindows()) {
        bool credits = w.code == "kr";
        for (int side = 0; side < 4; ++side) {
            const art::OrnamentRect& r = w.sides[side];
            int e = w.firstEntry + side;
            if (credits) e = side == 0 || side == 2 ? w.firstEntry : side == 1 ? w.firstEntry + 1 : w.firstEntry + 2;
            put(game, w.window, w.control, entry(o[e]), r.x, r.y, r.w, r.h);
        }
    }
    packDrawnLast();
}

void DrawFortressBottomEdge(Game& game, ui::Bitmap& picture, int y) {
    const auto& o = game.bitmaps.OrnamentBitmaps;
    if (framedPeople(localPeople(game))) {
        if (const ui::Bitmap* bottom = entry(o[27])) picture.draw(*bottom, {0, 0, 282, 18}, 0, y);
    } else if (const ui::Bitmap* top = entry(o[82])) {
        for (int x : {18, 141}) picture.draw(*top, {0, 0, 123, 18}, x, y);
    }
}

void LoadPeopleGraphics(Game& game) {
    auto& pb = game.bitmaps.PictureBitmaps;
    const int people = localPeople(game);

    // 1. fixed backgrounds loaded by the options window
    struct Bg {
        int entry;
        std::string_view window;
        int x, y, w, h;
    };
    static const Bg backgrounds[] = {
        {6, "Tagenten", 18, 18, 270, 236},       {7, "Ttruppen", 18, 18, 584, 319},
        {8, "Tgrundrechte", 30, 30, 330, 210},   {9, "Tstarteinstellungen", 35, 35, 500, 246},
        {10, "Tauswahl", 35, 35, 494, 380},      {11, "Tauswahl2", 35, 35, 470, 293},
        {12, "Tauswahl3", 35, 35, 454, 365},     {13, "Tnationtext", 4, 4, 578, 418},
    };
    for (const Bg& b : backgrounds)
        put(game, b.window, "Image1", windowPicture(game, b.entry).get(), b.x, b.y, b.w, b.h);
    packHiddenPictures(game);

    // 2. the money and persons pictures of the people's group
    if (people == 3 || people == 15 || people == 16) {
        put(game, "Tpersonen", "Image2", windowPicture(game, 15).get(), 21, 21, 620, 462);
        put(game, "Tgeld", "Image1", windowPicture(game, 16).get(), 35, 4, 325, 469);
    } else if (people >= 1 && people <= 14) {
        put(game, "Tgeld", "Image1", windowPicture(game, 17).get(), 35, 4, 325, 469);
        put(game, "Tpersonen", "Image2", windowPicture(game, 18).get(), 21, 21, 620, 462);
    }
    letGoWindowPictures(game);

    // 3. event pictures 21..33, twelve of them drawn now (33 serves the
    // help); each is read as it is drawn.
    loadEntry(game, pb[33], art::eventPictureFile(33));
    static const Bg events[] = {
        {21, "Tkredite", 35, 35, 489, 199},    {22, "Tverwaltung", 30, 30, 402, 402},
        {23, "Tinfra", 21, 21, 276, 283},      {24, "Treichsvolk", 18, 18, 198, 134},
        {25, "Tfortschritt", 18, 4, 270, 464}, {26, "Tdiplomatie", 21, 21, 356, 336},
        {27, "Tdiplstat", 30, 30, 402, 381},   {28, "Tkleinkarte", 18, 4, 294, 148},
        {29, "Tstatistik", 0, 200, 243, 134},  {30, "Toptionen", 30, 30, 226, 156},
        {31, "Tterraindisplay", 18, 18, 140, 166}, {32, "Tarmeedisplay", 21, 21, 171, 240},
    };
    for (const Bg& b : events) {
        std::string_view control = b.window == "Tinfra" ? "Image3" : b.window == "Tkleinkarte" ? "Image2" : "Image1";
        const std::string file = art::eventPictureFile(b.entry);
        loadEntry(game, pb[b.entry], file);
        put(game, b.window, control, entry(pb[b.entry]), b.x, b.y, b.w, b.h);
        letGoDrawn(game, b.entry, file);
    }
    packHiddenPictures(game);

    // 4. the ornament set: create the entries, load them, draw
    auto& o = game.bitmaps.OrnamentBitmaps;
    const auto files = art::ornamentFiles(people);
    if (framedPeople(people)) {
        for (const auto& f : files) o[f.entry] = std::make_unique<ui::Bitmap>();
        for (const auto& f : files) loadEntry(game, o[f.entry], f.file);
        DrawFormOrnaments(game);
    } else if (!files.empty()) {
        for (const auto& f : files) o[f.entry] = std::make_unique<ui::Bitmap>();
        LoadOrnamentSet(game);
        loadOwnPieces(game, people);
        drawRuns(game, sharedRuns());
        drawRuns(game, (people == 3 || people == 15 || people == 16) ? setARuns() : setBRuns());
    }
    packHiddenPictures(game);

    // 5. parchment and border strips, for every people
    parchmentAndStrips(game);
    packHiddenPictures(game);
}

}  // namespace kalvor
