// Text written over our generated pictures stays readable: under every
// line of the square window, the diplomatic status window and the persons
// window the picture is light and calm enough for the black text, whatever
// people dresses the windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "state/game_state.h"
#include "mapview/ui/people_graphics.h"
#include "mapview/ui/map_square_window.h"
#include "platform/text.h"
#include "realm/ui/diplomatic_status_window.h"
#include "realm/ui/persons_window.h"
#include "savegame/ui/options_window.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "tests/support/test_game.h"

namespace kalvor {

namespace {
int luminance(ui::Color p) { return (30 * ui::red(p) + 59 * ui::green(p) + 11 * ui::blue(p)) / 100; }
}  // namespace

TEST(LabelPlaces, TheSquareWindowsPictureIsQuietUnderItsLines) {
    for (int people : {1, 3, 5, 9}) {
        testing::TestGame t;
        t.st().LocalPlayer = 1;
        t.st().PlayerPeople[1] = static_cast<uint8_t>(people);
        LoadPeopleGraphics(t.g());
        Tterraindisplay& w = *t.g().w.terraindisplay;
        const ui::Bitmap& pic = w.image("Image1").picture();
        // The scene lies at (18, 18), 140 x 166, inside the ornament frame.
        const ui::Rect scene{18, 18, 140, 166};
        int darkest = 255;
        for (const auto& c : w.children()) {
            if (c->kind() != ui::Kind::Label) continue;
            ui::Rect r = c->bounds().intersect(scene);
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) darkest = std::min(darkest, luminance(pic.pixel(x, y)));
        }
        EXPECT_GE(darkest, 140) << "people " << people << ": a dark place under the text";
    }
}

// The status window's lines lie on the open book's pages from their first
// letter to the end of the longest sentence a line can hold, and none over
// the red ribbon.
TEST(LabelPlaces, TheDiplomaticStatusIsWrittenOnTheBooksPages) {
    const std::string_view longest = "There exist independent principalities, which are weakened by disunity.";
    for (int people : {1, 3, 5, 9}) {
        testing::TestGame t;
        t.st().LocalPlayer = 1;
        t.st().PlayerPeople[1] = static_cast<uint8_t>(people);
        LoadPeopleGraphics(t.g());
        Tdiplstat& w = *t.g().w.diplstat;
        const ui::Bitmap& pic = w.image("Image1").picture();
        int darkest = 255, red = 0, checked = 0;
        for (const auto& c : w.children()) {
            if (c->kind() != ui::Kind::Label) continue;
            const auto& l = static_cast<const ui::Label&>(*c);
            const int reach = l.name() == "Label4" ? 20 : l.width() > 300 ? ui::textWidth(longest) : l.width();
            for (int y = l.top(); y < l.top() + l.height(); ++y)
                for (int x = l.left(); x < l.left() + reach; ++x) {
                    const ui::Color p = pic.pixel(x, y);
                    darkest = std::min(darkest, luminance(p));
                    red += ui::red(p) > 140 && ui::green(p) < 80;
                    ++checked;
                }
        }
        EXPECT_GT(checked, 30000);
        EXPECT_GE(darkest, 140) << "people " << people << ": a line off the pages";
        EXPECT_EQ(red, 0) << "people " << people << ": a line over the ribbon";
    }
}

// The persons window writes its persons over the upper part of its picture
// and the relatives' table over the lower: the family tree (or the book
// miniature of the southern peoples) keeps out of the table's columns and
// lies faded under the persons, so that every line and heading of both
// lists, and the switch's caption, is written on light parchment; the
// picture still shows above the table.
TEST(LabelPlaces, ThePersonsWindowsPictureKeepsClearOfItsLists) {
    for (int people : {1, 3, 5, 9, 15}) {
        SCOPED_TRACE(people);
        testing::TestGame t;
        t.st().LocalPlayer = 1;
        t.st().PlayerPeople[1] = static_cast<uint8_t>(people);
        t.g().w.optionen->FormCreate(ui::Event{});  // the pictures of this people's group
        LoadPeopleGraphics(t.g());
        Tpersonen& w = *t.g().w.personen;
        const ui::Bitmap& pic = w.image("Image2").picture();
        // The picture lies at (21, 21), 620 x 462, inside the ornament frame.
        const ui::Rect scene{21, 21, 620, 462};
        int tableTop = 504;
        for (const auto& c : w.children()) {
            if (c->kind() != ui::Kind::Label) continue;
            const ui::Rect r = c->bounds().intersect(scene);
            ASSERT_FALSE(r.empty()) << c->name();
            if (c->name() == "label22") tableTop = c->top();
            int darkest = 255;
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) darkest = std::min(darkest, luminance(pic.pixel(x, y)));
            EXPECT_GE(darkest, 140) << c->name() << " (" << c->left() << ", " << c->top() << "): a dark place under the text";
        }
        // Above the table the picture shows, darker than the parchment of
        // the table at the same place across.
        int darkestAbove = 255, darkestBelow = 255;
        for (int y = scene.y + 40; y < tableTop - 10; ++y)
            for (int x = scene.x + 60; x < scene.x + scene.w - 60; ++x)
                darkestAbove = std::min(darkestAbove, luminance(pic.pixel(x, y)));
        for (int y = tableTop; y < scene.y + scene.h - 40; ++y)
            for (int x = scene.x + 60; x < scene.x + scene.w - 60; ++x)
                darkestBelow = std::min(darkestBelow, luminance(pic.pixel(x, y)));
        EXPECT_LT(darkestAbove, darkestBelow - 20) << "no picture above the table";

        // Both lists full, for a person to look at.
        GameState& st = t.st();
        for (int p = 1; p <= 20; ++p) st.PersonEmployed[p * 4] = 1;
        for (int slot = 1; slot <= 20; ++slot) {
            st.RelativeAlive[slot * 3] = 1;
            st.RelativeName[slot * 3] = "Theodebert";
            st.RelativeAge[slot * 3] = static_cast<uint8_t>(20 + slot);
            st.RelativeStatus[slot * 3] = static_cast<uint8_t>(slot % 10);
        }
        t.g().w.erstwahl->hide();
        w.setBounds(0, 0, w.width(), w.height());
        w.show();
        testing::saveScreenshot(*t.platform, "persons_window_" + std::to_string(people) + ".bmp");
    }
}

}  // namespace kalvor
