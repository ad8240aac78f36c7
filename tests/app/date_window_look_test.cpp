// The date window as the player sees it: its parchment from the moment it
// exists, and every month's name clear of the year beside it.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "turn/ui/date_window.h"
#include "tests/support/test_game.h"

namespace kalvor {

TEST(DateWindowLook, ThePictureShowsItsBackgroundFromCreation) {
    testing::TestGame t;
    Tannual& date = *t.g().w.annual;
    const ui::Bitmap& pic = date.image("Image1").picture();
    int white = 0, all = 0;
    for (int y = 4; y < 24; ++y)
        for (int x = 0; x < date.width(); ++x, ++all) white += pic.pixel(x, y) == ui::kWhite;
    EXPECT_LT(white, all / 10) << "the box is blank until the first month";
}

TEST(DateWindowLook, EveryMonthNameStandsClearOfTheYear) {
    testing::TestGame t;
    Tannual& date = *t.g().w.annual;
    t.st().Year = 7;
    // Each treasury look places the two labels anew.
    for (int32_t gold : {0, 5000, 25000, 45000, 65000, 85000, 105000, 125000, 200000}) {
        t.st().NationGold[1] = gold;
        date.refresh();
        for (int m = 1; m <= 12; ++m) {
            t.st().Month = static_cast<uint8_t>(m);
            date.showDate();
            const ui::Label& month = date.label("Label1");
            const ui::Label& year = date.label("Label2");
            EXPECT_LT(month.left() + ui::textWidth(month.caption()) + 2, year.left())
                << month.caption() << year.caption() << " with " << gold << " gold";
        }
    }
}

}  // namespace kalvor
