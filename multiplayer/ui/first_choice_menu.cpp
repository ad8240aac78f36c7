#include "multiplayer/ui/first_choice_menu.h"

#include "app/ui/game.h"
#include "app/ui/start_window.h"
#include "mapview/ui/people_graphics.h"
#include "multiplayer/ui/game_timers.h"
#include "world/ui/basic_settings.h"

namespace kalvor {

namespace {
using ui::Kind;

constexpr ui::ControlDef kControls[] = {
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 249, .height = 160},
    {.name = "Label1", .kind = Kind::Label, .left = 56, .top = 136, .width = 150, .height = 13,
     .caption = "One player joined the game.",
     .hint = "Up to 5 players can join a game, except the connection is serial.",
     .onDblClick = "Label1DblClick", .visible = false, .autoSize = true},
    {.name = "singlebutton", .kind = Kind::Button, .left = 16, .top = 16, .width = 217, .height = 25,
     .caption = "Singleplayer", .hint = "The player leaves this menu and plays alone.", .onClick = "singlebuttonClick"},
    {.name = "hostbutton", .kind = Kind::Button, .left = 16, .top = 56, .width = 105, .height = 25,
     .caption = "Host Multiplayer", .hint = "The player starts the game as the server of a game.",
     .onClick = "hostbuttonClick"},
    {.name = "joinbutton", .kind = Kind::Button, .left = 128, .top = 56, .width = 105, .height = 25,
     .caption = "Join Multiplayer", .hint = "A multiplayer-game can be joined by up to 5 players.",
     .onClick = "joinbuttonClick"},
    {.name = "Button2", .kind = Kind::Button, .left = 16, .top = 96, .width = 105, .height = 25, .caption = "Proceed",
     .hint = "The host leaves the menu. Then nobody is allowed to enter the game.", .onClick = "Button2Click",
     .enabled = false},
    {.name = "quitbutton", .kind = Kind::Button, .left = 128, .top = 96, .width = 105, .height = 25,
     .caption = "Quit", .hint = "The game is left and the player returns instantly to Windows.",
     .onClick = "quitbuttonClick"},
};

// The sender, the scheduler and the end countdown of a network game.
constexpr ui::TimerDef kTimers[] = {
    {.name = "Timer1", .interval = 5, .enabled = true},
    {.name = "Timer2", .interval = 25, .enabled = true},
    {.name = "Timer3", .interval = 1000, .enabled = false},
};

const ui::FormDef kLayout{
    .name = "erstwahl",
    .className = "Terstwahl",
    .left = 400,
    .top = 200,
    .width = 249,
    .height = 160,
    .color = ui::kWhite,
    .visible = true,
    .stayOnTop = true,
    .onCreate = "FormCreate",
    .onDblClick = "Label1DblClick",
    .controls = kControls,
    .timers = kTimers,
};
}  // namespace

Terstwahl::Terstwahl(Game& game) : GameWindow(game, kLayout) {
    bind("FormCreate", &Terstwahl::FormCreate);
    bind("singlebuttonClick", &Terstwahl::singlebuttonClick);
    bind("hostbuttonClick", &Terstwahl::hostbuttonClick);
    bind("joinbuttonClick", &Terstwahl::joinbuttonClick);
    bind("Button2Click", &Terstwahl::Button2Click);
    bind("quitbuttonClick", &Terstwahl::quitbuttonClick);
    bind("Label1DblClick", &Terstwahl::Label1DblClick);
    build();
}

void Terstwahl::FormCreate(const ui::Event&) {
    setBounds(400, 200, width(), height());
    ImageList1.add(game.files().get("pergaback3.bmp", 359, 135));
    ImageList25.add(game.files().get("rand1h.bmp", 300, 4));
    ImageList26.add(game.files().get("rand1v.bmp", 4, 300));
    drawFrame(image("Image1"));
}

void Terstwahl::drawFrame(ui::Image& img) const {
    ui::Bitmap& c = img.canvas();
    const int w = img.width(), h = img.height();
    ImageList1.draw(c, 4, 4, 0);
    ImageList1.draw(c, 4, 139, 0);
    ImageList25.draw(c, 0, 0, 0);
    ImageList25.draw(c, 0, h - 4, 0);
    ImageList26.draw(c, 0, 0, 0);
    ImageList26.draw(c, w - 4, 0, 0);
}

void Terstwahl::singlebuttonClick(const ui::Event&) {
    timer("Timer1").setEnabled(false);
    hide();
    game.w.starteinstellungen->show();
    game.w.starteinstellungen->bringToFront();
    LoadPeopleGraphics(game);
}

// Network play needs the session layer, which this menu does not have yet;
// the two buttons are there and do nothing.
void Terstwahl::hostbuttonClick(const ui::Event&) {}
void Terstwahl::joinbuttonClick(const ui::Event&) {}

void Terstwahl::Button2Click(const ui::Event&) {
    hide();
    game.w.starteinstellungen->show();
    game.w.starteinstellungen->bringToFront();
    LoadPeopleGraphics(game);
}

void Terstwahl::quitbuttonClick(const ui::Event&) { game.w.start->close(); }

void Terstwahl::Label1DblClick(const ui::Event&) { showHelp(45); }

void Terstwahl::ResumeGameTimers() { kalvor::ResumeGameTimers(game); }

}  // namespace kalvor
