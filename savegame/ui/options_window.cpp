#include "savegame/ui/options_window.h"

#include <memory>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "assets/sounds.h"
#include "help/ui/help_index_window.h"
#include "mapview/ui/main_map.h"
#include "mapview/ui/mini_map.h"
#include "savegame/save_file.h"
#include "turn/ui/date_window.h"
#include "world/ui/nation_story_window.h"

namespace kalvor {

namespace options_layout {
using ui::Kind;

constexpr std::string_view kSpeedHint = "0: Pause, 1: normal, 2: double speed, 3: tripled speed";

constexpr ui::ControlDef kControls[] = {
    // Background and frame, drawn by the graphics loader.
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 286, .height = 216,
     .onDblClick = "FormDblClick", .onMouseDown = "rechts", .onMouseUp = "schieb"},
    {.name = "Label1", .kind = Kind::Label, .left = 112, .top = 32, .width = 80, .height = 13,
     .caption = "GAMEOPTIONS", .hint = "These are important general options and informations concerning the game.",
     .onDblClick = "FormDblClick", .onMouseDown = "rechts", .onMouseUp = "schieb", .transparent = true,
     .autoSize = true},
    {.name = "Label5", .kind = Kind::Label, .left = 56, .top = 120, .width = 60, .height = 13,
     .caption = "Gamespeed:", .hint = kSpeedHint, .onDblClick = "FormDblClick", .onMouseDown = "rechts",
     .onMouseUp = "schieb", .transparent = true, .autoSize = true},
    {.name = "Label2", .kind = Kind::Label, .left = 120, .top = 120, .width = 8, .height = 13, .caption = "2",
     .hint = kSpeedHint, .onDblClick = "FormDblClick", .transparent = true, .autoSize = true},
    {.name = "ScrollBar1", .kind = Kind::HScrollBar, .left = 152, .top = 120, .width = 81, .height = 16,
     .hint = kSpeedHint, .onChange = "ScrollBar1Change", .min = 0, .max = 3, .position = 2},
    {.name = "Button5", .kind = Kind::Button, .left = 40, .top = 56, .width = 97, .height = 25,
     .caption = "Quit Game", .hint = "The current game is left and the player returns to Windows.",
     .onClick = "spielende", .onMouseDown = "rechts", .onMouseUp = "schieb"},
    {.name = "Button3", .kind = Kind::Button, .left = 152, .top = 56, .width = 97, .height = 25,
     .caption = "Save Game", .hint = "Only one game can be saved.", .onClick = "Button3Click"},
    {.name = "Button1", .kind = Kind::Button, .left = 40, .top = 88, .width = 97, .height = 25,
     .caption = "Aims Of Game", .hint = "Changing of the aims of the game and informations about your nation",
     .onClick = "Button1Click", .onMouseDown = "rechts", .onMouseUp = "schieb"},
    {.name = "Button2", .kind = Kind::Button, .left = 152, .top = 88, .width = 97, .height = 25,
     .caption = "Load Game", .hint = "Only one saved game can be available", .onClick = "Button2Click",
     .onMouseDown = "rechts", .onMouseUp = "schieb"},
    {.name = "Button4", .kind = Kind::Button, .left = 40, .top = 144, .width = 83, .height = 25,
     .caption = "Index Of Help", .hint = "Alphabetical order of all topics.", .onClick = "Button4Click"},
};

const ui::FormDef kLayout{
    .name = "optionen",
    .className = "Toptionen",
    .left = 251,
    .top = 128,
    .width = 286,
    .height = 216,
    .color = ui::kWhite,
    .onCreate = "FormCreate",
    .onDblClick = "FormDblClick",
    .onMouseDown = "rechts",
    .onMouseUp = "schieb",
    .controls = kControls,
};

// The picture table: entry, file, and the peoples it is loaded for (empty:
// every people).
struct PictureEntry {
    int entry;
    const char* file;
    std::initializer_list<int> peoples;
};
const PictureEntry kPictures[] = {
    {6, "dolchB.bmp", {}},
    {7, "hastingsB.bmp", {}},
    {8, "herrscherB.bmp", {}},
    {9, "gotenB.bmp", {}},
    {10, "theodoraB.bmp", {}},
    {11, "byzfrauenB.bmp", {}},
    {12, "pilatusB.bmp", {}},
    {13, "justinianB.bmp", {}},
    {14, "belagerB.bmp", {}},
    {15, "miniaturB.bmp", {3, 15, 16}},
    {16, "kistetellerB.bmp", {3, 15, 16}},
    {17, "goldmünzeB.bmp", {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {18, "stammbaumB.bmp", {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {1, "copperB.bmp", {5, 8, 9, 14}},
    {2, "fliese1B.bmp", {2, 7, 15}},
    {3, "fliese2B.bmp", {6, 12, 13}},
    {4, "muster1B.bmp", {1, 4, 11}},
    {5, "muster2B.bmp", {3, 10, 16}},
};

bool forPeople(const PictureEntry& p, int people) {
    if (people < 1 || people > 16) return p.peoples.size() == 0;
    if (p.peoples.size() == 0) return true;
    for (int q : p.peoples)
        if (q == people) return true;
    return false;
}
}  // namespace options_layout

Toptionen::Toptionen(Game& game) : GameWindow(game, options_layout::kLayout) {
    bind("FormCreate", &Toptionen::FormCreate);
    bind("FormDblClick", &Toptionen::FormDblClick);
    bind("ScrollBar1Change", &Toptionen::ScrollBar1Change);
    bind("spielende", &Toptionen::spielende);
    bind("Button1Click", &Toptionen::Button1Click);
    bind("Button4Click", &Toptionen::Button4Click);
    bind("Button3Click", &Toptionen::Button3Click);
    bind("Button2Click", &Toptionen::Button2Click);
    build();
    LoadSoundLibrary(GMLAudio1, game.files().folder(), art::kSoundLibrary1File);
    // These hints exist but are not shown.
    for (const char* name : {"Button3", "Button2", "Button4"}) button(name).showHint = false;
}

// The game speed starts at the program start's 2 (app/program_start.h).
void Toptionen::FormCreate(const ui::Event&) {
    const GameState& s = st();
    // The pictures follow the people that player 1 has at this moment; a
    // later change of people does not reload them. Entries 19 and 20, and
    // the entries another people would use, stay empty.
    const int people = s.LocalPlayer >= 1 && s.LocalPlayer <= kPlayerCount ? s.PlayerPeople[s.LocalPlayer] : 0;
    for (const options_layout::PictureEntry& p : options_layout::kPictures)
        if (forPeople(p, people))
            game.bitmaps.PictureBitmaps[p.entry] = game.files().share(p.file);
}

void Toptionen::FormDblClick(const ui::Event&) { showHelp(124); }

void Toptionen::ScrollBar1Change(const ui::Event&) {
    issue(cmd::SetGameSpeed{.Speed = static_cast<uint8_t>(scrollBar("ScrollBar1").position())});
    GameSpeedText = std::to_string(st().GameSpeed);
    label("Label2").setCaption(GameSpeedText);
}

// "Quit Game": alone the program ends; a host ends the game on every
// machine with the end message and the program keeps running until it has
// gone out.
void Toptionen::spielende(const ui::Event&) { issue(cmd::QuitGame{}); }

// "Aims": the nation story window shows the aims for review.
void Toptionen::Button1Click(const ui::Event&) {
    local().AimsReviewMode = 1;
    if (Tnationtext* story = game.w.nationtext) {
        story->show();
        story->bringToFront();
        story->button("Button1").hide();
    }
}

void Toptionen::Button4Click(const ui::Event&) {
    if (game.w.help2) {
        game.w.help2->show();
        game.w.help2->bringToFront();
    }
}

// "Save Game": the one save slot, overwritten without asking. A failure
// shows one message; the previous save stays as it was.
void Toptionen::Button3Click(const ui::Event&) {
    const SaveResult r = core().saveGame(kSaveFileName);
    if (!r) game.desktop().showMessage(r.message);
}

// "Load Game": the running game is replaced only by a whole, checked file;
// then every window on view shows the loaded game.
void Toptionen::Button2Click(const ui::Event&) {
    const SaveResult r = core().loadGame(kSaveFileName);
    if (!r) {
        game.desktop().showMessage(r.message);
        return;
    }
    showLoadedGame();
}

void Toptionen::showLoadedGame() {
    const GameState& s = st();
    // The speed bar follows the loaded speed (a bar whose top was lowered
    // for a slow machine moves the speed down to it).
    ui::ScrollBar& bar = scrollBar("ScrollBar1");
    bar.setPosition(s.GameSpeed);
    if (bar.position() != s.GameSpeed) issue(cmd::SetGameSpeed{.Speed = static_cast<uint8_t>(bar.position())});
    GameSpeedText = std::to_string(s.GameSpeed);
    label("Label2").setCaption(GameSpeedText);

    local().MinimapRepaintPending = 1;
    for (const auto& win : game.windows())
        if (win->visible()) win->refresh();
    if (game.w.annual) game.w.annual->showDate();
    if (game.w.Hauptkarte2 && game.w.Hauptkarte2->visible()) game.w.Hauptkarte2->kartenaktiv(ui::Event{});
    if (game.w.kleinkarte && game.w.kleinkarte->visible()) {
        game.w.kleinkarte->RepaintAll();
        game.w.kleinkarte->DrawViewFrame();
    }
}

}  // namespace kalvor
