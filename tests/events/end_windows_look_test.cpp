// The end warning and the secession notice as the player sees them, in the
// ornaments of the player's people: each picture is compared with the one
// stored beside this test, so that moving their texts and layouts into
// data changes nothing on the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "core/ui/game_window.h"
#include "mapview/ui/people_graphics.h"
#include "platform/bitmap.h"
#include "tests/support/test_game.h"

namespace kalvor {
namespace {

void expectStoredLook(const ui::Bitmap& shot, const std::string& name) {
    ui::saveBmpFile(shot, testing::outputPath(name));
    const std::string golden = std::string(KALVOR_SOURCE_DIR) + "/tests/events/golden/" + name;
    if (std::getenv("KALVOR_UPDATE_GOLDEN")) {
        ASSERT_TRUE(ui::saveBmpFile(shot, golden));
        GTEST_SKIP() << "stored picture rewritten";
    }
    auto stored = ui::loadBmpFile(golden);
    ASSERT_TRUE(stored) << golden;
    ASSERT_EQ(stored->width(), shot.width());
    ASSERT_EQ(stored->height(), shot.height());
    int differing = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != stored->pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << name << " differs from the stored picture; see " << testing::outputPath(name);
}

// The window shown afresh in the state the test set, as a picture.
const ui::Bitmap& look(testing::TestGame& t, WindowId id) {
    GameWindow& w = *t.g().window(id);
    LoadPeopleGraphics(t.g());
    w.hide();
    w.show();
    return w.surface();
}

TEST(EndWindowsLook, TheWarningsAndTheNoticeLookAsTheyAlwaysHave) {
    struct Case {
        const char* name;
        WindowId window;
        int warning, enemyWarning, year;
    };
    const Case cases[] = {
        {"warning_region_coronation.bmp", WindowId::vorinfo, 5, 0, 10},
        {"warning_danger.bmp", WindowId::vorinfo, 104, 0, 10},
        {"warning_enemy_aim.bmp", WindowId::vorinfo, 201, 203, 10},
        {"secession_cordoba.bmp", WindowId::sezession, 0, 0, 45},
        {"secession_idrisides.bmp", WindowId::sezession, 0, 0, 85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestGame t(7);
        GameState& s = t.st();
        s.PlayerPeople[1] = 3;
        s.WarningCode = static_cast<uint8_t>(c.warning);
        s.WarningRegionName = "Aquitania";
        s.EnemyWarningCode = static_cast<uint8_t>(c.enemyWarning);
        s.EnemyEndNation = 2;
        s.NationName[48] = "Kingdom Of Player Two";
        s.Year = static_cast<uint8_t>(c.year);
        expectStoredLook(look(t, c.window), c.name);
    }
}

}  // namespace
}  // namespace kalvor
