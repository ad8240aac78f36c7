// The forms toolkit: borderless windows and the controls on them, with the
// event rules the game relies on:
//  - a value set from code runs the control's change or click handler just
//    as the user's action would, but only when the value actually changes;
//  - a scroll bar whose range no longer holds its position moves the
//    position to the nearest bound and runs its handler;
//  - a combo box's change handler runs only on the user's choice (a click
//    or Enter in its list, a key on the closed box); scrolling its list by
//    bar, wheel or keys chooses nothing;
//  - the second press of a double click runs the press handler, then the
//    double-click handler.
#pragma once

#include "platform/toolkit_only.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/text.h"

namespace kalvor::ui {

class Control;
class Form;
class ScrollBar;
class Desktop;

enum class MouseButton { Left, Right, Middle };
enum class Cursor { Arrow, Cross };

enum class Kind {
    Form, Label, Button, Image, Edit, ListBox, ComboBox, HScrollBar, VScrollBar,
    RadioButton, CheckBox, GroupBox, Panel
};

// What a handler learns about the event: the control it came from, and for
// mouse events the button and the position relative to that control.
struct Event {
    Control* sender = nullptr;
    MouseButton button = MouseButton::Left;
    int x = 0, y = 0;
    bool doubleClick = false;  // the press was the second press of a double click
};
using Handler = std::function<void(const Event&)>;

// The modifier keys held with a key press.
enum KeyMod : unsigned { kModNone = 0, kModShift = 1, kModCtrl = 2 };

constexpr Color kFaceColor = rgb(212, 208, 200);  // the classic button face grey

class Control {
public:
    Control(Kind kind, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    Control* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Control>>& children() const { return children_; }
    Form* form();
    Desktop* desktop();

    // Adds a child control and returns it, owned by this control.
    template <typename T>
    T& add(std::unique_ptr<T> c) {
        T& ref = *c;
        adopt(std::move(c));
        return ref;
    }
    Control* find(std::string_view name);  // depth-first, by name

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v) { setBounds(v, top_, width_, height_); }
    void setTop(int v) { setBounds(left_, v, width_, height_); }
    void setWidth(int v) { setBounds(left_, top_, v, height_); }
    void setHeight(int v) { setBounds(left_, top_, width_, v); }
    virtual void setBounds(int l, int t, int w, int h);
    Rect bounds() const { return {left_, top_, width_, height_}; }
    // Position of this control's top-left corner within its form.
    void originInForm(int& x, int& y) const;

    bool visible() const { return visible_; }
    virtual void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Visible and every parent visible.
    bool showing() const;

    const std::string& caption() const { return caption_; }
    virtual void setCaption(std::string_view c);
    const std::string& hint() const { return hint_; }
    void setHint(std::string_view h) { hint_ = h; }
    bool showHint = true;
    // A piece of its parent (a list's own scroll bar): its hint is the
    // parent's.
    bool partOfParent = false;

    Color color() const { return color_; }
    void setColor(Color c);
    Color fontColor() const { return fontColor_; }
    void setFontColor(Color c);
    FontSpec font() const { return font_; }
    void setFont(FontSpec f);
    bool transparent() const { return transparent_; }
    void setTransparent(bool t);

    Handler onClick, onDblClick, onMouseDown, onMouseUp, onMouseMove, onChange;

    // Marks the control's form for repainting.
    void invalidate();
    // Paints this control and its children; (ox, oy) is this control's
    // top-left corner on the target.
    void paintAll(Bitmap& target, int ox, int oy);

    // Input as delivered by the desktop, in this control's coordinates.
    // The default behaviour runs the handlers; controls override to add
    // their own (a check box toggles, a scroll bar steps).
    virtual void mouseDown(MouseButton b, int x, int y, bool dbl);
    virtual void mouseUp(MouseButton b, int x, int y);
    virtual void mouseMove(int x, int y);
    virtual void keyText(std::string_view) {}
    virtual void keyDown(int /*sdlKey*/, unsigned /*mods*/ = kModNone) {}
    virtual void wheel(int /*dy*/) {}
    // Whether a quick second press is reported as a double click (forms,
    // labels, images, panels, lists, edits and radio buttons) or as another
    // press (buttons, check boxes, scroll bars).
    virtual bool acceptsDoubleClick() const { return true; }
    virtual bool takesFocus() const { return false; }
    // Runs the click handler as a click by the user would.
    virtual void click();

protected:
    virtual void paint(Bitmap& target, int ox, int oy);
    Event makeEvent(MouseButton b = MouseButton::Left, int x = 0, int y = 0, bool dbl = false) {
        return Event{this, b, x, y, dbl};
    }
    void fire(const Handler& h, MouseButton b = MouseButton::Left, int x = 0, int y = 0, bool dbl = false) {
        if (h) h(makeEvent(b, x, y, dbl));
    }

