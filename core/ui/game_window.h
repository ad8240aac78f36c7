// The base of every window of the game: a form built from its layout table,
// with the handler names of that table bound to methods, and the three
// gestures all windows share, given by default in the variant of the
// window's row: a left drag moves the window (on release), a right click
// hides it (and does the row's extra action), a double click on the form
// opens the help at the layout's topic.
#pragma once

#include <cassert>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/command_list.h"
#include "core/ui/window_core.h"
#include "state/window_list.h"
#include "platform/desktop.h"
#include "platform/layout.h"

namespace kalvor {

class Game;

class GameWindow : public ui::Form {
public:
    GameWindow(Game& game, const ui::FormDef& def);
    ~GameWindow() override;

    Game& game;
    const ui::FormDef& layout() const { return def_; }

    // ---- The core as a window sees it (core/ui/window_core.h) ------------------
    // The whole state, read-only: a window never writes a shared field.
    const GameState& st();
    // This machine's part of the state, which the windows keep.
    LocalState& local();
    // A player's decision: issued as this machine's player.
    template <typename T>
    IssueResult issue(const T& command) {
        return core().issue(command);
    }
    // Notices, the clock, saving and loading.
    WindowCore& core();

    // The window's row in the window list, set when the game makes it.
    WindowId windowId() const { return id_; }
    void setWindowId(WindowId id) { id_ = id; }
    // Showing and hiding keep the core's record of shown windows true. A
    // window opens with its frame wholly on the screen (a window larger
    // than the screen scrolls in a frame of the screen's size), clear of
    // the date box where there is room, and a shown one that grows stays
    // wholly on the screen.
    void setVisible(bool v) override;
    void setBounds(int l, int t, int w, int h) override;
    // Moves the window out from under the date box (shown in a game), if
    // it lies there: below it, else beside it; a window that has room for
    // neither opens where all of it is on the screen, over the box, which
    // gives way to it.
    void keepClearOfDateBox();
    // Where the windows that open keep clear of this one (the date box's
    // reach); empty for the others.
    virtual ui::Rect keptClear() const { return {}; }
    // A window that had to open over this one: this one, though it stays
    // on top of the others, lies behind it until it is hidden or moved
    // off this one's reach.
    void giveWayTo(const GameWindow& w);
    void stopGivingWayTo(const GameWindow& w);
    bool givesWayTo(const GameWindow& w) const;
    // Redraws what the window shows from the state (a notice of the core).
    virtual void refresh() {}

    // The control of that name and kind from the layout. A missing control
    // or one of another kind is a fault of the window's code: it asserts,
    // and where asserts are off it throws std::logic_error naming the
    // window, the control and both kinds, rather than reading a control as
    // what it is not.
    template <typename T>
    T& get(std::string_view name) {
        ui::Control* c = find(name);
        if (T* t = dynamic_cast<T*>(c)) return *t;
        wrongControl(name, c, kindWanted<T>());  // does not return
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

    // The shared gestures, in the variant of the window's row: a layout
    // names none of them; build() gives them to the form and to every
    // control of its face that binds no press or release of its own.
    WindowMouse mouse() const;
    void gesturePress(const ui::Event& e);
    void gestureRelease(const ui::Event& e);
    // Stores 1000 + topic as the help topic and shows the help window.
    void showHelp(int topic);

    // The handler names older layouts bind by hand; the same behaviour.
    void rechts(const ui::Event& e);  // right click hides, other buttons start a drag
    void links(const ui::Event& e);   // only a left press starts a drag
    void schieb(const ui::Event& e);  // a left release ends the drag and moves the window

protected:
    // Binds a handler name of the layout to a method of the window.
    template <typename T>
    void bind(std::string_view name, void (T::*method)(const ui::Event&)) {
        handlers_[std::string(name)] = [this, method](const ui::Event& e) { (static_cast<T*>(this)->*method)(e); };
    }
    void bind(std::string_view name, ui::Handler h) { handlers_[std::string(name)] = std::move(h); }
    // Builds the controls and timers of the layout; call after binding.
    void build();
    // Whether a right click may hide the window now (the nation story
    // window holds at the end of a game).
    virtual bool mayHideByRightClick() { return true; }
    // What a window does besides hiding when a right click hides it, after
    // the extra action of its row.
    virtual void hiddenByRightClick() {}
    // A window outside the window list (a test's) answers the mouse as
    // this says; a listed window as its row says.
    void setMouse(WindowMouse m) { mouseOverride_ = m; }

private:
    // The name of the kind a control type stands for, for the error.
    template <typename T>
    static const char* kindWanted() {
        if constexpr (std::is_same_v<T, ui::ScrollBar>) return "scroll bar";
        else if constexpr (std::is_same_v<T, ui::Label>) return ui::kindName(ui::Kind::Label);
        else if constexpr (std::is_same_v<T, ui::Button>) return ui::kindName(ui::Kind::Button);
        else if constexpr (std::is_same_v<T, ui::Image>) return ui::kindName(ui::Kind::Image);
        else if constexpr (std::is_same_v<T, ui::Edit>) return ui::kindName(ui::Kind::Edit);
        else if constexpr (std::is_same_v<T, ui::ListBox>) return ui::kindName(ui::Kind::ListBox);
        else if constexpr (std::is_same_v<T, ui::ComboBox>) return ui::kindName(ui::Kind::ComboBox);
        else if constexpr (std::is_same_v<T, ui::RadioButton>) return ui::kindName(ui::Kind::RadioButton);
        else if constexpr (std::is_same_v<T, ui::CheckBox>) return ui::kindName(ui::Kind::CheckBox);
        else if constexpr (std::is_same_v<T, ui::GroupBox>) return ui::kindName(ui::Kind::GroupBox);
        else if constexpr (std::is_same_v<T, ui::Panel>) return ui::kindName(ui::Kind::Panel);
        else return "control";
    }
    [[noreturn]] void wrongControl(std::string_view name, const ui::Control* found, const char* wanted) const;
    void giveGestures();
    // Whether the window is kept on the screen when it shows.
    bool placedOnScreen() const;
    // Moves the window so that its frame lies wholly on the screen.
    void keepOnScreen();
    void startDrag(const ui::Event& e);
    void hideByRightClick();
    // The date box while it is shown and this window is not it.
    GameWindow* shownDateBox();
    // The date box takes its place on top again once this window no
    // longer lies over its reach.
    void releaseDateBox();

    const ui::FormDef& def_;
    std::optional<WindowMouse> mouseOverride_;
    WindowId id_ = WindowId::None;
    std::map<std::string, ui::Handler, std::less<>> handlers_;
    std::vector<std::unique_ptr<ui::Timer>> timers_;
    std::vector<std::string> unbound_;
    std::vector<const GameWindow*> givingWayTo_;
};

}  // namespace kalvor
