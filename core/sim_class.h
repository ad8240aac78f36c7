// The game without its windows: the whole game state (with the random
// generator's state inside it), the game clock that drives the rules, and
// the notices the rules leave for the windows. Every rule of the game takes
// a Sim; a test or the headless runner makes one with no window at all,
// and the game's windows read it, call it and apply its notices.
//
// Here the state is only declared: a file that passes a Sim on, issues
// commands, draws from the random generator or drives the clock, but reads
// no field of the state, includes this; core/sim.h adds the whole state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/commands.h"
#include "core/notices.h"
#include "core/game_clock.h"

namespace kalvor {

struct GameState;

class Sim {
public:
    // With no seed the random generator is seeded from the clock, as the
    // game does at start; a fixed seed replays a game.
    explicit Sim(std::optional<uint64_t> seed = std::nullopt);
    ~Sim();
    Sim(const Sim&) = delete;
    Sim& operator=(const Sim&) = delete;

    GameState& st() { return *state_; }
    const GameState& st() const { return *state_; }

    // The game's one random generator: 0..n-1; 0 for n of 0 or 1.
    int Random(int n);
    void reseed(uint64_t seed);
    // Seeds the generator from the clock, unless the game was made with a
    // fixed seed.
    void seedFromClock();

    GameClock& clock() { return clock_; }
    // Moves the game clock's own virtual time (a game without windows).
    void advance(uint64_t ms) { clock_.advance(ms); }

    // ---- The player's decisions -----------------------------------------
    // Issues a command for player `player` (1..6): refused, and nothing
    // changes, when no row has it, the player may not issue it, a field is
    // out of range or the row's check refuses; otherwise applied, and sent
    // on where the row names a message (core/commands.h).
    IssueResult issue(int player, const Command& c);
    template <typename T>
    IssueResult issue(int player, const T& record) {
        return issue(player, toCommand(record));
    }
    // Every command applied from now on is added to `list` with its moment
    // and player (a replay's record); nullptr stops the recording.
    void recordCommands(std::vector<IssuedCommand>* list) { recorder_ = list; }

    // ---- The windows as the rules see them ------------------------------
    // Whether a window is shown: the windows keep this up to date, and a
    // game without windows keeps it by the rules' own show and hide.
    bool shown(WindowId w) const;
    void show(WindowId w);
    void hide(WindowId w);
    void bringToFront(WindowId w);
    void refresh(WindowId w);
    // Plays sound `index` of sound library 1 or 2 (the caller has passed
    // the sound gate).
    void playSound(int library, int index);
    void notify(const Notice& n);

    // The presenter that applies notices. While none is set, notices are
    // kept for takeNotices() when keepNotices is on, else dropped.
    void setPresenter(std::function<void(const Notice&)> presenter);
    bool keepNotices = false;
    std::vector<Notice> takeNotices();
    // Hands every waiting notice to the presenter, in order.
    void flushNotices();

private:
    std::unique_ptr<GameState> state_;
    GameClock clock_;
    bool fixedSeed_ = false;
    std::function<void(const Notice&)> presenter_;
    std::vector<Notice> notices_;
    bool flushing_ = false;
    std::vector<IssuedCommand>* recorder_ = nullptr;
};

}  // namespace kalvor
