// The controls as a player meets them: drop-down lists and list boxes that
// scroll by bar, wheel and keys; edits with a caret, the editing keys, a
// selection and the clipboard and a maximum length; windows that a drag
// cannot lose off the desktop.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace input_controls_test {
using namespace kalvor::ui;

// Each case builds its own Screen, so every case starts from a fresh headless platform of 640 by
// 480 and one shown form at (20, 20), 400 by 300; boxes placed at (10, 10) in the form therefore
// sit at (30, 30) on the desktop.
struct Screen {
    std::unique_ptr<Platform> p = Platform::headless(640, 480);
    // The members are initialised in declaration order, so p must stay above d: d is bound through
    // p->desktop(), and moving it first would bind it through a platform not yet made.
    Desktop& d = p->desktop();
    Form form{"form"};
    Screen() {
        form.attach(d);
        form.setBounds(20, 20, 400, 300);
        form.show();
    }
    // The form takes ownership of the control and hands back a reference to it, which stays usable
    // as long as the Screen lives; the bounds are in the form's coordinates.
    template <typename T>
    T& add(std::unique_ptr<T> c, int x, int y, int w, int h) {
        T& ref = form.add(std::move(c));
        ref.setBounds(x, y, w, h);
        return ref;
    }
};

// Builds "Region 1" to "Region n". For n = 100 the last entry, index 99, reads "Region 100". Every
// entry starts with the same word, which the typing case below relies on.
std::vector<std::string> regionNames(int n) {
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i) v.push_back("Region " + std::to_string(i));
    return v;
}

// --- drop-down lists ----------------------------------------------------------

struct ScrollWay {
    // Names the way in failure messages; toTheEnd scrolls the open list using only desktop events.
    const char* what;
    std::function<void(Desktop&)> toTheEnd;
};

// With 100 entries and four rows shown, the last page starts at 100 - 4 = 96, the top each way
// must reach without going past it and without choosing anything.
TEST(DropDownList, AHundredEntriesScrollToTheLastWhichIsChosenOnce) {
    const ScrollWay ways[] = {
        {"thumb dragged to the bottom",
         [](Desktop& d) {
             Rect r = d.dropDownRect();
             // Nine pixels in from the list's right edge, on the scroll bar along that side.
             int x = r.x + r.w - 9;
             d.mouseMove(x, r.y + 1 + 16 + 4);  // the thumb sits at the top of the track
             d.mouseDown(x, r.y + 1 + 16 + 4);
             // Released 200 pixels below the list, well past the track's end: the top must stop at
             // 96.
             d.mouseMove(x, r.y + r.h + 200);
             d.mouseUp(x, r.y + r.h + 200);
         }},
        {"down arrow of the bar, held for many steps",
         [](Desktop& d) {
             Rect r = d.dropDownRect();
             // 120 clicks are more than the 96 single steps from top 0 to top 96, so the extra
             // clicks also check that the arrow stops at the last page.
             for (int i = 0; i < 120; ++i) d.click(r.x + r.w - 9, r.y + r.h - 5);
         }},
        {"mouse wheel", [](Desktop& d) {
             Rect r = d.dropDownRect();
             // A wheel step of -1 scrolls down. Forty notches reach top 96 only if each notch
             // moves at least three rows: 40 * 3 = 120 covers the 96, while 40 * 2 = 80 would not.
             for (int i = 0; i < 40; ++i) d.wheel(r.x + 10, r.y + 10, -1);
         }},
        {"page keys", [](Desktop& d) {
             // Forty presses are enough to reach the end only if each press moves several rows;
             // pressing them marks entries but must not choose one.
             for (int i = 0; i < 40; ++i) d.keyDown(SDLK_PAGEDOWN);
         }},
    };
    for (const ScrollWay& way : ways) {
        Screen s;
        auto& combo = s.add(std::make_unique<ComboBox>("Region"), 10, 10, 137, 21);
        combo.items() = regionNames(100);
        combo.dropDownCount = 4;
        int changes = 0;
        // Counts onChange calls: none is expected while scrolling, and exactly one for the final
        // click.
        combo.onChange = [&](const Event&) { ++changes; };

        // Opening the list makes dropDown() return this box; it returns null once the list closes.
        s.d.clickControl(combo);
        ASSERT_EQ(s.d.dropDown(), &combo) << way.what;
        Rect r = s.d.dropDownRect();
        // Four rows plus two pixels of frame, one above and one below; clicks into the list add 1
        // to r.y for the top frame line.
        EXPECT_EQ(r.h, 4 * s.d.dropDownRowHeight() + 2) << way.what << ": four lines dropped down";
        way.toTheEnd(s.d);
        ASSERT_EQ(s.d.dropDown(), &combo) << way.what << ": scrolling keeps the list open";
        EXPECT_EQ(s.d.dropDownTop(), 96) << way.what;
        EXPECT_EQ(changes, 0) << way.what << ": scrolling chooses nothing";

        // Starting at r.y, one frame pixel plus three row heights plus 2 lands two pixels into the
        // fourth row shown. With the top at 96, that row holds entry 99.
        s.d.click(r.x + 10, r.y + 1 + 3 * s.d.dropDownRowHeight() + 2);  // the fourth row shown
        EXPECT_EQ(s.d.dropDown(), nullptr) << way.what;
        EXPECT_EQ(combo.itemIndex(), 99) << way.what;
        EXPECT_EQ(combo.text(), "Region 100") << way.what;
        EXPECT_EQ(changes, 1) << way.what;
    }
}

