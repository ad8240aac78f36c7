#include "multiplayer/ui/session_chooser.h"

#include <algorithm>

#include "core/ui/game.h"
#include "multiplayer/session_texts.h"
#include "savegame/ui/backdrop.h"

namespace kalvor {

namespace session_chooser_layout {
using ui::Kind;

// The help on the network game.
constexpr int kHelpTopic = 45;

constexpr ui::ControlDef kControls[] = {
    {.name = "ListBox1", .kind = Kind::ListBox, .left = 0, .top = 0, .width = 233, .height = 113,
     .hint = "Hier wird die Art der Übertragung des Mehrspielerspiels festgelegt."},
    {.name = "Button1", .kind = Kind::Button, .left = 0, .top = 116, .width = 69, .height = 21, .caption = "&Ok",
     .hint = "Das Menü wird verlassen, die getroffene Auswahl wird gespeichert.", .onClick = "Button1Click"},
    {.name = "Button2", .kind = Kind::Button, .left = 164, .top = 116, .width = 69, .height = 21,
     .caption = "&Cancel", .hint = "Das Menü wird unverrichteterdinge verlassen.", .onClick = "Button2Click"},
    // The address row, shown only while a game is chosen on a provider
    // that reaches other networks.
    {.name = "Label1", .kind = Kind::Label, .left = 2, .top = 143, .width = 230, .height = 13,
     .caption = "A host elsewhere, by its address:",
     .hint = "A host on another network is found by its name or number.", .onDblClick = "FormDblClick",
     .visible = false, .transparent = true},
    {.name = "Edit1", .kind = Kind::Edit, .left = 0, .top = 158, .width = 160, .height = 21,
     .hint = "The host's name or number (192.168.1.7, mill.example.org); another port after a colon "
             "(10.0.0.2:28600).",
     .visible = false, .maxLength = 80},
    {.name = "Button3", .kind = Kind::Button, .left = 164, .top = 158, .width = 69, .height = 21,
     .caption = "&Search", .hint = "The host at this address is asked for its game, which then joins the list.",
     .onClick = "Button3Click", .visible = false},
    {.name = "Label2", .kind = Kind::Label, .left = 2, .top = 183, .width = 230, .height = 39,
     .onDblClick = "FormDblClick", .visible = false, .transparent = true, .wordWrap = true},
};

// The names of the address row's controls.
constexpr std::string_view kAddressRow[] = {"Label1", "Edit1", "Button3", "Label2"};
// The dialog's height without the address row and with it (the layout
// holds the row).
constexpr int kHeight = 139, kHeightWithAddress = 224;
// Room left between the dialog and the help it steps aside from.
constexpr int kBesideHelp = 8;

const ui::FormDef kLayout{
    .name = "Form2",
    .className = "TForm2",
    .width = 234,
    .height = kHeightWithAddress,
    .caption = "Choose Provider",
    .stayOnTop = true,
    .onDblClick = "FormDblClick",
    .helpTopic = kHelpTopic,
    .controls = kControls,
};
}  // namespace session_chooser_layout

TForm2::TForm2(Game& game) : GameWindow(game, session_chooser_layout::kLayout) {
    bind("Button1Click", &TForm2::Button1Click);
    bind("Button2Click", &TForm2::Button2Click);
    bind("Button3Click", &TForm2::Button3Click);
    bind("FormDblClick", &TForm2::FormDblClick);
    build();
    get<ui::ListBox>("ListBox1").sorted = true;
    // Enter in the address searches, as "Search" does while it may.
    Edit1().onEnter = [this](const ui::Event& e) {
        if (button("Button3").enabled()) Button3Click(e);
    };
}

void TForm2::Button1Click(const ui::Event&) {
    if (ListBox1().itemIndex() >= 0) {
        modalResult = kModalOk;
        close();
    }
}

void TForm2::Button2Click(const ui::Event&) {
    if (joining()) {
        const std::function<void()> giveUp = giveUp_;
        endJoining();
        giveUp();
        return;
    }
    ListBox1().setItemIndex(-1);
    close();
}

void TForm2::Button3Click(const ui::Event&) {
    if (search_) search_(Edit1().text());
}

// The help opens where it always stands, in front of this dialog, and
// takes the mouse with it while the dialog waits for its answer; the
// dialog steps aside where the help leaves room for it (below it, else to
// its right, else to its left), so that both can be read and the dialog
// answered while the help stays up.
void TForm2::FormDblClick(const ui::Event&) {
    using session_chooser_layout::kBesideHelp;
    showHelp(session_chooser_layout::kHelpTopic);
    const GameWindow* help = game.window(WindowId::help);
    if (!help || !help->visible()) return;
    const ui::Rect h = help->bounds();
    if (h.intersect(bounds()).empty()) return;
    const ui::Desktop& d = game.desktop();
    const int w = width(), ht = height();
    const int top = std::clamp(this->top(), 0, std::max(0, d.height() - ht));
    if (h.y + h.h + kBesideHelp + ht <= d.height())
        setBounds(std::clamp(left(), 0, std::max(0, d.width() - w)), h.y + h.h + kBesideHelp, w, ht);
    else if (h.x + h.w + kBesideHelp + w <= d.width()) setBounds(h.x + h.w + kBesideHelp, top, w, ht);
    else if (h.x - kBesideHelp - w >= 0) setBounds(h.x - kBesideHelp - w, top, w, ht);
    placeNote();
}

void TForm2::say(const std::string& text) { label("Label2").setCaption(text); }

void TForm2::setSearching(bool running) { button("Button3").setEnabled(!running); }

void TForm2::addAndChoose(const std::string& text, long long id) {
    ui::ListBox& list = ListBox1();
    auto listed = [&list, id] { return std::find(list.objects().begin(), list.objects().end(), id); };
    if (listed() == list.objects().end()) list.addItem(text, id);
    list.setItemIndex(static_cast<int>(listed() - list.objects().begin()));
}

void TForm2::showNote(const std::string& text) {
    ui::Label* note = game.w.hintergrund ? &game.w.hintergrund->label("Label1") : nullptr;
    note_ = note ? text : std::string();
    if (note_.empty()) return;
    noteWas_ = {note->caption(), note->visible(), note->left(), note->top()};
    note->setCaption(note_);
    note->setVisible(true);
    placeNote();
}

void TForm2::restoreNote() {
    if (note_.empty() || !game.w.hintergrund) return;
    ui::Label& note = game.w.hintergrund->label("Label1");
    note.setCaption(noteWas_.caption);
    note.setLeft(noteWas_.left);
    note.setTop(noteWas_.top);
    note.setVisible(noteWas_.visible);
    note_.clear();
}

void TForm2::placeNote() {
    if (!game.w.hintergrund || note_.empty()) return;
    ui::Label& note = game.w.hintergrund->label("Label1");
    const int widest = std::max(0, game.desktop().width() - note.width());
    note.setLeft(std::clamp(left() + width() / 2 - note.width() / 2, 0, widest));
    note.setTop(top() + height() + 6);
}

void TForm2::setChoosing(bool on) {
    // "Search" comes back as it was: it may wait for a search's end.
    ui::Button& search = button("Button3");
    if (!on) searchWas_ = search.enabled();
    ListBox1().setEnabled(on);
    button("Button1").setEnabled(on);
    Edit1().setEnabled(on);
    search.setEnabled(on && searchWas_);
}

int TForm2::choose(const std::string& caption, Search search, const std::string& said) {
    using namespace session_chooser_layout;
    title = caption;
    search_ = std::move(search);
    const bool withAddress = static_cast<bool>(search_);
    for (std::string_view name : kAddressRow)
        if (ui::Control* c = find(name)) c->setVisible(withAddress);
    say(said);
    ui::Desktop& d = game.desktop();
    const int h = withAddress ? kHeightWithAddress : kHeight;
    setBounds((d.width() - width()) / 2, (d.height() - h) / 2, width(), h);
    // The dialog has no title bar of its own: its title, and what it is
    // for, stand on the backdrop just below it while it is up (above it
    // stands the menu).
    showNote(SessionText(withAddress ? "chooser_address" : "chooser_" + caption));
    // Typing goes to the address at once.
    if (withAddress) d.setFocus(&Edit1());
    showModal();
    restoreNote();
    search_ = {};
    return ListBox1().itemIndex();
}

void TForm2::showJoining(const std::string& said, std::function<void()> giveUp) {
    giveUp_ = std::move(giveUp);
    setChoosing(false);
    // The message line stands with the address row; without it the note
    // below the dialog says it.
    if (label("Label2").visible()) {
        say(said);
        showNote(SessionText("chooser_address"));
    } else {
        showNote(said);
    }
    show();
    bringToFront();
}

void TForm2::endJoining() {
    giveUp_ = {};
    hide();
    restoreNote();
    setChoosing(true);
}

}  // namespace kalvor
