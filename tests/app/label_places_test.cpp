// Text written over our generated pictures stays readable: under every
// line of the square window and of the diplomatic status window the
// picture is light and calm enough for the black text, whatever people
// dresses the windows.
#include <gtest/gtest.h>

#include <algorithm>

#include "state/game_state.h"
#include "mapview/ui/people_graphics.h"
#include "mapview/ui/map_square_window.h"
#include "platform/text.h"
#include "realm/ui/diplomatic_status_window.h"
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

}  // namespace kalvor
