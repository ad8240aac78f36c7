#include "multiplayer/ui/session_chooser.h"

#include "core/ui/game.h"

namespace kalvor {

namespace {
using ui::Kind;

constexpr ui::ControlDef kControls[] = {
    {.name = "ListBox1", .kind = Kind::ListBox, .left = 0, .top = 0, .width = 233, .height = 113,
     .hint = "Hier wird die Art der Übertragung des Mehrspielerspiels festgelegt."},
    {.name = "Button1", .kind = Kind::Button, .left = 0, .top = 116, .width = 69, .height = 21, .caption = "&Ok",
     .hint = "Das Menü wird verlassen, die getroffene Auswahl wird gespeichert.", .onClick = "Button1Click"},
    {.name = "Button2", .kind = Kind::Button, .left = 164, .top = 116, .width = 69, .height = 21,
     .caption = "&Cancel", .hint = "Das Menü wird unverrichteterdinge verlassen.", .onClick = "Button2Click"},
};

const ui::FormDef kLayout{
    .name = "Form2",
    .className = "TForm2",
    .width = 234,
    .height = 139,
    .caption = "Choose Provider",
    .stayOnTop = true,
    .controls = kControls,
};
}  // namespace

TForm2::TForm2(Game& game) : GameWindow(game, kLayout) {
    bind("Button1Click", &TForm2::Button1Click);
    bind("Button2Click", &TForm2::Button2Click);
    build();
    get<ui::ListBox>("ListBox1").sorted = true;
}

void TForm2::Button1Click(const ui::Event&) {
    if (ListBox1().itemIndex() >= 0) {
        modalResult = kModalOk;
        close();
    }
}

void TForm2::Button2Click(const ui::Event&) {
    ListBox1().setItemIndex(-1);
    close();
}

int TForm2::choose(const std::string& caption) {
    title = caption;
    ui::Desktop& d = game.desktop();
    setBounds((d.width() - width()) / 2, (d.height() - height()) / 2, width(), height());
    showModal();
    return ListBox1().itemIndex();
}

}  // namespace kalvor
