#include "platform/desktop.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cstdlib>

namespace kalvor::ui {

namespace {
// The three layers of forms, bottom first.
constexpr int kBehind = 0, kNormal = 1, kOnTop = 2;
int layerOf(const Form& f) { return f.stayOnTop || f.lifted() ? kOnTop : f.stayBehind ? kBehind : kNormal; }

// Counts the player's input being handed on, also through nested calls.
class Acting {
public:
    explicit Acting(int& n) : n_(n) { ++n_; }
    ~Acting() { --n_; }
    Acting(const Acting&) = delete;
    Acting& operator=(const Acting&) = delete;

private:
    int& n_;
};
}  // namespace

// --- Form --------------------------------------------------------------------

Form::Form(std::string name) : Control(Kind::Form, std::move(name)) { Control::setVisible(false); }

Form::~Form() {
    if (desktop_) desktop_->remove(this);
}

void Form::attach(Desktop& d) {
    desktop_ = &d;
    d.add(this);
}

void Form::setVisible(bool v) {
    bool was = visible();
    Control::setVisible(v);
    // A hidden form keeps no picture of itself: it is painted anew when it
    // shows again, and most windows spend most of the game hidden.
    if (!v) {
        surface_ = Bitmap();
        lifted_ = false;
        heldWith_ = nullptr;
    }
    if (!desktop_) return;
    desktop_->markDirty();
    if (v) {
        // Showing a form puts it in front and makes it the active one.
        desktop_->bringToFront(this);
    } else if (was && desktop_->activeForm() == this) {
        // The front one of the others that are shown, those on top aside;
        // while a modal dialog runs, the front one of those that take
        // input with it (the dialog, once the help opened from it goes).
        const Form* modal = desktop_->runningModal();
        Form* next = nullptr;
        for (Form* f : desktop_->forms())
            if (f != this && f->visible() && (modal ? f->takesInputWith(*modal) : !f->stayOnTop) &&
                (!next || layerOf(*f) >= layerOf(*next)))
                next = f;
        desktop_->activate(next);
    }
}

void Form::setBounds(int l, int t, int w, int h) {
    Control::setBounds(l, t, w, h);
    if (desktop_) desktop_->markDirty();
}

void Form::bringToFront() {
    if (desktop_) desktop_->bringToFront(this);
}

int Form::showModal() {
    modalResult = 0;
    if (!desktop_) return kModalCancel;
    show();
    int r = desktop_->runModal(*this);
    hide();
    return r;
}

void Form::close() {
    if (onClose) onClose(Event{this});
    if (desktop_ && desktop_->mainForm == this) {
        desktop_->loop().quit(0);
        return;
    }
    if (inModal_ && modalResult == 0) modalResult = kModalCancel;
    hide();
}

Form::FrameLayout Form::frameLayout() const {
    FrameLayout l{{left(), top(), width(), height()}, {left(), top(), width(), height()}, false, false};
    // The forms behind (the map, the backdrop) are laid out for the screen
    // and show as they lie.
    if (!desktop_ || maximised || stayBehind) return l;
    const int dw = desktop_->width(), dh = desktop_->height();
    // A bar takes room from the view, which may make the other one needed.
    bool vBar = height() > dh;
    bool hBar = width() > dw - (vBar ? kFrameBar : 0);
    vBar = height() > dh - (hBar ? kFrameBar : 0);
    hBar = width() > dw - (vBar ? kFrameBar : 0);
    // The frame holds the face and its bars, up to the desktop's size.
    l.frame.w = std::min(width() + (vBar ? kFrameBar : 0), dw);
    l.frame.h = std::min(height() + (hBar ? kFrameBar : 0), dh);
    l.view.w = std::max(0, l.frame.w - (vBar ? kFrameBar : 0));
    l.view.h = std::max(0, l.frame.h - (hBar ? kFrameBar : 0));
    l.vBar = vBar;
    l.hBar = hBar;
    return l;
}

Rect Form::frame() const { return frameLayout().frame; }

Rect Form::view() const { return frameLayout().view; }

void Form::scrollTo(int x, int y) {
    const Rect v = view();
    x = std::clamp(x, 0, std::max(0, width() - v.w));
    y = std::clamp(y, 0, std::max(0, height() - v.h));
    if (x == scrollX_ && y == scrollY_) return;
    scrollX_ = x;
    scrollY_ = y;
    if (vBar_) vBar_->setPosition(scrollY_);
    if (hBar_) hBar_->setPosition(scrollX_);
    if (desktop_) desktop_->markDirty();
}

ScrollBar* Form::frameBar(bool vertical) const {
    const auto& bar = vertical ? vBar_ : hBar_;
    return bar && bar->visible() ? bar.get() : nullptr;
}

void Form::placeFrameBars() {
    const FrameLayout l = frameLayout();
    const Rect v = l.view;
    // What the view can no longer show scrolls back (a larger desktop).
    scrollX_ = std::clamp(scrollX_, 0, std::max(0, width() - v.w));
    scrollY_ = std::clamp(scrollY_, 0, std::max(0, height() - v.h));
    auto place = [this](std::unique_ptr<ScrollBar>& bar, bool vertical, bool needed, Rect r, int range, int pos,
                        int page) {
        if (!needed) {
            if (bar) bar->setVisible(false);
            return;
        }
        if (!bar) {
            bar = std::make_unique<ScrollBar>(name() + (vertical ? ".VFrameBar" : ".HFrameBar"), vertical);
            bar->onChange = [this, vertical](const Event& e) {
                const int p = static_cast<ScrollBar*>(e.sender)->position();
                scrollTo(vertical ? scrollX_ : p, vertical ? p : scrollY_);
            };
        }
        bar->setVisible(true);
        if (bar->bounds().x != r.x || bar->bounds().y != r.y || bar->width() != r.w || bar->height() != r.h)
            bar->setBounds(r.x, r.y, r.w, r.h);
        bar->smallChange = 16;
        bar->largeChange = std::max(1, page - 16);
        if (bar->min() != 0 || bar->max() != range || bar->position() != pos) bar->initialise(0, range, pos);
    };
    place(vBar_, true, l.vBar, {left() + v.w, top(), kFrameBar, v.h}, std::max(0, height() - v.h), scrollY_, v.h);
    place(hBar_, false, l.hBar, {left(), top() + v.h, v.w, kFrameBar}, std::max(0, width() - v.w), scrollX_, v.w);
}

const Bitmap& Form::surface() {
    if (dirty_ || surface_.width() != width() || surface_.height() != height()) {
        if (surface_.width() != width() || surface_.height() != height()) surface_.resize(width(), height());
        surface_.resetClip();
        paintAll(surface_, 0, 0);
        dirty_ = false;
    }
    return surface_;
}

void Form::paint(Bitmap& t, int ox, int oy) { t.fillRect({ox, oy, width(), height()}, color()); }

Control* Form::onePicture(bool* only) const {
    // What shows within the form: hidden controls and those wholly outside
    // it paint nothing.
    const Rect face{0, 0, width(), height()};
    Control* picture = nullptr;
    *only = false;
    for (const auto& c : children()) {
        if (!c->visible() || c->bounds().intersect(face).empty()) continue;
        if (c->kind() != Kind::Image || picture) return nullptr;
        picture = c.get();
    }
    *only = true;
    return picture;
}

void Form::paintWithOnePicture(Bitmap& t, Control* picture) {
    const Rect old = t.clip();
    const Rect face = old.intersect({left(), top(), width(), height()});
    if (face.empty()) return;
    t.setClip(face);
    const Image* img = static_cast<const Image*>(picture);
    const Rect pic = img && img->coversItself()
                         ? Rect{left() + img->left(), top() + img->top(), img->width(), img->height()}.intersect(face)
                         : Rect{};
    if (pic.empty()) {
        t.fillRect(face, color());
    } else {
        // The form's colour only where the picture leaves the form bare.
        t.fillRect({face.x, face.y, face.w, pic.y - face.y}, color());
        t.fillRect({face.x, pic.y + pic.h, face.w, face.y + face.h - pic.y - pic.h}, color());
        t.fillRect({face.x, pic.y, pic.x - face.x, pic.h}, color());
        t.fillRect({pic.x + pic.w, pic.y, face.x + face.w - pic.x - pic.w, pic.h}, color());
    }
    if (picture) picture->paintAll(t, left() + picture->left(), top() + picture->top());
    t.setClip(old);
}

// --- Desktop -----------------------------------------------------------------

Desktop::Desktop(EventLoop& loop, int width, int height) : loop_(loop), screen_(width, height) {}

Desktop::~Desktop() {
    for (Form* f : forms_) f->desktop_ = nullptr;
}

std::vector<Form*> Desktop::stacked() const {
    // Those that stay behind first, then the others, then those on top;
    // each group in z-order.
    std::vector<Form*> r;
    for (int layer = kBehind; layer <= kOnTop; ++layer)
        for (Form* f : forms_)
            if (f->visible() && layerOf(*f) == layer) r.push_back(f);
    return r;
}

void Desktop::resize(int w, int h) {
    if (w == screen_.width() && h == screen_.height()) return;
    // Windows the player could reach stay in reach on a smaller screen;
    // those the program parked out of sight stay parked.
    std::vector<Form*> reachable;
    for (Form* f : forms_)
        if (!f->maximised && inReach(*f)) reachable.push_back(f);
    screen_.resize(w, h);
    dirty_ = true;
    for (Form* f : forms_)
        if (f->maximised) f->setBounds(0, 0, w, h);
    for (Form* f : reachable) keepInReach(*f);
}

bool Desktop::inReach(const Form& f) const {
    const Rect fr = f.frame();
    int gx = std::min(fr.w, kGrip), gy = std::min(fr.h, kGrip);
    return f.left() >= gx - fr.w && f.left() <= width() - gx && f.top() >= 0 && f.top() <= height() - gy;
}

void Desktop::add(Form* f) {
    if (std::find(forms_.begin(), forms_.end(), f) == forms_.end()) forms_.push_back(f);
    dirty_ = true;
}

void Desktop::remove(Form* f) {
    std::erase(forms_, f);
    std::erase(modals_, f);
    for (Form* g : forms_)
        if (g->heldWith_ == f) g->heldWith_ = nullptr;
    // The form's controls and the bars of its frame.
    auto gone = [f](Control* c) { return c && (c->form() == f || c == f->vBar_.get() || c == f->hBar_.get()); };
    if (gone(capture_)) capture_ = nullptr;
    if (gone(focus_)) focus_ = nullptr;
    if (gone(hover_)) hover_ = nullptr;
    if (gone(lastPressTarget_)) lastPressTarget_ = nullptr;
    if (dropDown_ && gone(dropDown_)) closeDropDown();
    if (active_ == f) active_ = nullptr;
    if (mainForm == f) mainForm = nullptr;
    dirty_ = true;
}

void Desktop::bringToFront(Form* f) {
    // Whatever the player opened comes to the front, also over a form that
    // stays on top where it lies over the form the player's action opened.
    if (playerActing() && f && f->visible() && layerOf(*f) == kNormal)
        for (const Form* g : forms_)
            if (g != f && g->visible() && layerOf(*g) == kOnTop && !g->frame().intersect(f->frame()).empty()) {
                f->lifted_ = true;
                break;
            }
    // Brought up by the player over a modal dialog that runs, the form
    // takes input with it: the help opened from the dialog is dragged and
    // closed as any window while the dialog waits for its answer.
    if (playerActing() && f && f->visible())
        if (Form* modal = runningModal(); modal && modal != f && !f->inModal_) f->heldWith_ = modal;
    raise(f);
}

Form* Desktop::runningModal() const {
    for (auto it = modals_.rbegin(); it != modals_.rend(); ++it)
        if ((*it)->visible()) return *it;
    return nullptr;
}

void Desktop::raise(Form* f) {
    auto it = std::find(forms_.begin(), forms_.end(), f);
    if (it == forms_.end()) return;
    forms_.erase(it);
    forms_.push_back(f);
    dirty_ = true;
    if (f->visible()) activate(f);
}

void Desktop::activate(Form* f) {
    if (active_ == f) return;
    active_ = f;
    if (f && f->onActivate) f->onActivate(Event{f});
}

bool Desktop::dirty() const {
    if (dirty_) return true;
    for (Form* f : forms_)
        if (f->visible() && f->dirty_) return true;
    return false;
}

void Desktop::placeFrameBars() {
    for (Form* f : forms_)
        if (f->visible()) f->placeFrameBars();
}

const Bitmap& Desktop::compose() {
    screen_.resetClip();
    screen_.fill(kBlack);
    placeFrameBars();
    for (Form* f : stacked()) {
        const Rect v = f->view();
        const bool scrolls = v.w < f->width() || v.h < f->height();
        bool only = false;
        Control* picture = scrolls ? nullptr : f->onePicture(&only);
        if (only) {
            // Its picture drawn straight onto the screen is as quick as a
            // copy of the form's own: the main map's frame is not kept a
            // second time, nor the bare backdrop behind it.
            if (!f->surface_.empty()) f->surface_ = Bitmap();
            f->paintWithOnePicture(screen_, picture);
            f->dirty_ = false;
            continue;
        }
        if (!scrolls) {
            screen_.draw(f->surface(), f->left(), f->top());
            continue;
        }
        // The part of the face that its frame shows, the frame's bars and
        // the corner between them.
        screen_.draw(f->surface(), {f->scrollX(), f->scrollY(), v.w, v.h}, v.x, v.y);
        ScrollBar* vBar = f->frameBar(true);
        ScrollBar* hBar = f->frameBar(false);
        for (ScrollBar* bar : {vBar, hBar})
            if (bar) bar->paintAll(screen_, bar->left(), bar->top());
        if (vBar && hBar) screen_.fillRect({v.x + v.w, v.y + v.h, Form::kFrameBar, Form::kFrameBar}, kFaceColor);
    }
    closeHiddenDropDown();
    if (dropDown_) {
        Rect r = dropDownRect();
        screen_.fillRect(r, kWhite);
        screen_.frameRect(r, kBlack);
        int ih = dropDownRowHeight();
        bool bar = dropBar_->visible();
        int rowW = r.w - 2 - (bar ? dropBar_->width() : 0);
        const auto& items = dropDown_->items();
        // The rows stay inside the frame: the last one's letters do not
        // run over it.
        screen_.setClip({r.x + 1, r.y + 1, r.w - 2, r.h - 2});
        for (int row = 0; row < dropDownRows(); ++row) {
            int i = dropTop_ + row;
            if (i >= static_cast<int>(items.size())) break;
            int y = r.y + 1 + row * ih;
            bool sel = i == dropMarked_;
            if (sel) screen_.fillRect({r.x + 1, y, rowW, ih}, rgb(10, 36, 106));
            drawCaption(screen_, r.x + 3, y, rowW - 4, items[static_cast<size_t>(i)], sel ? kWhite : kBlack,
                        dropDown_->font());
        }
        screen_.resetClip();
        if (bar) dropBar_->paintAll(screen_, dropBar_->left(), dropBar_->top());
    }
    if (!hintText_.empty()) {
        int tw = textWidth(hintText_), th = textHeight();
        int x = std::min(mouseX_, width() - tw - 8), y = mouseY_ + 20;
        if (y + th + 4 > height()) y = mouseY_ - th - 8;
        Rect r{std::max(0, x), std::max(0, y), tw + 6, th + 4};
        screen_.fillRect(r, rgb(255, 255, 225));
        screen_.frameRect(r, kBlack);
        drawText(screen_, r.x + 3, r.y + 2, hintText_, kBlack);
    }
    dirty_ = false;
    // The pictures of hidden windows are packed until they show again, and
    // their own pictures dropped: showing again paints them anew.
    for (Form* f : forms_)
        if (!f->visible()) {
            PackPictures(*f);
            if (!f->surface_.empty()) f->surface_ = Bitmap();
        }
    return screen_;
}

Form* Desktop::formAt(int x, int y) const {
    // A modal dialog takes all input while it runs, with the forms the
    // player brought up over it; the others take none.
    const Form* modal = runningModal();
    const std::vector<Form*> stack = stacked();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if ((!modal || (*it)->takesInputWith(*modal)) && (*it)->frame().contains(x, y)) return *it;
    return nullptr;
}

Control* Desktop::controlAt(int x, int y, int* lx, int* ly) const {
    Form* f = formAt(x, y);
    if (!f) return nullptr;
    // The frame's bars lie over the face.
    for (bool vertical : {true, false})
        if (ScrollBar* bar = f->frameBar(vertical); bar && bar->bounds().contains(x, y)) {
            if (lx) *lx = x - bar->left();
            if (ly) *ly = y - bar->top();
            return bar;
        }
    Control* c = f;
    int cx = x - f->left() + f->scrollX(), cy = y - f->top() + f->scrollY();
    for (;;) {
        Control* hit = nullptr;
        // Later children lie on top of earlier ones.
        for (auto it = c->children().rbegin(); it != c->children().rend(); ++it) {
            Control* ch = it->get();
            if (ch->visible() && ch->bounds().contains(cx, cy)) {
                hit = ch;
                break;
            }
        }
        if (!hit) break;
        cx -= hit->left();
        cy -= hit->top();
        c = hit;
    }
    // A disabled control takes no input; its nearest enabled parent does.
    while (c && !c->enabled() && c->parent()) {
        cx += c->left();
        cy += c->top();
        c = c->parent();
    }
    if (lx) *lx = cx;
    if (ly) *ly = cy;
    return c;
}

Cursor Desktop::cursorAt(int x, int y) const {
    Form* f = formAt(x, y);
    return f ? f->cursor() : Cursor::Arrow;
}

bool Desktop::screenPos(const Control& c, int& x, int& y) const {
    const Control* top = &c;
    while (top->parent()) top = top->parent();
    c.originInForm(x, y);
    x += top->left();
    y += top->top();
    if (top->kind() != Kind::Form) return false;
    // A form's face scrolled within its frame.
    const Form& f = static_cast<const Form&>(*top);
    x -= f.scrollX();
    y -= f.scrollY();
    return true;
}

int Desktop::dropDownRowHeight() const { return dropDown_ ? textHeight(dropDown_->font()) + 1 : 0; }

int Desktop::dropDownRows() const {
    if (!dropDown_) return 0;
    const int rows =
        std::max(1, std::min(static_cast<int>(dropDown_->items().size()), std::max(1, dropDown_->dropDownCount)));
    // A list with room for its rows neither below its box nor above it
    // shows as many as the larger side holds (and scrolls through the
    // rest), so that no row lies beyond the desktop's edge.
    int x = 0, y = 0;
    screenPos(*dropDown_, x, y);
    const int ih = dropDownRowHeight();
    const int below = height() - y - dropDown_->height(), above = y;
    if (rows * ih + 2 <= std::max(below, above)) return rows;
    return std::clamp((std::max(below, above) - 2) / ih, 1, rows);
}

Rect Desktop::dropDownRect() const {
    if (!dropDown_) return {};
    int x = 0, y = 0;
    screenPos(*dropDown_, x, y);
    int h = dropDownRows() * dropDownRowHeight() + 2;
    // Below the box, or above it where the desktop ends.
    int top = y + dropDown_->height();
    if (top + h > height() && y - h >= 0) top = y - h;
    return {x, top, dropDown_->width(), h};
}

void Desktop::scrollDropDown(int top) {
    if (!dropDown_) return;
    int maxTop = std::max(0, static_cast<int>(dropDown_->items().size()) - dropDownRows());
    top = std::clamp(top, 0, maxTop);
    if (top != dropTop_) {
        dropTop_ = top;
        dirty_ = true;
    }
    if (dropBar_->position() != dropTop_) dropBar_->initialise(0, maxTop, dropTop_);
}

void Desktop::markInDropDown(int i) {
    if (!dropDown_ || i < 0 || i >= static_cast<int>(dropDown_->items().size())) return;
    dropMarked_ = i;
    if (i < dropTop_) scrollDropDown(i);
    else if (i >= dropTop_ + dropDownRows()) scrollDropDown(i - dropDownRows() + 1);
    dirty_ = true;
}

void Desktop::openDropDown(ComboBox* c) {
    if (!dropBar_) {
        dropBar_ = std::make_unique<ScrollBar>("DropDownBar", true);
        dropBar_->onChange = [this](const Event&) {
            dropTop_ = dropBar_->position();
            dirty_ = true;
        };
    }
    if (capture_ == dropBar_.get()) capture_ = nullptr;
    dropDown_ = c;
    dirty_ = true;
    if (!c) return;
    int n = static_cast<int>(c->items().size()), rows = dropDownRows();
    int maxTop = std::max(0, n - rows);
    dropMarked_ = c->itemIndex();
    // The chosen entry shows in the open list.
    dropTop_ = std::clamp(dropMarked_, 0, maxTop);
    Rect r = dropDownRect();
    dropBar_->setVisible(n > rows);
    dropBar_->setBounds(r.x + r.w - 1 - 16, r.y + 1, 16, r.h - 2);
    dropBar_->largeChange = std::max(1, rows - 1);
    dropBar_->initialise(0, maxTop, dropTop_);
    if (c->takesFocus()) focus_ = c;
}

void Desktop::closeHiddenDropDown() {
    // A list whose box went out of sight (its window hidden) closes.
    if (dropDown_ && !dropDown_->showing()) closeDropDown();
}

void Desktop::closeDropDown() {
    if (capture_ && capture_ == dropBar_.get()) capture_ = nullptr;
    dropDown_ = nullptr;
    dirty_ = true;
}

void Desktop::deliverDown(Control* target, int lx, int ly, MouseButton b) {
    const uint64_t t = loop_.now();
    bool dbl = b == MouseButton::Left && target == lastPressTarget_ && !lastWasDouble_ && t - lastPressTime_ <= 500 &&
               std::abs(mouseX_ - lastPressX_) <= 4 && std::abs(mouseY_ - lastPressY_) <= 4;
    if (b == MouseButton::Left) {
        lastPressTarget_ = target;
        lastPressTime_ = t;
        lastPressX_ = mouseX_;
        lastPressY_ = mouseY_;
        lastWasDouble_ = dbl;
    }
    capture_ = target;
    captureButton_ = b;
    if (target->takesFocus()) {
        focus_ = target;
        target->invalidate();
    }
    target->mouseDown(b, lx, ly, dbl);
}

void Desktop::mouseDown(int x, int y, MouseButton b) {
    const Acting acting(playerActing_);
    placeFrameBars();
    mouseX_ = x;
    mouseY_ = y;
    downX_ = x;
    downY_ = y;
    if (!hintText_.empty()) {
        hintText_.clear();
        dirty_ = true;
    }
    hover_ = nullptr;
    closeHiddenDropDown();
    if (dropDown_) {
        ComboBox* c = dropDown_;
        Rect r = dropDownRect();
        if (dropBar_->visible() && dropBar_->bounds().contains(x, y)) {
            // The list's own scroll bar: it stays open.
            if (b == MouseButton::Left) {
                capture_ = dropBar_.get();
                captureButton_ = b;
                dropBar_->mouseDown(b, x - dropBar_->left(), y - dropBar_->top(), false);
            }
            return;
        }
        int i = dropTop_ + (y - r.y - 1) / dropDownRowHeight();
        closeDropDown();
        if (r.contains(x, y)) {
            if (b == MouseButton::Left && i >= 0 && i < static_cast<int>(c->items().size())) c->chooseByUser(i);
            return;
        }
        int cx, cy;
        screenPos(*c, cx, cy);
        if (Rect{cx, cy, c->width(), c->height()}.contains(x, y)) return;  // a second click closes the list
    }
    Form* f = formAt(x, y);
    if (!f) return;
    if (active_ != f) raise(f);
    int lx, ly;
    Control* target = controlAt(x, y, &lx, &ly);
    if (!target) return;
    if (target == f->frameBar(true) || target == f->frameBar(false)) {
        // A frame's bar scrolls the face; the form takes no press.
        capture_ = target;
        captureButton_ = b;
        if (b == MouseButton::Left) target->mouseDown(b, lx, ly, false);
        return;
    }
    deliverDown(target, lx, ly, b);
}

void Desktop::mouseUp(int x, int y, MouseButton b) {
    const Acting acting(playerActing_);
    placeFrameBars();
    mouseX_ = x;
    mouseY_ = y;
    Control* target = capture_;
    int lx = 0, ly = 0;
    if (target && captureButton_ == b) {
        capture_ = nullptr;
        int ox, oy;
        screenPos(*target, ox, oy);
        lx = x - ox;
        ly = y - oy;
    } else {
        target = controlAt(x, y, &lx, &ly);
    }
    if (!target) return;
    // The release of a drag (the pointer travelled since the press):
    // whatever moved its window there keeps the window in reach. A click
    // that places its window elsewhere is the program's placement.
    bool dragged = x != downX_ || y != downY_;
    Form* f = dragged ? target->form() : nullptr;
    int fx = f ? f->left() : 0, fy = f ? f->top() : 0;
    target->mouseUp(b, lx, ly);
    if (f && f->desktopPtr() == this && (f->left() != fx || f->top() != fy)) keepInReach(*f);
}

void Desktop::keepInReach(Form& f) const {
    if (f.maximised) return;
    const Rect fr = f.frame();
    int gx = std::min(fr.w, kGrip), gy = std::min(fr.h, kGrip);
    int l = std::clamp(f.left(), gx - fr.w, std::max(gx - fr.w, width() - gx));
    int t = std::clamp(f.top(), 0, std::max(0, height() - gy));
    if (l != f.left() || t != f.top()) f.setBounds(l, t, f.width(), f.height());
}

void Desktop::mouseMove(int x, int y) {
    placeFrameBars();
    mouseX_ = x;
    mouseY_ = y;
    int lx, ly;
    Control* target = nullptr;
    if (capture_) {
        target = capture_;
        int ox, oy;
        screenPos(*target, ox, oy);
        lx = x - ox;
        ly = y - oy;
    } else {
        target = controlAt(x, y, &lx, &ly);
    }
    // The open list covers what lies under it: no hint from there.
    Control* under = nullptr;
    if (dropDown_ && dropDownRect().contains(x, y)) {
        Rect r = dropDownRect();
        if (!capture_ && !(dropBar_->visible() && dropBar_->bounds().contains(x, y)))
            markInDropDown(dropTop_ + (y - r.y - 1) / dropDownRowHeight());
    } else {
        under = controlAt(x, y);
    }
    if (under != hover_) {
        hover_ = under;
        hoverSince_ = loop_.now();
        if (!hintText_.empty()) {
            hintText_.clear();
            dirty_ = true;
        }
    }
    if (target) target->mouseMove(lx, ly);
}

void Desktop::updateHint() {
    std::string want;
    Control* h = hover_;
    while (h && h->partOfParent && h->parent()) h = h->parent();
    if (h && h->showHint && !h->hint().empty() && loop_.now() - hoverSince_ >= static_cast<uint64_t>(hintDelayMs) &&
        h->showing())
        want = h->hint();
    if (want != hintText_) {
        hintText_ = want;
        dirty_ = true;
    }
}

void Desktop::wheel(int x, int y, int dy) {
    const Acting acting(playerActing_);
    placeFrameBars();
    closeHiddenDropDown();
    if (dropDown_) {
        scrollDropDown(dropTop_ - dy * 3);
        return;
    }
    Control* c = controlAt(x, y);
    if (!c) return;
    // A list or a bar scrolls itself; elsewhere on a face that scrolls in
    // its frame, the face scrolls, three lines a notch.
    const bool scrollsItself = c->kind() == Kind::ListBox || c->kind() == Kind::VScrollBar ||
                               c->kind() == Kind::HScrollBar || c->kind() == Kind::ComboBox;
    Form* f = c->form() ? c->form() : formAt(x, y);
    if (!scrollsItself && f && f->frameBar(true)) {
        f->scrollTo(f->scrollX(), f->scrollY() - dy * 3 * textHeight());
        return;
    }
    c->wheel(dy);
}

void Desktop::textInput(std::string_view text) {
    const Acting acting(playerActing_);
    closeHiddenDropDown();
    if (dropDown_) {
        markInDropDown(listTypeTarget(dropDown_->items(), dropMarked_, text));
        return;
    }
    if (focus_ && focus_->showing()) focus_->keyText(text);
}

void Desktop::keyDown(int key, unsigned mods) {
    const Acting acting(playerActing_);
    closeHiddenDropDown();
    if (dropDown_) {
        ComboBox* c = dropDown_;
        if (key == SDLK_ESCAPE || key == SDLK_F4) {
            closeDropDown();
        } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
            int i = dropMarked_;
            closeDropDown();
            if (i >= 0) c->chooseByUser(i);
        } else {
            markInDropDown(listKeyTarget(key, dropMarked_, static_cast<int>(c->items().size()), dropDownRows()));
        }
        return;
    }
    if (focus_ && focus_->showing()) focus_->keyDown(key, mods);
}

