// The screen of the game: a desktop of the chosen screen size on which the
// forms lie in z-order. It composes their pictures, routes mouse and keys to
// the control under the pointer, shows hints, runs modal dialogs and keeps
// the message boxes shown (so tests can read them).
#pragma once

#include "platform/toolkit_only.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/event_loop.h"

namespace kalvor::ui {

class Desktop;
class Backend;

class Form : public Control {
public:
    explicit Form(std::string name);
    ~Form() override;

    // Places the form on a desktop (hidden until shown).
    void attach(Desktop& d);
    Desktop* desktopPtr() const { return desktop_; }

    void setVisible(bool v) override;
    void setBounds(int l, int t, int w, int h) override;
    void bringToFront();
    // Runs the form as a modal dialog and returns its modal result
    // (kModalCancel when closed without one).
    int showModal();
    // Closes the form: the main form ends the program; a modal dialog ends
    // its modal loop; any other form is hidden.
    void close();
    int modalResult = 0;
    static constexpr int kModalOk = 1;
    static constexpr int kModalCancel = 2;

    bool stayOnTop = false;
    // Lies behind every other form (the map, the backdrop): a press on it
    // or its showing brings it to the front of those behind only.
    bool stayBehind = false;
    bool maximised = false;  // always covers the whole desktop
    // Shown or brought to the front by the player's action over a form
    // that stays on top: it lies with those on top, in front of the one it
    // came over, until it is hidden.
    bool lifted() const { return lifted_; }

    // Where the form shows on the desktop: at its place, as large as it is
    // where the desktop holds that, else as large as the desktop, and its
    // face scrolls there by bars along the frame's right and bottom edges.
    // A form behind the others or maximised shows as it lies.
    Rect frame() const;
    // The part of the frame the face shows in (the frame less its bars),
    // and the point of the face at its top-left corner.
    Rect view() const;
    int scrollX() const { return scrollX_; }
    int scrollY() const { return scrollY_; }
    // Scrolls the face (clamped to what the view can show).
    void scrollTo(int x, int y);
    // The frame's bar, or nullptr while the face fits that way.
    ScrollBar* frameBar(bool vertical) const;
    static constexpr int kFrameBar = 16;
    Cursor cursor() const { return cursor_; }
    void setCursor(Cursor c) { cursor_ = c; }
    std::string title;  // the window caption (borderless forms show none)

    Handler onCreate, onDestroy, onActivate, onClose;

    // The form's picture, repainted when something on it changed.
    const Bitmap& surface();
    void markDirty() { dirty_ = true; }

private:
    friend class Desktop;
    // Whether the form shows no more than one picture control and its own
    // colour (*only): the desktop draws it without a picture of the form's
    // own. The picture control, if any.
    Control* onePicture(bool* only) const;
    // Paints such a form as paintAll does: its colour, where its picture
    // does not cover it, and the picture.
    void paintWithOnePicture(Bitmap& t, Control* picture);
    // The frame, the view in it and which bars it needs, by the desktop's
    // size.
    struct FrameLayout {
        Rect frame, view;
        bool vBar, hBar;
    };
    FrameLayout frameLayout() const;
    // Places the bars on the frame and fits their ranges to the face.
    void placeFrameBars();
    Desktop* desktop_ = nullptr;
    Cursor cursor_ = Cursor::Arrow;
    Bitmap surface_;
    bool dirty_ = true;
    bool inModal_ = false;
    // The modal dialog that the player brought this form up over while it
    // ran (the help double-clicked from it): the form takes input with it
    // until it is hidden or the dialog ends.
    Form* heldWith_ = nullptr;
    // Whether the form takes input while that modal dialog runs: the
    // dialog itself and the forms the player brought up over it.
    bool takesInputWith(const Form& modal) const { return this == &modal || heldWith_ == &modal; }
    bool lifted_ = false;
    int scrollX_ = 0, scrollY_ = 0;
    std::unique_ptr<ScrollBar> vBar_, hBar_;  // in desktop coordinates

protected:
    void paint(Bitmap& t, int ox, int oy) override;
};

// The system back end: where events come from and where the desktop is
// shown. The headless back end has neither: tests feed input directly.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool headless() const = 0;
    // Waits up to waitMs for input and hands it to the desktop.
    virtual void pump(Desktop& d, int waitMs) = 0;
    virtual void present(Desktop& d) = 0;
    // The system's clipboard, where the back end has one: false when it
    // has none (the desktop then keeps a clipboard of its own).
    virtual bool setClipboard(const std::string& /*text*/) { return false; }
    virtual bool clipboard(std::string& /*text*/) { return false; }
};

class Desktop {
public:
    Desktop(EventLoop& loop, int width, int height);
    ~Desktop();

    EventLoop& loop() { return loop_; }
    int width() const { return screen_.width(); }
    int height() const { return screen_.height(); }
    void resize(int w, int h);

    void setBackend(Backend* b) { backend_ = b; }
    Backend* backend() const { return backend_; }
    bool headless() const { return !backend_ || backend_->headless(); }

    // Forms in z-order, bottom first; the forms that stay behind lie under
    // the others and those that stay on top above them, whatever this
    // order says.
    const std::vector<Form*>& forms() const { return forms_; }
    // The shown forms as the screen stacks them, the back one first.
    std::vector<Form*> stacked() const;
    void add(Form* f);
    void remove(Form* f);
    // Brings the form to the front of its layer. A form the player's
    // action brings up (shows, or brings to the front) over a form that
    // stays on top comes in front of that one too; one the program brings
    // up by itself (an event, a timer) stays behind those on top. One the
    // player brings up while a modal dialog runs takes input with that
    // dialog until it is hidden: the help double-clicked from the dialog
    // is closed, dragged and read as any window, and the dialog keeps
    // its own input meanwhile.
    void bringToFront(Form* f);
    // Whether the desktop is handing on the player's input (a press, a
    // release, a key, the wheel): what the program does meanwhile is the
    // player's doing.
    bool playerActing() const { return playerActing_ > 0; }
    void activate(Form* f);
    Form* activeForm() const { return active_; }
    // The modal dialog that runs now and is shown (the innermost one, when
    // one runs from another), nullptr when none does.
    Form* runningModal() const;
    Form* mainForm = nullptr;

