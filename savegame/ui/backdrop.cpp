/*
 * Builds the screen-filling black backdrop that stays behind every other window. The constructor
 * binds the layout's handler names to the methods and loads sound library 2. Clicking the backdrop
 * reveals Button2 when the start-settings window or the nation story window is visible, and
 * Button2 brings that window back to the front.
 */
#include "savegame/ui/backdrop.h"

#include "core/ui/game.h"
#include "assets/sounds.h"
#include "mapview/ui/tool_bar.h"
#include "mapview/ui/main_map.h"
#include "world/ui/nation_story_window.h"
#include "world/ui/basic_settings.h"

namespace kalvor {

namespace backdrop_layout {
using ui::Kind;

// Button2 starts hidden and only FormClick shows it; Label1 starts hidden and is never shown here.
constexpr ui::ControlDef kControls[] = {
    {.name = "Label1", .kind = Kind::Label, .left = 208, .top = 200, .width = 200, .height = 13, .visible = false,
     .color = ui::kWhite, .autoSize = true},
    {.name = "Button1", .kind = Kind::Button, .left = 235, .top = 248, .width = 233, .height = 25,
     .caption = "Map and Main Bar Of Menus In The Front", .onClick = "Button1Click"},
    {.name = "Button2", .kind = Kind::Button, .left = 368, .top = 288, .width = 75, .height = 25,
     .onClick = "Button2Click", .visible = false},
};

const ui::FormDef kLayout{
    .name = "hintergrund",
    .className = "Thintergrund",
    .width = 536,
    .height = 348,
    .color = ui::kBlack,
    .visible = true,
    .stayBehind = true,  // behind every window, the map too
    .maximised = true,
    .onCreate = "FormCreate",
    .onClick = "FormClick",
    .controls = kControls,
};
}  // namespace backdrop_layout

Thintergrund::Thintergrund(Game& game) : GameWindow(game, backdrop_layout::kLayout) {
    bind("FormCreate", &Thintergrund::FormCreate);
    bind("FormClick", &Thintergrund::FormClick);
    bind("Button1Click", &Thintergrund::Button1Click);
    bind("Button2Click", &Thintergrund::Button2Click);
    build();
    LoadSoundLibrary(GMLAudio2, game.files().folder(), art::kSoundLibrary2File);
}

// Top -25 with height 25 puts the button's bottom edge at 0, just above the form, so it is out of
// view.
void Thintergrund::FormCreate(const ui::Event&) { button("Button1").setTop(-25); }

void Thintergrund::FormClick(const ui::Event&) {
    if (game.w.starteinstellungen && game.w.starteinstellungen->visible()) button("Button2").show();
    if (game.w.nationtext && game.w.nationtext->visible()) button("Button2").show();
}

// Hauptkarte2 is raised second, so it ends up above hauptkarte.
void Thintergrund::Button1Click(const ui::Event&) {
    game.w.hauptkarte->bringToFront();
    game.w.Hauptkarte2->bringToFront();
}

// Button2 hides itself again until the next click on the backdrop reveals it.
void Thintergrund::Button2Click(const ui::Event&) {
    if (game.w.starteinstellungen->visible()) game.w.starteinstellungen->bringToFront();
    if (game.w.nationtext->visible()) game.w.nationtext->bringToFront();
    button("Button2").hide();
}

}  // namespace kalvor