void Desktop::setClipboardText(std::string_view text) {
    clipboard_ = text;
    if (backend_) backend_->setClipboard(clipboard_);
}

std::string Desktop::clipboardText() const {
    std::string text;
    if (backend_ && backend_->clipboard(text)) return text;
    return clipboard_;
}

void Desktop::click(int x, int y, MouseButton b) {
    mouseMove(x, y);
    mouseDown(x, y, b);
    mouseUp(x, y, b);
}

void Desktop::doubleClick(int x, int y) {
    click(x, y);
    click(x, y);
}

void Desktop::drag(int x0, int y0, int x1, int y1) {
    mouseMove(x0, y0);
    mouseDown(x0, y0);
    mouseMove(x1, y1);
    mouseUp(x1, y1);
    // A drag is no half of a double click.
    lastPressTarget_ = nullptr;
}

void Desktop::clickControl(Control& c, MouseButton b) {
    int x, y;
    screenPos(c, x, y);
    click(x + c.width() / 2, y + c.height() / 2, b);
    lastPressTarget_ = nullptr;  // separate clicks in tests never merge into a double click
}

void Desktop::doubleClickControl(Control& c) {
    int x, y;
    screenPos(c, x, y);
    lastPressTarget_ = nullptr;
    doubleClick(x + c.width() / 2, y + c.height() / 2);
    lastPressTarget_ = nullptr;
}