    // The composed screen.
    const Bitmap& compose();
    bool dirty() const;
    void markDirty() { dirty_ = true; }
    const Bitmap& screen() const { return screen_; }

    // Input in desktop coordinates.
    void mouseDown(int x, int y, MouseButton b = MouseButton::Left);
    void mouseUp(int x, int y, MouseButton b = MouseButton::Left);
    void mouseMove(int x, int y);
    void wheel(int x, int y, int dy);
    void textInput(std::string_view text);
    void keyDown(int sdlKey, unsigned mods = kModNone);
    // Press and release at one point; a quick second click at the same
    // place is a double click.
    void click(int x, int y, MouseButton b = MouseButton::Left);
    void doubleClick(int x, int y);
    // Press at one point, release at another, as a drag.
    void drag(int x0, int y0, int x1, int y1);

    // Clicks the centre of a control as a user would.
    void clickControl(Control& c, MouseButton b = MouseButton::Left);
    void doubleClickControl(Control& c);
    // Desktop position of a control's top-left corner.
    bool screenPos(const Control& c, int& x, int& y) const;

    Form* formAt(int x, int y) const;
    Control* controlAt(int x, int y, int* lx = nullptr, int* ly = nullptr) const;
    Cursor cursorAt(int x, int y) const;

    // Message boxes: shown modally; every text shown is kept in order.
    void showMessage(std::string_view text);
    std::vector<std::string> messages;

    // Runs on a turn of the loop, the game's own or a modal dialog's, when
    // the screen shows the desktop as it stands (nothing is waiting to be
    // drawn): what a dialog shows, and what the game does behind it while
    // it waits, are told as they come.
    std::function<void()> onScreenShown;
    // Calls onScreenShown when the screen is up to date.
    void screenShown() {
        if (onScreenShown && !dirty()) onScreenShown();
    }

    // Without a display a modal dialog cannot wait for the user: the hook
    // (set by a test) plays the user's part and the dialog closes with
    // whatever result it has then.
    std::function<void(Form&)> modalHook;
    int runModal(Form& f);

    // The drop-down list of an open combo box, drawn above everything: its
    // box's number of rows, with a scroll bar when the entries are more.
    // It scrolls by bar, wheel and keys; Enter or a click chooses, Escape
    // or a click elsewhere closes it without a choice.
    void openDropDown(ComboBox* c);
    ComboBox* dropDown() const { return dropDown_; }
    // First entry shown and the entry marked in the open list.
    int dropDownTop() const { return dropTop_; }
    int dropDownMarked() const { return dropMarked_; }
    // Where the open list lies on the desktop, and the row height in it.
    Rect dropDownRect() const;
    int dropDownRowHeight() const;

    // The hint shown now ("" when none).
    const std::string& hintText() const { return hintText_; }
    int hintDelayMs = 500;
    void updateHint();

    // A window moved by the release of a drag stays in reach: at least a
    // grip strip of it (its top edge and kGrip pixels of its width and
    // height) remains on the desktop, so the player can drag it back. A
    // smaller screen moves the windows that were in reach into reach.
    static constexpr int kGrip = 40;
    void keepInReach(Form& f) const;
    bool inReach(const Form& f) const;

    Control* focus() const { return focus_; }
    void setFocus(Control* c) { focus_ = c; }

    // The clipboard: the system's through the back end, else the
    // desktop's own.
    void setClipboardText(std::string_view text);
    std::string clipboardText() const;

private:
    // Brings the form to the front of its layer.
    void raise(Form* f);
    void placeFrameBars();
    void deliverDown(Control* target, int lx, int ly, MouseButton b);
    int dropDownRows() const;
    void scrollDropDown(int top);
    void markInDropDown(int i);
    void closeDropDown();
    void closeHiddenDropDown();

    EventLoop& loop_;
    Backend* backend_ = nullptr;
    Bitmap screen_;
    std::vector<Form*> forms_;
    // The modal dialogs that run, the outermost first (one may run from
    // another: a message box over the session chooser).
    std::vector<Form*> modals_;
    Form* active_ = nullptr;
    bool dirty_ = true;

    int playerActing_ = 0;
    Control* capture_ = nullptr;
    MouseButton captureButton_ = MouseButton::Left;
    Control* focus_ = nullptr;
    ComboBox* dropDown_ = nullptr;
    int dropTop_ = 0, dropMarked_ = -1;
    std::unique_ptr<ScrollBar> dropBar_;  // lies in desktop coordinates

    // double click detection
    Control* lastPressTarget_ = nullptr;
    uint64_t lastPressTime_ = 0;
    int lastPressX_ = -100, lastPressY_ = -100;
    bool lastWasDouble_ = false;

    // hints
    Control* hover_ = nullptr;
    uint64_t hoverSince_ = 0;
    int mouseX_ = 0, mouseY_ = 0;
    int downX_ = 0, downY_ = 0;  // where the last press was
    std::string hintText_;
    std::unique_ptr<Timer> hintTimer_;

    std::string clipboard_;
};

}  // namespace kalvor::ui
