#include "multiplayer/ui/session_chooser.h"

#include <algorithm>

#include "core/ui/game.h"
#include "multiplayer/session_texts.h"
#include "savegame/ui/backdrop.h"

namespace kalvor {

namespace session_chooser_layout {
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
}  // namespace session_chooser_layout

TForm2::TForm2(Game& game) : GameWindow(game, session_chooser_layout::kLayout) {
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
    // The dialog has no title bar of its own: its title, and what it is
    // for, stand on the backdrop just below it while it is up (above it
    // stands the menu).
    ui::Label* note = game.w.hintergrund ? &game.w.hintergrund->label("Label1") : nullptr;
    const std::string explained = SessionText("chooser_" + caption);
    struct Was {
        std::string caption;
        bool visible;
        int left, top;
    } was{};
    if (note && !explained.empty()) {
        was = {note->caption(), note->visible(), note->left(), note->top()};
        note->setCaption(explained);
        note->setLeft(std::max(0, left() + width() / 2 - note->width() / 2));
        note->setTop(top() + height() + 6);
        note->setVisible(true);
    }
    showModal();
    if (note && !explained.empty()) {
        note->setCaption(was.caption);
        note->setLeft(was.left);
        note->setTop(was.top);
        note->setVisible(was.visible);
    }
    return ListBox1().itemIndex();
}

}  // namespace kalvor
