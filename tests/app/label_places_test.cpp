// Text written over our generated pictures stays readable: under every
// line of the square window the picture is light and calm enough for the
// black text, whatever people dresses the windows.
#include <gtest/gtest.h>

#include <algorithm>

#include "mapview/ui/people_graphics.h"
#include "mapview/ui/map_square_window.h"
#include "tests/support/test_game.h"

namespace kalvor {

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
                for (int x = r.x; x < r.x + r.w; ++x) {
                    ui::Color p = pic.pixel(x, y);
                    int lum = (30 * ui::red(p) + 59 * ui::green(p) + 11 * ui::blue(p)) / 100;
                    darkest = std::min(darkest, lum);
                }
        }
        EXPECT_GE(darkest, 140) << "people " << people << ": a dark place under the text";
    }
}

}  // namespace kalvor
