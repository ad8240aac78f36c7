// Every event window that has content: one window, laid out from the
// event's data file and filled with the captions the rules resolve for the
// event in the state (events/event_windows.h). It shows itself afresh on
// every activation; its answers issue the commands of its row, with the
// fields the player chose in its lists and boxes; a double click opens the
// help at its row's topic, and a right click that hides it gives the
// row's right-click answer (the base window issues it).
#pragma once

#include "core/ui/game_window.h"
#include "core/ui/windows.h"
#include "events/event_windows.h"

namespace kalvor {

class EventWindow : public GameWindow {
public:
    EventWindow(Game& game, WindowId id);

    // The layout of that window, from its data file (made once).
    static const ui::FormDef& layoutOf(WindowId id);

    // Shows the captions and lists the rules resolve for the event, and
    // the line of a refused answer still standing.
    void refresh() override;
    // Hiding puts away a refused answer's line.
    void setVisible(bool v) override;

    // The command an answer gives with the choices now made in the window.
    Command answerCommand(const EventAnswer& answer);
    // Answers as the player's click does: hides, issues, shows. A check
    // box answers only while it is ticked.
    void answer(const EventAnswer& answer);

private:
    int choiceOf(std::string_view control);
    // A refused answer tells why: the texts of the data file's group
    // "why refused N" (N the refusal's code), where the window has one,
    // stand until the next answer or until the window is hidden.
    void showRefusal(const Refusal& refused);
    void dropRefusal();

    const EventWindowDef& row_;
    int offer_ = -1;  // the offer whose choices the window shows
    std::vector<EventText> refusal_;  // the refused answer's line, shown over the content
};

// Typed by its row, as Windows keeps a pointer per window (Tvorinfo* vorinfo).
template <WindowId Id>
class EventWindowOf : public EventWindow {
public:
    explicit EventWindowOf(Game& game) : EventWindow(game, Id) {}
};

}  // namespace kalvor
