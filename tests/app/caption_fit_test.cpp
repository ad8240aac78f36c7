// Every caption of every window fits its control in the toolkit's font: the
// layouts were drawn for an 8-point sans of about 5 pixels a character, and
// a caption cut short (or run into its neighbour) is a text the player
// cannot read.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/ui/game_window.h"
#include "tests/support/test_game.h"

using namespace kalvor;

namespace {
// Captions the windows are meant to show cut: "window.control".
const std::set<std::string> kCutOnPurpose = {};
}  // namespace

TEST(WindowLayouts, EveryCaptionFitsItsControl) {
    kalvor::testing::TestGame t;
    int checked = 0;
    for (const auto& w : t.g().windows()) {
        const ui::FormDef& def = w->layout();
        for (const ui::ControlDef& cd : def.controls) {
            if (cd.autoSize || cd.wordWrap) continue;  // these size or wrap themselves
            ui::FontSpec font{cd.fontSize ? cd.fontSize : ui::FontSpec{}.size, cd.bold};
            int need = ui::captionWidthNeeded(cd.kind, cd.caption, font);
            if (need == 0) continue;
            ++checked;
            std::string id = std::string(def.name) + "." + std::string(cd.name);
            if (kCutOnPurpose.count(id)) continue;
            EXPECT_LE(need, cd.width) << id << ": \"" << cd.caption << "\" needs " << need << " pixels, has "
                                      << cd.width;
        }
    }
    EXPECT_GT(checked, 100) << "the walk reached the windows' captions";
}
