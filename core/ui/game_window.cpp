#include "core/ui/game_window.h"

#include <algorithm>
#include <stdexcept>

#include "core/sim.h"
#include "core/ui/game.h"
#include "events/event_windows.h"

namespace kalvor {

namespace {
constexpr std::string_view kGestureNames[] = {"rechts", "links", "schieb"};

bool isGestureName(std::string_view h) {
    for (std::string_view n : kGestureNames)
        if (h == n) return true;
    return false;
}

// An older layout binds the gestures by name itself and gets no defaults.
bool namesGestures(const ui::FormDef& def) {
    if (isGestureName(def.onMouseDown) || isGestureName(def.onMouseUp)) return true;
    for (const ui::ControlDef& c : def.controls)
        if (isGestureName(c.onMouseDown) || isGestureName(c.onMouseUp)) return true;
    return false;
}

bool takesGestures(const ui::ControlDef& c) {
    if (!c.onMouseDown.empty() || !c.onMouseUp.empty()) return false;
    switch (c.gestures) {
        case ui::Gestures::Yes: return true;
        case ui::Gestures::No: return false;
        case ui::Gestures::ByKind: break;
    }
    switch (c.kind) {
        case ui::Kind::Edit:
        case ui::Kind::ListBox:
        case ui::Kind::ComboBox:
        case ui::Kind::HScrollBar:
        case ui::Kind::VScrollBar: return false;
        default: return true;
    }
}
// The capital view hidden by a right click drops the building kind chosen
// for placing and the marks of where it could go in the shown capital.
void dropCapitalBuildChoice(LocalState& s) {
    s.CityBuildType = 0;
    if (s.CityGridMask.inRange(s.SelectedCity))
        for (auto& column : s.CityGridMask[s.SelectedCity]) column.fill(0);
}
}  // namespace

GameWindow::GameWindow(Game& g, const ui::FormDef& def) : ui::Form(std::string(def.name)), game(g), def_(def) {
    attach(g.desktop());
    bind("rechts", &GameWindow::rechts);
    bind("links", &GameWindow::links);
    bind("schieb", &GameWindow::schieb);
    if (def.helpTopic >= 0) bind("FormDblClick", [this](const ui::Event&) { showHelp(def_.helpTopic); });
}

GameWindow::~GameWindow() {
    // Timers go before the form so that none can fire into a half-gone window.
    timers_.clear();
}

const GameState& GameWindow::st() { return game.st(); }

LocalState& GameWindow::local() { return game.local(); }

WindowCore& GameWindow::core() { return game.core(); }

bool GameWindow::placedOnScreen() const {
    // The map and the backdrop are laid out for the screen behind the
    // others; a maximised window is the screen's size.
    return !maximised && !stayBehind;
}

void GameWindow::keepOnScreen() {
    // Where the window is larger than the screen, its frame is the
    // screen's size and stands at the screen's edge (its face scrolls).
    const ui::Desktop& d = game.desktop();
    const ui::Rect f = frame();
    const int l = std::clamp(left(), 0, std::max(0, d.width() - f.w));
    const int t = std::clamp(top(), 0, std::max(0, d.height() - f.h));
    if (l != left() || t != top()) ui::Form::setBounds(l, t, width(), height());
}

void GameWindow::setVisible(bool v) {
    // A window comes up wholly on the screen: its place in the layout was
    // made for the largest screen, and on a smaller one its far side
    // (buttons, lists) would lie out of reach. One the game does not lay
    // out itself keeps clear of the date box where there is room.
    if (v && !visible() && placedOnScreen()) {
        keepOnScreen();
        if (mouse() != WindowMouse::Fixed) keepClearOfDateBox();
    }
    ui::Form::setVisible(v);
    if (!v) releaseDateBox();
    const int i = windowIndex(id_);
    if (isWindow(i)) local().WindowVisible[i] = visible() ? 1 : 0;
}

void GameWindow::setBounds(int l, int t, int w, int h) {
    const bool grows = w > width() || h > height();
    ui::Form::setBounds(l, t, w, h);
    // A shown window that grows (the help for a longer topic) stays wholly
    // on the screen, as it came up; the game lays its fixed windows out
    // for the screen itself.
    if (grows && visible() && placedOnScreen() && mouse() != WindowMouse::Fixed) keepOnScreen();
}

GameWindow* GameWindow::shownDateBox() {
    GameWindow* box = game.window(WindowId::annual);
    return box && box != this && box->visible() ? box : nullptr;
}

void GameWindow::keepClearOfDateBox() {
    GameWindow* box = shownDateBox();
    if (!box) return;
    const ui::Rect date = box->keptClear();
    if (date.intersect(frame()).empty()) return;
    const ui::Desktop& d = game.desktop();
    const ui::Rect f = frame();
    // Below the box where the window fits on the screen there; else beside
    // it, on the nearer side where it fits.
    const int below = date.y + date.h;
    if (below + f.h <= d.height()) return setBounds(left(), below, width(), height());
    const int toLeft = date.x - f.w, toRight = date.x + date.w;
    const bool leftFits = toLeft >= 0, rightFits = toRight + f.w <= d.width();
    if (leftFits && (!rightFits || left() - toLeft <= toRight - left()))
        return setBounds(toLeft, top(), width(), height());
    if (rightFits) return setBounds(toRight, top(), width(), height());
    // Else as low as the screen lets all of it be read (its top at the
    // screen's top where its frame is the screen's height), and the box
    // gives way: a window cut off at the screen's foot would hide its last
    // rows.
    setBounds(left(), std::max(0, std::min(below, d.height() - f.h)), width(), height());
    if (!date.intersect(frame()).empty()) box->giveWayTo(*this);
}

void GameWindow::giveWayTo(const GameWindow& w) {
    if (!givesWayTo(w)) givingWayTo_.push_back(&w);
    stayOnTop = false;
    if (ui::Desktop* d = desktopPtr()) d->markDirty();
}

void GameWindow::stopGivingWayTo(const GameWindow& w) {
    if (!givesWayTo(w)) return;
    std::erase(givingWayTo_, &w);
    if (!givingWayTo_.empty()) return;
    stayOnTop = def_.stayOnTop;
    if (ui::Desktop* d = desktopPtr()) d->markDirty();
}

bool GameWindow::givesWayTo(const GameWindow& w) const {
    return std::find(givingWayTo_.begin(), givingWayTo_.end(), &w) != givingWayTo_.end();
}

void GameWindow::releaseDateBox() {
    GameWindow* box = game.window(WindowId::annual);
    if (!box || box == this || !box->givesWayTo(*this)) return;
    if (!visible() || box->keptClear().intersect(frame()).empty()) box->stopGivingWayTo(*this);
}

void GameWindow::build() {
    auto lookup = [this](std::string_view name) -> ui::Handler {
        auto it = handlers_.find(name);
        return it == handlers_.end() ? ui::Handler{} : it->second;
    };
    unbound_ = ui::buildForm(*this, def_, lookup, game.loop(), timers_);
    if (def_.helpTopic >= 0 && def_.onDblClick.empty()) onDblClick = lookup("FormDblClick");
    if (!namesGestures(def_)) giveGestures();
    if (def_.maximised) {
        maximised = true;
        setBounds(0, 0, game.desktop().width(), game.desktop().height());
    }
}

void GameWindow::giveGestures() {
    auto down = [this](const ui::Event& e) { gesturePress(e); };
    auto up = [this](const ui::Event& e) { gestureRelease(e); };
    if (def_.onMouseDown.empty() && def_.onMouseUp.empty()) {
        onMouseDown = down;
        onMouseUp = up;
    }
    for (const ui::ControlDef& c : def_.controls) {
        if (!takesGestures(c)) continue;
        if (ui::Control* control = find(c.name)) {
            control->onMouseDown = down;
            control->onMouseUp = up;
        }
    }
}

void GameWindow::runCreate() {
    if (onCreate) onCreate(ui::Event{this});
    if (def_.visible) show();
}

ui::Timer* GameWindow::findTimer(std::string_view name) {
    for (auto& t : timers_) {
        const std::string& n = t->name();
        if (n.size() > name.size() && n.compare(n.size() - name.size(), name.size(), name) == 0 &&
            n[n.size() - name.size() - 1] == '.')
            return t.get();
    }
    return nullptr;
}

ui::Timer& GameWindow::timer(std::string_view name) {
    ui::Timer* t = findTimer(name);
    assert(t && "no such timer");
    if (!t) throw std::logic_error("window '" + this->name() + "' has no timer '" + std::string(name) + "'");
    return *t;
}

void GameWindow::wrongControl(std::string_view name, const ui::Control* found, const char* wanted) const {
    std::string what = "window '" + this->name() + "': control '" + std::string(name) + "' ";
    what += found ? std::string("is a ") + ui::kindName(found->kind()) + ", not a " + wanted
                  : std::string("does not exist (wanted a ") + wanted + ")";
    assert(false && "control missing or of another kind");
    throw std::logic_error(what);
}

WindowMouse GameWindow::mouse() const {
    if (mouseOverride_) return *mouseOverride_;
    return id_ == WindowId::None ? WindowMouse::Standard : windowRow(id_).mouse;
}

void GameWindow::gesturePress(const ui::Event& e) {
    switch (mouse()) {
        case WindowMouse::Standard: rechts(e); return;
        case WindowMouse::DragOnly: links(e); return;
        case WindowMouse::HideOnly:
            if (e.button == ui::MouseButton::Right) hideByRightClick();
            return;
        case WindowMouse::Fixed: return;
    }
}

void GameWindow::gestureRelease(const ui::Event& e) {
    const WindowMouse m = mouse();
    if (m == WindowMouse::Standard || m == WindowMouse::DragOnly) schieb(e);
}

void GameWindow::startDrag(const ui::Event& e) {
    auto& d = local().WindowDrag;
    d.DragActive = 1;
    d.DragStartX = static_cast<uint16_t>(e.x);
    d.DragStartY = static_cast<uint16_t>(e.y);
}

void GameWindow::hideByRightClick() {
    if (!mayHideByRightClick()) return;
    hide();
    switch (windowRow(id_).hide) {
        case HideExtra::None: break;
        case HideExtra::TimerOff:
            if (ui::Timer* t = findTimer("Timer1")) t->setEnabled(false);
            break;
        case HideExtra::CapitalView: dropCapitalBuildChoice(local()); [[fallthrough]];
        case HideExtra::ArrowCursor: setCursor(ui::Cursor::Arrow); break;
    }
    // A right click that also answers the event issues that answer.
    if (const EventWindowDef* ev = FindEventWindow(id_); ev && ev->rightClickAnswer != CommandId::None)
        core().issue(Command{.id = ev->rightClickAnswer});
    hiddenByRightClick();
}

void GameWindow::rechts(const ui::Event& e) {
    if (e.button == ui::MouseButton::Right)
        hideByRightClick();
    else
        startDrag(e);
}

void GameWindow::links(const ui::Event& e) {
    if (e.button == ui::MouseButton::Left) startDrag(e);
}

void GameWindow::schieb(const ui::Event& e) {
    auto& d = local().WindowDrag;
    if (e.button != ui::MouseButton::Left || d.DragActive != 1) return;
    d.DragActive = 0;
    setBounds(left() + e.x - d.DragStartX, top() + e.y - d.DragStartY, width(), height());
    releaseDateBox();
}

void GameWindow::showHelp(int topic) {
    local().HelpTopicIndex = static_cast<uint16_t>(1000 + topic);
    if (GameWindow* help = game.window(WindowId::help)) {
        help->show();
        help->bringToFront();
        // Fronting an already active help window does not activate it anew.
        help->refresh();
    }
}

}  // namespace kalvor