TEST(DropDownList, KeysMarkAndEnterChoosesEscapeChoosesNothing) {
    Screen s;
    auto& combo = s.add(std::make_unique<ComboBox>("Region"), 10, 10, 137, 21);
    combo.items() = regionNames(100);
    combo.dropDownCount = 4;
    int changes = 0;
    combo.onChange = [&](const Event&) { ++changes; };

    s.d.clickControl(combo);
    // End marks the last entry and pages the top so it is the fourth row shown: 99 - 3 = 96.
    s.d.keyDown(SDLK_END);
    EXPECT_EQ(s.d.dropDownMarked(), 99);
    EXPECT_EQ(s.d.dropDownTop(), 96);
    // Up moves the mark to 98, and Return chooses it. That is the first call of onChange.
    s.d.keyDown(SDLK_UP);
    s.d.keyDown(SDLK_RETURN);
    EXPECT_EQ(combo.itemIndex(), 98);
    EXPECT_EQ(changes, 1);

    // Reopened, the list shows the chosen entry.
    s.d.clickControl(combo);
    // The chosen entry 98 must be among the four rows shown, so the top lies between 95 and 98.
    EXPECT_LE(s.d.dropDownTop(), 98);
    EXPECT_GT(s.d.dropDownTop() + 4, 98);
    // Home marks entry 0, but Escape discards the mark: the choice stays 98 and onChange does not
    // run.
    s.d.keyDown(SDLK_HOME);
    s.d.keyDown(SDLK_ESCAPE);
    EXPECT_EQ(s.d.dropDown(), nullptr);
    EXPECT_EQ(combo.itemIndex(), 98);
    EXPECT_EQ(changes, 1) << "Escape closes without a choice";

    // Typing jumps to the next entry that starts with the text.
    s.d.clickControl(combo);
    // Every entry starts with "Region", so "r" matches each of them regardless of case. The match
    // the list jumps to is 99, the one after the reopened list's mark on 98, not the first entry.
    s.d.textInput("r");
    EXPECT_EQ(s.d.dropDownMarked(), 99);
    s.d.keyDown(SDLK_RETURN);
    EXPECT_EQ(combo.itemIndex(), 99);
    EXPECT_EQ(changes, 2);

    // Closed, the focused box takes the arrow keys as choices.
    s.d.keyDown(SDLK_HOME);
    EXPECT_EQ(combo.itemIndex(), 0);
    s.d.keyDown(SDLK_HOME);
    EXPECT_EQ(changes, 3) << "a key that changes nothing runs nothing";
}