    bool pressed_ = false;  // left button went down on this control
    bool clickArmed_ = false;

private:
    void adopt(std::unique_ptr<Control> c);

    Kind kind_;
    std::string name_;
    Control* parent_ = nullptr;
    std::vector<std::unique_ptr<Control>> children_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true, enabled_ = true;
    std::string caption_, hint_;
    Color color_ = kFaceColor, fontColor_ = kBlack;
    FontSpec font_;
    bool transparent_ = false;
};

// Draws a caption cut to `width` pixels: the leading characters stay.
void drawCaption(Bitmap& target, int x, int y, int width, std::string_view text, Color color, FontSpec font);
// The leading characters of text that fit into width pixels.
std::string fitText(std::string_view text, int width, FontSpec font);
// A caption as shown: the accelerator marker removed ("&Ok" shows as "Ok").
std::string shownCaption(std::string_view caption);
// Pixels of width a control of this kind needs to show the caption whole
// (its box, bevel or frame included); 0 for kinds whose caption is not
// drawn in one line (edits scroll, lists show items).
int captionWidthNeeded(Kind kind, std::string_view caption, FontSpec font = {});

class Label : public Control {
public:
    explicit Label(std::string name) : Control(Kind::Label, std::move(name)) { setTransparent(true); }
    bool autoSize = false;
    bool wordWrap = false;
    // The control whose caption this label is: a click on the label is a
    // click on it too, as on the caption of a radio button or check box.
    Control* captionFor = nullptr;
    void setCaption(std::string_view c) override;
    void click() override;

protected:
    void paint(Bitmap& t, int ox, int oy) override;
};

class Button : public Control {
public:
    explicit Button(std::string name) : Control(Kind::Button, std::move(name)) {}
    bool acceptsDoubleClick() const override { return false; }

protected:
    void paint(Bitmap& t, int ox, int oy) override;
};

// A picture control with a persistent canvas: what is drawn on it stays
// until drawn over.
class Image : public Control {
public:
    explicit Image(std::string name) : Control(Kind::Image, std::move(name)) {}
    void setBounds(int l, int t, int w, int h) override;
    // The canvas; taking it for writing marks the window for repainting.
    Bitmap& canvas();
    const Bitmap& picture() const;
    // Loads a picture: the canvas takes its size (as an auto-sized picture).
    void setPicture(const Bitmap& b);
    bool stretch = false;
    // Whether the canvas has its pixels in memory: a canvas nothing has
    // drawn on or read yet is plain white and takes no memory until then,
    // and a packed one holds its pixels as indexes into its colours.
    bool canvasInMemory() const { return !blank_ && !packed_; }
    // Whether painting covers the control's whole rectangle: a canvas
    // smaller than the control leaves the rest as it was.
    bool coversItself() const;
    // Packs the canvas while nobody looks at it (its window is hidden and
    // nothing used the canvas since the last call): each pixel becomes an
    // index of one or two bytes into the canvas's colours, where it has no
    // more than 65,536. Any use of the canvas unpacks it as it was, pixel
    // for pixel.
    void pack(bool evenIfUsed = false);

protected:
    void paint(Bitmap& t, int ox, int oy) override;

private:
    void makeCanvas() const;
    // The canvas; while blank_ it is all white at blankW_ x blankH_ and
    // canvas_ holds no pixels. Most windows' pictures stay blank until the
    // window is first drawn on, and many never are.
    mutable Bitmap canvas_;
    mutable bool blank_ = false;
    int blankW_ = 0, blankH_ = 0;
    // While packed_: the canvas's size and clip, its colours and the
    // index of each pixel's colour (bytes when 256 colours do).
    mutable bool packed_ = false;
    // Used since the last pack() asked: a picture in use stays unpacked.
    mutable bool used_ = false;
    int packedW_ = 0, packedH_ = 0;
    Rect packedClip_;
    mutable std::vector<Color> colours_;
    mutable std::vector<uint8_t> index8_;
    mutable std::vector<uint16_t> index16_;
};

// Packs the pictures of a hidden form's picture controls (Image::pack);
// `now` packs those just used as well.
void PackPictures(Control& c, bool now = false);
// Whether a game packs the pictures of its hidden windows as soon as it
// has drawn them at its start, so that it never holds all of them unpacked
// at once (the game's program; off by default, as tests make many games
// and look at few pictures).
void SetPackPicturesAfterDrawing(bool on);
bool PackPicturesAfterDrawing();

// A one-line text field with the keys of one: a caret moved by the cursor
// keys, Home and End and by a click; Shift with those keys, or a drag of
// the mouse, selects from where the caret stood; Ctrl+A selects all;
// Backspace and Delete remove the selection or the character beside the
// caret; typing replaces the selection and inserts at the caret up to the
// maximum length; Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste through
// the desktop's clipboard. A text wider than the box scrolls to keep the
// caret in view.
class Edit : public Control {
public:
    explicit Edit(std::string name) : Control(Kind::Edit, std::move(name)) { setColor(kWhite); }
    const std::string& text() const { return caption(); }
    // Runs onChange when the text changes; the caret goes to the end and
    // nothing is selected.
    void setText(std::string_view t);
    int maxLength = 0;                 // characters; 0 is unlimited
    Handler onEnter;                   // the Enter key in the field: a dialog's action on what was typed
    // The caret, in characters from the start of the text; setting it
    // selects nothing.
    int caret() const { return caret_; }
    void setCaret(int chars);
    // The selection runs from the anchor to the caret, in characters;
    // empty when they meet.
    int selectionStart() const { return std::min(anchor_, caret_); }
    int selectionEnd() const { return std::max(anchor_, caret_); }
    bool hasSelection() const { return anchor_ != caret_; }
    std::string selectedText() const;
    // Selects the characters from `anchor` to `caret` (the caret's end).
    void select(int anchor, int caret);
    void selectAll();
    // Pixels of text scrolled out at the left.
    int scrollX() const { return scrollX_; }
    bool takesFocus() const override { return true; }
    void keyText(std::string_view s) override;
    void keyDown(int key, unsigned mods = kModNone) override;
    void mouseDown(MouseButton b, int x, int y, bool dbl) override;
    void mouseMove(int x, int y) override;

protected:
    void paint(Bitmap& t, int ox, int oy) override;

private:
    void replace(std::string v, int caret);
    // Puts `s` in place of the selection (at the caret when none), up to
    // the maximum length.
    void insert(std::string_view s);
    // Moves the caret; with `extend` the anchor stays, so the selection
    // grows or shrinks, else nothing stays selected.
    void moveCaret(int chars, bool extend);
    // The character boundary nearest to x pixels from the box's left.
    int charAt(int x) const;
    void keepCaretInView();
    int pixelsTo(int chars) const;
    int caretPixels() const { return pixelsTo(caret_); }
    int caret_ = 0;
    int anchor_ = 0;
    int scrollX_ = 0;
};

// A list of items with a scroll bar that appears when they outnumber the
// rows; scrolls by bar, wheel and keys. A choice by the user (click or
// key) runs onClick.
class ListBox : public Control {
public:
    explicit ListBox(std::string name);
    std::vector<std::string>& items() { return items_; }
    const std::vector<std::string>& items() const { return items_; }
    // Objects stored with the items (an id per entry), kept in step.
    std::vector<long long>& objects() { return objects_; }
    void clear();
    void addItem(std::string_view s, long long object = 0);  // keeps order when sorted
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int i);  // from code: runs nothing
    bool sorted = false;
    int topIndex = 0;
    int itemHeight() const { return textHeight(font()) + 1; }
    // Rows the box shows at once.
    int visibleRows() const;
    void scrollTo(int top);
    void setBounds(int l, int t, int w, int h) override;
    bool takesFocus() const override { return true; }
    void mouseDown(MouseButton b, int x, int y, bool dbl) override;
    void wheel(int dy) override;
    void keyDown(int key, unsigned mods = kModNone) override;
    void keyText(std::string_view s) override;

protected:
    void paint(Bitmap& t, int ox, int oy) override;

private:
    void syncBar();
    void chooseByUser(int i);
    std::vector<std::string> items_;
    std::vector<long long> objects_;
    int itemIndex_ = -1;
    ScrollBar* bar_ = nullptr;
};

