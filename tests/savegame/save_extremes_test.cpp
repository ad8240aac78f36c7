// Files at the edges of what the loader accepts: every item of the file at
// the highest, then at the lowest value its checks let through, and mixes
// of both, loaded into a windowless game and played for a year. Run under the sanitizers, no
// rule may overflow, divide by zero or index outside its tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/sim.h"
#include "app/sim_runner.h"
#include "savegame/save_file.h"
#include "savegame/save_items.h"
#include "tests/savegame/save_fixture.h"
#include "tests/support/sanitized.h"

namespace kalvor {
namespace {

// Where a mix puts an item: as it stands, at its highest or at its lowest
// accepted value.
enum class Extreme { Keep, Top, Bottom };

// The save text `good` with every number and flag of both layouts put
// where `pick` says; texts and the random generator's 64-bit state stay as
// they are.
template <typename Pick>
std::string extremeText(const std::string& good, Pick pick) {
    std::string out;
    out.reserve(good.size() + (8u << 20));
    // The lines from `kept` up to `pos` go out as they stand, in one piece
    // when a changed line or the end comes.
    std::size_t pos = 0, kept = 0;
    auto passLine = [&] { pos = good.find("\r\n", pos) + 2; };
    auto line = [&](const save::Item& it) {
        if (it.form == save::Form::Text || it.cell == save::Cell::U64) return passLine();
        const Extreme e = pick(it);
        if (e == Extreme::Keep) return passLine();
        out.append(good, kept, pos - kept);
        passLine();
        kept = pos;
        const int64_t v = e == Extreme::Top ? it.hi : it.lo;
        if (it.form == save::Form::Flag) out += v != 0 ? "TRUE" : "FALSE";
        else out += std::to_string(v);
        out += "\r\n";
    };
    testing::EachSaveLine(save::FixedLayout(), save::FixedLayout().root, line);
    passLine();  // the trailer's mark
    testing::EachSaveLine(save::TrailerLayout(), save::TrailerLayout().root, line);
    out.append(good, kept, pos - kept);
    return out;
}

// Loads `text` into a windowless game and plays it a year.
void loadAndPlayAYear(const std::string& text) {
    Sim sim(5);
    StartWindowlessGame(sim, 1);
    auto staging = std::make_unique<GameState>(sim.st());
    const SaveResult r = ParseSaveText(text, *staging);
    ASSERT_TRUE(r) << r.message;
    sim.st() = *staging;
    sim.clock().takeTiming();
    // A year to play: the calendar's last month would end the game at
    // once, a paused game or stopped clock rows would play nothing.
    GameState& s = sim.st();
    if (s.Year == 255) s.Year = 254;
    s.GameSpeed = 3;
    sim.clock().setAllEnabled(true);
    sim.show(WindowId::Hauptkarte2);
    const int before = MonthsPassed(sim);
    EXPECT_TRUE(RunMonths(sim, 12));
    EXPECT_EQ(MonthsPassed(sim), before + 12);
}

// Every item at once, and then an eighth of the items at a time in a game
// that is otherwise sound (so that the rules reach the values: a realm
// without regions skips most of them), each at its top and at its bottom.
TEST(SaveExtremes, EveryItemAtItsExtremesLoadsAndPlaysAYear) {
    const std::string good = SaveGameText(testing::NewWorld(3)->st());
    struct Run {
        int first, last;
        bool top;
    };
    std::vector<Run> runs = {{0, 9999, true}, {0, 9999, false}};
    constexpr int kParts = 8;
    const int items = save::FixedLayout().itemCount + save::TrailerLayout().itemCount;
    for (int p = 0; p < kParts; ++p)
        for (bool top : {true, false}) runs.push_back({items * p / kParts, items * (p + 1) / kParts - 1, top});
    for (const Run& run : runs) {
        SCOPED_TRACE(::testing::Message() << "items " << run.first << ".." << run.last << " at their "
                                          << (run.top ? "highest" : "lowest"));
        loadAndPlayAYear(extremeText(good, [&run](const save::Item& it) {
            if (it.id + it.span - 1 < run.first || it.id > run.last) return Extreme::Keep;
            return run.top ? Extreme::Top : Extreme::Bottom;
        }));
    }
}

// Mixes: in each, some items at their highest and some at their lowest,
// the others as they stand, from one item in 64 to every other item. The
// ordinary build plays 100 mixes; under the sanitizers, which make a year
// of play many times slower, the first 8 (one of each density and more).
TEST(SaveExtremes, MixesOfExtremesLoadAndPlayAYear) {
    const std::string good = SaveGameText(testing::NewWorld(3)->st());
    const int mixes = testing::kSanitized ? 8 : 100;
    for (int m = 0; m < mixes; ++m) {
        SCOPED_TRACE(::testing::Message() << "mix " << m);
        const uint64_t density = uint64_t{1} << (m % 6 + 1);
        loadAndPlayAYear(extremeText(good, [m, density](const save::Item& it) {
            // An army's column and row go together: both at the top are a
            // tile of the map, both at the bottom a free place, while one
            // of each the loader refuses.
            std::string_view key = it.name;
            if (key.starts_with("Army") && (key.ends_with('X') || key.ends_with('Y'))) key.remove_suffix(1);
            uint64_t h = static_cast<uint64_t>(m) + 1;
            for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
            h *= 0x9E3779B97F4A7C15ull;
            h ^= h >> 29;
            h *= 0xBF58476D1CE4E5B9ull;
            h ^= h >> 32;
            if (h % density != 0) return Extreme::Keep;
            return (h >> 40) % 2 ? Extreme::Top : Extreme::Bottom;
        }));
    }
}

}  // namespace
}  // namespace kalvor
