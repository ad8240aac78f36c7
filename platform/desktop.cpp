#include "platform/desktop.h"

#include <algorithm>
#include <cstdlib>

namespace kalvor::ui {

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
    if (!desktop_) return;
    desktop_->markDirty();
    if (v) {
        // Showing a form puts it in front and makes it the active one.
        desktop_->bringToFront(this);
    } else if (was && desktop_->activeForm() == this) {
        Form* next = nullptr;
        for (Form* f : desktop_->forms())
            if (f != this && f->visible() && !f->stayOnTop) next = f;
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

// --- Desktop -----------------------------------------------------------------

Desktop::Desktop(EventLoop& loop, int width, int height) : loop_(loop), screen_(width, height) {}

Desktop::~Desktop() {
    for (Form* f : forms_) f->desktop_ = nullptr;
}

void Desktop::resize(int w, int h) {
    if (w == screen_.width() && h == screen_.height()) return;
    screen_.resize(w, h);
    dirty_ = true;
    for (Form* f : forms_)
        if (f->maximised) f->setBounds(0, 0, w, h);
}

void Desktop::add(Form* f) {
    if (std::find(forms_.begin(), forms_.end(), f) == forms_.end()) forms_.push_back(f);
    dirty_ = true;
}

void Desktop::remove(Form* f) {
    std::erase(forms_, f);
    auto gone = [f](Control* c) { return c && c->form() == f; };
    if (gone(capture_)) capture_ = nullptr;
    if (gone(focus_)) focus_ = nullptr;
    if (gone(hover_)) hover_ = nullptr;
    if (gone(lastPressTarget_)) lastPressTarget_ = nullptr;
    if (dropDown_ && gone(dropDown_)) dropDown_ = nullptr;
    if (active_ == f) active_ = nullptr;
    if (mainForm == f) mainForm = nullptr;
    dirty_ = true;
}

void Desktop::bringToFront(Form* f) {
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

const Bitmap& Desktop::compose() {
    screen_.resetClip();
    screen_.fill(kBlack);
    // Normal forms first, then those that stay on top; each group in z-order.
    for (int pass = 0; pass < 2; ++pass)
        for (Form* f : forms_) {
            if (!f->visible() || f->stayOnTop != (pass == 1)) continue;
            screen_.draw(f->surface(), f->left(), f->top());
        }
    if (dropDown_) {
        Rect r = dropDownRect();
        screen_.fillRect(r, kWhite);
        screen_.frameRect(r, kBlack);
        int ih = textHeight(dropDown_->font()) + 1;
        for (size_t i = 0; i < dropDown_->items().size() && static_cast<int>(i) < dropDown_->dropDownCount; ++i) {
            int y = r.y + 1 + static_cast<int>(i) * ih;
            bool sel = static_cast<int>(i) == dropDown_->itemIndex();
            if (sel) screen_.fillRect({r.x + 1, y, r.w - 2, ih}, rgb(10, 36, 106));
            drawCaption(screen_, r.x + 3, y, r.w - 6, dropDown_->items()[i], sel ? kWhite : kBlack, dropDown_->font());
        }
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
    return screen_;
}

Form* Desktop::formAt(int x, int y) const {
    // A modal dialog takes all input while it runs.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        if ((*it)->inModal_ && (*it)->visible()) return (*it)->bounds().contains(x, y) ? *it : nullptr;
    for (int pass = 1; pass >= 0; --pass)
        for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
            Form* f = *it;
            if (f->visible() && f->stayOnTop == (pass == 1) && f->bounds().contains(x, y)) return f;
        }
    return nullptr;
}

Control* Desktop::controlAt(int x, int y, int* lx, int* ly) const {
    Form* f = formAt(x, y);
    if (!f) return nullptr;
    Control* c = f;
    int cx = x - f->left(), cy = y - f->top();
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
    return top->kind() == Kind::Form;
}

Rect Desktop::dropDownRect() const {
    int x = 0, y = 0;
    screenPos(*dropDown_, x, y);
    int ih = textHeight(dropDown_->font()) + 1;
    int n = std::min(static_cast<int>(dropDown_->items().size()), dropDown_->dropDownCount);
    return {x, y + dropDown_->height(), dropDown_->width(), std::max(1, n) * ih + 2};
}

void Desktop::openDropDown(ComboBox* c) {
    dropDown_ = c;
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
    mouseX_ = x;
    mouseY_ = y;
    if (!hintText_.empty()) {
        hintText_.clear();
        dirty_ = true;
    }
    hover_ = nullptr;
    if (dropDown_) {
        ComboBox* c = dropDown_;
        Rect r = dropDownRect();
        dropDown_ = nullptr;
        dirty_ = true;
        if (r.contains(x, y)) {
            int i = (y - r.y - 1) / (textHeight(c->font()) + 1);
            if (i >= 0 && i < static_cast<int>(c->items().size())) c->chooseByUser(i);
            return;
        }
        int cx, cy;
        screenPos(*c, cx, cy);
        if (Rect{cx, cy, c->width(), c->height()}.contains(x, y)) return;  // a second click closes the list
    }
    Form* f = formAt(x, y);
    if (!f) return;
    if (active_ != f) bringToFront(f);
    int lx, ly;
    Control* target = controlAt(x, y, &lx, &ly);
    if (!target) return;
    deliverDown(target, lx, ly, b);
}

void Desktop::mouseUp(int x, int y, MouseButton b) {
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
    if (target) target->mouseUp(b, lx, ly);
}

void Desktop::mouseMove(int x, int y) {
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
    Control* under = controlAt(x, y);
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
    if (hover_ && hover_->showHint && !hover_->hint().empty() && loop_.now() - hoverSince_ >= static_cast<uint64_t>(hintDelayMs) &&
        hover_->showing())
        want = hover_->hint();
    if (want != hintText_) {
        hintText_ = want;
        dirty_ = true;
    }
}

void Desktop::wheel(int x, int y, int dy) {
    if (Control* c = controlAt(x, y)) c->wheel(dy);
}

void Desktop::textInput(std::string_view text) {
    if (focus_ && focus_->showing()) focus_->keyText(text);
}

void Desktop::keyDown(int key) {
    if (focus_ && focus_->showing()) focus_->keyDown(key);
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
    bringToFront(&f);
    if (headless()) {
        if (modalHook) modalHook(f);
    } else {
        while (f.visible() && f.modalResult == 0 && !loop_.quitRequested()) {
            int wait = loop_.dispatchDue(10);
            updateHint();
            if (dirty()) backend_->present(*this);
            backend_->pump(*this, wait);
        }
    }
    f.inModal_ = false;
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
