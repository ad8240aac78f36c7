// An event window that names a nation shows the name whole: every text of
// every event window's file that holds a nation's name holds the widest
// of the game's names in its label, and the label lies within its window
// (the trade window cut "Petschenegian Realm" to "Petschenegian Real").
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/ui/game_window.h"
#include "events/event_data.h"
#include "events/event_windows.h"
#include "mapview/ui/people_graphics.h"
#include "platform/text.h"
#include "state/game_state.h"
#include "tests/support/test_game.h"
#include "world/gen/data/world_tables.h"
#include "world/gen/init_new_world.h"

namespace kalvor {
namespace nation_names_fit_test {

std::string WidestNationName() {
    std::string widest;
    auto consider = [&widest](std::string_view name) {
        if (ui::textWidth(name) > ui::textWidth(widest)) widest = std::string(name);
    };
    for (int n = 1; n <= 46; ++n) consider(gen::kNationNames[n]);
    for (int p = 1; p <= 16; ++p) consider(gen::kPeopleTitles[p]);
    return widest;
}

// The text as shown with the widest name where it names a nation, and no
// other field filled.
std::string WithWidestName(std::string_view text, const std::string& widest, bool* names) {
    std::string shown;
    *names = false;
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '{') {
            shown += text[i++];
            continue;
        }
        const size_t end = text.find('}', i);
        if (end == std::string_view::npos) break;
        if (text.substr(i + 1, end - i - 1).starts_with("NationName[")) {
            shown += widest;
            *names = true;
        }
        i = end + 1;
    }
    return shown;
}

TEST(NationNames, EveryEventWindowThatNamesANationShowsTheWidestNameWhole) {
    const std::string widest = WidestNationName();
    ASSERT_EQ(widest, "Caliphate Of The Abbassides");
    int named = 0;
    for (const EventWindowDef& row : EventWindows()) {
        const EventData& data = EventDataOf(windowName(row.window));
        for (const auto& [group, texts] : data.groups)
            for (const EventText& t : texts) {
                bool names = false;
                const std::string shown = WithWidestName(t.text, widest, &names);
                if (!names) continue;
                ++named;
                const EventControlData* c = data.control(t.control);
                ASSERT_NE(c, nullptr) << data.file << "." << t.control;
                SCOPED_TRACE(data.file + "." + t.control + " in group \"" + group + "\"");
                const ui::FontSpec font{c->has("font") ? std::stoi(c->option("font")) : ui::FontSpec{}.size,
                                        c->has("bold")};
                EXPECT_GE(c->width, ui::textWidth(shown, font)) << "\"" << shown << "\"";
                EXPECT_LE(c->left + c->width, data.form.width) << "the label lies within its window";
            }
    }
    EXPECT_GT(named, 5) << "the walk reached the texts that name nations";
}

// The trade window of a running game, as the player meets it: the nation
// that invites an offer is named whole.
TEST(NationNames, TheTradeWindowNamesTheNationWhole) {
    for (int nation : {44, 45, 21}) {  // Petschenegian Realm, the widest, Anglosaxonian Realm
        testing::TestGame t;
        InitNewWorld(t.sim());
        LoadPeopleGraphics(t.g());
        t.g().window(WindowId::erstwahl)->hide();
        t.g().window(WindowId::Hauptkarte2)->show();
        GameState& s = t.st();
        s.GameSpeed = 3;
        s.TradeOfferNation = static_cast<uint8_t>(nation);
        s.NationhandelTrigger = 0;
        PollEventWindow(t.sim(), *FindEventWindow(WindowId::nationhandel));
        GameWindow& w = *t.g().window(WindowId::nationhandel);
        ASSERT_TRUE(w.visible());
        const ui::Label& name = w.label("Label4");
        SCOPED_TRACE(gen::kNationNames[nation]);
        EXPECT_EQ(name.caption(), gen::kNationNames[nation]);
        EXPECT_EQ(ui::fitText(name.caption(), name.width(), name.font()), name.caption()) << "shown whole";
        if (nation == 45) testing::saveScreenshot(*t.platform, "trade_window_widest_name.bmp");
    }
}

}  // namespace nation_names_fit_test
}  // namespace kalvor
