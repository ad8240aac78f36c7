// Files at the edges of what the loader accepts: every item of the file at
// the highest, then at the lowest value its checks let through, loaded into
// a windowless game and played for a year. Run under the sanitizers, no
// rule may overflow, divide by zero or index outside its tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/sim.h"
#include "core/sim_runner.h"
#include "savegame/save_file.h"
#include "savegame/save_items.h"
#include "tests/savegame/save_fixture.h"

namespace kalvor {
namespace {

// The save text of `st` with every number and flag of both layouts whose
// item number lies in first..last replaced by the item's highest (top) or
// lowest accepted value; texts and the random generator's 64-bit state
// stay as they are.
std::string extremeText(const GameState& st, bool top, int first, int last) {
    const std::string good = SaveGameText(st);
    std::string out;
    out.reserve(good.size() + (8u << 20));
    std::size_t pos = 0;
    auto copyLine = [&] {
        const std::size_t end = good.find("\r\n", pos) + 2;
        out.append(good, pos, end - pos);
        pos = end;
    };
    auto line = [&](const save::Item& it) {
        if (it.form == save::Form::Text || it.cell == save::Cell::U64) return copyLine();
        if (it.id + it.span - 1 < first || it.id > last) return copyLine();
        pos = good.find("\r\n", pos) + 2;
        const int64_t v = top ? it.hi : it.lo;
        if (it.form == save::Form::Flag) out += v != 0 ? "TRUE" : "FALSE";
        else out += std::to_string(v);
        out += "\r\n";
    };
    testing::EachSaveLine(save::FixedLayout(), save::FixedLayout().root, line);
    copyLine();  // the trailer's mark
    testing::EachSaveLine(save::TrailerLayout(), save::TrailerLayout().root, line);
    return out;
}

// Every item at once, and then an eighth of the items at a time in a game
// that is otherwise sound (so that the rules reach the values: a realm
// without regions skips most of them), each at its top and at its bottom.
TEST(SaveExtremes, EveryItemAtItsExtremesLoadsAndPlaysAYear) {
    const auto world = testing::NewWorld(3);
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
        const bool top = run.top;
        SCOPED_TRACE(::testing::Message() << "items " << run.first << ".." << run.last << " at their "
                                          << (top ? "highest" : "lowest"));
        Sim sim(5);
        StartWindowlessGame(sim, 1);
        const std::string text = extremeText(world->st(), top, run.first, run.last);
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
}

}  // namespace
}  // namespace kalvor
