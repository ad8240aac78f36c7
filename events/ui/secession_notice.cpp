/*
 * Builds the secession notice, a white window holding one image and six labels, and fills the
 * labels from a table of year ranges. Each activation looks up the current year in kTexts and
 * writes the matching row's six lines into Label1 to Label6. A double click on the window, the
 * image or any label opens help at this window's topic. The constructor binds both handlers by
 * name before build() is called.
 */
#include "events/ui/secession_notice.h"

#include <array>
#include <string>
#include <string_view>

#include "core/ui/game.h"
#include "events/event_windows.h"

namespace kalvor {

namespace {
using ui::Kind;

// One hint is shared by the image and every label, so the whole window shows the same tip.
constexpr std::string_view kHint = "A few nations can arise during the game.";

// The label width is 284 minus its left edge, so every right edge sits at 284: Label1 at 64 gets
// 220, and the others at 16 get 268.
#define SZ_LABEL(n, l, t)                                                                                      \
    {.name = n, .kind = Kind::Label, .left = l, .top = t, .width = 284 - (l), .height = 13, .hint = kHint,      \
     .onDblClick = "FormDblClick", .transparent = true}

// The image comes first and covers the whole 292 by 123 form. The labels, which are transparent,
// are stacked 16 pixels apart starting at top 16.
constexpr ui::ControlDef kControls[] = {
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 292, .height = 123, .hint = kHint,
     .onDblClick = "FormDblClick"},
    SZ_LABEL("Label1", 64, 16), SZ_LABEL("Label2", 16, 32), SZ_LABEL("Label3", 16, 48),
    SZ_LABEL("Label4", 16, 64), SZ_LABEL("Label5", 16, 80), SZ_LABEL("Label6", 16, 96),
};
#undef SZ_LABEL

// The form is exactly the size of the image, and it names the two handlers that the constructor
// binds.
const ui::FormDef kLayout{
    .name = "sezession",
    .className = "Tsezession",
    .left = 95,
    .top = 81,
    .width = 292,
    .height = 123,
    .color = ui::kWhite,
    .onActivate = "FormActivate",
    .onDblClick = "FormDblClick",
    .controls = kControls,
};

// One secession, shown while the year lies in the inclusive range firstYear..lastYear.
struct SecessionText {
    int firstYear, lastYear;
    // Index i holds the caption of Label(i+1).
    std::array<std::string_view, 6> lines;  // Label1 .. Label6
};

// The ranges do not overlap, so at most one row matches a year. Years below 20, years 30 to 39 and
// years above 99 match none.
constexpr SecessionText kTexts[] = {
    {20, 29, {"\"Kingdom Asturia\"", "The strength of the Visigothic realm fades.",
              "The noble Visigoth Dom Pelayo achieves to", "found a small realm in the province Asturia.",
              "It is a stronger succcessor.", ""}},
    {40, 59, {"\"Emirate Cordoba\"", "The descendents of Mohammed argue and fight,",
              "because of throne. The dynasty of the Omajades", "lose and escape in the Arabian provinces of the",
              "Iberian peninsula, where they found a new", "realm."}},
    {60, 79, {"\"Caliphate Of The Abbasides\"", "The Arabian caliphate suffers from",
              "desintegration. In the Arabian provinces of", "northern africa arises with the permission of",
              "the Arabian caliphate a new realm of vasalls,", "which is nearly independent."}},
    {80, 99, {"\"Caliphate Of The Idrisides\"", "After the Omajades and the Abbasides now a new",
              "dynasty separated from the Arabian caliphate.", "The Idrisides maintain friendly relations with",
              "the Arabian caliphate", ""}},
};
}  // namespace

Tsezession::Tsezession(Game& game) : GameWindow(game, kLayout) {
    bind("FormActivate", &Tsezession::FormActivate);
    bind("FormDblClick", &Tsezession::FormDblClick);
    build();
}

void Tsezession::FormActivate(const ui::Event&) {
    // A year of 45 falls in 40..59, so the Cordoba row is shown.
    const int year = st().Year;
    // In a year of no secession the window keeps what it showed last.
    for (const SecessionText& n : kTexts) {
        if (year < n.firstYear || year > n.lastYear) continue;
        // All six captions are written, so no line from an earlier secession survives.
        for (int i = 0; i < 6; ++i)
            label("Label" + std::to_string(i + 1)).setCaption(n.lines[static_cast<size_t>(i)]);
    }
}

// The topic comes from EventWindowHelpTopic, which is given the state and this window's id.
void Tsezession::FormDblClick(const ui::Event&) { showHelp(EventWindowHelpTopic(st(), WindowId::sezession)); }

}  // namespace kalvor
