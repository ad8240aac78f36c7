// What the running game did, one line at a time, for the end-to-end tests:
// with KALVOR_EVENT_LOG naming a file, the game writes there a line per
// window shown, hidden or moved, per change in the order the shown windows
// stand in, per change of the game speed, per month begun, per game
// started, per view moved or jumped to a contact and per end of the game.
// A line is written only once what it tells is on the screen, so a test
// that waits for the line may act on what it sees.
//
//   shown NAME X Y W H     the window NAME (its object name) came up there
//   moved NAME X Y W H     a shown window took another place or size
//   hidden NAME
//   message TEXT           a message box came up with TEXT (after its line
//                          "shown MessageBox ..."); the game runs on behind
//                          it and its lines go on
//   stack NAME NAME ...    the shown windows as they lie on one another,
//                          the back one first and the front one last (those
//                          that stay behind or on top of the others count
//                          as the screen shows them); written after the
//                          frame's shown and hidden lines whenever the
//                          order changed
//   started WxH            a game began on a screen of that size
//   month M YEAR           the calendar shows month M (1..12) of YEAR
//   speed N                the game speed is N (0 pause .. 3 triple)
//   view X Y               the main map's view origin (in tiles)
//   jump X Y               the view jumped to an army's contact
//   ended CODE             the game ended with that end code
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/notices.h"

namespace kalvor {

class Game;
struct GameState;

class EventLog {
public:
    // The log named by KALVOR_EVENT_LOG; nullptr when it is not set or the
    // file cannot be made.
    static std::unique_ptr<EventLog> fromEnvironment();
    explicit EventLog(std::FILE* file) : file_(file) {}
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // A notice of the core on its way to the windows.
    void notice(const Notice& n, const GameState& st);
    // The screen shows the desktop as it stands: writes what changed since
    // the last look.
    void afterFrame(Game& game);

private:
    struct Place {
        bool shown = false;
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Place&) const = default;
    };
    void line(std::string text) { pending_.push_back(std::move(text)); }

    // A form that is none of the game's windows (a message box): whether
    // it is still on the desktop, and where.
    void otherForms(Game& game);

    std::FILE* file_;
    std::vector<std::string> pending_;
    std::vector<Place> places_;
    struct Other {
        const void* form;
        std::string name, text;
        Place place;
        bool same(const Other& o) const { return form == o.form && name == o.name && text == o.text; }
    };
    std::vector<Other> others_;
    std::string stack_;
    bool first_ = true;
    int speed_ = -1, month_ = -1, year_ = -1, endCode_ = 0;
    int32_t viewX_ = 0, viewY_ = 0;
};

}  // namespace kalvor