// The index a list moves to for a navigation key (arrows, page keys, Home,
// End) from `current` among `count` entries, `page` rows a page; -1 when
// the key is no navigation key.
int listKeyTarget(int key, int current, int count, int page);
// The next entry after `current` (wrapping) whose text starts with the
// typed text, ignoring case; -1 when none does.
int listTypeTarget(const std::vector<std::string>& items, int current, std::string_view typed);

class ComboBox : public Control {
public:
    explicit ComboBox(std::string name) : Control(Kind::ComboBox, std::move(name)) { setColor(kWhite); }
    std::vector<std::string>& items() { return items_; }
    const std::vector<std::string>& items() const { return items_; }
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int i);    // from code: runs nothing
    void chooseByUser(int i);    // the user's choice: runs onChange
    const std::string& text() const;
    int dropDownCount = 8;       // rows of the dropped-down list; more entries scroll
    bool acceptsDoubleClick() const override { return false; }
    bool takesFocus() const override { return true; }
    void mouseDown(MouseButton b, int x, int y, bool dbl) override;
    // Closed and focused: the keys and typing choose as in the open list.
    void keyDown(int key, unsigned mods = kModNone) override;
    void keyText(std::string_view s) override;

protected:
    void paint(Bitmap& t, int ox, int oy) override;

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

