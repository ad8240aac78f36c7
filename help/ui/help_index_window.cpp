/*
 * Lays out and drives the help index window: a title, a page-turn button and 102 entry labels in
 * three columns of 34. The layout is built once in static tables whose string_views point into the
 * static names vector, so those names must outlive every ControlDef. Activation and the button set
 * the page in the local help state, then fillPage writes every caption from HelpIndexText. An
 * entry click sets the help topic and raises the help window when one exists.
 */
#include "help/ui/help_index_window.h"

#include <string>
#include <vector>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "help/help_index.h"
#include "help/ui/help_window.h"

namespace kalvor {

namespace help_index_layout {
using ui::Kind;

constexpr int kFirstEntryLabel = 2;
constexpr int kLastEntryLabel = kFirstEntryLabel + kHelpIndexEntries - 1;  // 103
// 102 entries at 34 per column give exactly three columns.
constexpr int kColumnEntries = 34;
constexpr int kNoGestureLabel = 45;
constexpr std::string_view kListHint = "This is a list of all available help-topics.";
constexpr std::string_view kLastHint =
    "Das ist eine Liste aller Hilfethemen. Man klickt an, worüber man sich informieren will.";

// Label0..Label103 followed by Label0Click..Label103Click; the vector is static so the
// string_views handed to controls and bindings stay valid.
const std::vector<std::string>& names() {
    static const std::vector<std::string> n = [] {
        std::vector<std::string> v;
        for (int i = 0; i <= kLastEntryLabel; ++i) v.push_back("Label" + std::to_string(i));
        for (int i = 0; i <= kLastEntryLabel; ++i) v.push_back("Label" + std::to_string(i) + "Click");
        return v;
    }();
    return n;
}
std::string_view labelName(int n) { return names()[static_cast<size_t>(n)]; }
// Click names start after the 104 label names, so clickName(2) is element 106.
std::string_view clickName(int n) { return names()[static_cast<size_t>(kLastEntryLabel + 1 + n)]; }

// Entry i (0..33) of a column: the first and third columns open with three
// lines 15 apart, the middle one has its ten first lines 16 apart and then
// a gap of 14.
int entryTop(int column, int i) {
    // In the middle column, i 9 sits at 178 and i 10 at 192, the gap of 14; the outer columns go
    // 34, 49, 64, then 80 for i 3.
    if (column == 1) return i < 10 ? 34 + 16 * i : 192 + 16 * (i - 10);
    return i < 3 ? 34 + 15 * i : 80 + 16 * (i - 3);
}

const std::vector<ui::ControlDef>& controls() {
    static const std::vector<ui::ControlDef> c = [] {
        std::vector<ui::ControlDef> v;
        v.push_back({.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 800, .height = 600});
        v.push_back({.name = "Label1", .kind = Kind::Label, .left = 308, .top = 10, .width = 90, .height = 13,
                     .caption = "INDEX OF HELP", .hint = kListHint, .transparent = true, .autoSize = true});
        // Neither the button nor the entry in the middle column's tenth line
        // hides or drags the index.
        v.push_back({.name = "Button1", .kind = Kind::Button, .left = 416, .top = 5, .width = 80, .height = 21,
                     .caption = "Other Page", .onClick = "Button1Click", .gestures = ui::Gestures::No});
        for (int n = kFirstEntryLabel; n <= kLastEntryLabel; ++n) {
            const int column = (n - kFirstEntryLabel) / kColumnEntries;
            const int i = (n - kFirstEntryLabel) % kColumnEntries;
            // The last line of each column gets the second hint instead of the list hint.
            const bool last = i == kColumnEntries - 1;
            v.push_back({.name = labelName(n), .kind = Kind::Label, .left = 5 + 265 * column,
                         .top = entryTop(column, i), .width = 8, .height = 13, .hint = last ? kLastHint : kListHint,
                         .onClick = clickName(n), .transparent = true, .autoSize = true,
                         .gestures = n == kNoGestureLabel ? ui::Gestures::No : ui::Gestures::ByKind});
        }
        return v;
    }();
    return c;
}

const ui::FormDef& windowLayout() {
    static const ui::FormDef f{
        .name = "help2",
        .className = "Thelp2",
        .left = 0,
        .top = 0,
        .width = 800,
        .height = 600,
        .caption = "help2",
        .color = ui::kWhite,
        .onCreate = "FormCreate",
        .onActivate = "FormActivate",
        .controls = controls(),
    };
    return f;
}
}  // namespace help_index_layout

Thelp2::Thelp2(Game& game) : GameWindow(game, help_index_layout::windowLayout()) {
    using help_index_layout::kFirstEntryLabel, help_index_layout::kLastEntryLabel, help_index_layout::clickName;
    bind("FormCreate", &Thelp2::FormCreate);
    bind("FormActivate", &Thelp2::FormActivate);
    bind("Button1Click", &Thelp2::Button1Click);
    // Each entry's click name is bound to EntryClick, with its own label number captured by value.
    for (int n = kFirstEntryLabel; n <= kLastEntryLabel; ++n)
        bind(clickName(n), [this, n](const ui::Event&) { EntryClick(n); });
    build();
}

void Thelp2::FormCreate(const ui::Event&) { setBounds(0, 0, 800, 600); }

void Thelp2::FormActivate(const ui::Event&) {
    // Refills from the page recorded in state, so the index reopens on the page last shown.
    if (st().HelpIndexPage == 0)
        FillIndexFirstPage(local());
    else
        FillIndexSecondPage(local());
    fillPage();
}

void Thelp2::Button1Click(const ui::Event&) {
    TurnIndexPage(local());
    fillPage();
}

void Thelp2::EntryClick(int labelNumber) {
    ClickIndexEntry(local(), labelNumber);
    // The help window may not exist; when it does, it is shown, raised and refreshed so it
    // displays the topic just chosen, or the previous one if the entry was empty.
    if (Thelp* h = game.w.help) {
        h->show();
        h->bringToFront();
        h->refresh();
    }
}

void Thelp2::fillPage() {
    using help_index_layout::kFirstEntryLabel, help_index_layout::kLastEntryLabel, help_index_layout::labelName;
    const int page = st().HelpIndexPage;
    // Label n shows entry n - 1, so labels 2..103 cover entries 1..102, and empty slots get an
    // empty caption.
    for (int n = kFirstEntryLabel; n <= kLastEntryLabel; ++n)
        label(labelName(n)).setCaption(HelpIndexText(page, n - kFirstEntryLabel + 1));
}

}  // namespace kalvor
