// Every event window is one row of the event table: its content comes from
// its data file, whose texts name fields of the state, and its answers are
// commands of the command table given through controls of its layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/commands.h"
#include "events/event_data.h"
#include "events/event_windows.h"
#include "events/ui/event_window.h"
#include "platform/layout.h"
#include "state/game_state.h"

namespace kalvor {
namespace {

// Each row of the event table is checked against its data file: the file must read without errors
// and have at least one group of texts, every field its texts name must name the state, every
// answer must point at controls of that file and commands of the command table, and the window's
// layout must pass the layout check.
TEST(EventTable, EveryRowsContentAndAnswersNameWhatExists) {
    for (const EventWindowDef& row : EventWindows()) {
        const std::string name = windowName(row.window);
        SCOPED_TRACE(name);
        // A row without a view has no content to check, so only its answers matter: answers there
        // would have no controls to belong to.
        if (!row.view) {
            EXPECT_TRUE(row.answers.empty()) << "answers without content";
            continue;
        }
        const EventData& data = EventDataOf(name);
        EXPECT_TRUE(data.errors.empty()) << ::testing::PrintToString(data.errors);
        EXPECT_FALSE(data.groups.empty());
        // Each text can name several fields in braces; every one must pass, and `why` carries the
        // reason shown when it fails.
        for (const auto& [group, texts] : data.groups)
            for (const EventText& t : texts)
                for (const std::string& field : EventFieldsOf(t.text)) {
                    std::string why;
                    EXPECT_TRUE(EventFieldNamesTheState(field, &why)) << group << " " << t.control << ": " << why;
                }
        for (const EventAnswer& a : row.answers) {
            EXPECT_NE(data.control(a.control), nullptr) << "no control " << a.control;
            // `values` counts the fields of the command's record; with no command found it is 0,
            // so any field a control names then fails the check below.
            const CommandRow* command = FindCommand(a.command);
            const int values = command ? command->info->values : 0;
            // An answer without a command must still do something: show a window or hide one, and
            // only the first entry of `hides` is looked at.
            if (a.command == CommandId::None) {
                const bool windows = a.shows != WindowId::None || a.hides[0] != WindowId::None;
                EXPECT_TRUE(windows) << a.control << " answers with nothing";
            } else {
                EXPECT_NE(command, nullptr) << a.control << " issues no command of the table";
            }
            // Every field a control names belongs to the command's record;
            // the others take the answer's fixed values.
            for (size_t i = 0; i < a.fields.size(); ++i) {
                // An unnamed field takes the answer's fixed value, which must stay 0 where the
                // command's record has no such field.
                if (a.fields[i].empty()) {
                    if (static_cast<int>(i) >= values) {
                        EXPECT_EQ(a.values[i], 0) << a.control << " fixes a field its command lacks";
                    }
                    continue;
                }
                EXPECT_LT(static_cast<int>(i), values) << a.control << " fills a field its command lacks";
                // "A|B|C": each of the radio buttons.
                const std::string_view f = a.fields[i];
                // The end is clamped to the string's size so the last piece is taken too, and
                // `from` then passes the size and ends the loop. For "A|B": part "A" with `from`
                // 2, then `find` gives npos, clamped to 3, part "B", `from` 4 and done.
                for (size_t from = 0; from <= f.size();) {
                    const size_t bar = std::min(f.find('|', from), f.size());
                    const std::string part(f.substr(from, bar - from));
                    EXPECT_NE(data.control(part), nullptr) << "no control " << part;
                    from = bar + 1;
                }
            }
        }
        // The right-click answer is checked only when a row sets one.
        if (row.rightClickAnswer != CommandId::None) {
            EXPECT_NE(FindCommand(row.rightClickAnswer), nullptr);
        }
        // `checkLayout` returns the list of problems, so empty means the layout passes; it runs a
        // second time only to print that list.
        EXPECT_TRUE(ui::checkLayout(EventWindow::layoutOf(row.window)).empty())
            << ::testing::PrintToString(ui::checkLayout(EventWindow::layoutOf(row.window)));
    }
}

// The windows of the colonies, the random events and the people's
// reactions open with their frame, texts and answers, never as the empty
// window: each has its content and its layout from its data file.
TEST(EventTable, TheColonyRandomEventAndReactionWindowsHaveTheirContent) {
    // These four rows must carry a view, a frame picture "Image1" and at least "Label1" in their
    // layouts.
    for (const WindowId w : {WindowId::entdeckung, WindowId::kolonie, WindowId::aleatevent, WindowId::grundrechtevent}) {
        SCOPED_TRACE(windowName(w));
        const EventWindowDef* row = FindEventWindow(w);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->view, nullptr);
        const ui::FormDef& layout = EventWindow::layoutOf(w);
        auto has = [&](std::string_view name) {
            return std::any_of(layout.controls.begin(), layout.controls.end(),
                               [&](const ui::ControlDef& c) { return c.name == name; });
        };
        EXPECT_TRUE(has("Image1")) << "the frame's picture";
        EXPECT_TRUE(has("Label1"));
    }
    EXPECT_EQ(FindEventWindow(WindowId::entdeckung)->answers.size(), 2u) << "found a colony, or forget the land";
    EXPECT_NE(FindEventWindow(WindowId::kolonie)->effect, nullptr);
    EXPECT_NE(FindEventWindow(WindowId::aleatevent)->effect, nullptr);
    EXPECT_NE(FindEventWindow(WindowId::grundrechtevent)->effect, nullptr);
}

// Each file in events/data whose stem names a row must belong to a row with a view and read
// without errors.
TEST(EventTable, EveryDataFileBelongsToARowWithContent) {
    const std::filesystem::path folder = std::filesystem::path(KALVOR_SOURCE_DIR) / "events" / "data";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string();
        bool window = false;
        for (const EventWindowDef& row : EventWindows())
            if (stem == windowName(row.window)) {
                window = true;
                EXPECT_NE(row.view, nullptr) << stem << ".txt lies unused";
            }
        // A file whose stem names no row is passed over without reading it.
        if (!window) continue;
        EXPECT_TRUE(EventDataOf(stem).errors.empty()) << stem;
    }
}

