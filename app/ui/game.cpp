#include "core/ui/game.h"

#include "core/sim.h"
#include "core/ui/event_log.h"
#include "core/ui/game_window.h"
#include "app/program_start.h"
#include "app/ui/start_window.h"
#include "mapview/ui/mini_map.h"
#include "multiplayer/session_texts.h"
#include "multiplayer/start_transfer.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "multiplayer/ui/game_timers.h"
#include "mapview/ui/people_graphics.h"
#include "mapview/ui/tool_bar.h"
#include "state/net_role.h"
#include "savegame/ui/backdrop.h"
#include "savegame/ui/options_window.h"
#include "turn/ui/date_window.h"
#include "world/ui/game_start.h"

namespace kalvor {

// The game clock runs on the event loop, in one order of due time with the
// windows' own timers.
class Game::ClockDriver : public ui::TimerSource {
public:
    ClockDriver(GameClock& clock, ui::EventLoop& loop) : clock_(clock), loop_(loop) {
        clock_.setTimeSource([&loop] { return loop.now(); });
        loop_.setTimerSource(this);
    }
    ~ClockDriver() override {
        loop_.setTimerSource(nullptr);
        clock_.setTimeSource({});
    }
    uint64_t nextDue() const override { return clock_.nextDue(); }
    void fireNext(uint64_t now, bool fold) override { clock_.fireNext(now, fold); }

private:
    GameClock& clock_;
    ui::EventLoop& loop_;
};

Game::Game(ui::Platform& platform, std::optional<uint64_t> seed)
    : platform_(platform),
      sim_(std::make_unique<Sim>(seed)),
      core_(std::make_unique<WindowCore>(*sim_)),
      files_(std::make_unique<ui::BitmapFiles>()) {
    clockDriver_ = std::make_unique<ClockDriver>(sim_->clock(), platform_.loop());
    sim_->setPresenter([this](const Notice& n) { present(n); });
    eventLog_ = EventLog::fromEnvironment();
    if (eventLog_) platform_.desktop().onScreenShown = [this] { eventLog_->afterFrame(*this); };
}

Game::~Game() {
    if (eventLog_) platform_.desktop().onScreenShown = {};
    destroyWindows();
    sim_->setPresenter({});
    clockDriver_.reset();
}

LocalState& Game::local() { return sim_->st(); }

void Game::start() {
    if (!windows_.empty()) return;
    StartProgram(*sim_);
    createWindows();
}

int Game::run() {
    start();
    return platform_.run();
}

GameWindow* Game::window(WindowId id) const {
    const int i = windowIndex(id);
    return isWindow(i) && static_cast<size_t>(i) <= windows_.size() ? windows_[static_cast<size_t>(i - 1)].get()
                                                                     : nullptr;
}

void Game::present(const Notice& n) {
    if (eventLog_) eventLog_->notice(n, st());
    GameWindow* win = window(n.window);
    switch (n.kind) {
        case NoticeKind::Show:
            if (win) win->show();
            break;
        case NoticeKind::Hide:
            if (win) win->hide();
            break;
        case NoticeKind::BringToFront:
            if (win) win->bringToFront();
            break;
        case NoticeKind::Refresh:
            if (win) win->refresh();
            break;
        case NoticeKind::DateChanged:
            if (w.annual) w.annual->showDate();
            break;
        case NoticeKind::ViewMoved:
            if (w.kleinkarte) w.kleinkarte->viewMoved(n.a, n.b);
            break;
        case NoticeKind::Sound:
            // Library 1 sounds through the options window, library 2
            // through the backdrop; any other library plays nothing.
            if (n.a == 1 && w.optionen) w.optionen->GMLAudio1.play(n.b);
            if (n.a == 2 && w.hintergrund) w.hintergrund->GMLAudio2.play(n.b);
            break;
        case NoticeKind::MinimapArmies:
            if (w.kleinkarte) w.kleinkarte->armyupdate(ui::Event{});
            break;
        case NoticeKind::ScreenLayout:
            ApplyScreenLayout(*this);
            break;
        case NoticeKind::CloseProgram:
            if (w.start) w.start->close();
            break;
        case NoticeKind::NetworkGameEnds:
            // The first-choice menu counts the seconds to the end.
            if (w.erstwahl)
                if (ui::Timer* t = w.erstwahl->findTimer("Timer3")) t->setEnabled(true);
            break;
        case NoticeKind::GameTimers:
            if (n.a != 0) ResumeGameTimers(*this);
            else PauseGameTimers(*this);
            break;
        case NoticeKind::StartTransfer:
            // While the world is on its way, the backdrop says so and the
            // host's tool bar waits with the game.
            if (w.hintergrund) {
                ui::Label& text = w.hintergrund->label("Label1");
                // How long the world's messages take to leave, counted down
                // by the menu's sender as they go.
                if (n.a != 0)
                    text.setCaption(SessionText("transfer_seconds",
                                                std::to_string(TransferSecondsFor(StartTransferMessages(st())))));
                text.setVisible(n.a != 0);
            }
            if (w.hauptkarte) w.hauptkarte->setEnabled(n.a == 0);
            // A joined player learnt its people with the world: its windows
            // take that people's pictures and frames.
            if (n.a == 0 && RoleOf(st()) == NetRole::Joined) LoadPeopleGraphics(*this);
            break;
    }
}

void Game::destroyWindows() {
    // Reverse order of creation: the start window goes last, and its
    // destruction handler runs after every filler of the shared pictures.
    while (!windows_.empty()) {
        GameWindow* win = windows_.back().get();
        if (win->onDestroy) win->onDestroy(ui::Event{win});
        windows_.pop_back();
    }
    w = Windows{};
}

int BitmapTables::filledCount() const {
    int n = 0;
    auto count = [&n](const auto& table) {
        for (const auto& e : table)
            if (e) ++n;
    };
    count(CityViewBitmaps);
    count(ToolbarBitmaps);
    count(PictureBitmaps);
    count(OrnamentBitmaps);
    count(CitizenBitmaps);
    n += SpriteWorkBitmap ? 1 : 0;
    n += SpriteMaskBitmap ? 1 : 0;
    return n;
}

}  // namespace kalvor
