// The small chooser of a network provider or of the game to join: a sorted
// list, "Ok" (only with an entry chosen) and "Cancel". Choosing a game on a
// provider that reaches other networks, it also has the row where the
// player types a host's address, "Search", and a line that says how the
// search went. A double click on it opens the help on the network game.
// Once a game is chosen, the chooser stays up while the join waits for
// the host, and "Cancel" gives the join up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/game_window.h"

namespace kalvor {

class TForm2 : public GameWindow {
public:
    explicit TForm2(Game& game);

    void Button1Click(const ui::Event&);
    void Button2Click(const ui::Event&);
    void Button3Click(const ui::Event&);
    void FormDblClick(const ui::Event&);

    ui::ListBox& ListBox1() { return get<ui::ListBox>("ListBox1"); }
    ui::Edit& Edit1() { return get<ui::Edit>("Edit1"); }

    // What "Search" does with the address typed.
    using Search = std::function<void(const std::string& typed)>;
    // Shows the list modally with the given caption; returns the chosen
    // index, or -1 when nothing was chosen. With `search`, the address row
    // stands below the list and `said` in its message line.
    int choose(const std::string& caption, Search search = {}, const std::string& said = {});

    // While the address row stands: its message line, and whether a
    // search runs ("Search" waits for its end).
    bool takesAddress() const { return static_cast<bool>(search_); }
    void say(const std::string& text);
    void setSearching(bool running);
    // Adds a game to the list (unless it is there) and chooses it.
    void addAndChoose(const std::string& text, long long id);

    // While a join waits for the host: the chooser stands as it was left,
    // without waiting for an answer of its own (the game goes on behind
    // it), its list and address row out of reach, and says `said` (in its
    // message line, or below it where it has none); "Cancel" calls
    // `giveUp` and the chooser goes.
    void showJoining(const std::string& said, std::function<void()> giveUp);
    // The join has ended: the chooser goes.
    void endJoining();
    bool joining() const { return static_cast<bool>(giveUp_); }

private:
    // The note on the backdrop just below the dialog, while it is up: it
    // shows `text` (kept in note_) and, once put away, what stood there.
    void showNote(const std::string& text);
    void restoreNote();
    void placeNote();
    // The list, "Ok" and the address row take input (not while a join waits).
    void setChoosing(bool on);
    Search search_;
    std::string note_;
    struct NoteWas {
        std::string caption;
        bool visible = false;
        int left = 0, top = 0;
    } noteWas_;
    std::function<void()> giveUp_;
    bool searchWas_ = true;
};

}  // namespace kalvor
