/*
 * Draws and drives a tree of desktop-style controls. Each Control owns its children and knows its
 * parent, and it walks up to its Form, and the Form's Desktop, to mark them dirty whenever
 * something it shows changes. Painting runs top down through paintAll, which clips each control to
 * its own rectangle before calling that kind's paint and then its children's. Mouse and key calls
 * arrive with coordinates local to the control; the base class turns a left press and release
 * inside into click(), and the subclasses add their own state around that. Image keeps its picture
 * as a full bitmap, a deferred white canvas or a packed palette, and rebuilds the bitmap when
 * asked. makeControl builds a control from its Kind.
 */
#include "platform/controls.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <unordered_map>

#include "platform/desktop.h"
#include "state/fixed_string.h"

namespace kalvor::ui {

namespace {
// Bevel colours: light faces the top left of a raised edge and shadow or dark the bottom right;
// sunken boxes swap them.
constexpr Color kShadow = rgb(128, 128, 128);
constexpr Color kDark = rgb(64, 64, 64);
constexpr Color kLight = kWhite;
constexpr Color kSelection = rgb(10, 36, 106);  // a chosen entry, selected text

// Raised: white top and left, dark bottom and right, and a second grey line just inside the bottom
// and right. Not raised: grey top and left, white bottom and right, with no inner line. The bottom
// and right lines are drawn last, so they win at the two shared corners.
void bevel(Bitmap& t, Rect r, bool raised) {
    Color tl = raised ? kLight : kShadow, br = raised ? kDark : kLight;
    t.fillRect({r.x, r.y, r.w, 1}, tl);
    t.fillRect({r.x, r.y, 1, r.h}, tl);
    t.fillRect({r.x, r.y + r.h - 1, r.w, 1}, br);
    t.fillRect({r.x + r.w - 1, r.y, 1, r.h}, br);
    if (raised) {
        t.fillRect({r.x + 1, r.y + r.h - 2, r.w - 2, 1}, kShadow);
        t.fillRect({r.x + r.w - 2, r.y + 1, 1, r.h - 2}, kShadow);
    }
}

// Fills r, then draws a two-pixel sunken border: grey then dark along the top and left, white
// along the bottom and right. Edit draws its text clipped 2 pixels inside this border.
void sunkenBox(Bitmap& t, Rect r, Color fill) {
    t.fillRect(r, fill);
    t.fillRect({r.x, r.y, r.w, 1}, kShadow);
    t.fillRect({r.x, r.y, 1, r.h}, kShadow);
    t.fillRect({r.x + 1, r.y + 1, r.w - 2, 1}, kDark);
    t.fillRect({r.x + 1, r.y + 1, 1, r.h - 2}, kDark);
    t.fillRect({r.x, r.y + r.h - 1, r.w, 1}, kLight);
    t.fillRect({r.x + r.w - 1, r.y, 1, r.h}, kLight);
}

// Room beside the caption: a check box's box, a radio button's circle.
constexpr int kCheckBoxSize = 13, kRadioSize = 12, kMarkGap = 4;
}  // namespace

// Removes accelerator marks: a single '&' before another character is dropped and "&&" becomes one
// '&', so "Save && &Quit" shows as "Save & Quit". A lone '&' at the very end skips past the end
// and is dropped.
std::string shownCaption(std::string_view c) {
    std::string s;
    for (size_t i = 0; i < c.size(); ++i) {
        if (c[i] == '&' && i + 1 < c.size() && c[i + 1] != '&') continue;
        if (c[i] == '&') ++i;
        if (i < c.size()) s += c[i];
    }
    return s;
}

// The extra widths match what paint puts beside the text. A 40-pixel caption on a check box needs
// 13 + 4 + 40 = 57, and a button needs 4 more because its caption is clipped to width() - 4. An
// empty caption, or any other kind, needs 0.
int captionWidthNeeded(Kind kind, std::string_view caption, FontSpec font) {
    if (caption.empty()) return 0;
    int tw = textWidth(shownCaption(caption), font);
    switch (kind) {
        case Kind::Label: return tw;
        case Kind::Button: return tw + 4;
        case Kind::CheckBox: return kCheckBoxSize + kMarkGap + tw;
        case Kind::RadioButton: return kRadioSize + kMarkGap + tw;
        case Kind::GroupBox: return tw + 12;
        default: return 0;
    }
}

// Returns the longest run of whole leading UTF-8 characters that fits, possibly empty; the search
// assumes width never shrinks as characters are added.
std::string fitText(std::string_view text, int width, FontSpec font) {
    if (textWidth(text, font) <= width) return std::string(text);
    size_t n = utf8Length(text);
    // Binary search on the number of leading characters that fit.
    size_t lo = 0, hi = n;
    while (lo < hi) {
        // Rounding mid up makes lo = mid always advance. With 10 characters of which 6 fit: mid 5
        // fits, 8 fails, 6 fits, 7 fails, leaving lo = 6.
        size_t mid = (lo + hi + 1) / 2;
        if (textWidth(utf8Prefix(text, mid), font) <= width) lo = mid;
        else hi = mid - 1;
    }
    return utf8Prefix(text, lo);
}

// The clip is narrowed to a box width wide and two pixels taller than the font, inside whatever
// clip was already set, then restored; long captions are cut instead of spilling onto neighbours.
void drawCaption(Bitmap& t, int x, int y, int width, std::string_view text, Color color, FontSpec font) {
    Rect old = t.clip();
    t.setClip(old.intersect({x, y, width, textHeight(font) + 2}));
    drawText(t, x, y, text, color, font);
    t.setClip(old);
}

Control::Control(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

Control::~Control() = default;

// Children paint in the order adopted, so a later child is drawn over an earlier one.
void Control::adopt(std::unique_ptr<Control> c) {
    c->parent_ = this;
    children_.push_back(std::move(c));
    invalidate();
}

// Returns the root only if it is a Form; in a tree not yet under a form this gives null, and then
// invalidate and desktop() do nothing.
Form* Control::form() {
    Control* c = this;
    while (c->parent_) c = c->parent_;
    return c->kind_ == Kind::Form ? static_cast<Form*>(c) : nullptr;
}

Desktop* Control::desktop() {
    Form* f = form();
    return f ? f->desktopPtr() : nullptr;
}

// Depth-first, this control before its children; with duplicate names the first found in that
// order wins.
Control* Control::find(std::string_view name) {
    if (name_ == name) return this;
    for (auto& c : children_)
        if (Control* r = c->find(name)) return r;
    return nullptr;
}

void Control::setBounds(int l, int t, int w, int h) {
    // Unchanged bounds return early without marking anything dirty; a negative width or height is
    // stored as 0.
    if (l == left_ && t == top_ && w == width_ && h == height_) return;
    invalidate();
    left_ = l;
    top_ = t;
    width_ = std::max(0, w);
    height_ = std::max(0, h);
    invalidate();
}

// Sums the offsets of this control and each ancestor that has a parent, so the root's own position
// is left out. A button at (10, 5) in a panel at (20, 30) on a form gives (30, 35).
void Control::originInForm(int& x, int& y) const {
    x = 0;
    y = 0;
    for (const Control* c = this; c->parent_; c = c->parent_) {
        x += c->left_;
        y += c->top_;
    }
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    invalidate();
}

// Visible only when this control and every ancestor are visible.
bool Control::showing() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

void Control::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    invalidate();
}

void Control::setCaption(std::string_view c) {
    if (caption_ == c) return;
    caption_ = c;
    invalidate();
}

void Control::setColor(Color c) {
    if (color_ == c) return;
    color_ = c;
    invalidate();
}

void Control::setFontColor(Color c) {
    if (fontColor_ == c) return;
    fontColor_ = c;
    invalidate();
}

void Control::setFont(FontSpec f) {
    if (font_ == f) return;
    font_ = f;
    invalidate();
}

void Control::setTransparent(bool t) {
    if (transparent_ == t) return;
    transparent_ = t;
    invalidate();
}

// Marks the whole form and its desktop dirty, with no rectangle; a control outside any form marks
// nothing.
void Control::invalidate() {
    if (Form* f = form()) {
        f->markDirty();
        if (Desktop* d = f->desktopPtr()) d->markDirty();
    }
}

// ox, oy are the control's top left in target coordinates. The clip is the old one cut down to
// this control, so children can't draw outside their parent, and an empty clip skips the whole
// subtree. A hidden control hides its children too.
void Control::paintAll(Bitmap& target, int ox, int oy) {
    if (!visible_) return;
    Rect old = target.clip();
    target.setClip(old.intersect({ox, oy, width_, height_}));
    if (!target.clip().empty()) {
        paint(target, ox, oy);
        for (auto& c : children_) c->paintAll(target, ox + c->left_, oy + c->top_);
    }
    target.setClip(old);
}

void Control::paint(Bitmap& t, int ox, int oy) {
    // A transparent control leaves whatever lies beneath showing.
    if (!transparent_) t.fillRect({ox, oy, width_, height_}, color_);
}

void Control::mouseDown(MouseButton b, int x, int y, bool dbl) {
    // Controls that don't accept double clicks see the fast second press as an ordinary press.
    dbl = dbl && acceptsDoubleClick();
    // Only a single left press arms a click; the second press of a double click doesn't, so its
    // release doesn't click a second time.
    if (!dbl && b == MouseButton::Left) {
        pressed_ = true;
        clickArmed_ = true;
        invalidate();
    }
    fire(onMouseDown, b, x, y, dbl);
    // The second press of a double click is a press too; the double click's
    // own action comes last, so that a window it brings to the front (the
    // help) stays in front of what the press showed.
    if (dbl) fire(onDblClick, b, x, y, true);
}

void Control::mouseUp(MouseButton b, int x, int y) {
    if (b == MouseButton::Left) {
        // x and y are local, so pressing, dragging out and releasing outside cancels the click.
        bool inside = x >= 0 && y >= 0 && x < width_ && y < height_;
        bool wasArmed = clickArmed_;
        // Both flags are cleared before click(), so click handlers already see the control
        // released.
        pressed_ = false;
        clickArmed_ = false;
        invalidate();
        if (wasArmed && inside) click();
    }
    fire(onMouseUp, b, x, y);
}

// Move events carry MouseButton::Left whatever buttons are held.
void Control::mouseMove(int x, int y) { fire(onMouseMove, MouseButton::Left, x, y); }

void Control::click() { fire(onClick); }

// --- Label -------------------------------------------------------------------

void Label::setCaption(std::string_view c) {
    Control::setCaption(c);
    // With autoSize, only the width follows the caption (text width plus one pixel); the height
    // stays as it was.
    if (autoSize) setWidth(textWidth(caption(), font()) + 1);
}

void Label::click() {
    Control::click();
    // Clicking a label clicks the control named in captionFor, but only while that control is
    // enabled and showing.
    if (captionFor && captionFor->enabled() && captionFor->showing()) captionFor->click();
}

void Label::paint(Bitmap& t, int ox, int oy) {
    Control::paint(t, ox, oy);
    Color fc = enabled() ? fontColor() : kShadow;
    if (!wordWrap) {
        drawText(t, ox, oy, shownCaption(caption()), fc, font());
        return;
    }
    // Word wrap within the label's width.
    std::string text = shownCaption(caption());
    int lineH = textHeight(font());
    int y = oy;
    size_t pos = 0;
    while (pos < text.size() && y < oy + height()) {
        // Grows the line a word at a time; lastFit is the end of the longest run from pos that
        // fits. The first word is always taken even when wider than the label, so each line moves
        // pos forward.
        size_t end = pos, lastFit = pos;
        while (end <= text.size()) {
            size_t next = text.find(' ', end);
            if (next == std::string::npos) next = text.size();
            if (textWidth(std::string_view(text).substr(pos, next - pos), font()) > width() && lastFit > pos) break;
            lastFit = next;
            end = next + 1;
            if (next == text.size()) break;
        }
        drawText(t, ox, y, std::string_view(text).substr(pos, lastFit - pos), fc, font());
        // Skips the space the line broke at; a line may start above the bottom edge and be cut off
        // by the clip.
        pos = lastFit + 1;
        y += lineH;
    }
}

// --- Button ------------------------------------------------------------------

void Button::paint(Bitmap& t, int ox, int oy) {
    // A pressed button gets a sunken bevel and its caption moves one pixel right and down; the
    // caption is centred but kept at least 2 pixels from the left edge.
    Rect r{ox, oy, width(), height()};
    t.fillRect(r, color());
    bevel(t, r, !pressed_);
    std::string cap = shownCaption(caption());
    int tw = textWidth(cap, font()), th = textHeight(font());
    int d = pressed_ ? 1 : 0;
    Color fc = enabled() ? fontColor() : kShadow;
    drawCaption(t, ox + std::max(2, (width() - tw) / 2) + d, oy + (height() - th) / 2 + d, width() - 4, cap, fc, font());
}

// --- Image -------------------------------------------------------------------

void Image::setBounds(int l, int t, int w, int h) {
    // A picture lives in one of three forms: canvas_ as a full bitmap, blank_ as a white canvas of
    // blankW_ by blankH_ not yet allocated, or packed_ as colours_ plus index8_ or index16_. The
    // canvas only grows, never shrinks.
    Control::setBounds(l, t, w, h);
    // A packed picture smaller than the new size is unpacked first, so the growth below can keep
    // its pixels.
    if (packed_ && (packedW_ < w || packedH_ < h)) makeCanvas();
    if (blank_) {
        // A blank canvas grows and stays blank.
        blankW_ = std::max(w, blankW_);
        blankH_ = std::max(h, blankH_);
    } else if (canvas_.width() < w || canvas_.height() < h) {
        if (canvas_.empty()) {
            // Nothing drawn yet: the white canvas waits for its first use.
            blank_ = true;
            blankW_ = std::max(w, canvas_.width());
            blankH_ = std::max(h, canvas_.height());
            canvas_ = Bitmap();
            return;
        }
        // The canvas grows with the control and keeps what was drawn.
        Bitmap bigger(std::max(w, canvas_.width()), std::max(h, canvas_.height()), kWhite);
        // The old drawing stays at the top left and the new area is white.
        bigger.draw(canvas_, 0, 0);
        canvas_ = std::move(bigger);
    }
}

// Builds the full bitmap from whichever form is held, turning a blank canvas into a white bitmap
// and looking up each packed index in the palette. It is const, yet it changes canvas_ and the
// packed fields. Setting used_ tells the next pack() to spare this canvas.
void Image::makeCanvas() const {
    used_ = true;
    if (blank_) {
        canvas_ = Bitmap(blankW_, blankH_, kWhite);
        blank_ = false;
    }
    if (!packed_) return;
    canvas_ = Bitmap(packedW_, packedH_);
    for (int y = 0; y < packedH_; ++y) {
        Color* row = canvas_.row(y);
        const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(packedW_);
        // index8_ is used when it holds anything; otherwise the picture was packed with 16-bit
        // indexes.
        if (!index8_.empty())
            for (int x = 0; x < packedW_; ++x) row[x] = colours_[index8_[at + static_cast<std::size_t>(x)]];
        else
            for (int x = 0; x < packedW_; ++x) row[x] = colours_[index16_[at + static_cast<std::size_t>(x)]];
    }
    // Restores the clip the canvas had when it was packed.
    canvas_.setClip(packedClip_);
    packed_ = false;
    // Swapping with empty vectors releases their capacity, which clear() would keep.
    std::vector<Color>().swap(colours_);
    std::vector<uint8_t>().swap(index8_);
    std::vector<uint16_t>().swap(index16_);
}

// Replaces the bitmap with a palette and one index per pixel: 8-bit indexes for up to 256 colours,
// 16-bit otherwise. used_ grants one round of grace: a canvas used since the last call keeps its
// bitmap and only loses the flag, so the next call packs it unless it is used again. evenIfUsed
// packs anyway. Blank, already packed or empty canvases stay as they are.
void Image::pack(bool evenIfUsed) {
    if (used_ && !evenIfUsed) {
        used_ = false;
        return;
    }
    used_ = false;
    if (blank_ || packed_ || canvas_.empty()) return;
    const std::vector<Color>& px = canvas_.pixels();
    std::unordered_map<Color, uint16_t> indexOf;
    std::vector<Color> colours;
    std::vector<uint16_t> index(px.size());
    Color last = px[0];
    uint16_t lastIndex = 0;
    for (std::size_t i = 0; i < px.size(); ++i) {
        const Color c = px[i];
        // Runs of one colour reuse the last index without a hash lookup.
        if (i == 0 || c != last) {
            auto [it, added] = indexOf.try_emplace(c, static_cast<uint16_t>(colours.size()));
            if (added) {
                // Too many colours to gain anything: the canvas stays as it is.
                if (colours.size() == 65536) return;
                colours.push_back(c);
            }
            last = c;
            lastIndex = it->second;
        }
        index[i] = lastIndex;
    }
    if (colours.size() <= 256) {
        // Each index is below 256 here, so narrowing to uint8_t loses nothing.
        index8_.assign(index.begin(), index.end());
    } else {
        index16_ = std::move(index);
    }
    colours_ = std::move(colours);
    packedW_ = canvas_.width();
    packedH_ = canvas_.height();
    packedClip_ = canvas_.clip();
    // Dropping the full-size pixels is where the memory is saved.
    canvas_ = Bitmap();
    packed_ = true;
}

// Packs every Image in the subtree; now is passed on as evenIfUsed.
void PackPictures(Control& c, bool now) {
    if (c.kind() == Kind::Image) static_cast<Image&>(c).pack(now);
    for (const auto& child : c.children()) PackPictures(*child, now);
}

namespace {
// A process-wide setting that this file only stores and reports.
bool packAfterDrawing = false;
}

void SetPackPicturesAfterDrawing(bool on) { packAfterDrawing = on; }
bool PackPicturesAfterDrawing() { return packAfterDrawing; }

// Hands out a writable canvas, so the form is marked dirty before any drawing; packed or blank
// pictures become a full bitmap first.
Bitmap& Image::canvas() {
    makeCanvas();
    invalidate();
    return canvas_;
}

// Even reading rebuilds a packed picture and sets used_, which spares it from the next pack().
const Bitmap& Image::picture() const {
    makeCanvas();
    return canvas_;
}

// The copy replaces all three forms; used_ is left as it was.
void Image::setPicture(const Bitmap& b) {
    canvas_ = b;
    blank_ = false;
    packed_ = false;
    std::vector<Color>().swap(colours_);
    std::vector<uint8_t>().swap(index8_);
    std::vector<uint16_t>().swap(index16_);
    invalidate();
}

// True when painting will cover the whole control: the picture, in whichever form it is held, has
// a non-zero size and is stretched or at least as large as the control.
bool Image::coversItself() const {
    const int w = blank_ ? blankW_ : packed_ ? packedW_ : canvas_.width();
    const int h = blank_ ? blankH_ : packed_ ? packedH_ : canvas_.height();
    if (w <= 0 || h <= 0) return false;
    return stretch || (w >= width() && h >= height());
}

void Image::paint(Bitmap& t, int ox, int oy) {
    // Painting unpacks a packed picture and so sets used_.
    if (packed_) makeCanvas();
    if (blank_) {
        // What the white canvas would leave, drawn or stretched.
        if (blankW_ <= 0 || blankH_ <= 0) return;
        // A blank canvas is painted as a white rectangle without allocating a bitmap.
        t.fillRect(stretch ? Rect{ox, oy, width(), height()} : Rect{ox, oy, blankW_, blankH_}, kWhite);
        return;
    }
    // Without stretch the picture keeps its own size from the top left; anything larger than the
    // control is cut off by paintAll's clip.
    if (stretch) t.stretch(canvas_, {ox, oy, width(), height()});
    else t.draw(canvas_, ox, oy);
}

// --- Edit --------------------------------------------------------------------

namespace {
constexpr int kEditPad = 3;  // text inset from the sunken border

// Byte offset of the character index `chars` in a UTF-8 text.
size_t byteAt(std::string_view s, int chars) { return utf8Prefix(s, static_cast<size_t>(std::max(0, chars))).size(); }
}  // namespace

// Every text change goes through here. maxLength of 0 or less means no limit; otherwise the text
// is cut to that many characters. The caret is clamped and the selection collapsed. onChange fires
// last, only when the text differs, after caret and scroll are settled.
void Edit::replace(std::string v, int caret) {
    if (maxLength > 0) v = utf8Prefix(v, static_cast<size_t>(maxLength));
    caret_ = std::clamp(caret, 0, static_cast<int>(utf8Length(v)));
    anchor_ = caret_;
    bool changed = v != caption();
    if (changed) Control::setCaption(v);
    keepCaretInView();
    invalidate();
    if (changed) fire(onChange);
}

// The caret goes after the last character.
void Edit::setText(std::string_view s) { replace(std::string(s), static_cast<int>(utf8Length(s))); }

void Edit::setCaret(int chars) { moveCaret(chars, false); }

// With extend the anchor stays put, so the selection runs from anchor to caret; the caret is
// clamped to 0 through the character count.
void Edit::moveCaret(int chars, bool extend) {
    caret_ = std::clamp(chars, 0, static_cast<int>(utf8Length(caption())));
    if (!extend) anchor_ = caret_;
    keepCaretInView();
    invalidate();
}

void Edit::select(int anchor, int caret) {
    // The caret moves first because moveCaret resets the anchor; setting the anchor before it
    // would lose it.
    moveCaret(caret, false);
    anchor_ = std::clamp(anchor, 0, static_cast<int>(utf8Length(caption())));
}

void Edit::selectAll() { select(0, static_cast<int>(utf8Length(caption()))); }

std::string Edit::selectedText() const {
    const std::string& v = caption();
    // The selection bounds are character indexes, turned into byte offsets for substr.
    const size_t a = byteAt(v, selectionStart()), b = byteAt(v, selectionEnd());
    return v.substr(a, b - a);
}

int Edit::pixelsTo(int chars) const {
    return textWidth(utf8Prefix(caption(), static_cast<size_t>(std::max(0, chars))), font());
}

void Edit::keepCaretInView() {
    // room is the inner width less padding and one pixel for the caret. With room 100 and the
    // caret at 250 pixels, scroll becomes 150 and the caret sits at the right edge. Moving back to
    // 120 while scrolled to 150 jumps scroll to 120 - 33 = 87, leaving a third of the room to the
    // caret's left.
    int room = std::max(1, width() - 2 * kEditPad - 1);
    int at = caretPixels();
    int full = textWidth(caption(), font());
    if (at - scrollX_ > room) scrollX_ = at - room;
    if (at < scrollX_) scrollX_ = std::max(0, at - room / 3);
    // No empty room at the right while text lies scrolled out at the left.
    scrollX_ = std::clamp(scrollX_, 0, std::max(0, full - room));
}

// Replaces the selection with s, or deletes it when s is empty. With maxLength 10, 8 characters
// and 2 selected, room is 4, so only the first 4 characters of s go in. The caret ends after what
// was inserted.
void Edit::insert(std::string_view s) {
    const std::string& v = caption();
    const int from = selectionStart(), to = selectionEnd();
    std::string_view add = s;
    std::string cut;
    if (maxLength > 0) {
        // What stays of the text beside the selection leaves this much room.
        const int room = maxLength - (static_cast<int>(utf8Length(v)) - (to - from));
        cut = utf8Prefix(s, static_cast<size_t>(std::max(0, room)));
        add = cut;
    }
    // Nothing to remove and nothing that fits: the text stays as it is.
    if (add.empty() && from == to) return;
    std::string w = v.substr(0, byteAt(v, from));
    w += add;
    w += v.substr(byteAt(v, to));
    replace(std::move(w), from + static_cast<int>(utf8Length(add)));
}

void Edit::keyText(std::string_view s) {
    if (!enabled() || s.empty()) return;
    insert(s);
}

// Any key held with Ctrl ends in the first switch, so Ctrl with arrows or Backspace does nothing.
// Copy, cut and paste need a desktop; without one they do nothing.
void Edit::keyDown(int key, unsigned mods) {
    if (!enabled()) return;
    const int n = static_cast<int>(utf8Length(caption()));
    const bool shift = (mods & kModShift) != 0;
    if (mods & kModCtrl) {
        Desktop* d = desktop();
        switch (key) {
            case SDLK_a: selectAll(); break;
            case SDLK_c:
                if (d && hasSelection()) d->setClipboardText(selectedText());
                break;
            case SDLK_x:
                if (d && hasSelection()) {
                    d->setClipboardText(selectedText());
                    // Deletes the selection that was just copied.
                    insert({});
                }
                break;
            case SDLK_v:
                if (d) {
                    // One line: what follows a line break is not pasted.
                    std::string s = d->clipboardText();
                    // With no line break, npos keeps the whole string.
                    s = s.substr(0, s.find_first_of("\r\n"));
                    insert(s);
                }
                break;
            default: break;
        }
        return;
    }
    switch (key) {
        case SDLK_LEFT:
            // Without Shift the caret leaves a selection at its start.
            if (hasSelection() && !shift) moveCaret(selectionStart(), false);
            else moveCaret(caret_ - 1, shift);
            break;
        case SDLK_RIGHT:
            if (hasSelection() && !shift) moveCaret(selectionEnd(), false);
            else moveCaret(caret_ + 1, shift);
            break;
        case SDLK_HOME: moveCaret(0, shift); break;
        case SDLK_END: moveCaret(n, shift); break;
        case SDLK_BACKSPACE:
            // Without a selection, the character before the caret becomes a one-character
            // selection that insert({}) deletes; at the start nothing is selected, so insert
            // returns without a change.
            if (!hasSelection() && caret_ > 0) anchor_ = caret_ - 1;
            insert({});
            break;
        case SDLK_DELETE:
            if (!hasSelection() && caret_ < n) anchor_ = caret_ + 1;
            insert({});
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Enter leaves the text as it is; it only calls onEnter.
            if (onEnter) onEnter(Event{.sender = this});
            break;
        default: break;
    }
}

// Converts x from control to text coordinates, then measures every character boundary and takes
// the nearest; the strict < gives a tie to the earlier boundary.
int Edit::charAt(int x) const {
    const int want = x - kEditPad + scrollX_;
    const int n = static_cast<int>(utf8Length(caption()));
    int best = 0, bestDist = 1 << 30;
    for (int i = 0; i <= n; ++i) {
        const int d = std::abs(pixelsTo(i) - want);
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

void Edit::mouseDown(MouseButton b, int x, int y, bool dbl) {
    // The caret goes to the character boundary nearest the click.
    if (b == MouseButton::Left && enabled()) setCaret(charAt(x));
    Control::mouseDown(b, x, y, dbl);
}

void Edit::mouseMove(int x, int y) {
    // Dragged with the button held: selects from where it was pressed.
    if (pressed_ && enabled()) moveCaret(charAt(x), true);
    Control::mouseMove(x, y);
}

void Edit::paint(Bitmap& t, int ox, int oy) {
    sunkenBox(t, {ox, oy, width(), height()}, enabled() ? color() : kFaceColor);
    Rect old = t.clip();
    int ty = oy + (height() - textHeight(font())) / 2;
    const Rect inner = old.intersect({ox + 2, oy + 2, width() - 4, height() - 4});
    t.setClip(inner);
    const int tx = ox + kEditPad - scrollX_;
    drawText(t, tx, ty, caption(), enabled() ? fontColor() : kShadow, font());
    Desktop* d = const_cast<Edit*>(this)->desktop();
    const bool focused = d && d->focus() == this && enabled();
    // The selected span is filled, then the whole text is drawn again in white clipped to that
    // span, so only the selected glyphs turn white.
    if (focused && hasSelection()) {
        // The selection in the system's colours: white on dark blue.
        const int a = tx + pixelsTo(selectionStart()), b = tx + pixelsTo(selectionEnd());
        const Rect sel = inner.intersect({a, oy + 3, b - a, height() - 6});
        t.fillRect(sel, kSelection);
        t.setClip(sel);
        drawText(t, tx, ty, caption(), kWhite, font());
        t.setClip(inner);
    }
    // The caret shows only while the desktop's focus is on this enabled edit.
    if (focused) {
        int cx = tx + caretPixels();
        t.fillRect({cx, oy + 3, 1, height() - 6}, kBlack);
    }
    t.setClip(old);
}

// --- ListBox -----------------------------------------------------------------

namespace {
constexpr int kBarWidth = 16;

// Passes each byte through std::tolower, so only single-byte letters change case.
std::string lowerCase(std::string_view a) {
    std::string r(a);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}
}  // namespace

// Gives the row a navigation key leads to, clamped to the list, or -1 for any other key or an
// empty list. Page keys move page - 1 rows so one row stays in view: from 5 with 10 rows, PageDown
// gives 14. With no selection (-1), Up, Down and PageUp all give 0.
int listKeyTarget(int key, int current, int count, int page) {
    if (count <= 0) return -1;
    page = std::max(1, page);
    int to;
    switch (key) {
        case SDLK_UP: to = current < 0 ? 0 : current - 1; break;
        case SDLK_DOWN: to = current + 1; break;
        case SDLK_PAGEUP: to = current - (page - 1); break;
        case SDLK_PAGEDOWN: to = std::max(0, current) + (page - 1); break;
        case SDLK_HOME: to = 0; break;
        case SDLK_END: to = count - 1; break;
        default: return -1;
    }
    return std::clamp(to, 0, count - 1);
}

// Searches cyclically from the row after current, checking current itself last, so typing the same
// letter again steps to the next match. With Apple, Avocado, Banana and row 0 chosen, "a" gives 1;
// with no row chosen the search starts at 0.
int listTypeTarget(const std::vector<std::string>& items, int current, std::string_view typed) {
    if (typed.empty() || items.empty()) return -1;
    std::string key = lowerCase(typed);
    int n = static_cast<int>(items.size());
    for (int k = 1; k <= n; ++k) {
        int i = ((current < 0 ? -1 : current) + k) % n;
        if (lowerCase(items[static_cast<size_t>(i)]).starts_with(key)) return i;
    }
    return -1;
}

// The list owns a vertical scroll bar as a child, hidden until there are more items than rows;
// moving the bar moves topIndex.
ListBox::ListBox(std::string name) : Control(Kind::ListBox, std::move(name)) {
    setColor(kWhite);
    auto bar = std::make_unique<ScrollBar>(this->name() + ".bar", true);
    bar_ = &add(std::move(bar));
    bar_->partOfParent = true;
    bar_->onChange = [this](const Event&) {
        topIndex = bar_->position();
        invalidate();
    };
    bar_->hide();
}

// Height less the 4 border pixels, divided by the item height, at least 1: height 100 with
// 16-pixel items gives 6.
int ListBox::visibleRows() const { return std::max(1, (height() - 4) / std::max(1, itemHeight())); }

// Clamps topIndex so the last page is full: 20 items in 6 rows allow a top of at most 14. The bar
// is set with initialise, which fires no onChange, so syncing doesn't loop back into the bar's
// handler.
void ListBox::syncBar() {
    int rows = visibleRows(), n = static_cast<int>(items_.size());
    int maxTop = std::max(0, n - rows);
    topIndex = std::clamp(topIndex, 0, maxTop);
    bool need = n > rows;
    bar_->setBounds(width() - kBarWidth - 2, 2, kBarWidth, std::max(0, height() - 4));
    bar_->setVisible(need);
    bar_->largeChange = std::max(1, rows - 1);
    bar_->initialise(0, maxTop, topIndex);
}

void ListBox::scrollTo(int top) {
    // Any value is accepted here; syncBar clamps it.
    topIndex = top;
    syncBar();
    invalidate();
}

void ListBox::setBounds(int l, int t, int w, int h) {
    Control::setBounds(l, t, w, h);
    syncBar();
}

void ListBox::clear() {
    items_.clear();
    objects_.clear();
    itemIndex_ = -1;
    topIndex = 0;
    syncBar();
    invalidate();
}

void ListBox::addItem(std::string_view s, long long object) {
    size_t at = items_.size();
    if (sorted) {
        // Case-insensitive order, as the system's sorted lists keep it.
        std::string key = lowerCase(s);
        at = 0;
        while (at < items_.size() && lowerCase(items_[at]) <= key) ++at;
    }
    items_.insert(items_.begin() + static_cast<long>(at), std::string(s));
    objects_.insert(objects_.begin() + static_cast<long>(at), object);
    syncBar();
    invalidate();
}

void ListBox::setItemIndex(int i) {
    // An index out of range means no row; this programmatic choice doesn't click.
    if (i < -1 || i >= static_cast<int>(items_.size())) i = -1;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    invalidate();
}

// Brings the row into view first, then sets it and clicks only if it differs from the current one.
void ListBox::chooseByUser(int i) {
    if (i < 0 || i >= static_cast<int>(items_.size())) return;
    // The chosen row comes into view.
    if (i < topIndex) scrollTo(i);
    else if (i >= topIndex + visibleRows()) scrollTo(i - visibleRows() + 1);
    if (i == itemIndex_) return;
    setItemIndex(i);
    click();
}

void ListBox::mouseDown(MouseButton b, int x, int y, bool dbl) {
    if (b == MouseButton::Left && enabled()) {
        // The row comes from y below the 2-pixel border; a press below the last item leaves the
        // choice as it was. The row is set before the base handler, so the click on release sees
        // it.
        int i = topIndex + (y - 2) / std::max(1, itemHeight());
        if (i >= 0 && i < static_cast<int>(items_.size())) setItemIndex(i);
    }
    Control::mouseDown(b, x, y, dbl);
}

// Three rows per wheel step; a positive dy scrolls toward the top.
void ListBox::wheel(int dy) { scrollTo(topIndex - dy * 3); }

void ListBox::keyDown(int key, unsigned) {
    if (!enabled()) return;
    int to = listKeyTarget(key, itemIndex_, static_cast<int>(items_.size()), visibleRows());
    if (to >= 0) chooseByUser(to);
}

void ListBox::keyText(std::string_view s) {
    if (!enabled()) return;
    int to = listTypeTarget(items_, itemIndex_, s);
    if (to >= 0) chooseByUser(to);
}

void ListBox::paint(Bitmap& t, int ox, int oy) {
    // topIndex is public, so the bar is resynced whenever its visibility or position no longer
    // match the items and topIndex.
    if ((items_.size() > static_cast<size_t>(visibleRows())) != bar_->visible() || bar_->position() != topIndex) syncBar();
    sunkenBox(t, {ox, oy, width(), height()}, color());
    int ih = itemHeight();
    // Rows are narrowed by the bar's width while it shows.
    int rowW = width() - 4 - (bar_->visible() ? kBarWidth : 0);
    for (int i = topIndex, y = oy + 2; i < static_cast<int>(items_.size()) && y < oy + height() - 2; ++i, y += ih) {
        Color fc = fontColor();
        if (i == itemIndex_) {
            t.fillRect({ox + 2, y, rowW, ih}, kSelection);
            fc = kWhite;
        }
        drawCaption(t, ox + 4, y, rowW - 4, items_[static_cast<size_t>(i)], fc, font());
    }
}

// --- ComboBox ----------------------------------------------------------------

void ComboBox::setItemIndex(int i) {
    // Same rules as the list box: out of range means nothing chosen.
    if (i < -1 || i >= static_cast<int>(items_.size())) i = -1;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    invalidate();
}

void ComboBox::chooseByUser(int i) {
    // Fires onChange even when i is already chosen; keyDown and keyText check for a change first.
    setItemIndex(i);
    fire(onChange);
}

const std::string& ComboBox::text() const {
    // A static empty string keeps the returned reference valid when nothing is chosen.
    static const std::string none;
    return itemIndex_ >= 0 ? items_[static_cast<size_t>(itemIndex_)] : none;
}

void ComboBox::mouseDown(MouseButton b, int x, int y, bool dbl) {
    if (b == MouseButton::Left && enabled())
        if (Desktop* d = desktop()) d->openDropDown(d->dropDown() == this ? nullptr : this);
    Control::mouseDown(b, x, y, dbl);
}

void ComboBox::keyDown(int key, unsigned) {
    if (!enabled()) return;
    if (key == SDLK_F4) {
        if (Desktop* d = desktop()) d->openDropDown(this);
        return;
    }
    // Arrow and page keys change the choice directly without opening the drop-down, paging by
    // dropDownCount rows.
    int to = listKeyTarget(key, itemIndex_, static_cast<int>(items_.size()), dropDownCount);
    if (to >= 0 && to != itemIndex_) chooseByUser(to);
}

void ComboBox::keyText(std::string_view s) {
    if (!enabled()) return;
    int to = listTypeTarget(items_, itemIndex_, s);
    if (to >= 0 && to != itemIndex_) chooseByUser(to);
}

void ComboBox::paint(Bitmap& t, int ox, int oy) {
    sunkenBox(t, {ox, oy, width(), height()}, enabled() ? color() : kFaceColor);
    // The button is at most 17 pixels wide; its arrow is four rows of 7, 5, 3 and 1 pixels.
    int bw = std::min(17, height() - 4);
    Rect btn{ox + width() - bw - 2, oy + 2, bw, height() - 4};
    t.fillRect(btn, kFaceColor);
    bevel(t, btn, true);
    int cx = btn.x + btn.w / 2, cy = btn.y + btn.h / 2 - 1;
    for (int i = 0; i < 4; ++i) t.fillRect({cx - 3 + i, cy + i, 7 - 2 * i, 1}, kBlack);
    drawCaption(t, ox + 3, oy + (height() - textHeight(font())) / 2, width() - bw - 8, text(), fontColor(), font());
}

// --- ScrollBar ---------------------------------------------------------------

void ScrollBar::setPosition(int p) {
    // max(min_, max_) keeps std::clamp valid if the range is inverted; onChange fires only on a
    // real change.
    p = std::clamp(p, min_, std::max(min_, max_));
    if (p == position_) return;
    position_ = p;
    invalidate();
    fire(onChange);
}

void ScrollBar::setRange(int lo, int hi) {
    if (hi < lo) hi = lo;
    min_ = lo;
    max_ = hi;
    invalidate();
    setPosition(position_);  // a range that excludes the position moves it
}

// Sets range and position without firing onChange, which ListBox::syncBar relies on.
void ScrollBar::initialise(int lo, int hi, int pos) {
    min_ = lo;
    max_ = std::max(lo, hi);
    position_ = std::clamp(pos, min_, max_);
    invalidate();
}

// In local coordinates. The thumb has a fixed size, max(8, thickness) capped by the track,
// whatever the range. With length 200 and thickness 16 the track is 168 and the thumb 16; position
// 50 of 0..100 gives 50 * 152 / 100 = 76, so the thumb starts at 92. The product uses long long to
// avoid overflow.
Rect ScrollBar::thumbRect() const {
    int th = thickness(), len = length();
    int track = std::max(0, len - 2 * th);
    int thumb = std::min(track, std::max(8, th));
    int span = max_ - min_;
    int at = span > 0 ? static_cast<int>(static_cast<long long>(position_ - min_) * (track - thumb) / span) : 0;
    return vertical() ? Rect{0, th + at, th, thumb} : Rect{th + at, 0, thumb, th};
}

// Inverse of thumbRect, reading along as the thumb's centre: along 100 gives (100 - 16 - 8) * 100
// / 152 = 50. The result isn't clamped here; setPosition clamps it.
int ScrollBar::positionAt(int along) const {
    int th = thickness(), track = std::max(1, length() - 2 * th);
    int thumb = std::min(track, std::max(8, th));
    int span = max_ - min_;
    if (track - thumb <= 0) return min_;
    return min_ + static_cast<int>(static_cast<long long>(along - th - thumb / 2) * span / (track - thumb));
}

void ScrollBar::mouseDown(MouseButton b, int x, int y, bool dbl) {
    if (b == MouseButton::Left && enabled()) {
        int along = vertical() ? y : x;
        Rect tr = thumbRect();
        int thumbStart = vertical() ? tr.y : tr.x, thumbLen = vertical() ? tr.h : tr.w;
        // The arrow ends step by smallChange, the track either side of the thumb steps by
        // largeChange, and the thumb itself starts a drag.
        if (along < thickness()) setPosition(position_ - smallChange);
        else if (along >= length() - thickness()) setPosition(position_ + smallChange);
        else if (along < thumbStart) setPosition(position_ - largeChange);
        else if (along >= thumbStart + thumbLen) setPosition(position_ + largeChange);
        else draggingThumb_ = true;
    }
    Control::mouseDown(b, x, y, dbl);
}

void ScrollBar::mouseMove(int x, int y) {
    if (draggingThumb_) setPosition(positionAt(vertical() ? y : x));
    Control::mouseMove(x, y);
}

void ScrollBar::mouseUp(MouseButton b, int x, int y) {
    if (draggingThumb_ && b == MouseButton::Left) {
        // The release sets the final position and ends the drag.
        setPosition(positionAt(vertical() ? y : x));
        draggingThumb_ = false;
    }
    Control::mouseUp(b, x, y);
}

void ScrollBar::paint(Bitmap& t, int ox, int oy) {
    t.fillRect({ox, oy, width(), height()}, rgb(236, 233, 216));
    int th = thickness();
    Rect a = {ox, oy, th, th};
    Rect z = vertical() ? Rect{ox, oy + height() - th, th, th} : Rect{ox + width() - th, oy, th, th};
    for (Rect r : {a, z}) {
        t.fillRect(r, kFaceColor);
        bevel(t, r, true);
    }
    // Arrows.
    int c = th / 2;
    // Four rows widening to 1, 3, 5 and 7 pixels, pointing toward each end.
    for (int i = 0; i < 4; ++i) {
        if (vertical()) {
            t.fillRect({a.x + c - i, a.y + c - 2 + i, 2 * i + 1, 1}, enabled() ? kBlack : kShadow);
            t.fillRect({z.x + c - i, z.y + c + 1 - i, 2 * i + 1, 1}, enabled() ? kBlack : kShadow);
        } else {
            t.fillRect({a.x + c - 2 + i, a.y + c - i, 1, 2 * i + 1}, enabled() ? kBlack : kShadow);
            t.fillRect({z.x + c + 1 - i, z.y + c - i, 1, 2 * i + 1}, enabled() ? kBlack : kShadow);
        }
    }
    Rect tr = thumbRect();
    tr.x += ox;
    tr.y += oy;
    t.fillRect(tr, kFaceColor);
    bevel(t, tr, true);
}

// --- CheckBox and RadioButton ------------------------------------------------

void CheckBox::setChecked(bool c) {
    // onClick fires on every change, including changes made by code.
    if (c == checked_) return;
    checked_ = c;
    invalidate();
    fire(onClick);
}

void CheckBox::paint(Bitmap& t, int ox, int oy) {
    Control::paint(t, ox, oy);
    int box = kCheckBoxSize, by = oy + (height() - box) / 2;
    sunkenBox(t, {ox, by, box, box}, enabled() ? kWhite : kFaceColor);
    if (checked_) {
        // The tick is two strokes, each three pixels thick.
        for (int i = 0; i < 3; ++i) {
            t.line(ox + 3, by + 5 + i, ox + 5, by + 7 + i, kBlack);
            t.line(ox + 5, by + 7 + i, ox + 9, by + 3 + i, kBlack);
        }
    }
    const int tx = ox + box + kMarkGap, ty = oy + (height() - textHeight(font())) / 2, tw = width() - box - kMarkGap;
    // A disabled caption gets a light copy one pixel down and right, under the grey.
    if (!enabled()) drawCaption(t, tx + 1, ty + 1, tw, shownCaption(caption()), kLight, font());
    drawCaption(t, tx, ty, tw, shownCaption(caption()), enabled() ? fontColor() : kShadow, font());
}

// Checking one button unchecks its siblings under the same parent through initialise(false), which
// fires nothing, and then fires onClick for this button alone. Unchecking fires nothing.
void RadioButton::setChecked(bool c) {
    if (c == checked_) return;
    checked_ = c;
    invalidate();
    if (!c) return;
    if (Control* p = parent())
        for (auto& sib : p->children())
            if (sib.get() != this && sib->kind() == Kind::RadioButton) static_cast<RadioButton*>(sib.get())->initialise(false);
    fire(onClick);
}

// Sets the state without onClick; checking also clears sibling radio buttons' flags directly. This
// button's invalidate marks the whole form, siblings included.
void RadioButton::initialise(bool c) {
    checked_ = c;
    if (c)
        if (Control* p = parent())
            for (auto& sib : p->children())
                if (sib.get() != this && sib->kind() == Kind::RadioButton)
                    static_cast<RadioButton*>(sib.get())->checked_ = false;
    invalidate();
}

void RadioButton::paint(Bitmap& t, int ox, int oy) {
    Control::paint(t, ox, oy);
    int d = kRadioSize, cy = oy + (height() - d) / 2;
    Color fill = enabled() ? kWhite : kFaceColor;
    for (int y = 0; y < d; ++y)
        for (int x = 0; x < d; ++x) {
            // Offsets are doubled so the centre falls between pixels: with d = 12, dx runs over
            // the odd values from -11 to 11. The outer band between radii 9 and 11 (in half
            // pixels) is grey above the centre and white below. The dot is within 4 half pixels,
            // that is 2 pixels, of the centre.
            int dx = 2 * x - d + 1, dy = 2 * y - d + 1, r2 = dx * dx + dy * dy;
            if (r2 <= (d - 1) * (d - 1)) t.setPixel(ox + x, cy + y, r2 >= (d - 3) * (d - 3) ? (dy < 0 ? kShadow : kLight) : fill);
            if (checked_ && r2 <= 16) t.setPixel(ox + x, cy + y, kBlack);
        }
    const int tx = ox + d + kMarkGap, ty = oy + (height() - textHeight(font())) / 2, tw = width() - d - kMarkGap;
    // A greyed caption is engraved (a light copy under the grey), so that
    // it stays readable over a picture.
    if (!enabled()) drawCaption(t, tx + 1, ty + 1, tw, shownCaption(caption()), kLight, font());
    drawCaption(t, tx, ty, tw, shownCaption(caption()), enabled() ? fontColor() : kShadow, font());
}

// --- GroupBox and Panel ------------------------------------------------------

void GroupBox::paint(Bitmap& t, int ox, int oy) {
    Control::paint(t, ox, oy);
    int th = textHeight(font());
    // The frame starts half a text line down so the caption sits across its top edge; two frames
    // one pixel apart make an etched line.
    Rect r{ox, oy + th / 2, width(), height() - th / 2};
    t.frameRect({r.x, r.y, r.w - 1, r.h - 1}, kShadow);
    t.frameRect({r.x + 1, r.y + 1, r.w - 1, r.h - 1}, kLight);
    if (!caption().empty()) {
        std::string cap = shownCaption(caption());
        int tw = textWidth(cap, font());
        // A transparent box samples the target just above the frame line to blank the line under
        // the caption.
        Color under = transparent() ? t.pixel(ox + 8, oy + th / 2 - 1) : color();
        t.fillRect({ox + 6, oy, tw + 4, th}, under);
        drawText(t, ox + 8, oy, cap, fontColor(), font());
    }
}

void Panel::paint(Bitmap& t, int ox, int oy) {
    Control::paint(t, ox, oy);
    // A panel with bevel set gets a raised edge.
    if (bevel) kalvor::ui::bevel(t, {ox, oy, width(), height()}, true);
}

// --- factory -----------------------------------------------------------------

std::unique_ptr<Control> makeControl(Kind kind, std::string name) {
    // Any Kind value not listed here gives null.
    switch (kind) {
        case Kind::Label: return std::make_unique<Label>(std::move(name));
        case Kind::Button: return std::make_unique<Button>(std::move(name));
        case Kind::Image: return std::make_unique<Image>(std::move(name));
        case Kind::Edit: return std::make_unique<Edit>(std::move(name));
        case Kind::ListBox: return std::make_unique<ListBox>(std::move(name));
        case Kind::ComboBox: return std::make_unique<ComboBox>(std::move(name));
        case Kind::HScrollBar: return std::make_unique<ScrollBar>(std::move(name), false);
        case Kind::VScrollBar: return std::make_unique<ScrollBar>(std::move(name), true);
        case Kind::RadioButton: return std::make_unique<RadioButton>(std::move(name));
        case Kind::CheckBox: return std::make_unique<CheckBox>(std::move(name));
        case Kind::GroupBox: return std::make_unique<GroupBox>(std::move(name));
        case Kind::Panel: return std::make_unique<Panel>(std::move(name));
        case Kind::Form: return std::make_unique<Form>(std::move(name));
    }
    return nullptr;
}

const char* kindName(Kind k) {
    // Readable names of the kinds; any other value gives "?".
    switch (k) {
        case Kind::Form: return "form";
        case Kind::Label: return "label";
        case Kind::Button: return "button";
        case Kind::Image: return "image";
        case Kind::Edit: return "edit";
        case Kind::ListBox: return "list box";
        case Kind::ComboBox: return "combo box";
        case Kind::HScrollBar: return "horizontal scroll bar";
        case Kind::VScrollBar: return "vertical scroll bar";
        case Kind::RadioButton: return "radio button";
        case Kind::CheckBox: return "check box";
        case Kind::GroupBox: return "group box";
        case Kind::Panel: return "panel";
    }
    return "?";
}

}  // namespace kalvor::ui