// A list of thirty rows whose box stands low on a small screen has room
// neither below nor above it for them all: it shows the rows the larger
// side holds, wholly on the desktop, and scrolls to its last entry there.
TEST(DropDownList, ALongListStaysOnTheDesktopAndReachesItsLastEntry) {
    struct Case {
        int boxTop;      // in the form at (20, 20), on a desktop 480 high
        bool below;      // where the list drops
        int rows;
    };
    // A row is a text line and one pixel; the frame takes two.
    Screen probe;
    const int ih = textHeight() + 1;
    // In the second case the box spans desktop rows 220 to 241, leaving 480 - 241 = 239 below it
    // for the frame and the rows. In the third the box starts at 280, leaving 280 above it. In the
    // fourth the box sits at 439 to 460, with only 20 rows of pixels below, so the thirty rows go
    // above.
    const Case cases[] = {
        {30, true, 30},                                // (50 + 21) + 30 rows fit below
        {200, true, (480 - 220 - 21 - 2) / ih},        // more room below than above
        {260, false, (280 - 2) / ih},                  // more room above
        {440 - 21, false, 30},                         // 30 rows fit above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxTop);
        Screen s;
        // Made 460 high so the form ends at the desktop's bottom edge and the lowest box, ending
        // at 460, stays inside it.
        s.form.setBounds(20, 20, 400, 460);
        auto& combo = s.add(std::make_unique<ComboBox>("Nations"), 10, c.boxTop, 200, 21);
        // 53 entries with 30 rows asked for: End must bring the top to 53 - rows, which is 23 when
        // all thirty rows fit.
        combo.items() = regionNames(53);
        combo.dropDownCount = 30;
        s.d.clickControl(combo);
        const Rect r = s.d.dropDownRect();
        EXPECT_EQ(r.h, c.rows * ih + 2);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.y + r.h, 480);
        // The list lies above the box exactly when its top is above the box's desktop top, 20 +
        // boxTop.
        EXPECT_EQ(r.y < 20 + c.boxTop, !c.below);
        s.d.keyDown(SDLK_END);
        EXPECT_EQ(s.d.dropDownTop() + c.rows, 53) << "the last entry is the last row shown";
        // Two pixels into the last row shown, which after End holds entry 52, "Region 53".
        s.d.click(r.x + 10, r.y + 1 + (c.rows - 1) * ih + 2);
        EXPECT_EQ(combo.text(), "Region 53");
    }
}

TEST(DropDownList, TheOpenListHidesTheHintsOfWhatLiesUnderIt) {
    Screen s;
    auto& combo = s.add(std::make_unique<ComboBox>("Region"), 10, 10, 137, 21);
    combo.items() = regionNames(100);
    combo.dropDownCount = 4;
    auto& under = s.add(std::make_unique<Button>("Below"), 10, 40, 137, 25);
    under.setHint("A button under the list.");
    s.d.clickControl(combo);
    Rect r = s.d.dropDownRect();
    int x, y;
    s.d.screenPos(under, x, y);
    // The chosen point lies both on the button and inside the open list.
    ASSERT_TRUE(r.contains(x + 10, y + 5));
    s.d.mouseMove(x + 10, y + 5);
    // The loop runs on before updateHint, so a hint for what lies under the pointer would be due.
    // With the list open over the button, none may show.
    s.p->loop().advance(1000);
    s.d.updateHint();
    EXPECT_EQ(s.d.hintText(), "");
    s.d.keyDown(SDLK_ESCAPE);
    // One pixel further on, still over the button, now that Escape has closed the list.
    s.d.mouseMove(x + 11, y + 6);
    s.p->loop().advance(1000);
    s.d.updateHint();
    EXPECT_EQ(s.d.hintText(), "A button under the list.") << "closed, the button's hint shows again";
}

TEST(DropDownList, AListWhoseWindowHidesClosesWithoutAChoice) {
    Screen s;
    auto& combo = s.add(std::make_unique<ComboBox>("Region"), 10, 10, 137, 21);
    combo.items() = regionNames(100);
    int changes = 0;
    combo.onChange = [&](const Event&) { ++changes; };
    s.d.clickControl(combo);
    Rect r = s.d.dropDownRect();
    // Hiding the form while its box's list is open must close the list, so the click and Return
    // that follow reach no list. The choice stays at -1, the index while nothing has been chosen.
    s.form.hide();  // a timer hides the window while the list is open
    s.d.click(r.x + 10, r.y + 5);
    s.d.keyDown(SDLK_RETURN);
    EXPECT_EQ(s.d.dropDown(), nullptr);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(combo.itemIndex(), -1);
}