// A small data file with a comment, a form line with a quoted hint, two controls and one text
// group must read without errors.
TEST(EventData, ReadsLayoutsAndTextsAndNamesEachFault) {
    const EventData good = ReadEventData("demo",
                                         "# a comment\n"
                                         "form 10 20 300 120 color=white help hint=\"Some hint here.\"\n"
                                         "label Label1 8 8 200 13 transparent caption=\"A b\"\n"
                                         "button Button1 8 90 80 25 caption=Yes\n"
                                         "== first\n"
                                         "Label1   three blanks lead\n"
                                         "Label1\n");
    EXPECT_TRUE(good.errors.empty()) << ::testing::PrintToString(good.errors);
    EXPECT_EQ(good.form.width, 300);
    EXPECT_EQ(good.form.option("hint"), "Some hint here.");
    ASSERT_NE(good.control("Label1"), nullptr);
    EXPECT_EQ(good.control("Label1")->option("caption"), "A b");
    EXPECT_TRUE(good.control("Label1")->has("transparent"));
    ASSERT_NE(good.group("first"), nullptr);
    // One blank separates the control's name from its text, so of the three leading blanks two
    // stay; a control name alone gives an empty line.
    EXPECT_EQ((*good.group("first"))[0].text, "  three blanks lead");
    EXPECT_EQ((*good.group("first"))[1].text, "");

    struct Bad {
        const char* text;
        const char* says;
    };
    // Each faulty text pairs with a phrase its first error must contain: a control before the
    // form, a short form line, an unknown kind, a repeated name, an open quote, a text for an
    // unknown control, an unpaired brace and a negative size.
    const Bad bad[] = {
        {"label Label1 0 0 10 10\n", "no form line"},
        {"form 0 0 10\n", "must be numbers"},
        {"form 0 0 10 10\nwidget W 0 0 1 1\n", "no such kind"},
        {"form 0 0 10 10\nlabel L 0 0 1 1\nlabel L 0 0 1 1\n", "a second control"},
        {"form 0 0 10 10\nlabel L 0 0 1 1 hint=\"open\n", "quote is not closed"},
        {"form 0 0 10 10\n== g\nLabel9 text\n", "names no control"},
        {"form 0 0 10 10\nlabel L 0 0 1 1\n== g\nL text {Year\n", "braces do not pair"},
        {"form 0 0 10 10\nlabel L 0 0 -1 1\n", "negative size"},
    };
    // Only the first error is checked, so errors that follow it in the same text do not matter.
    for (const Bad& b : bad) {
        const EventData d = ReadEventData("demo", b.text);
        ASSERT_FALSE(d.errors.empty()) << b.text;
        EXPECT_NE(d.errors.front().find(b.says), std::string::npos) << d.errors.front();
    }
}

TEST(EventData, FieldsAreFilledFromTheStateAndNothingOutsideIt) {
    auto s = std::make_unique<GameState>();
    s->Year = 45;
    s->NationName[48] = "Kingdom Of Player Two";
    s->EnemyEndNation = 2;
    s->WarningRegionName = "Aquitania";
    EXPECT_EQ(FillEventFields(*s, "year {Year}, {WarningRegionName}."), "year 45, Aquitania.");
    // The index is worked out from the state: EnemyEndNation 2 plus 46 gives 48, the same entry as
    // the literal index in the next line.
    EXPECT_EQ(FillEventFields(*s, "{NationName[EnemyEndNation+46]}"), "Kingdom Of Player Two");
    EXPECT_EQ(FillEventFields(*s, "{NationName[48]}"), "Kingdom Of Player Two");
    // Now 7 + 46 gives 53, which names no nation, so the field fills as empty and `why` says the
    // index is outside.
    s->EnemyEndNation = 7;  // beyond the players: the nation 53 is none
    std::string why;
    EXPECT_EQ(FillEventFields(*s, "<{NationName[EnemyEndNation+46]}>", &why), "<>");
    EXPECT_NE(why.find("outside"), std::string::npos) << why;
    why.clear();
    // An unknown field also fills as empty, and its name appears in `why`.
    EXPECT_EQ(FillEventFields(*s, "{NoSuchField}", &why), "");
    EXPECT_NE(why.find("NoSuchField"), std::string::npos);

    // Only the shape of a field is judged here: a table needs an index, a single value takes none,
    // and an index must be a number.
    EXPECT_TRUE(EventFieldNamesTheState("NationName[EnemyEndNation+46]"));
    EXPECT_FALSE(EventFieldNamesTheState("NationName")) << "a table needs its index";
    EXPECT_FALSE(EventFieldNamesTheState("Year[1]")) << "a single value takes none";
    EXPECT_FALSE(EventFieldNamesTheState("NationName[WarningRegionName]")) << "an index is a number";
}

}  // namespace
}  // namespace kalvor
