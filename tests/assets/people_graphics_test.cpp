// The windows dressed by the local player's people: which ornament set is
// loaded into which entries, and where its pieces land on the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "state/game_state.h"
#include "core/ui/game_window.h"
#include "assets/manifest.h"
#include "mapview/ui/people_graphics.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "tests/support/test_game.h"

namespace kalvor {
namespace {

using testing::TestGame;

// The picture control of a window, or nothing while it is not written.
const ui::Bitmap* picture(Game& g, std::string_view cls, std::string_view control = "Image1") {
    for (auto& w : g.windows())
        if (w->layout().className == cls) {
            ui::Control* c = w->find(control);
            if (c && c->kind() == ui::Kind::Image) return &static_cast<ui::Image*>(c)->picture();
        }
    return nullptr;
}

const ui::Bitmap& file(Game& g, const std::string& name) {
    const art::AssetEntry* e = art::findAsset(name);
    return g.files().get(name, e->width, e->height);
}

int filledOrnaments(Game& g) {
    int n = 0;
    for (int i = 1; i <= 84; ++i) n += g.bitmaps.OrnamentBitmaps[i] != nullptr;
    return n;
}

void dress(TestGame& t, int people) {
    t.st().LocalPlayer = 1;
    t.st().PlayerPeople[1] = static_cast<uint8_t>(people);
    LoadPeopleGraphics(t.g());
}

TEST(PeopleGraphics, EachGroupOfPeoplesGetsItsOrnamentEntries) {
    struct Case {
        int people, entries, firstEntry, lastEntry;
    };
    const Case cases[] = {{9, 83, 1, 83}, {1, 83, 1, 83}, {3, 54, 1, 84}, {16, 54, 1, 84}, {5, 54, 16, 84}, {14, 54, 16, 84}, {0, 0, 0, 0}};
    for (auto& c : cases) {
        TestGame t;
        dress(t, c.people);
        EXPECT_EQ(filledOrnaments(t.g()), c.entries) << "people " << c.people;
        if (c.entries) {
            EXPECT_TRUE(t.g().bitmaps.OrnamentBitmaps[c.firstEntry]) << "people " << c.people;
            EXPECT_TRUE(t.g().bitmaps.OrnamentBitmaps[c.lastEntry]) << "people " << c.people;
        }
        for (int e = 21; e <= 33; ++e) EXPECT_TRUE(t.g().bitmaps.PictureBitmaps[e]) << "event picture " << e;
    }
}

TEST(PeopleGraphics, FramedSetFourDressesTheSelectionWindow) {
    TestGame t;
    dress(t, 9);
    auto& o = t.g().bitmaps.OrnamentBitmaps;
    EXPECT_EQ(*o[1], file(t.g(), "2au4a.bmp"));
    EXPECT_EQ(*o[53], file(t.g(), "kr4ac.bmp"));
    EXPECT_EQ(*o[83], file(t.g(), "ve4d.bmp"));
    const ui::Bitmap* p = picture(t.g(), "Tauswahl2");
    ASSERT_NE(p, nullptr);
    const ui::Bitmap& left = file(t.g(), "2au4d.bmp");
    const ui::Bitmap& right = file(t.g(), "2au4b.bmp");
    const ui::Bitmap& bottom = file(t.g(), "2au4c.bmp");
    EXPECT_EQ(p->pixel(10, 100), left.pixel(10, 100));
    EXPECT_EQ(p->pixel(520, 100), right.pixel(15, 100));
    EXPECT_EQ(p->pixel(200, 340), bottom.pixel(200, 12));
}

TEST(PeopleGraphics, TiledSetsFrameTheStartingSettings) {
    {  // the western set: 35-pixel squares all round
        TestGame t;
        dress(t, 5);
        const ui::Bitmap* p = picture(t.g(), "Tstarteinstellungen");
        ASSERT_NE(p, nullptr);
        const ui::Bitmap& square = file(t.g(), "ornstart2.bmp");
        EXPECT_EQ(p->pixel(5, 5), square.pixel(5, 5));
        EXPECT_EQ(p->pixel(540, 290), square.pixel(15, 9)) << "the bottom row lies over the right column";
        EXPECT_EQ(p->pixel(75, 10), square.pixel(5, 10));
    }
    {  // the southern set wears its right-hand piece on the left edge
        TestGame t;
        dress(t, 3);
        const ui::Bitmap* p = picture(t.g(), "Tstarteinstellungen");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->pixel(5, 100), file(t.g(), "ornstart1vr.bmp").pixel(5, 100));
        EXPECT_EQ(p->pixel(540, 100), file(t.g(), "ornstart1vl.bmp").pixel(5, 100));
        EXPECT_EQ(p->pixel(100, 5), file(t.g(), "ornstart1h.bmp").pixel(65, 5));
    }
}

TEST(PeopleGraphics, BackgroundsParchmentAndStripsForEveryPeople) {
    TestGame t;
    dress(t, 0);
    EXPECT_EQ(filledOrnaments(t.g()), 0);
    if (const ui::Bitmap* story = picture(t.g(), "Tnationtext")) {
        const ui::Bitmap& bg = file(t.g(), "justinianB.bmp");
        EXPECT_EQ(story->pixel(100, 100), bg.pixel(96, 96));
        const ui::Bitmap& h = file(t.g(), "rand1h.bmp");
        EXPECT_EQ(story->pixel(350, 1), h.pixel(50, 1)) << "the second top strip starts at 300";
    }
    if (const ui::Bitmap* date = picture(t.g(), "Tannual")) {
        const ui::Bitmap& h = file(t.g(), "rand1h.bmp");
        EXPECT_EQ(date->pixel(50, 2), h.pixel(50, 2)) << "one strip along the date window's top";
    }
    if (const ui::Bitmap* options = picture(t.g(), "Toptionen")) {
        const ui::Bitmap& ship = file(t.g(), "truppenschiff.bmp");
        EXPECT_EQ(options->pixel(100, 100), ship.pixel(70, 70));
    }
}

constexpr std::string_view kEventWindows[] = {
    "Tadult",        "Tagentenfang",   "Tagententat",      "Tagentopfer",     "Tagrarinvent",
    "Taleatevent",   "Tbauinvent",     "Tberatung",        "Tdiploevent",     "Teffectevent",
    "Teffectreaction", "Teheangebot",  "Teigagentfang",    "Teigagenttat",    "Tentdeckung",
    "Tgeoforsch",    "Tgrundrechtevent", "Thandelevent",   "Tinformation",    "Tinvention",
    "Tkolonie",      "Tminister1",     "Tminister2",       "Tminister3",      "Tminister4",
    "Tminister5",    "Tminister6",     "Tnationhandel",    "Tratgeber",       "Tsezession",
    "Ttodfunktionaer", "Tverwandte",   "Tverwandtentod",   "Tvorinfo",
};

// The parchment lies at (4, 4) on the pictures of the event windows and
// the diplomats' answers window; the negotiations have no framing picture.
TEST(PeopleGraphics, TheEventWindowsWearTheParchment) {
    TestGame t;
    dress(t, 5);
    const ui::Bitmap& parchment = t.g().w.erstwahl->ImageList1.picture(0);
    ASSERT_NE(picture(t.g(), "Tdiploevent"), nullptr);
    ASSERT_NE(picture(t.g(), "Tminister1"), nullptr);
    for (std::string_view w : kEventWindows)
        if (const ui::Bitmap* p = picture(t.g(), w)) {
            EXPECT_EQ(p->pixel(60, 60), parchment.pixel(56, 56)) << w;
            EXPECT_EQ(p->pixel(30, 40), parchment.pixel(26, 36)) << w;
        }
    for (const char* w : {"Tarmeeverhandlung", "Thandelverhandlung", "Tvolkverhandlung"})
        if (const ui::Bitmap* p = picture(t.g(), w)) {
            EXPECT_FALSE(p->pixel(60, 60) == parchment.pixel(56, 56) && p->pixel(30, 40) == parchment.pixel(26, 36))
                << w;
        }
}

// The parchment keeps its own size, 359 x 135, on an event window of any
// size (the civil and agrarian inventions are 420 and 380 pixels wide), and
// a second strip at x 300 runs along the top only of the six windows that
// take one, however wide the others are.
TEST(PeopleGraphics, TheParchmentKeepsItsSizeAndSixWindowsTakeASecondStrip) {
    TestGame t;
    dress(t, 5);
    const ui::Bitmap& parchment = t.g().w.erstwahl->ImageList1.picture(0);
    const ui::Bitmap& strip = t.g().w.erstwahl->ImageList25.picture(0);
    ASSERT_EQ(parchment.width(), 359);
    ASSERT_EQ(parchment.height(), 135);
    int larger = 0, wideWithOne = 0;
    for (std::string_view cls : kEventWindows) {
        SCOPED_TRACE(cls);
        const ui::Bitmap* p = picture(t.g(), cls);
        if (!p) continue;  // a window the game has no picture for
        const int w = p->width(), h = p->height();
        if (w - 8 > parchment.width() || h - 8 > parchment.height()) {
            ++larger;
            int differing = 0;
            for (int y = 0; y < parchment.height() && 4 + y < h - 4; ++y)
                for (int x = 0; x < parchment.width() && 4 + x < w - 4; ++x)
                    differing += p->pixel(4 + x, 4 + y) != parchment.pixel(x, y);
            EXPECT_EQ(differing, 0) << "the parchment is not at its own size";
        }
        if (w < 340) continue;  // no room to tell a second strip
        bool listed = false;
        for (auto x : {"Tagrarinvent", "Tbauinvent", "Teffectevent", "Tentdeckung", "Tkolonie", "Tnationhandel"})
            listed = listed || cls == x;
        bool second = true;
        for (int x = 300; x < std::min(w - 4, 600); ++x) second = second && p->pixel(x, 1) == strip.pixel(x - 300, 1);
        EXPECT_EQ(second, listed);
        wideWithOne += !listed;
    }
    EXPECT_GT(larger, 0);
    EXPECT_GT(wideWithOne, 0);
    // The two invention windows, for a person to look at.
    if (t.g().w.erstwahl) t.g().w.erstwahl->hide();
    for (auto& w : t.g().windows())
        if (w->layout().className == "Tagrarinvent" || w->layout().className == "Tbauinvent") {
            w->setBounds(w->layout().className == "Tbauinvent" ? 20 : 460, 20, w->width(), w->height());
            w->show();
        }
    testing::saveScreenshot(*t.platform, "invention_windows.bmp");
}

TEST(PeopleGraphics, RunningTwiceKeepsOneSetOfPictures) {
    TestGame t;
    dress(t, 9);
    int first = t.g().bitmaps.filledCount();
    LoadPeopleGraphics(t.g());
    EXPECT_EQ(t.g().bitmaps.filledCount(), first);
}

// Every picture control of every window, by window and control name.
std::map<std::string, ui::Bitmap> allPictures(Game& g) {
    std::map<std::string, ui::Bitmap> out;
    std::function<void(const std::string&, ui::Control&)> walk = [&](const std::string& cls, ui::Control& c) {
        if (c.kind() == ui::Kind::Image) out[cls + "." + c.name()] = static_cast<ui::Image&>(c).picture();
        for (auto& child : c.children()) walk(cls, *child);
    };
    for (auto& w : g.windows()) walk(std::string(w->layout().className), *w);
    return out;
}

// The game's program lets go of the pictures only the dressing draws, once
// drawn; the windows wear the same pictures, and a second dressing (a
// joined player learning its people) reads the files again.
TEST(PeopleGraphics, TheProgramKeepsNoPictureDrawnOnce) {
    struct PackingOn {
        PackingOn() { ui::SetPackPicturesAfterDrawing(true); }
        ~PackingOn() { ui::SetPackPicturesAfterDrawing(false); }
    };
    for (uint64_t seed : {1, 2, 3, 4}) {
        TestGame kept(seed);
        // the people the program start gave the local player
        const int people = kept.st().PlayerPeople[kept.st().LocalPlayer];
        SCOPED_TRACE("people " + std::to_string(people));
        LoadPeopleGraphics(kept.g());
        const auto expected = allPictures(kept.g());
        const int pair = people == 3 || people == 15 || people == 16 ? 15 : 17;
        ASSERT_TRUE(kept.g().bitmaps.PictureBitmaps[pair]);

        PackingOn on;
        TestGame program(seed);
        LoadPeopleGraphics(program.g());
        const BitmapTables& b = program.g().bitmaps;
        for (int e : {6, 9, 13, pair, pair + 1, 21, 28, 32}) EXPECT_FALSE(b.PictureBitmaps[e]) << "entry " << e;
        for (int e : {6, 13, pair, pair + 1}) EXPECT_TRUE(b.PicturesLetGo[e]) << "entry " << e;
        // drawn again whenever their windows show: the fortress's, the help's
        for (int e : {14, 33}) EXPECT_TRUE(b.PictureBitmaps[e]) << "entry " << e;
        EXPECT_TRUE(allPictures(program.g()) == expected);

        for (auto& w : program.g().windows())
            for (auto cls : {"Tagenten", "Tnationtext", "Tgeld", "Tkredite"})
                if (w->layout().className == cls) w->image("Image1").canvas().fill(ui::kBlack);
        LoadPeopleGraphics(program.g());
        EXPECT_TRUE(allPictures(program.g()) == expected);
    }
}

TEST(PeopleGraphics, ScreenshotOfDressedWindows) {
    for (int people : {1, 2, 4, 9, 3, 5}) {
        TestGame t;
        dress(t, people);
        for (auto cls : {"Tauswahl", "Tstarteinstellungen"})
            for (auto& w : t.g().windows())
                if (w->layout().className == cls) w->show();
        testing::saveScreenshot(*t.platform, "assets/people_" + std::to_string(people) + ".bmp");
    }
}

}  // namespace
}  // namespace kalvor