class ScrollBar : public Control {
public:
    ScrollBar(std::string name, bool vertical)
        : Control(vertical ? Kind::VScrollBar : Kind::HScrollBar, std::move(name)) {}
    bool vertical() const { return kind() == Kind::VScrollBar; }
    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    void setPosition(int p);  // clamped; runs onChange when it changes
    void setMin(int m) { setRange(m, max_ < m ? m : max_); }
    void setMax(int m) { setRange(min_ > m ? m : min_, m); }
    void setRange(int lo, int hi);
    // Sets range and position together, as the window layouts do at
    // creation: runs no handler.
    void initialise(int lo, int hi, int pos);
    int smallChange = 1, largeChange = 1;
    bool acceptsDoubleClick() const override { return false; }
    void mouseDown(MouseButton b, int x, int y, bool dbl) override;
    void mouseMove(int x, int y) override;
    void mouseUp(MouseButton b, int x, int y) override;
    void wheel(int dy) override { setPosition(position_ + dy * smallChange); }

protected:
    void paint(Bitmap& t, int ox, int oy) override;

private:
    int thickness() const { return vertical() ? width() : height(); }
    int length() const { return vertical() ? height() : width(); }
    Rect thumbRect() const;
    int positionAt(int along) const;
    int min_ = 0, max_ = 100, position_ = 0;
    bool draggingThumb_ = false;
};

class CheckBox : public Control {
public:
    explicit CheckBox(std::string name) : Control(Kind::CheckBox, std::move(name)) { setTransparent(true); }
    bool checked() const { return checked_; }
    void setChecked(bool c);  // runs onClick when the state changes
    // Sets the state without running the handler (as a window's layout
    // does at creation).
    void initialise(bool c) { checked_ = c; invalidate(); }
    bool acceptsDoubleClick() const override { return false; }
    void click() override { setChecked(!checked_); }

protected:
    void paint(Bitmap& t, int ox, int oy) override;

private:
    bool checked_ = false;
};

class RadioButton : public Control {
public:
    explicit RadioButton(std::string name) : Control(Kind::RadioButton, std::move(name)) { setTransparent(true); }
    bool checked() const { return checked_; }
    // Checking unchecks the other radio buttons of the same parent and runs
    // onClick; unchecking runs nothing; a value already in place runs nothing.
    void setChecked(bool c);
    void initialise(bool c);
    // The first click of a double click checks the button; the second
    // press is the double click.
    void click() override { setChecked(true); }

protected:
    void paint(Bitmap& t, int ox, int oy) override;

private:
    bool checked_ = false;
};

class GroupBox : public Control {
public:
    explicit GroupBox(std::string name) : Control(Kind::GroupBox, std::move(name)) { setTransparent(true); }

protected:
    void paint(Bitmap& t, int ox, int oy) override;
};

class Panel : public Control {
public:
    explicit Panel(std::string name) : Control(Kind::Panel, std::move(name)) {}
    bool bevel = true;

protected:
    void paint(Bitmap& t, int ox, int oy) override;
};

// Makes an empty control of the given kind.
std::unique_ptr<Control> makeControl(Kind kind, std::string name);
const char* kindName(Kind k);

}  // namespace kalvor::ui
