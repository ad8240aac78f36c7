/*
 * Implements the base all game windows share. The constructor attaches the window to the game's
 * desktop and binds the three gesture names. A subclass binds its own names and then calls build,
 * which looks up each handler name of the layout in that map. Drag state lives in the shared game
 * state: a press records the start point, and a left release moves the window by the offset.
 */
#include "app/ui/game_window.h"

#include "app/ui/game.h"
#include "help/ui/help.h"
#include "app/sim.h"

namespace kalvor {

GameWindow::GameWindow(Game& g, const ui::FormDef& def) : ui::Form(std::string(def.name)), game(g), def_(def) {
    attach(g.desktop());
    bind("rechts", &GameWindow::rechts);
    bind("links", &GameWindow::links);
    bind("schieb", &GameWindow::schieb);
}

GameWindow::~GameWindow() {
    // Timers go before the form so that none can fire into a half-gone window.
    timers_.clear();
}

GameState& GameWindow::st() { return game.st(); }

Sim& GameWindow::sim() { return game.sim(); }

void GameWindow::setVisible(bool v) {
    ui::Form::setVisible(v);
    // A window still at WindowId::None has index 0, which isWindow rejects, so it leaves the
    // shared record alone.
    const int i = windowIndex(id_);
    if (isWindow(i)) st().WindowVisible[i] = visible() ? 1 : 0;
}

void GameWindow::build() {
    auto lookup = [this](std::string_view name) -> ui::Handler {
        auto it = handlers_.find(name);
        // A name with no bound method yields an empty handler; what buildForm returns is kept as
        // the list of unbound names.
        return it == handlers_.end() ? ui::Handler{} : it->second;
    };
    unbound_ = ui::buildForm(*this, def_, lookup, game.loop(), timers_);
    if (def_.maximised) {
        maximised = true;
        // A maximised layout fills the whole desktop, whatever bounds the layout gives.
        setBounds(0, 0, game.desktop().width(), game.desktop().height());
    }
}

void GameWindow::runCreate() {
    if (onCreate) onCreate(ui::Event{this});
    if (def_.visible) show();
}

ui::Timer* GameWindow::findTimer(std::string_view name) {
    for (auto& t : timers_) {
        const std::string& n = t->name();
        // Matches a timer whose full name ends in a dot and then name: "form.tick" matches "tick",
        // while "tick" and "formtick" do not.
        if (n.size() > name.size() && n.compare(n.size() - name.size(), name.size(), name) == 0 &&
            n[n.size() - name.size() - 1] == '.')
            return t.get();
    }
    return nullptr;
}

ui::Timer& GameWindow::timer(std::string_view name) {
    ui::Timer* t = findTimer(name);
    assert(t && "no such timer");
    return *t;
}

void GameWindow::rechts(const ui::Event& e) {
    if (e.button == ui::MouseButton::Right) {
        hide();
        hiddenByRightClick();
        return;
    }
    auto& d = st().WindowDrag;
    d.DragActive = 1;
    d.DragStartX = static_cast<uint16_t>(e.x);
    d.DragStartY = static_cast<uint16_t>(e.y);
}

void GameWindow::links(const ui::Event& e) {
    if (e.button != ui::MouseButton::Left) return;
    auto& d = st().WindowDrag;
    d.DragActive = 1;
    d.DragStartX = static_cast<uint16_t>(e.x);
    d.DragStartY = static_cast<uint16_t>(e.y);
}

void GameWindow::schieb(const ui::Event& e) {
    auto& d = st().WindowDrag;
    if (e.button != ui::MouseButton::Left || d.DragActive != 1) return;
    d.DragActive = 0;
    // Moves by the offset between press and release: a window at left 100, pressed at x 10 and
    // released at x 30, moves to left 120.
    setBounds(left() + e.x - d.DragStartX, top() + e.y - d.DragStartY, width(), height());
}

void GameWindow::showHelp(int topic) {
    // Topic 5 is stored as 1005.
    st().HelpTopicIndex = static_cast<uint16_t>(1000 + topic);
    if (game.w.help) {
        game.w.help->show();
        game.w.help->bringToFront();
        // Fronting an already active help window does not activate it anew.
        game.w.help->refresh();
    }
}

}  // namespace kalvor
