/*
 * Sets up the tool bar window along the bottom of the screen: a tiled background, an exile notice
 * and a row of icons that open the realm windows. The constructor binds handlers to the event
 * names written in the layout table, then builds the controls. On creation, hauptkartensize loads
 * two pictures per icon and draws each icon's released picture and the background. Mouse down and
 * up swap an icon's picture, and activation shows or hides the government icons by exile state.
 * Moving the mouse anywhere over the bar stops map scrolling.
 */
#include "mapview/ui/tool_bar.h"

#include <memory>
#include <string>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "assets/manifest.h"
#include "mapview/ui/mini_map.h"
#include "core/ui/empty_window.h"
#include "realm/ui/infrastructure_window.h"
#include "realm/ui/administration_window.h"
#include "realm/ui/agents_window.h"
#include "realm/ui/diplomacy_window.h"
#include "realm/ui/diplomatic_status_window.h"
#include "realm/ui/basic_rights_window.h"
#include "realm/ui/credits_window.h"
#include "realm/ui/people_window.h"
#include "realm/ui/persons_window.h"
#include "realm/ui/research_window.h"
#include "realm/ui/statistics_window.h"
#include "realm/ui/troops_window.h"
#include "savegame/ui/options_window.h"
#include "turn/ui/date_window.h"
#include "turn/ui/money_window.h"