// --- list boxes ----------------------------------------------------------------

TEST(ListBoxScrolling, BarWheelAndKeysReachEveryEntry) {
    Screen s;
    auto& list = s.add(std::make_unique<ListBox>("List"), 10, 10, 200, 100);
    for (const auto& n : regionNames(50)) list.addItem(n);
    int clicks = 0;
    list.onClick = [&](const Event&) { ++clicks; };
    // The count of rows the box shows. It must be fewer than 50, or there would be nothing to
    // scroll.
    int rows = list.visibleRows();
    ASSERT_LT(rows, 50);

    int x, y;
    s.d.screenPos(list, x, y);
    // A wheel of -100 runs far past the end. The top must stop at 50 - rows, the last full page,
    // and +100 must bring it back to 0.
    s.d.wheel(x + 20, y + 20, -100);
    EXPECT_EQ(list.topIndex, 50 - rows) << "the wheel stops at the last page";
    s.d.wheel(x + 20, y + 20, 100);
    EXPECT_EQ(list.topIndex, 0);

    // The bar's down arrow, at the bottom right inside the border.
    s.d.click(x + 200 - 10, y + 100 - 6);
    EXPECT_EQ(list.topIndex, 1);
    EXPECT_EQ(clicks, 0) << "scrolling chooses nothing";

    // Four pixels into the first row shown, which after the arrow's step holds entry 1. The click
    // chooses it and runs onClick.
    s.d.click(x + 20, y + 4);  // the first row shown
    EXPECT_EQ(list.itemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // End chooses 49 (the second onClick) and scrolls so that it is the last row shown.
    s.d.keyDown(SDLK_END);
    EXPECT_EQ(list.itemIndex(), 49);
    EXPECT_EQ(list.topIndex, 50 - rows) << "the chosen entry comes into view";
    s.d.keyDown(SDLK_DOWN);
    EXPECT_EQ(clicks, 2) << "a key at the end changes nothing";
    s.d.keyDown(SDLK_PAGEUP);
    // Page Up moves one row fewer than the rows shown. With six rows, for instance, it would go
    // from 49 to 44.
    EXPECT_EQ(list.itemIndex(), 49 - (rows - 1));
    EXPECT_EQ(clicks, 3);

    // The list's own bar is part of the list: the list's hint shows there.
    list.setHint("The regions of the realm.");
    // Ten pixels in from the list's right edge, on its own scroll bar.
    s.d.mouseMove(x + 200 - 10, y + 50);
    s.p->loop().advance(1000);
    s.d.updateHint();
    EXPECT_EQ(s.d.hintText(), "The regions of the realm.");
}

// --- edits ----------------------------------------------------------------------

struct EditCase {
    const char* what;
    const char* start;
    int maxLength;
    // A 0 in keys stands for delivering typed as text input at that point, not as a key press.
    std::vector<int> keys;  // key codes; 0 before typed text
    const char* typed;
    const char* text;
    int caret;
};

TEST(EditKeys, CaretAndEditingKeys) {
    // In the third case, End puts the caret at 4 and three Lefts take it to 1, so "la" goes in
    // after "P", leaving the caret at 3. In the last, one place is left under the maximum of 30,
    // so only "a" of "abc" goes in, at the start.
    const EditCase cases[] = {
        {"typing appends at the end", "Player 1", 0, {SDLK_END, 0}, "x", "Player 1x", 9},
        {"Home, then typing inserts at the start", "Player", 0, {SDLK_HOME, 0}, "A ", "A Player", 2},
        {"Left twice, then typing inserts inside", "Pyer", 0, {SDLK_END, SDLK_LEFT, SDLK_LEFT, SDLK_LEFT, 0}, "la",
         "Player", 3},
        {"Backspace removes before the caret", "Player", 0, {SDLK_END, SDLK_LEFT, SDLK_BACKSPACE}, "", "Playr", 4},
        {"Delete removes after the caret", "Player", 0, {SDLK_HOME, SDLK_DELETE}, "", "layer", 0},
        {"Backspace at the start does nothing", "Player", 0, {SDLK_HOME, SDLK_BACKSPACE}, "", "Player", 0},
        {"Delete at the end does nothing", "Player", 0, {SDLK_END, SDLK_DELETE}, "", "Player", 6},
        {"Right stops at the end", "ab", 0, {SDLK_HOME, SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT}, "", "ab", 2},
        {"Left stops at the start", "ab", 0, {SDLK_HOME, SDLK_LEFT}, "", "ab", 0},
        {"a character of two bytes is one step", "Gr\xC3\xBC\xC3\x9F", 0, {SDLK_END, SDLK_LEFT, SDLK_BACKSPACE}, "",
         "Gr\xC3\x9F", 2},
        {"the maximum length stops typing", "123456789012345678901234567890", 30, {SDLK_END, 0}, "x",
         "123456789012345678901234567890", 30},
        {"typing fills up to the maximum length", "12345678901234567890123456789", 30, {SDLK_HOME, 0}, "abc",
         "a12345678901234567890123456789", 1},
    };
    for (const EditCase& c : cases) {
        Screen s;
        auto& e = s.add(std::make_unique<Edit>("Name"), 10, 10, 170, 21);
        e.maxLength = c.maxLength;
        e.setText(c.start);
        s.d.clickControl(e);
        ASSERT_EQ(s.d.focus(), &e) << c.what;
        int changes = 0;
        // Set after setText and the focusing click, so only the keys below are counted.
        e.onChange = [&](const Event&) { ++changes; };
        for (int k : c.keys) {
            if (k == 0) s.d.textInput(c.typed);
            else s.d.keyDown(k);
        }
        EXPECT_EQ(e.text(), c.text) << c.what;
        EXPECT_EQ(e.caret(), c.caret) << c.what;
        // The handler runs once per changing key or text input, however many characters it adds. A
        // key that leaves the text as it was runs it not at all.
        EXPECT_EQ(changes, e.text() == c.start ? 0 : 1) << c.what << ": the change handler runs once per change";
    }
}

TEST(EditKeys, LongTextScrollsToKeepTheCaretInView) {
    Screen s;
    auto& e = s.add(std::make_unique<Edit>("Name"), 10, 10, 80, 21);
    e.setText("A name far longer than the box is wide");
    // Set from code, the text is scrolled so that its end shows.
    EXPECT_GT(e.scrollX(), 0) << "the end of the text is shown";
    int shownRight = textWidth(e.text()) - e.scrollX();
    // The text's right end, after scrolling, must lie within the box's width less 6 pixels.
    EXPECT_LE(shownRight, 80 - 6);
    s.d.clickControl(e);
    s.d.keyDown(SDLK_HOME);
    EXPECT_EQ(e.scrollX(), 0);
    EXPECT_EQ(e.caret(), 0);
    s.d.keyDown(SDLK_END);
    EXPECT_GT(e.scrollX(), 0);
}

TEST(EditKeys, ACodeSetTextIsCutToTheMaximumLength) {
    Screen s;
    auto& e = s.add(std::make_unique<Edit>("Name"), 10, 10, 170, 21);
    e.maxLength = 30;
    // Text set from code is cut to its first 30 characters, as typing would be.
    e.setText(std::string(45, 'n'));
    EXPECT_EQ(e.text(), std::string(30, 'n'));
}

// The selection keys of a one-line field: a key with its modifiers, or
// (key 0) the text typed.
struct Key {
    int key;
    // The modifiers held with the key. typed is read only when key is 0, and text input carries no
    // modifiers.
    unsigned mods = kModNone;
    const char* typed = "";
};

struct SelectionCase {
    const char* what;
    const char* start;
    int maxLength;
    std::vector<Key> keys;
    const char* text;
    int caret;
    // What selectedText() must return after the keys.
    const char* selected;  // what stays selected at the end
};

TEST(EditKeys, SelectionKeysSelectAndTypingOrDeletingReplacesTheSelection) {
    const Key ctrlA{SDLK_a, kModCtrl}, shiftEnd{SDLK_END, kModShift}, shiftHome{SDLK_HOME, kModShift},
        shiftLeft{SDLK_LEFT, kModShift}, shiftRight{SDLK_RIGHT, kModShift};
    // In "Shift+End selects to the end", Home and Right put the caret at 1, and Shift+End selects
    // from 1 to 8, that is "layer 1". In "Shift+Left, then Shift+Right", two Shift+Lefts from 6
    // select "er" and Shift+Right shrinks that to "r" with the caret at 5. In the full field of
    // 10, the two selected characters free just two places, so only "ab" of "abcde" goes in.
    const SelectionCase cases[] = {
        {"Ctrl+A selects all", "mill:99999", 0, {ctrlA}, "mill:99999", 10, "mill:99999"},
        {"Ctrl+A, then typing replaces all", "mill:99999", 0, {ctrlA, {0, kModNone, "127.0.0.1"}}, "127.0.0.1", 9,
         ""},
        {"Ctrl+A, then Backspace clears the field", "mill:99999", 0, {ctrlA, {SDLK_BACKSPACE}}, "", 0, ""},
        {"Ctrl+A, then Delete clears the field", "mill:99999", 0, {ctrlA, {SDLK_DELETE}}, "", 0, ""},
        {"Shift+End selects to the end", "Player 1", 0, {{SDLK_HOME}, {SDLK_RIGHT}, shiftEnd}, "Player 1", 8,
         "layer 1"},
        {"Shift+End, then typing replaces to the end", "Player 1", 0, {{SDLK_HOME}, shiftEnd, {0, kModNone, "Mill"}},
         "Mill", 4, ""},
        {"Shift+Home, then Backspace removes to the start", "Player 1", 0,
         {{SDLK_END}, {SDLK_LEFT}, shiftHome, {SDLK_BACKSPACE}}, "1", 0, ""},
        {"Shift+Right twice, then Delete removes two", "Player", 0, {{SDLK_HOME}, shiftRight, shiftRight, {SDLK_DELETE}},
         "ayer", 0, ""},
        {"Shift+Left three times, then typing replaces three", "Player", 0,
         {{SDLK_END}, shiftLeft, shiftLeft, shiftLeft, {0, kModNone, "xyz"}}, "Plaxyz", 6, ""},
        {"Shift+Left, then Shift+Right gives back the character", "Player", 0, {{SDLK_END}, shiftLeft, shiftLeft,
         shiftRight}, "Player", 5, "r"},
        {"Left leaves a selection at its start", "abcd", 0, {{SDLK_END}, shiftLeft, shiftLeft, {SDLK_LEFT},
         {0, kModNone, "X"}}, "abXcd", 3, ""},
        {"Right leaves a selection at its end", "abcd", 0, {{SDLK_HOME}, shiftRight, shiftRight, {SDLK_RIGHT},
         {0, kModNone, "X"}}, "abXcd", 3, ""},
        {"Shift+Right stops at the end", "ab", 0, {{SDLK_END}, shiftRight}, "ab", 2, ""},
        {"Shift+Left stops at the start", "ab", 0, {{SDLK_HOME}, shiftLeft}, "ab", 0, ""},
        {"a full field takes what replaces its selection", "1234567890", 10,
         {{SDLK_HOME}, shiftRight, shiftRight, {0, kModNone, "abcde"}}, "ab34567890", 2, ""},
        {"characters of two bytes are selected whole", "Gr\xC3\xBC\xC3\x9F", 0, {{SDLK_END}, shiftLeft, shiftLeft,
         {SDLK_BACKSPACE}}, "Gr", 2, ""},
    };
    for (const SelectionCase& c : cases) {
        Screen s;
        auto& e = s.add(std::make_unique<Edit>("Address"), 10, 10, 160, 21);
        e.maxLength = c.maxLength;
        e.setText(c.start);
        s.d.clickControl(e);
        ASSERT_EQ(s.d.focus(), &e) << c.what;
        for (const Key& k : c.keys) {
            if (k.key == 0) s.d.textInput(k.typed);
            else s.d.keyDown(k.key, k.mods);
        }
        EXPECT_EQ(e.text(), c.text) << c.what;
        EXPECT_EQ(e.caret(), c.caret) << c.what;
        EXPECT_EQ(e.selectedText(), c.selected) << c.what;
    }
}

TEST(EditKeys, CopyCutAndPasteGoThroughTheClipboard) {
    Screen s;
    auto& e = s.add(std::make_unique<Edit>("Address"), 10, 10, 160, 21);
    e.maxLength = 20;
    e.setText("10.0.0.2:28600");
    s.d.clickControl(e);
    // Copy without a selection leaves the clipboard as it was.
    s.d.setClipboardText("kept");
    // Copy with nothing selected must leave "kept" in the clipboard.
    s.d.keyDown(SDLK_c, kModCtrl);
    EXPECT_EQ(s.d.clipboardText(), "kept");
    // The port, selected and copied, stays in the field.
    s.d.keyDown(SDLK_END);
    for (int i = 0; i < 5; ++i) s.d.keyDown(SDLK_LEFT, kModShift);
    s.d.keyDown(SDLK_c, kModCtrl);
    EXPECT_EQ(s.d.clipboardText(), "28600");
    EXPECT_EQ(e.text(), "10.0.0.2:28600");
    // Cut: the port and its colon leave the field for the clipboard.
    s.d.keyDown(SDLK_LEFT, kModShift);
    s.d.keyDown(SDLK_x, kModCtrl);
    EXPECT_EQ(s.d.clipboardText(), ":28600");
    EXPECT_EQ(e.text(), "10.0.0.2");
    // Pasted at the start, then over the whole text.
    s.d.keyDown(SDLK_HOME);
    s.d.keyDown(SDLK_v, kModCtrl);
    EXPECT_EQ(e.text(), ":2860010.0.0.2");
    // The caret follows the six pasted characters.
    EXPECT_EQ(e.caret(), 6);
    s.d.keyDown(SDLK_a, kModCtrl);
    s.d.keyDown(SDLK_v, kModCtrl);
    EXPECT_EQ(e.text(), ":28600");
    // Only the first line of a text of several is pasted, up to the
    // field's maximum length.
    s.d.setClipboardText("mill.example.org.far.away\nsecond line");
    s.d.keyDown(SDLK_a, kModCtrl);
    // Only the text's first line is pasted. It is 25 characters long, and the field keeps the
    // first 20.
    s.d.keyDown(SDLK_v, kModCtrl);
    EXPECT_EQ(e.text(), "mill.example.org.far");
}

TEST(EditKeys, ADragAcrossTheTextSelectsItAndTheSelectionShows) {
    Screen s;
    auto& e = s.add(std::make_unique<Edit>("Address"), 10, 10, 160, 21);
    e.setText("mill:99999");
    int x, y;
    s.d.screenPos(e, x, y);
    // Pressed before the first character, released beyond the last.
    s.d.mouseMove(x + 2, y + 10);
    s.d.mouseDown(x + 2, y + 10);
    s.d.mouseMove(x + 150, y + 10);
    s.d.mouseUp(x + 150, y + 10);
    EXPECT_EQ(e.selectedText(), "mill:99999");
    // Drawn white on dark blue, from the first letter to the last: the
    // selection's top row, above the letters.
    const Bitmap& screen = s.d.compose();
    int blue = 0;
    // Counts pixels of the selection colour along row y + 3, from x + 3 across the text's width.
    // Every one of them must have that colour.
    for (int px = x + 3; px < x + 3 + textWidth("mill:99999"); ++px)
        if (screen.pixel(px, y + 3) == rgb(10, 36, 106)) ++blue;
    EXPECT_EQ(blue, textWidth("mill:99999")) << "the selected text stands on the selection's colour";
    // Typing replaces the whole selection.
    s.d.textInput("1");
    EXPECT_EQ(e.text(), "1");
    // A click selects nothing.
    s.d.keyDown(SDLK_a, kModCtrl);
    // A plain click after Ctrl+A must leave nothing selected.
    s.d.clickControl(e);
    EXPECT_EQ(e.selectedText(), "");
}

// --- windows stay in reach --------------------------------------------------------

// A window that moves by the travel of a drag on release, as the game's
// windows do.
struct Draggable : Screen {
    int startX = 0, startY = 0;
    Draggable() {
        // The press point is kept. The release point less the press point is the drag's travel,
        // whatever origin the event's coordinates use.
        form.onMouseDown = [this](const Event& e) {
            startX = e.x;
            startY = e.y;
        };
        // Moves the form by the drag's travel; the desktop then decides whether the new place
        // leaves the window in reach.
        form.onMouseUp = [this](const Event& e) { form.setBounds(form.left() + e.x - startX, form.top() + e.y - startY, form.width(), form.height()); };
    }
};

struct DropCase {
    const char* what;
    // The form starts at (20, 20), 400 by 300.
    int toX, toY;  // desktop point of the release; the press is at (220, 170)
    int left, top;
};

TEST(WindowReach, ADragReleasedOffTheDesktopLeavesAGripInReach) {
    constexpr int g = Desktop::kGrip;
    // From the press at (220, 170), a release at (250, 180) moves the form by (30, 10), to (50,
    // 30). Far to the right, left stops at 640 - g, so g pixels stay on the desktop. Far to the
    // left, it stops at g - 400, leaving the form's right g pixels on it. Upwards, top stops at 0.
    // A release at (620, 300) gives (420, 150): 220 pixels still show, and the place is kept.
    const DropCase cases[] = {
        {"inside the desktop it moves freely", 250, 180, 50, 30},
        {"partly off at the right, a grip stays: unchanged", 620, 300, 420, 150},
        {"far off at the right", 5000, 170, 640 - g, 20},
        {"far off at the left", -5000, 170, g - 400, 20},
        {"far below", 220, 5000, 20, 480 - g},
        {"above the top edge", 220, -100, 20, 0},
        {"off at the bottom left corner", -3000, 3000, g - 400, 480 - g},
    };
    for (const DropCase& c : cases) {
        Draggable s;
        s.d.mouseMove(220, 170);
        s.d.mouseDown(220, 170);
        s.d.mouseMove(c.toX, c.toY);
        s.d.mouseUp(c.toX, c.toY);
        EXPECT_EQ(s.form.left(), c.left) << c.what;
        EXPECT_EQ(s.form.top(), c.top) << c.what;
    }
}

TEST(WindowReach, PlacementsFromCodeAreLeftAlone) {
    Screen s;
    // Bounds set from code are kept as given, even when the window lands off the desktop.
    s.form.setBounds(-30, -500, 400, 300);  // a window parked off screen by the program
    EXPECT_EQ(s.form.left(), -30);
    EXPECT_EQ(s.form.top(), -500);
}

TEST(WindowReach, AClickThatParksItsWindowIsTheProgramsPlacement) {
    Screen s;
    auto& b = s.add(std::make_unique<Button>("Start"), 10, 10, 100, 25);
    // A move made in a click handler counts as the program's own placement, so it is left at -30.
    b.onClick = [&](const Event&) { s.form.setBounds(s.form.left(), -30, s.form.width(), 5); };
    s.d.clickControl(b);
    EXPECT_EQ(s.form.top(), -30);
}

TEST(WindowReach, ASmallerScreenKeepsReachableWindowsInReach) {
    auto p = Platform::headless(1280, 1024);
    Form mini("mini"), parked("parked");
    for (Form* f : {&mini, &parked}) f->attach(p->desktop());
    mini.setBounds(1000, 800, 332, 386);
    parked.setBounds(100, -30, 200, 5);  // out of sight on purpose
    // Shrinking the desktop from 1280 by 1024 to 640 by 480 would leave mini wholly off it; it is
    // brought back so that a grip of kGrip pixels shows at the bottom right. The window parked
    // above the top is left where it was.
    p->desktop().resize(640, 480);
    EXPECT_EQ(mini.left(), 640 - Desktop::kGrip);
    EXPECT_EQ(mini.top(), 480 - Desktop::kGrip);
    EXPECT_EQ(parked.top(), -30) << "a window parked out of sight stays parked";
}

}  // namespace input_controls_test
