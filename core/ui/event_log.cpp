/*
 * Turns what the game shows into log lines. notice() catches screen layout and view jump notices,
 * and afterFrame() compares every game window, the other forms, the stacking order and a few state
 * values with the last look. Lines wait in pending_ until afterFrame() writes and flushes them;
 * the destructor writes any still waiting.
 */
#include "core/ui/event_log.h"

#include <algorithm>
#include <cstdlib>

#include "core/ui/game.h"
#include "core/ui/game_window.h"
#include "state/game_state.h"

namespace kalvor {

// An unset or empty variable and a file fopen cannot open for writing both give no log, and the
// game runs without one.
std::unique_ptr<EventLog> EventLog::fromEnvironment() {
    const char* path = std::getenv("KALVOR_EVENT_LOG");
    if (!path || !*path) return nullptr;
    std::FILE* f = std::fopen(path, "w");
    if (!f) return nullptr;
    return std::make_unique<EventLog>(f);
}

EventLog::~EventLog() {
    for (const std::string& l : pending_) std::fprintf(file_, "%s\n", l.c_str());
    std::fclose(file_);
}

// Other notice kinds are ignored; these lines wait in pending_ until the next afterFrame().
void EventLog::notice(const Notice& n, const GameState& st) {
    switch (n.kind) {
        case NoticeKind::ScreenLayout:
            line("started " + std::to_string(st.ScreenWidth) + "x" + std::to_string(st.ScreenHeight));
            break;
        case NoticeKind::ViewMoved:
            line("jump " + std::to_string(st.ViewOriginX) + " " + std::to_string(st.ViewOriginY));
            break;
        default: break;
    }
}

void EventLog::afterFrame(Game& game) {
    const auto& windows = game.windows();
    // places_ follows a window's position in windows(); new entries start as not shown, so a
    // window already up on the first frame is logged as shown.
    places_.resize(windows.size());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const GameWindow& w = *windows[i];
        const WindowId id = w.windowId();
        if (id == WindowId::None) continue;
        // Where the window shows: its frame on the screen.
        const ui::Rect fr = w.frame();
        const Place now{w.visible(), fr.x, fr.y, fr.w, fr.h};
        Place& was = places_[i];
        if (now == was) continue;
        const std::string where = std::string(windowName(id)) + " " + std::to_string(now.x) + " " +
                                  std::to_string(now.y) + " " + std::to_string(now.w) + " " + std::to_string(now.h);
        // A hidden window that moves writes nothing but still updates its stored place, so its
        // next show reports where it comes up.
        if (now.shown && !was.shown) line("shown " + where);
        else if (!now.shown && was.shown) line(std::string("hidden ") + windowName(id));
        else if (now.shown) line("moved " + where);
        was = now;
    }
    otherForms(game);
    // The shown windows from the back to the front, as the desktop draws
    // them: those that stay behind, the others, those that stay on top,
    // each group in z-order.
    std::string stack = "stack";
    for (const ui::Form* f : game.desktop().stacked()) {
        const auto* w = dynamic_cast<const GameWindow*>(f);
        if (w && w->windowId() != WindowId::None) stack += std::string(" ") + windowName(w->windowId());
    }
    if (stack != stack_) {
        stack_ = stack;
        line(stack);
    }
    const GameState& s = game.st();
    if (s.GameSpeed != speed_) {
        speed_ = s.GameSpeed;
        line("speed " + std::to_string(speed_));
    }
    // month_ and year_ start at -1, so the first frame always records them; month 0 writes no
    // line, and year 12 is written as 712.
    if (s.Month != month_ || s.Year != year_) {
        month_ = s.Month;
        year_ = s.Year;
        if (month_ != 0) line("month " + std::to_string(month_) + " " + std::to_string(700 + year_));
    }
    // The first frame stores the view without a line, so only later moves give view lines.
    if (first_ || s.ViewOriginX != viewX_ || s.ViewOriginY != viewY_) {
        viewX_ = s.ViewOriginX;
        viewY_ = s.ViewOriginY;
        if (!first_) line("view " + std::to_string(viewX_) + " " + std::to_string(viewY_));
    }
    if (s.EndCode != endCode_) {
        endCode_ = s.EndCode;
        if (endCode_ != 0) line("ended " + std::to_string(endCode_));
    }
    first_ = false;
    // The frame's lines go out together and are flushed at once, so a test reading the file need
    // not wait for the buffer.
    if (pending_.empty()) return;
    for (const std::string& l : pending_) std::fprintf(file_, "%s\n", l.c_str());
    pending_.clear();
    std::fflush(file_);
}

void EventLog::otherForms(Game& game) {
    std::vector<Other> now;
    for (ui::Form* f : game.desktop().forms()) {
        const bool ours = std::any_of(game.windows().begin(), game.windows().end(),
                                      [f](const auto& w) { return static_cast<const ui::Form*>(w.get()) == f; });
        // Forms among the game's windows are covered above; a hidden form counts as gone.
        if (ours || !f->visible()) continue;
        // A message box is known by its text too: the next box may stand
        // where the last one stood.
        const ui::Control* text = f->name() == "MessageBox" ? f->find("Text") : nullptr;
        now.push_back(Other{f, f->name(), text ? text->caption() : std::string(),
                            Place{true, f->left(), f->top(), f->width(), f->height()}});
    }
    // A form with no match now by object, name and text is reported hidden, so a message box
    // replaced in place by one with new text gives hidden, then shown.
    for (const Other& o : others_)
        if (std::none_of(now.begin(), now.end(), [&o](const Other& n) { return n.same(o); }))
            line("hidden " + o.name);
    for (const Other& n : now) {
        const auto was = std::find_if(others_.begin(), others_.end(), [&n](const Other& o) { return o.same(n); });
        const std::string where = n.name + " " + std::to_string(n.place.x) + " " + std::to_string(n.place.y) + " " +
                                  std::to_string(n.place.w) + " " + std::to_string(n.place.h);
        if (was == others_.end()) {
            line("shown " + where);
            if (n.name == "MessageBox") line("message " + n.text);
        } else if (!(was->place == n.place)) {
            line("moved " + where);
        }
    }
    others_ = std::move(now);
}

}  // namespace kalvor
