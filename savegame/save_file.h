// The one save file of a single-player game: a fixed layout of 2,109,231
// text lines (831 items, one value per line, CR LF), followed by a trailer
// with what the game needs to go on and the fixed layout leaves out.
//
// Saving writes a temporary file beside the target, flushes it and renames
// it over the target, so a failed save leaves the previous one whole.
// Loading reads the whole file into a copy of the running state, checks
// every line, and replaces the running state only when all of it is good;
// a failure names the line and the item and changes nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalvor {

class Sim;
struct GameState;

inline constexpr const char* kSaveFileName = "savegame.sav";
inline constexpr int64_t kSaveFixedLines = 2'109'231;
inline constexpr int kSaveItemCount = 831;

struct SaveResult {
    bool ok = true;
    std::string message;  // empty on success, else one line for the player
    explicit operator bool() const { return ok; }
    static SaveResult failure(std::string m) { return {false, std::move(m)}; }
};

// The whole file as text, as it would be written for this state.
std::string SaveGameText(const GameState& st);

// A hash of what a save of this state holds: equal for two states exactly
// when their save files are (but for the rare collision), whatever working
// values and windows the file leaves out.
uint64_t SavedGameHash(const GameState& st);

// Parses `text` into `into` (which should start as a copy of the running
// state: what the file does not hold keeps its value) and derives the road
// layer and the screen size. On failure `into` is half-filled and must be
// thrown away. `source` names the file in messages.
SaveResult ParseSaveText(std::string_view text, GameState& into, std::string_view source = kSaveFileName);

// What the rules rely on beyond each value's own range, checked once the
// whole file is read: every army, the tile it is sent to, the one it keeps
// for later and the one it is in contact with lie on the map or are free
// (both 0). A failure names the line and the item as ParseSaveText does.
SaveResult CheckLoadedState(const GameState& st, std::string_view source = kSaveFileName);

// Writes the game to `path` atomically. Refused in a network game.
SaveResult SaveGameFile(const Sim& sim, const std::string& path = kSaveFileName);

// The most bytes a saved game can take: every line at the widest value it
// may hold, with CR LF, the trailer included.
std::size_t LargestSaveFileBytes();

// Reads `path` and, when the whole file is good, replaces the running game
// with it in one step. Refused in a network game. On failure the running
// game is unchanged. A file larger than any saved game can be (an endless
// one too) is refused once that much is read.
SaveResult LoadGameFile(Sim& sim, const std::string& path = kSaveFileName);

}  // namespace kalvor
