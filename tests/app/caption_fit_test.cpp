// Every caption of every window fits its control in the toolkit's font: the
// layouts were drawn for an 8-point sans of about 5 pixels a character, and
// a caption cut short (or run into its neighbour) is a text the player
// cannot read.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/ui/game_window.h"
#include "platform/text.h"
#include "tests/support/test_game.h"
#include "world/gen/data/world_tables.h"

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

// Every line that names a nation holds the longest of the game's names
// whole, inside the box or window it stands in: the creditors of the
// credits window, the owners of a capital, a fortress, an army, a square
// and the mini map's region, and the nation that answers the player.
TEST(WindowLayouts, EveryNationsNameFitsWhereANationIsNamed) {
    kalvor::testing::TestGame t;
    std::string widest;
    auto consider = [&widest](std::string_view name) {
        if (ui::textWidth(name) > ui::textWidth(widest)) widest = std::string(name);
    };
    for (int n = 1; n <= 46; ++n) consider(gen::kNationNames[n]);
    for (int p = 1; p <= 16; ++p) consider(gen::kPeopleTitles[p]);
    ASSERT_EQ(widest, "Caliphate Of The Abbassides");
    const struct {
        WindowId window;
        std::string_view label;
    } places[] = {
        {WindowId::kredite, "kredit1"},        {WindowId::kredite, "kredit2"},   {WindowId::kredite, "kredit3"},
        {WindowId::kredite, "rkredit1"},       {WindowId::kredite, "rkredit2"},  {WindowId::kredite, "rkredit3"},
        {WindowId::stadtansicht2, "stadtbesitzerl"}, {WindowId::bollwerke, "Label4"},
        {WindowId::armeedisplay, "Label2"},    {WindowId::terraindisplay, "label2"},
        {WindowId::kleinkarte, "reichl"},      {WindowId::diploevent, "Label4"}, {WindowId::diploevent, "Label5"},
    };
    for (const auto& p : places) {
        GameWindow& w = *t.g().window(p.window);
        const ui::Label& l = w.label(p.label);
        SCOPED_TRACE(w.name() + "." + std::string(p.label));
        EXPECT_GE(l.width(), ui::textWidth(widest, l.font()));
        // A group box's frame takes two pixels at its right.
        const ui::Control* parent = l.parent();
        const int room = parent == &w ? w.width() : parent->width() - 2;
        EXPECT_LE(l.left() + l.width(), room);
    }
}
