// A radio button's or check box's caption is part of it in every window:
// where the caption is a label beside the button, a click on the label
// checks the button as a click on the button would.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "core/ui/game_window.h"
#include "tests/support/test_game.h"

using namespace kalvor;

// Walks every control whose layout names another control in captionFor; the named control must
// exist, and a click on the caption must check a radio button or flip a check box.
TEST(CaptionLabels, AClickOnTheCaptionChecksItsButton) {
    kalvor::testing::TestGame t;
    int pairs = 0;
    for (const auto& w : t.g().windows()) {
        for (const ui::ControlDef& cd : w->layout().controls) {
            if (cd.captionFor.empty()) continue;
            ++pairs;
            ui::Control* target = w->find(cd.captionFor);
            ASSERT_TRUE(target) << w->name() << "." << cd.name;
            // Shown and raised before the click and hidden after it, one pair at a time.
            w->show();
            w->bringToFront();
            // Any target that is not a radio button is read as a check box.
            bool before = target->kind() == ui::Kind::RadioButton ? static_cast<ui::RadioButton*>(target)->checked()
                                                                  : static_cast<ui::CheckBox*>(target)->checked();
            t.desktop().clickControl(*w->find(cd.name));
            bool after = target->kind() == ui::Kind::RadioButton ? static_cast<ui::RadioButton*>(target)->checked()
                                                                 : static_cast<ui::CheckBox*>(target)->checked();
            // A radio button need only end checked, since it may have been checked before; a check
            // box must change.
            if (target->kind() == ui::Kind::RadioButton) EXPECT_TRUE(after) << w->name() << "." << cd.name;
            else EXPECT_NE(before, after) << w->name() << "." << cd.name << ": the check box toggles";
            w->hide();
        }
    }
    EXPECT_GE(pairs, 4) << "the screen-size buttons have their captions beside them";
}

// Label9 selects RadioButton4 and sets ScreenMode 4; Label3 then selects RadioButton1, clears
// RadioButton4 and sets ScreenMode 1, so the captions set the same state as the buttons and only
// one stays checked.
TEST(CaptionLabels, TheScreenSizeCaptionChoosesTheScreenSize) {
    kalvor::testing::TestGame t;
    GameWindow* settings = nullptr;
    for (const auto& w : t.g().windows())
        if (w->name() == "starteinstellungen") settings = w.get();
    ASSERT_TRUE(settings);
    settings->show();
    settings->bringToFront();
    t.desktop().clickControl(settings->label("Label9"));
    EXPECT_TRUE(settings->radio("RadioButton4").checked());
    EXPECT_EQ(t.st().ScreenMode, 4);
    t.desktop().clickControl(settings->label("Label3"));
    EXPECT_TRUE(settings->radio("RadioButton1").checked());
    EXPECT_FALSE(settings->radio("RadioButton4").checked());
    EXPECT_EQ(t.st().ScreenMode, 1);
}
