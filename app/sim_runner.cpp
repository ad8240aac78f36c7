#include "app/sim_runner.h"

#include <cstdio>
#include <string_view>

#include "core/command_list.h"
#include "app/program_start.h"
#include "core/sim.h"
#include "state/state_schema.h"
#include "savegame/save_file.h"
#include "turn/clock/clock_rows.h"
#include "turn/realm/economy.h"
#include "world/nation_stories.h"
#include "world/new_game.h"
#include "world/new_game_defaults.h"

namespace kalvor {

void StartWindowlessGame(Sim& sim, uint8_t mapType) {
    GameState& s = sim.st();
    StartProgram(sim);
    s.MapType = mapType;
    // The nation story's "Close": the world is made, the game's timers run
    // and the main map shows.
    sim.issue(s.LocalPlayer, cmd::StartTheGame{});
    s.GameSpeed = 3;
}

SaveResult LoadWindowlessGame(Sim& sim, const std::string& path) {
    // As in the game, a file is loaded into a running game: what the file
    // does not hold (which windows are up, the settings of the start
    // windows) is the running game's; the clock's rows, the speed and the
    // calendar are the file's.
    StartWindowlessGame(sim, 1);
    return LoadGameFile(sim, path);
}

int MonthsPassed(const Sim& sim) {
    const GameState& s = sim.st();
    return s.Year * 12 + s.Month;
}

bool RunMonths(Sim& sim, int months) {
    const int target = MonthsPassed(sim) + months;
    // The month row's interval is the step; a calendar that does not move
    // for a whole game year of ticks stands still.
    const uint64_t step = static_cast<uint64_t>(sim.clock().row(kMonthRow).interval);
    int idle = 0;
    while (MonthsPassed(sim) < target) {
        const int before = MonthsPassed(sim);
        sim.advance(step);
        idle = MonthsPassed(sim) == before ? idle + 1 : 0;
        if (idle > 36) return false;
    }
    return true;
}

bool GameOver(const Sim& sim) { return sim.st().EndCode != 0; }

std::string EndLine(const Sim& sim) {
    const GameState& s = sim.st();
    const int code = s.EndCode;
    std::string text;
    auto add = [&text](std::string_view l) {
        if (l.empty()) return;
        if (!text.empty()) text += ' ';
        text += l;
    };
    // As the nation story window shows it: a crown's heading, then the
    // reasons; any other end its whole text; a region's name where the
    // text names one.
    if (code >= 1 && code <= 12)
        for (std::string_view l : story::kTriumph) add(l);
    if (const story::EndText* t = story::endText(code)) {
        for (int n = 1; n <= story::kTextLabels; ++n) {
            if (n == t->regionLabel) add(s.WarningRegionName.str());
            else add(t->lines[static_cast<std::size_t>(n - 1)]);
        }
    }
    char head[80];
    std::snprintf(head, sizeof head, "game over in %02d/%d: end code %d: ", s.Month, 700 + s.Year, code);
    return head + (text.empty() ? std::string("(no text)") : text);
}

std::string YearLine(const Sim& sim) {
    const GameState& s = sim.st();
    const int nation = playerNation(s.LocalPlayer);
    int regions = 0;
    for (int r = 1; r <= kRegionCount; ++r) regions += s.RegionOwner[r] == nation ? 1 : 0;
    int armies = 0;
    for (int a = 1; a <= kArmySlotCount; ++a) armies += s.ArmyPosX[a] != 0 ? 1 : 0;
    int alive = 0;
    for (int n = 1; n <= kNationCount; ++n) alive += s.NationProvinces[n] != 0 ? 1 : 0;
    char line[160];
    std::snprintf(line, sizeof line, "%02d/%d  gold %d  regions %d  armies %d  nations %d  hash %016llx",
                  s.Month, 700 + s.Year, s.NationGold[nation], regions, armies, alive,
                  static_cast<unsigned long long>(SavedGameHash(s)));
    return line;
}

void RunYears(Sim& sim, int years, const std::function<void(const std::string&)>& print) {
    for (int y = 0; y < years && !GameOver(sim); ++y) {
        const int before = MonthsPassed(sim);
        bool moved = true;
        for (int m = 0; m < 12 && moved && !GameOver(sim); ++m) moved = RunMonths(sim, 1);
        // A year line for a year of which some months passed.
        if (MonthsPassed(sim) != before) print(YearLine(sim));
        if (!moved && !GameOver(sim)) {
            print("the calendar stands still: the game is paused");
            return;
        }
    }
    if (GameOver(sim)) print(EndLine(sim));
}

namespace {
// A decimal number of at most `max`, digits only.
bool parseNumber(std::string_view text, uint64_t max, uint64_t& out) {
    if (text.empty()) return false;
    uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const auto d = static_cast<uint64_t>(c - '0');
        if (v > (max - d) / 10) return false;
        v = v * 10 + d;
    }
    out = v;
    return true;
}
}  // namespace

std::optional<SimArgs> ParseSimArgs(int argc, const char* const* argv) {
    SimArgs a;
    uint64_t years = 0;
    bool haveSeed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const std::string_view value = argv[++i];
        if (arg == "--years") {
            if (!parseNumber(value, 1000, years) || years == 0) return std::nullopt;
        } else if (arg == "--seed") {
            if (!parseNumber(value, UINT64_MAX, a.seed)) return std::nullopt;
            haveSeed = true;
        } else if (arg == "--map") {
            if (value == "europe") a.mapType = 1;
            else if (value == "random") a.mapType = 2;
            else if (value == "centre") a.mapType = 3;
            else return std::nullopt;
        } else if (arg == "--dump" || arg == "--save" || arg == "--load") {
            if (value.empty()) return std::nullopt;
            (arg == "--dump" ? a.dumpFile : arg == "--save" ? a.saveFile : a.loadFile) = value;
        } else {
            return std::nullopt;
        }
    }
    if (years == 0) return std::nullopt;
    // A new game needs its seed and map; a saved game brings its own.
    if (a.loadFile.empty() ? !haveSeed || a.mapType == 0 : haveSeed || a.mapType != 0) return std::nullopt;
    a.years = static_cast<int>(years);
    return a;
}

}  // namespace kalvor