int Desktop::runModal(Form& f) {
    f.inModal_ = true;
    f.modalResult = 0;
    modals_.push_back(&f);
    bringToFront(&f);
    // While the dialog waits, what the program does by itself (its timers)
    // is not the player's doing, though the dialog came by the player's
    // press; the input the dialog's own loop hands on is.
    const int acting = playerActing_;
    playerActing_ = 0;
    if (headless()) {
        if (modalHook) modalHook(f);
    } else {
        while (f.visible() && f.modalResult == 0 && !loop_.quitRequested()) {
            int wait = loop_.dispatchDue(10);
            updateHint();
            if (dirty()) backend_->present(*this);
            screenShown();
            backend_->pump(*this, wait);
        }
    }
    playerActing_ = acting;
    f.inModal_ = false;
    std::erase(modals_, &f);
    // What the player opened over it stays up as any window.
    for (Form* g : forms_)
        if (g->heldWith_ == &f) g->heldWith_ = nullptr;
    if (f.modalResult == 0) f.modalResult = Form::kModalCancel;
    return f.modalResult;
}

void Desktop::showMessage(std::string_view text) {
    messages.emplace_back(text);
    if (headless() && !modalHook) return;
    Form box("MessageBox");
    int tw = std::max(textWidth(text) + 40, 160);
    box.setBounds((width() - tw) / 2, (height() - 100) / 2, tw, 100);
    box.stayOnTop = true;
    auto& lbl = box.add(std::make_unique<Label>("Text"));
    lbl.setBounds(20, 20, tw - 40, 20);
    lbl.setCaption(text);
    auto& ok = box.add(std::make_unique<Button>("OK"));
    ok.setBounds(tw / 2 - 37, 60, 75, 25);
    ok.setCaption("OK");
    ok.onClick = [&box](const Event&) { box.modalResult = Form::kModalOk; };
    box.attach(*this);
    box.showModal();
}

}  // namespace kalvor::ui
