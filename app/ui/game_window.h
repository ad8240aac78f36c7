// The base of every window of the game: a form built from its layout table,
// with the handler names of that table bound to methods, and the three
// gestures all windows share: a left drag moves the window (on release),
// a right click hides it, a double click opens the help at a topic.
#pragma once

#include <cassert>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/window_list.h"
#include "platform/desktop.h"
#include "platform/layout.h"

namespace kalvor {

class Game;
class Sim;
struct GameState;

class GameWindow : public ui::Form {
public:
    GameWindow(Game& game, const ui::FormDef& def);
    ~GameWindow() override;

    Game& game;
    const ui::FormDef& layout() const { return def_; }
    Sim& sim();

    // The window's row in the window list, set when the game makes it.
    WindowId windowId() const { return id_; }
    void setWindowId(WindowId id) { id_ = id; }
    // Showing and hiding keep the core's record of shown windows true.
    void setVisible(bool v) override;
    // Redraws what the window shows from the state (a notice of the core).
    virtual void refresh() {}

    // The control of that name and kind from the layout.
    template <typename T>
    T& get(std::string_view name) {
        ui::Control* c = find(name);
        assert(c && "no such control");
        return static_cast<T&>(*c);
    }
    ui::Label& label(std::string_view n) { return get<ui::Label>(n); }
    ui::Button& button(std::string_view n) { return get<ui::Button>(n); }
    ui::Image& image(std::string_view n) { return get<ui::Image>(n); }
    ui::CheckBox& checkBox(std::string_view n) { return get<ui::CheckBox>(n); }
    ui::RadioButton& radio(std::string_view n) { return get<ui::RadioButton>(n); }
    ui::ScrollBar& scrollBar(std::string_view n) { return get<ui::ScrollBar>(n); }
    ui::Timer& timer(std::string_view name);
    ui::Timer* findTimer(std::string_view name);
    const std::vector<std::unique_ptr<ui::Timer>>& timers() const { return timers_; }

    // Handler names of the layout that no method was bound to.
    const std::vector<std::string>& unboundHandlers() const { return unbound_; }

    // The creation handler, run once right after the window is made.
    void runCreate();

    // The shared gestures.
    void rechts(const ui::Event& e);  // right click hides, other buttons start a drag
    void links(const ui::Event& e);   // only a left press starts a drag
    void schieb(const ui::Event& e);  // a left release ends the drag and moves the window
    // Stores 1000 + topic as the help topic and shows the help window.
    void showHelp(int topic);

protected:
    // Binds a handler name of the layout to a method of the window.
    template <typename T>
    void bind(std::string_view name, void (T::*method)(const ui::Event&)) {
        handlers_[std::string(name)] = [this, method](const ui::Event& e) { (static_cast<T*>(this)->*method)(e); };
    }
    void bind(std::string_view name, ui::Handler h) { handlers_[std::string(name)] = std::move(h); }
    // Builds the controls and timers of the layout; call after binding.
    void build();
    // What a window does besides hiding when a right click hides it.
    virtual void hiddenByRightClick() {}
    GameState& st();

private:
    const ui::FormDef& def_;
    WindowId id_ = WindowId::None;
    std::map<std::string, ui::Handler, std::less<>> handlers_;
    std::vector<std::unique_ptr<ui::Timer>> timers_;
    std::vector<std::string> unbound_;
};

}  // namespace kalvor