namespace kalvor {

namespace tool_bar_layout {
using ui::Kind;

constexpr std::string_view kExileCaption = "Governmental actions are not possible in exile.";

// The icons Image1..Image15: place on the bar and width in the layout.
struct IconDef {
    // All icons share kIconHeight, so only the horizontal place and width are stored.
    int left, width;
};
// Entry 0 is a placeholder so that index n is icon n. Icon 15 sits at 176, in the gap between icon
// 3 (ending at 168) and icon 4 at 225.
constexpr IconDef kIcons[Thauptkarte::kIconCount + 1] = {
    {0, 0},   {7, 43},   {57, 43},  {106, 62}, {225, 43}, {275, 43}, {324, 53}, {384, 56},
    {446, 44}, {497, 49}, {552, 49}, {608, 49}, {663, 43}, {713, 43}, {762, 32}, {176, 44},
};

// Stringizing n builds each icon's names. For example, TB_ICON(3, ...) gives "Image3", "press3",
// "unpress3" and "Image3DblClick", which are exactly the names the constructor's loop binds.
#define TB_ICON(n, clickName, hintText)                                                                              \
    {.name = "Image" #n, .kind = Kind::Image, .left = kIcons[n].left, .top = 0, .width = kIcons[n].width,       \
     .height = Thauptkarte::kIconHeight, .hint = hintText, .onClick = clickName, .onDblClick = "Image" #n "DblClick",   \
     .onMouseDown = "press" #n, .onMouseUp = "unpress" #n, .overhangs = true}

// The background Image16 is 1280 wide and the exile label starts hidden. Icon 15 is listed after
// icon 3 to match its place on the bar.
constexpr ui::ControlDef kControls[] = {
    {.name = "Image16", .kind = Kind::Image, .left = 0, .top = 0, .width = 1280, .height = 54,
     .onDblClick = "FormDblClick", .overhangs = true},
    {.name = "Label1", .kind = Kind::Label, .left = 256, .top = 24, .width = 300, .height = 13,
     .caption = kExileCaption, .hint = "In the exile there can hardly be ordered anything.",
     .onDblClick = "FormDblClick", .visible = false},
    TB_ICON(1, "geldicon", "Here tax-rates can be fixed and tax-earnings be checked."),
    TB_ICON(2, "krediticon", "Here credits can be taken and a balance of earnings and costs is available."),
    TB_ICON(3, "verwaltungicon", "Here kind, quanitity and qualitiy of clerks can be checked and determined."),
    TB_ICON(15, "infraicon", "Here orders for buildings in the map can be given."),
    TB_ICON(4, "reichsvolkicon", "This menu informs about the people of the whole country."),
    TB_ICON(5, "grundrechteicon", "Here internal political affairs can be managed."),
    TB_ICON(6, "personenicon", "This menu informs about enlisted characters and relatives."),
    TB_ICON(7, "fortschritticon", "Research effects inventions."),
    TB_ICON(8, "truppenicon", "This menu tells about the military."),
    TB_ICON(9, "diplomatieicon", "The diplomatic relations are managed here."),
    TB_ICON(10, "agentenicon", "Hostile actions without armies can be organized here."),
    TB_ICON(11, "diplstaticon", "Info about other peoples can be viewed here."),
    TB_ICON(12, "zugicon", "The whole map can be viewed here."),
    TB_ICON(13, "statclick", "The development of several economic and social factors can be viewed here."),
    TB_ICON(14, "optionenicon", "Leaving, loading, saving of a game and changing of aims of the game are possible."),
};
#undef TB_ICON

// Fixed at the bottom of the screen: no drag and no hiding. The game start
// sets the bar's width and top for the screen; its background is as wide as
// the widest screen and its icons a pixel higher than the bar.
const ui::FormDef kLayout{
    .name = "hauptkarte",
    .className = "Thauptkarte",
    .left = 0,
    .top = 494,
    .width = 792,
    .height = 53,
    .color = ui::rgb(192, 192, 192),
    .onCreate = "hauptkartensize",
    .onActivate = "allgemeinsicht",
    .onDblClick = "FormDblClick",
    .helpTopic = 191,
    .controls = kControls,
};

// Help topics of the icons' double clicks.
constexpr int kIconTopics[Thauptkarte::kIconCount + 1] = {0,  64, 68,  69,  85,  102, 38, 100,
                                                          144, 35, 34, 114, 116, 115, 124, 88};

// The background picture (1..5) of the bar by the local player's people.
int backgroundPicture(int people) {
    // Maps the people to background picture 1..5. For example, people 9 gives picture 1. Any
    // unlisted people, including 0, gives 0, which drawBackground paints plain white.
    switch (people) {
        case 5: case 8: case 9: case 14: return 1;
        case 2: case 7: case 15: return 2;
        case 6: case 12: case 13: return 3;
        case 1: case 4: case 11: return 4;
        case 3: case 10: case 16: return 5;
        default: return 0;
    }
}

// The government icons that exile takes away.
constexpr int kGovernmentIcons[] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 15};

// Yields the control names "Image1" onwards, matching the names TB_ICON creates.
std::string iconName(int n) { return "Image" + std::to_string(n); }
}  // namespace tool_bar_layout

// Every handler name used in kControls and kLayout is bound here by the same string. A name left
// unbound would leave its event without a handler.
Thauptkarte::Thauptkarte(Game& game) : GameWindow(game, tool_bar_layout::kLayout) {
    using tool_bar_layout::iconName, tool_bar_layout::kIconTopics;
    bind("hauptkartensize", &Thauptkarte::hauptkartensize);
    bind("allgemeinsicht", &Thauptkarte::allgemeinsicht);
    bind("geldicon", &Thauptkarte::geldicon);
    bind("krediticon", &Thauptkarte::krediticon);
    bind("verwaltungicon", &Thauptkarte::verwaltungicon);
    bind("infraicon", &Thauptkarte::infraicon);
    bind("reichsvolkicon", &Thauptkarte::reichsvolkicon);
    bind("grundrechteicon", &Thauptkarte::grundrechteicon);
    bind("personenicon", &Thauptkarte::personenicon);
    bind("fortschritticon", &Thauptkarte::fortschritticon);
    bind("truppenicon", &Thauptkarte::truppenicon);
    bind("diplomatieicon", &Thauptkarte::diplomatieicon);
    bind("agentenicon", &Thauptkarte::agentenicon);
    bind("diplstaticon", &Thauptkarte::diplstaticon);
    bind("zugicon", &Thauptkarte::zugicon);
    bind("statclick", &Thauptkarte::statclick);
    bind("optionenicon", &Thauptkarte::optionenicon);
    // Each lambda captures n by value, so each icon gets its own handlers. For example, "press4"
    // calls press(4), and "Image4DblClick" opens help topic kIconTopics[4], which is 85.
    for (int n = 1; n <= kIconCount; ++n) {
        bind("press" + std::to_string(n), [this, n](const ui::Event&) { press(n); });
        bind("unpress" + std::to_string(n), [this, n](const ui::Event&) { unpress(n); });
        bind(iconName(n) + "DblClick", [this, n](const ui::Event&) { showHelp(kIconTopics[n]); });
    }
    build();
    // The mouse-move hooks go onto the form and onto each built control after build(). A move over
    // any part of the bar, icons included, therefore ends scrolling.
    auto stop = [this](const ui::Event& e) { stopScrolling(e); };
    onMouseMove = stop;
    image("Image16").onMouseMove = stop;
    label("Label1").onMouseMove = stop;
    for (int n = 1; n <= kIconCount; ++n) image(iconName(n)).onMouseMove = stop;
}

void Thauptkarte::hauptkartensize(const ui::Event&) {
    auto& pics = game.bitmaps.ToolbarBitmaps;
    // Entries 1..kIconCount hold the pressed pictures and entries kIconCount+1..2*kIconCount the
    // released ones. An upper entry takes the width of icon n - kIconCount; for example, entry
    // kIconCount+3 is sized 62 wide like icon 3.
    for (int n = 1; n <= 2 * kIconCount; ++n) {
        const int icon = n > kIconCount ? n - kIconCount : n;
        pics[n] = game.files().share(art::toolbarPictureFile(n), tool_bar_layout::kIcons[icon].width, kIconHeight);
    }
    // Every icon starts with its released picture, the upper half of the table.
    for (int n = 1; n <= kIconCount; ++n) drawIcon(n, kIconCount + n);
    drawBackground();
}

// The background tiles of the local player's people; a people without a
// picture leaves the plain background.
void Thauptkarte::drawBackground() {
    const auto& s = st();
    // Only players 1..6 count here. Any other LocalPlayer value gives people 0 and so the plain
    // background.
    const int people = s.LocalPlayer >= 1 && s.LocalPlayer <= 6 ? s.PlayerPeople[s.LocalPlayer] : 0;
    const int k = tool_bar_layout::backgroundPicture(people);
    ui::Bitmap& bg = image("Image16").canvas();
    if (k == 0) {
        bg.fillRect({0, 0, bg.width(), bg.height()}, ui::kWhite);
        return;
    }
    const auto& slot = game.bitmaps.PictureBitmaps[k];
    // A picture already held in PictureBitmaps[k] is reused. Otherwise its file is fetched at the
    // tile size of 77 x 57.
    const ui::Bitmap& tile = slot ? *slot : game.files().get(art::optionsPictureFile(k), 77, 57);
    // Seventeen tiles 77 wide cover 1309 pixels, enough to fill the 1280-wide background.
    for (int i = 1; i <= 17; ++i) bg.draw(tile, {0, 0, 77, 57}, 77 * (i - 1), 0);
}

void Thauptkarte::drawIcon(int n, int entry) {
    const auto& slot = game.bitmaps.ToolbarBitmaps[entry];
    // When the entry was never loaded, the icon keeps whatever it showed before.
    if (!slot) return;
    ui::Image& icon = image(tool_bar_layout::iconName(n));
    icon.canvas().draw(*slot, {0, 0, icon.width(), kIconHeight}, 0, 0);
}

// Pressing draws entry n and releasing draws entry n + kIconCount, the picture each icon starts
// with.
void Thauptkarte::press(int n) { drawIcon(n, n); }
void Thauptkarte::unpress(int n) { drawIcon(n, n + kIconCount); }

void Thauptkarte::allgemeinsicht(const ui::Event&) {
    using tool_bar_layout::kGovernmentIcons, tool_bar_layout::iconName;
    // InExile 1 shows the notice and hides the government icons. 0 hides the notice and shows
    // them. Any other value hides the notice and leaves the icons as they were. Icons 4 and 11..14
    // are never touched, so they stay usable in exile.
    const bool exile = st().InExile == 1;
    label("Label1").hide();
    if (st().InExile == 0)
        for (int n : kGovernmentIcons) image(iconName(n)).show();
    if (exile) {
        label("Label1").show();
        for (int n : kGovernmentIcons) image(iconName(n)).hide();
    }
}

void Thauptkarte::stopScrolling(const ui::Event&) { local().ScrollDirection = scroll::kNone; }

// A missing window is ignored. Timer1 is enabled after the window shows; a window without Timer1
// just shows.
void Thauptkarte::openWindow(GameWindow* w, bool enableTimer) {
    if (!w) return;
    w->show();
    w->bringToFront();
    if (enableTimer)
        if (ui::Timer* t = w->findTimer("Timer1")) t->setEnabled(true);
}

// Only the money, persons, research and troops windows start their Timer1 through openWindow.
void Thauptkarte::geldicon(const ui::Event&) { openWindow(game.w.geld, true); }
void Thauptkarte::krediticon(const ui::Event&) { openWindow(game.w.kredite, false); }
void Thauptkarte::verwaltungicon(const ui::Event&) { openWindow(game.w.verwaltung, false); }

// Unlike openWindow, this brings the window to the front before showing it, and starts no timer.
void Thauptkarte::infraicon(const ui::Event&) {
    if (!game.w.infra) return;
    game.w.infra->bringToFront();
    game.w.infra->show();
}

void Thauptkarte::reichsvolkicon(const ui::Event&) {
    GameWindow* w = game.w.reichsvolk;
    if (!w) return;
    // This window's timer runs before the window shows.
    if (ui::Timer* t = w->findTimer("Timer1")) t->setEnabled(true);
    w->show();
    w->bringToFront();
}

void Thauptkarte::grundrechteicon(const ui::Event&) { openWindow(game.w.grundrechte, false); }
void Thauptkarte::personenicon(const ui::Event&) { openWindow(game.w.personen, true); }
void Thauptkarte::fortschritticon(const ui::Event&) { openWindow(game.w.fortschritt, true); }
void Thauptkarte::truppenicon(const ui::Event&) { openWindow(game.w.truppen, true); }
void Thauptkarte::diplomatieicon(const ui::Event&) { openWindow(game.w.diplomatie, false); }
void Thauptkarte::agentenicon(const ui::Event&) { openWindow(game.w.agenten, false); }
void Thauptkarte::diplstaticon(const ui::Event&) { openWindow(game.w.diplstat, false); }
void Thauptkarte::statclick(const ui::Event&) { openWindow(game.w.statistik, false); }
void Thauptkarte::optionenicon(const ui::Event&) { openWindow(game.w.optionen, false); }

void Thauptkarte::zugicon(const ui::Event&) {
    // The annual window comes up even when there is no mini map.
    if (game.w.annual) {
        game.w.annual->bringToFront();
        game.w.annual->show();
    }
    Tkleinkarte* mini = game.w.kleinkarte;
    if (!mini) return;
    mini->bringToFront();
    mini->show();
    // The view frame is drawn after the full repaint, since the repaint would otherwise paint over
    // it.
    mini->RepaintAll();
    mini->DrawViewFrame();
}

}  // namespace kalvor
