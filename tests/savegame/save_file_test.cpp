#include "savegame/save_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "events/negotiation.h"
#include "realm/agents.h"
#include "state/state_schema.h"
#include "savegame/save_items.h"
#include "tests/savegame/save_fixture.h"
#include "tests/support/file_text.h"

namespace kalvor {
namespace save_file_test {

namespace fs = std::filesystem;
using testing::EachSaveLine;
using testing::NewWorld;

// A folder of its own for each test.
struct TempDir {
    fs::path dir;
    TempDir() {
        dir = fs::temp_directory_path() /
              ("kalvor-save-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~TempDir() { fs::remove_all(dir); }
    std::string operator/(const std::string& name) const { return (dir / name).string(); }
};

std::string readFile(const std::string& path) { return kalvor::testing::FileText(path); }
void writeFile(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Offset of the start of line n (1-based) in a CR LF text.
std::size_t lineStart(std::string_view text, int64_t n) {
    std::size_t pos = 0;
    for (int64_t i = 1; i < n; ++i) pos = text.find("\r\n", pos) + 2;
    return pos;
}
std::string_view lineAt(std::string_view text, int64_t n) {
    const std::size_t a = lineStart(text, n);
    return text.substr(a, text.find("\r\n", a) - a);
}
std::string replaceLine(std::string text, int64_t n, std::string_view with) {
    const std::size_t a = lineStart(text, n);
    text.replace(a, text.find("\r\n", a) - a, with);
    return text;
}

std::size_t cellBytes(save::Cell c) {
    switch (c) {
        case save::Cell::U8: case save::Cell::I8: return 1;
        case save::Cell::U16: case save::Cell::I16: return 2;
        case save::Cell::U32: case save::Cell::I32: return 4;
        case save::Cell::U64: return 8;
    }
    return 0;
}

// The line of an item for its outermost loop index, found by walking the
// fixed layout as the file is written.
int64_t lineOfItem(std::string_view name, int index) {
    int64_t line = 0, found = 0;
    std::function<void(const std::vector<save::Node>&, int, int)> walk = [&](const std::vector<save::Node>& nodes,
                                                                           int depth, int outer) {
        for (const save::Node& n : nodes) {
            if (found) return;
            if (n.item >= 0) {
                ++line;
                if (depth >= 1 && outer == index && save::FixedLayout().items[size_t(n.item)].name == name)
                    found = line;
                continue;
            }
            for (int k = n.lo; k <= n.hi && !found; ++k) walk(n.body, depth + 1, depth == 0 ? k : outer);
        }
    };
    walk(save::FixedLayout().root, 0, 0);
    return found;
}

// The line of an item's cell at the loop indexes `at` (outermost first), found
// by walking the layout as the file is written; 0 when it has none.
// `first` is the layout's first line in the file.
int64_t lineOfCell(const save::Layout& l, int64_t first, std::string_view name, std::vector<int> at) {
    int64_t line = first - 1, found = 0;
    std::vector<int> idx;
    std::function<void(const std::vector<save::Node>&)> walk = [&](const std::vector<save::Node>& nodes) {
        for (const save::Node& n : nodes) {
            if (found) return;
            if (n.item >= 0) {
                ++line;
                if (idx == at && l.items[size_t(n.item)].name == name) found = line;
                continue;
            }
            for (int k = n.lo; k <= n.hi && !found; ++k) {
                idx.push_back(k);
                walk(n.body);
                idx.pop_back();
            }
        }
    };
    walk(l.root);
    return found;
}

// The number of the item of that name in the fixed layout.
std::string itemId(std::string_view name) {
    for (const save::Item& it : save::FixedLayout().items)
        if (it.name == name) return std::to_string(it.id);
    return "?";
}

constexpr int64_t kFirstSingleValueLine = 1'745'701;
constexpr int64_t kFirstRegionLine = 1'746'262;

// Shared across the tests: one new world and its save text (making a world
// takes a moment).
class SaveFile : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        world_ = NewWorld(7).release();
        text_ = new std::string(SaveGameText(world_->st()));
    }
    static void TearDownTestSuite() {
        delete world_;
        delete text_;
    }
    static Sim* world_;
    static std::string* text_;
};
Sim* SaveFile::world_ = nullptr;
std::string* SaveFile::text_ = nullptr;

TEST_F(SaveFile, NewGameHasTheFixedLinesWithCrLfThenTheTrailer) {
    const std::string& t = *text_;
    EXPECT_EQ(save::FixedLayout().itemCount, kSaveItemCount);
    EXPECT_EQ(save::FixedLayout().lines, kSaveFixedLines);

    // Every line ends with CR LF; a bare LF or CR never occurs.
    int64_t lines = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\n') {
            ASSERT_GT(i, 0u);
            ASSERT_EQ(t[i - 1], '\r') << "line " << lines + 1;
            ++lines;
        } else if (t[i] == '\r') {
            ASSERT_EQ(t[i + 1], '\n') << "line " << lines + 1;
        }
    }
    ASSERT_EQ(t.back(), '\n');
    const int64_t secondMark = kSaveFixedLines + 2 + save::TrailerLayout().lines;
    EXPECT_EQ(lines, secondMark + save::SecondTrailerLayout().lines);

    const GameState& s = world_->st();
    // Landmarks of the layout: tile (1, 1), tile (2, 1), tile (1, 2), the
    // first single value, the last line, then the trailer's mark.
    EXPECT_EQ(lineAt(t, 1), std::to_string(s.TerrainCodeLayer(1, 1)));
    EXPECT_EQ(lineAt(t, 24), std::to_string(s.TerrainCodeLayer(2, 1)));
    EXPECT_EQ(lineAt(t, 7'591), std::to_string(s.TerrainCodeLayer(1, 2)));
    EXPECT_EQ(lineAt(t, 3), std::to_string(s.OwnerLayer(1, 1)));
    EXPECT_EQ(lineAt(t, kFirstSingleValueLine), std::to_string(s.TurnStep));
    EXPECT_EQ(lineAt(t, kFirstRegionLine + 1), std::to_string(s.RegionOwner[1]));
    EXPECT_EQ(lineAt(t, kFirstRegionLine + 61), std::to_string(s.CapitalX[1]));
    EXPECT_EQ(lineAt(t, 1'800'720), "FALSE");  // the reserved flags
    EXPECT_EQ(lineAt(t, kSaveFixedLines), std::to_string(s.SpecialRegionOwned[15]));
    EXPECT_EQ(lineAt(t, kSaveFixedLines + 1), save::kTrailerMark);
    EXPECT_EQ(lineAt(t, kSaveFixedLines + 2), std::to_string(s.PlayerPeople[1]));
    // The second section: the orders against nation 48 first.
    EXPECT_EQ(lineAt(t, secondMark), save::kSecondTrailerMark);
    EXPECT_EQ(lineAt(t, secondMark + 1), std::to_string(s.AgentEspionage[48]));
}

TEST_F(SaveFile, SaveLoadSaveGivesTheSameBytesAndState) {
    TempDir d;
    const std::string path = d / "savegame.sav";
    ASSERT_TRUE(SaveGameFile(*world_, path));
    EXPECT_EQ(readFile(path), *text_);

    // Into a different running game: everything the file holds comes back.
    auto other = NewWorld(99);
    other->st().NationName[1] = "Testland";
    const SaveResult r = LoadGameFile(*other, path);
    ASSERT_TRUE(r) << r.message;
    const std::string again = d / "again.sav";
    ASSERT_TRUE(SaveGameFile(*other, again));
    EXPECT_EQ(readFile(again), *text_);
    EXPECT_EQ(other->st().RandomGeneratorState.v, world_->st().RandomGeneratorState.v);
    EXPECT_EQ(other->st().ScoutingLayer.v, world_->st().ScoutingLayer.v);
    // The names come with the trailer.
    EXPECT_EQ(other->st().NationName[1].str(), world_->st().NationName[1].str());
    // Saving twice leaves one file, no temporary beside it.
    ASSERT_TRUE(SaveGameFile(*other, path));
    EXPECT_EQ(std::distance(fs::directory_iterator(d.dir), fs::directory_iterator()), 2);
}

// Every item set to the top and then the bottom of what the reader accepts
// comes back unchanged: numbers are written in full and read whole.
TEST_F(SaveFile, EveryItemRoundTripsAtItsExtremes) {
    for (bool top : {true, false}) {
        SCOPED_TRACE(top ? "top" : "bottom");
        auto st = std::make_unique<GameState>(world_->st());
        const save::Index at{1, 1, 1, 1};
        for (const save::Item& it : save::FixedLayout().items) {
            void* p = it.at(*st, at);
            const int64_t v = top ? it.hi : it.lo;
            switch (it.cell) {
                case save::Cell::U8: *static_cast<uint8_t*>(p) = uint8_t(v); break;
                case save::Cell::I8: *static_cast<int8_t*>(p) = int8_t(v); break;
                case save::Cell::U16: *static_cast<uint16_t*>(p) = uint16_t(v); break;
                case save::Cell::I16: *static_cast<int16_t*>(p) = int16_t(v); break;
                case save::Cell::U32: *static_cast<uint32_t*>(p) = uint32_t(v); break;
                case save::Cell::I32: *static_cast<int32_t*>(p) = int32_t(v); break;
                case save::Cell::U64: *static_cast<uint64_t*>(p) = uint64_t(v); break;
            }
        }
        st->TaskbarWindow = 0x12345678;
        st->RandomGeneratorState[1] = top ? ~0ull : 0;
        auto back = std::make_unique<GameState>(world_->st());
        back->TaskbarWindow = 77;
        const SaveResult r = ParseSaveText(SaveGameText(*st), *back);
        ASSERT_TRUE(r) << r.message;
        for (const save::Item& it : save::FixedLayout().items) {
            // The count of the agents' orders is that of the orders loaded.
            if (it.zeroOnWrite || it.name == "AgentMissionCount") continue;
            EXPECT_EQ(std::memcmp(it.at(*st, at), it.at(*back, at), cellBytes(it.cell)), 0) << it.name;
        }
        EXPECT_EQ(back->RandomGeneratorState[1], st->RandomGeneratorState[1]);
        // The task bar handle is this session's: written as 0, ignored when read.
        EXPECT_EQ(back->TaskbarWindow, 77u);
        EXPECT_EQ(lineAt(SaveGameText(*st), kFirstSingleValueLine + 555), "0");
    }
}

// Values whose text is longer than the narrow forms of the layout.
TEST_F(SaveFile, LargeNumbersAreWrittenInFull) {
    auto st = std::make_unique<GameState>(world_->st());
    st->LossBalance = -2'000'000'000;
    st->RegionChristians[3] = 1'400'000;
    st->NationSubjects[47] = 12'345'678;
    st->PersonState[5] = 3;
    st->RegionPopulationGrowth[2] = -5;
    st->BorderLayer(4, 4) = 2;  // a flag byte of 2 is written TRUE and reads back as 1
    const std::string t = SaveGameText(*st);
    EXPECT_EQ(lineAt(t, kFirstSingleValueLine + 541), "-2000000000");
    auto back = std::make_unique<GameState>(world_->st());
    ASSERT_TRUE(ParseSaveText(t, *back));
    EXPECT_EQ(back->LossBalance, -2'000'000'000);
    EXPECT_EQ(back->RegionChristians[3], 1'400'000);
    EXPECT_EQ(back->NationSubjects[47], 12'345'678);
    EXPECT_EQ(back->PersonState[5], 3);
    EXPECT_EQ(back->RegionPopulationGrowth[2], -5);
    EXPECT_EQ(back->BorderLayer(4, 4), 1);
}

// A value may be spelled otherwise than the writer spells it (leading
// zeros, a minus before 0, a bare LF for a line end): each reads as the
// same value as the writer's spelling, next to lines in the writer's own.
TEST_F(SaveFile, OtherSpellingsOfAValueReadAsTheWritersOwn) {
    const std::string& t = *text_;
    const int64_t year = kFirstSingleValueLine + 66, loss = kFirstSingleValueLine + 541;
    auto bareLf = [](std::string text, int64_t n) {
        text.erase(text.find("\r\n", lineStart(text, n)), 1);
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
        int year, owner11, border12;  // Year, OwnerLayer(1, 1), BorderLayer(1, 1)
        int64_t loss;
    };
    const int y = world_->st().Year, o = world_->st().OwnerLayer(1, 1);
    const int b = world_->st().BorderLayer(1, 1) != 0;
    const int64_t l = world_->st().LossBalance;
    const std::vector<Case> cases = {
        {"leading zeros", replaceLine(t, year, "0000000000000000000000000009"), 9, o, b, l},
        {"a minus before 0", replaceLine(t, 3, "-0"), y, 0, b, l},
        {"a negative value", replaceLine(t, loss, "-000123"), y, o, b, -123},
        {"a number with a bare LF", bareLf(replaceLine(t, year, "12"), year), 12, o, b, l},
        {"a flag with a bare LF", bareLf(replaceLine(t, 12, "TRUE"), 12), y, o, 1, l},
        {"FALSE with a bare LF", bareLf(replaceLine(t, 12, "FALSE"), 12), y, o, 0, l},
        {"every line with a bare LF", [&] {
             std::string lf;
             for (std::size_t a = 0, z; (z = t.find("\r\n", a)) != std::string::npos; a = z + 2)
                 lf.append(t, a, z - a).append("\n");
             return lf;
         }(), y, o, b, l},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto into = std::make_unique<GameState>(world_->st());
        into->Year = 0;
        into->OwnerLayer(1, 1) = 51;
        const SaveResult r = ParseSaveText(c.text, *into);
        ASSERT_TRUE(r) << r.message;
        EXPECT_EQ(static_cast<int>(into->Year), c.year);
        EXPECT_EQ(static_cast<int>(into->OwnerLayer(1, 1)), c.owner11);
        EXPECT_EQ(into->BorderLayer(1, 1) != 0, c.border12 != 0);
        EXPECT_EQ(static_cast<int64_t>(into->LossBalance), c.loss);
        // The lines beside it read as written.
        EXPECT_EQ(into->OwnerLayer(2, 1), world_->st().OwnerLayer(2, 1));
        EXPECT_EQ(into->CapitalX[1], world_->st().CapitalX[1]);
    }
}

// The hash of what a save holds: alike for a state and the state its file
// loads into, whatever the file leaves out; different for any value it
// holds.
TEST_F(SaveFile, TheSavedHashIsThatOfTheFile) {
    auto st = std::make_unique<GameState>(world_->st());
    const uint64_t h = SavedGameHash(*st);
    EXPECT_EQ(SavedGameHash(*st), h);
    auto back = std::make_unique<GameState>(world_->st());
    back->Year = 77;
    back->ScreenWidth = 1;
    ASSERT_TRUE(ParseSaveText(SaveGameText(*st), *back));
    EXPECT_EQ(SavedGameHash(*back), h);

    st->TaskbarWindow = 0x12345678;  // written as 0
    st->BorderLayer(4, 4) = st->BorderLayer(4, 4) ? 2 : 0;  // a flag is written TRUE or FALSE
    EXPECT_EQ(SavedGameHash(*st), h);
    st->Year = static_cast<uint8_t>(st->Year + 1);
    EXPECT_NE(SavedGameHash(*st), h);
    st->Year = world_->st().Year;
    st->NationName[3] = "Another";
    EXPECT_NE(SavedGameHash(*st), h);
    st->NationName[3] = world_->st().NationName[3];
    st->BorderLayer(330, 230) = st->BorderLayer(330, 230) ? 0 : 1;
    EXPECT_NE(SavedGameHash(*st), h);
}

TEST_F(SaveFile, LoadingDerivesRoadsAndScreenSize) {
    auto st = std::make_unique<GameState>(world_->st());
    st->RoadPieceLayers[1](10, 12) = 6;
    st->RoadPieceLayers[2](10, 12) = 0;
    st->RoadPieceLayers[3](10, 12) = 0;
    for (int p = 1; p <= 3; ++p) st->RoadPieceLayers[p](11, 12) = 0;
    st->ScreenMode = 3;
    st->RoadLayer(10, 12) = 0;
    st->RoadLayer(11, 12) = 0;
    st->RoadLayer(12, 12) = 1;  // a road the generator laid without pieces
    const std::string t = SaveGameText(*st);
    // A file of the fixed layout alone: roads where the pieces lie.
    const std::string fixedOnly = t.substr(0, lineStart(t, kSaveFixedLines + 1));

    auto running = std::make_unique<GameState>(world_->st());
    running->RoadLayer(10, 12) = 0;
    running->RoadLayer(11, 12) = 1;  // no pieces in the file: the running game's road stays
    running->RoadLayer(12, 12) = 0;
    running->ScreenWidth = 640;
    running->ScreenHeight = 480;
    auto whole = std::make_unique<GameState>(*running);
    ASSERT_TRUE(ParseSaveText(fixedOnly, *running));
    EXPECT_EQ(running->RoadLayer(10, 12), 1);
    EXPECT_EQ(running->RoadLayer(11, 12), 1);
    EXPECT_EQ(running->RoadLayer(12, 12), 0);
    EXPECT_EQ(running->ScreenWidth, 1024);
    EXPECT_EQ(running->ScreenHeight, 768);
    // With the trailer, the roads are the saved game's, to the tile.
    ASSERT_TRUE(ParseSaveText(t, *whole));
    EXPECT_EQ(whole->RoadLayer(10, 12), 1);
    EXPECT_EQ(whole->RoadLayer(11, 12), 0);
    EXPECT_EQ(whole->RoadLayer(12, 12), 1);
    EXPECT_EQ(whole->ScreenWidth, 1024);
}

// The agents' orders against the other players' nations (a single-player
// game lists them too) come back with the count of all orders, and the
// running game's do not stay. A file of an earlier build, which ends
// before the trailer's second section, holds no such orders: its count is
// that of the orders it holds, and it opens no window of the running game.
TEST_F(SaveFile, OrdersAgainstOtherPlayersNationsComeBackWithTheirCount) {
    auto game = std::make_unique<Sim>(3);
    game->st() = world_->st();
    ASSERT_TRUE(SetAgentMission(*game, 1, 49, static_cast<int>(AgentMission::Sabotage), true));
    ASSERT_TRUE(SetAgentMission(*game, 1, 52, static_cast<int>(AgentMission::Missioning), true));
    ASSERT_TRUE(SetAgentMission(*game, 1, 12, static_cast<int>(AgentMission::Robbery), true));
    const int orders = game->st().AgentMissionCount;
    ASSERT_EQ(orders, AgentMissionsSet(game->st()));
    const std::string text = SaveGameText(game->st());

    auto runningGame = [&] {
        auto running = std::make_unique<GameState>(world_->st());
        running->AgentRumouring[50] = 1;
        running->AgentMissionCount = 3;
        running->WindowVisible[windowIndex(WindowId::handelverhandlung)] = 1;
        running->TalkPartnerType[talk::kTrade] = 4;
        return running;
    };
    auto into = runningGame();
    SaveResult r = ParseSaveText(text, *into);
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(into->AgentSabotage[49], 1);
    EXPECT_EQ(into->AgentMissioning[52], 1);
    EXPECT_EQ(into->AgentRobbery[12], 1);
    EXPECT_EQ(into->AgentRumouring[50], 0);
    EXPECT_EQ(into->AgentMissionCount, orders);

    // An earlier build's file: the same text up to the second section.
    const std::string earlier = text.substr(0, text.find(save::kSecondTrailerMark));
    into = runningGame();
    r = ParseSaveText(earlier, *into);
    ASSERT_TRUE(r) << r.message;
    for (int n = playerNation(2); n <= kNationCount; ++n)
        for (int m = 1; m <= kAgentMissionKinds; ++m) EXPECT_FALSE(AgentMissionSet(*into, n, m)) << n << " " << m;
    EXPECT_EQ(into->AgentRobbery[12], 1);
    EXPECT_EQ(into->AgentMissionCount, orders - 2);
    EXPECT_EQ(into->AgentMissionCount, AgentMissionsSet(*into));
    EXPECT_EQ(into->WindowVisible[windowIndex(WindowId::handelverhandlung)], 0);
    EXPECT_EQ(into->TalkPartnerType[talk::kTrade], 0);
}

// A file of the fixed layout alone (as another writer would make it) loads;
// what the trailer carries keeps the running game's values.
TEST_F(SaveFile, FixedLayoutWithoutTrailerLoads) {
    const std::string& t = *text_;
    const std::string fixedOnly = t.substr(0, lineStart(t, kSaveFixedLines + 1));
    auto running = std::make_unique<GameState>(world_->st());
    running->ScoutingLayer(5, 5) = 3;
    running->RandomGeneratorState[2] = 42;
    running->NationName[1] = "Testland";
    running->ClockRowWait[1] = 7;
    const SaveResult r = ParseSaveText(fixedOnly, *running);
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(running->ScoutingLayer(5, 5), 3);
    EXPECT_EQ(running->RandomGeneratorState[2], 42u);
    EXPECT_EQ(running->NationName[1].str(), "Testland");
    EXPECT_EQ(running->ClockRowWait[1], 7u);
}

// Damaged files: each gives its error naming the line and the item, and the
// running game does not change at all.
TEST_F(SaveFile, DamagedFilesChangeNothing) {
    const std::string& t = *text_;
    const std::string cutShort = t.substr(0, lineStart(t, 1'000'001));
    const std::string cutMidLine = t.substr(0, lineStart(t, 1'500'000) + lineAt(t, 1'500'000).size() - 1);
    const int64_t trailerEnd = kSaveFixedLines + 2 + save::TrailerLayout().lines + save::SecondTrailerLayout().lines;
    // Army 3 at column 5 of row 0: off the map, yet not a free slot.
    const int64_t posX3 = lineOfItem("ArmyPosX", 3), posY3 = lineOfItem("ArmyPosY", 3);
    const std::string armyOffMap = replaceLine(replaceLine(t, posX3, "5"), posY3, "0");
    auto placeAt = [&t](const char* x, const char* y, int army, const char* col, const char* row) {
        return replaceLine(replaceLine(t, lineOfItem(x, army), col), lineOfItem(y, army), row);
    };
    const std::string targetOffMap = placeAt("ArmyTargetX", "ArmyTargetY", 260, "0", "7");
    const std::string contactOffMap = placeAt("ArmyContactX", "ArmyContactY", 7, "12", "0");
    const std::string savedOffMap = placeAt("ArmySavedTargetX", "ArmySavedTargetY", 9, "3", "0");
    struct Case {
        const char* what;
        std::string text;  // empty with missing: no file at all
        bool missing;
        std::string expect;  // part of the message
    };
    const std::vector<Case> cases = {
        {"cut short", cutShort, false, "line 1000001 (item"},
        {"cut mid-line", cutMidLine, false, "line 1500000 ("},
        {"a letter in a number", replaceLine(t, kFirstSingleValueLine + 66, "7a0"), false,
         "line 1745767 (item 87, Year): \"7a0\" is not a whole number"},
        {"an extra line", t + "0\r\n", false, "line " + std::to_string(trailerEnd + 1)},
        {"an extra line instead of the trailer", t.substr(0, lineStart(t, kSaveFixedLines + 1)) + "0\r\n", false,
         "line 2109232 (after the last item): a line too many"},
        {"an extra line instead of the trailer's second section",
         t.substr(0, lineStart(t, trailerEnd - save::SecondTrailerLayout().lines)) + "0\r\n", false,
         "line " + std::to_string(trailerEnd - save::SecondTrailerLayout().lines) +
             " (after the trailer): a line too many: \"0\" where the file should end"},
        {"an owner of 99", replaceLine(t, 3, "99"), false, "line 3 (item 2, OwnerLayer(1, 1)): 99 is outside 0..52"},
        {"a capital column of 400", replaceLine(t, kFirstRegionLine + 61, "400"), false,
         "line 1746323 (item 643, CapitalX[1]): 400 is outside 0..330"},
        {"a flag that is not TRUE or FALSE", replaceLine(t, 12, "TRUE "), false, "item 11, BorderLayer(1, 1)"},
        {"a number too large for its field", replaceLine(t, kFirstSingleValueLine + 66, "256"), false,
         "256 is outside 0..255"},
        {"an army at column 5, row 0", armyOffMap, false,
         "line " + std::to_string(posY3) + " (item " + itemId("ArmyPosY") +
             ", ArmyPosY[3]): army 3 stands at column 5, row 0, which is "
             "neither a tile of the map (columns 1..330, rows 1..230) nor free (both 0)"},
        {"a target in column 0", targetOffMap, false,
         "(item " + itemId("ArmyTargetX") + ", ArmyTargetX[260]): army 260 is sent to column 0, row 7"},
        {"a contact in row 0", contactOffMap, false,
         "(item " + itemId("ArmyContactY") + ", ArmyContactY[7]): army 7 has its contact at column 12, row 0"},
        {"a saved target in row 0", savedOffMap, false,
         "(item " + itemId("ArmySavedTargetY") + ", ArmySavedTargetY[9]): army 9 keeps its target at column 3"},
        // A bad line is shown by an excerpt with its control characters
        // escaped: a NUL byte does not cut the reason off, and a line of a
        // million bytes gives a short message.
        {"a NUL byte in a number", replaceLine(t, kFirstSingleValueLine + 66, std::string("7\0\x01z", 4)), false,
         "(item 87, Year): \"7\\x00\\x01z\" is not a whole number"},
        {"a line of a million bytes", replaceLine(t, kFirstSingleValueLine + 66, std::string(1'000'000, '9')), false,
         "(item 87, Year): \"9999999999999999999999999999999999999999\" (1000000 bytes in all) is outside 0..255"},
        // The last lines of a file are read on the careful path: a value
        // out of range or a missing line end there is found as anywhere.
        {"the last line without its line end", t.substr(0, t.size() - 2), false,
         "line " + std::to_string(trailerEnd) + " (item "},
        {"the fixed layout's last line out of range, no trailer",
         replaceLine(t.substr(0, lineStart(t, kSaveFixedLines + 1)), kSaveFixedLines, "256"), false,
         "line 2109231 (item 830, SpecialRegionOwned[15]): 256 is outside 0..255"},
        {"the fixed layout's last line without its line end, no trailer",
         t.substr(0, lineStart(t, kSaveFixedLines + 1) - 2), false,
         "line 2109231 (item 830, SpecialRegionOwned[15]): the line has no line end"},
        {"an empty file", "", false, "the file is empty"},
        {"a missing file", "", true, "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir d;
        const std::string path = d / "savegame.sav";
        if (!c.missing) writeFile(path, c.text);
        auto running = std::make_unique<Sim>(11);
        running->st() = world_->st();
        running->st().Year = 9;
        running->st().OwnerLayer(1, 1) = 4;
        running->st().CapitalX[1] = 17;
        const uint64_t before = StateHash(running->st());
        const auto copy = std::make_unique<GameState>(running->st());
        const SaveResult r = LoadGameFile(*running, path);
        EXPECT_FALSE(r);
        EXPECT_NE(r.message.find(c.expect), std::string::npos) << r.message;
        EXPECT_EQ(r.message.find('\n'), std::string::npos) << "one line";
        EXPECT_LT(r.message.size(), 300u) << "a short line";
        EXPECT_EQ(StateHash(running->st()), before);
        EXPECT_EQ(running->st().Year, 9);
        EXPECT_EQ(running->st().OwnerLayer(1, 1), 4);
        EXPECT_EQ(running->st().CapitalX[1], 17);
        EXPECT_EQ(running->st().TerrainCodeLayer.v, copy->TerrainCodeLayer.v);
        EXPECT_EQ(running->st().RoadLayer.v, copy->RoadLayer.v);
    }
}

// Values at the edges of their ranges deep inside the long runs of the
// file (a tile in the middle of a row of the map, a tile's road piece of
// plane 2, the last tile, the last cell of the statistics, a tile of the
// trailer's scouting layer): the edge itself loads, one beyond is refused
// with the line and the cell named, as is a damaged number there.
TEST_F(SaveFile, ValuesAtTheirRangesEdgesInsideTheMapAndTables) {
    const std::string& t = *text_;
    const int64_t trailerFirst = kSaveFixedLines + 2;  // after the trailer's mark
    auto tile = [](std::string_view name, int x, int y) {
        return lineOfCell(save::FixedLayout(), 1, name, {y, x});
    };
    const int64_t fort = tile("FortificationLayer", 200, 100), owner = tile("OwnerLayer", 330, 230);
    const int64_t ownerMid = tile("OwnerLayer", 17, 5), terrain = tile("TerrainCodeLayer", 2, 1);
    const int64_t road = lineOfCell(save::FixedLayout(), 1, "RoadPieceLayers", {60, 45, 2});
    const int64_t stat = lineOfCell(save::FixedLayout(), 1, "StatHistory", {2, 729, 200});
    const int64_t scout = lineOfCell(save::TrailerLayout(), trailerFirst, "ScoutingLayer", {7, 100});
    ASSERT_TRUE(fort && owner && ownerMid && terrain && road && stat && scout);
    auto in = [](int64_t line, const std::string& item, const std::string& cell) {
        return "line " + std::to_string(line) + " (item " + item + ", " + cell + "): ";
    };
    const std::string fortAt = in(fort, itemId("FortificationLayer"), "FortificationLayer(200, 100)");
    const std::string ownerAt = in(owner, itemId("OwnerLayer"), "OwnerLayer(330, 230)");
    const std::string ownerMidAt = in(ownerMid, itemId("OwnerLayer"), "OwnerLayer(17, 5)");
    const std::string terrainAt = in(terrain, itemId("TerrainCodeLayer"), "TerrainCodeLayer(2, 1)");
    const std::string roadAt = in(road, itemId("RoadPieceLayers"), "RoadPieceLayers(45, 60, plane 2)");
    const std::string statAt = in(stat, itemId("StatHistory"), "StatHistory[2][729][200]");
    struct Case {
        int64_t line;
        const char* value;
        std::string refused;  // the message's start from the line on; empty: loads
        std::function<int(const GameState&)> cell;
    };
    const std::vector<Case> cases = {
        {fort, "8", "", [](const GameState& s) { return int(s.FortificationLayer(200, 100)); }},
        {fort, "9", fortAt + "9 is outside 0..8", nullptr},
        {owner, "52", "", [](const GameState& s) { return int(s.OwnerLayer(330, 230)); }},
        {owner, "53", ownerAt + "53 is outside 0..52", nullptr},
        {owner, "0", "", [](const GameState& s) { return int(s.OwnerLayer(330, 230)); }},
        {ownerMid, "-1", ownerMidAt + "-1 is outside 0..52", nullptr},
        {ownerMid, "4x", ownerMidAt + "\"4x\" is not a whole number", nullptr},
        {ownerMid, "", ownerMidAt + "\"\" is not a whole number", nullptr},
        {terrain, "300", "", [](const GameState& s) { return int(s.TerrainCodeLayer(2, 1)); }},
        {terrain, "301", terrainAt + "301 is outside 0..300", nullptr},
        {road, "16", "", [](const GameState& s) { return int(s.RoadPieceLayers[2](45, 60)); }},
        {road, "17", roadAt + "17 is outside 0..16", nullptr},
        {stat, "255", "", [](const GameState& s) { return int(s.StatHistory[2][729][200]); }},
        {stat, "256", statAt + "256 is outside 0..255", nullptr},
        {scout, "3", "", [](const GameState& s) { return int(s.ScoutingLayer(100, 7)); }},
        {scout, "4", "ScoutingLayer(100, 7)): 4 is outside 0..3", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.value);
        auto into = std::make_unique<GameState>(world_->st());
        const SaveResult r = ParseSaveText(replaceLine(t, c.line, c.value), *into);
        if (c.refused.empty()) {
            ASSERT_TRUE(r) << r.message;
            EXPECT_EQ(c.cell(*into), std::stoi(c.value));
            // The cells beside it read as written.
            EXPECT_EQ(into->OwnerLayer(329, 230), world_->st().OwnerLayer(329, 230));
            EXPECT_EQ(into->StatHistory[2][729][199], world_->st().StatHistory[2][729][199]);
        } else {
            EXPECT_FALSE(r);
            EXPECT_NE(r.message.find(c.refused), std::string::npos) << r.message;
        }
    }
}

// The count of the capital's refusal notice was a byte in earlier builds
// and is a 16-bit count now, on the same line of the trailer: an earlier
// build's value loads, and the whole count is written and read back.
TEST_F(SaveFile, TheRecruitNoticeCountOfAnEarlierBuildLoadsAndTheWholeCountComesBack) {
    const std::string& t = *text_;
    const int64_t line = lineOfCell(save::TrailerLayout(), kSaveFixedLines + 2, "RecruitNoticeTicks", {});
    ASSERT_NE(line, 0);
    EXPECT_EQ(lineAt(t, line), "3") << "a new game's count, written as an earlier build wrote it";
    struct Case {
        const char* value;
        bool loads;
    };
    // 255: the top of an earlier build's byte.
    const Case cases[] = {{"255", true}, {"256", true}, {"65535", true}, {"65536", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto into = std::make_unique<GameState>(world_->st());
        into->RecruitNoticeTicks = 7;
        const SaveResult r = ParseSaveText(replaceLine(t, line, c.value), *into);
        EXPECT_EQ(static_cast<bool>(r), c.loads) << r.message;
        if (!c.loads) {
            EXPECT_NE(r.message.find("65536 is outside 0..65535"), std::string::npos) << r.message;
            EXPECT_EQ(into->RecruitNoticeTicks, 7) << "a refused file changes nothing";
            continue;
        }
        EXPECT_EQ(into->RecruitNoticeTicks, std::stoi(c.value));
        EXPECT_EQ(lineAt(SaveGameText(*into), line), c.value);
    }
}

// Numbers of one to five digits, at the edges of each length, are written
// in full and read back, each line beside the others in a row of the map.
TEST_F(SaveFile, NumbersOfEveryLengthAreWrittenAndReadBack) {
    auto st = std::make_unique<GameState>(world_->st());
    const uint16_t values[] = {0, 9, 10, 99, 100, 999, 1000, 9999, 10000, 65535};
    for (int k = 0; k < int(std::size(values)); ++k) st->ProductionLayer(100 + k, 50) = values[k];
    const std::string t = SaveGameText(*st);
    auto back = std::make_unique<GameState>(world_->st());
    ASSERT_TRUE(ParseSaveText(t, *back));
    for (int k = 0; k < int(std::size(values)); ++k) {
        SCOPED_TRACE(values[k]);
        const int64_t line = lineOfCell(save::FixedLayout(), 1, "ProductionLayer", {50, 100 + k});
        EXPECT_EQ(lineAt(t, line), std::to_string(values[k]));
        EXPECT_EQ(back->ProductionLayer(100 + k, 50), values[k]);
    }
}

// A count the game never makes negative (staff, soldiers, weapon parts,
// colonists, the people of a realm and of a region by confession, a
// capital's garrison) is refused below 0 as every other value out of its
// range is, with its line and item named; 0 loads. The pools of volunteers
// go below 0 in play (a muster and the armies' yearly draw take men
// unchecked), and load so.
TEST_F(SaveFile, CountsBelowZeroAreRefused) {
    const std::string& t = *text_;
    // A single value stands on the line of its item's number plus 1,745,680.
    auto single = [](std::string_view name) { return 1'745'680 + std::stoll(itemId(name)); };
    const struct {
        std::string item;
        int64_t line;
        std::string named;
    } cases[] = {
        {"Physicians", single("Physicians"), "Physicians"},
        {"TaxCollectors", single("TaxCollectors"), "TaxCollectors"},
        {"LeadingClerks", single("LeadingClerks"), "LeadingClerks"},
        {"IronParts", single("IronParts"), "IronParts"},
        {"TroopsLightInfantry", lineOfItem("TroopsLightInfantry", 47), "TroopsLightInfantry[47]"},
        {"TroopsMountainWarriors", lineOfItem("TroopsMountainWarriors", 12), "TroopsMountainWarriors[12]"},
        {"ColonyPopulation", lineOfItem("ColonyPopulation", 3), "ColonyPopulation[3]"},
        {"NationSubjects", lineOfItem("NationSubjects", 47), "NationSubjects[47]"},
        {"NationSubjects", lineOfItem("NationSubjects", 1), "NationSubjects[1]"},
        {"RegionInhabitants", lineOfItem("RegionInhabitants", 1), "RegionInhabitants[1]"},
        {"RegionChristians", lineOfItem("RegionChristians", 100), "RegionChristians[100]"},
        {"RegionMoslems", lineOfItem("RegionMoslems", 42), "RegionMoslems[42]"},
        {"RegionPagans", lineOfItem("RegionPagans", 7), "RegionPagans[7]"},
        {"RegionGarrison", lineOfItem("RegionGarrison", 63), "RegionGarrison[63]"},
    };
    // Every count at 0 together loads (a refusal would name its line).
    std::string zeros = t;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        auto into = std::make_unique<GameState>(world_->st());
        const SaveResult below = ParseSaveText(replaceLine(t, c.line, "-1"), *into);
        EXPECT_FALSE(below);
        EXPECT_NE(below.message.find("line " + std::to_string(c.line) + " (item " + itemId(c.item) + ", " + c.named +
                                     "): -1 is outside 0..2147483647"),
                  std::string::npos)
            << below.message;
        zeros = replaceLine(zeros, c.line, "0");
    }
    {
        auto into = std::make_unique<GameState>(world_->st());
        const SaveResult none = ParseSaveText(zeros, *into);
        EXPECT_TRUE(none) << none.message;
        EXPECT_EQ(into->NationSubjects[47], 0);
        EXPECT_EQ(into->RegionGarrison[63], 0);
    }
    std::string pools = replaceLine(t, lineOfItem("NationVolunteers", 47), "-5000");
    pools = replaceLine(pools, lineOfItem("RegionVolunteers", 9), "-12000");
    auto into = std::make_unique<GameState>(world_->st());
    const SaveResult r = ParseSaveText(pools, *into);
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(into->NationVolunteers[47], -5000);
    EXPECT_EQ(into->RegionVolunteers[9], -12000);
}

// Every name the trailer keeps, each at the first line it stands on: its
// item, the loop indexes of that line and the line's number.
struct NameLine {
    const save::Item* item;
    save::Index idx{};
    int64_t line;
};
std::vector<NameLine> everyNameKind() {
    std::vector<NameLine> out;
    auto scan = [&out](const save::Layout& l, int64_t first) {
        int64_t line = first - 1;
        save::Index idx{};
        std::function<void(const std::vector<save::Node>&, int)> walk = [&](const std::vector<save::Node>& nodes,
                                                                           int depth) {
            for (const save::Node& n : nodes) {
                if (n.item >= 0) {
                    ++line;
                    const save::Item& it = l.items[size_t(n.item)];
                    const bool seen = std::any_of(out.begin(), out.end(), [&](const NameLine& x) { return x.item->name == it.name; });
                    if (it.form == save::Form::Text && !seen) {
                        NameLine x{&it, {}, line};
                        std::copy(std::begin(idx), std::end(idx), std::begin(x.idx));
                        out.push_back(x);
                    }
                    continue;
                }
                for (int k = n.lo; k <= n.hi; ++k) {
                    idx[depth] = k;
                    walk(n.body, depth + 1);
                }
            }
        };
        walk(l.root, 0);
    };
    const int64_t trailer = kSaveFixedLines + 2;
    scan(save::TrailerLayout(), trailer);
    scan(save::SecondTrailerLayout(), trailer + save::TrailerLayout().lines + 1);
    return out;
}

// A name holds no control character: the C0 controls, DEL, the C1 controls
// U+0080..U+009F, the byte-order mark and the line and paragraph
// separators are refused in every kind of name with the line, the item and
// the character named; the characters on either side of each range load as
// they stand. A running game whose name holds one saves it as a space, so
// that its file loads.
TEST_F(SaveFile, NamesWithControlCharactersAreRefused) {
    const std::string& t = *text_;
    const std::vector<NameLine> names = everyNameKind();
    for (const char* kind : {"RelativeName", "NationName", "PersonDesignation", "MarriageSpouseName",
                             "RelativeDeathName", "HostileDeedValue", "WarningRegionName"})
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const NameLine& n) { return n.item->name == kind; }))
            << kind;
    const struct {
        std::string ch;
        const char* code;  // nullptr: the character loads
    } cases[] = {
        {"\x01", "U+0001"},          {"\t", "U+0009"},           {"\x1F", "U+001F"},
        {" ", nullptr},              {"~", nullptr},             {"\x7F", "U+007F"},
        {"\xC2\x80", "U+0080"},      {"\xC2\x85", "U+0085"},     {"\xC2\x9F", "U+009F"},
        {"\xC2\xA0", nullptr},       {"\xC3\xA4", nullptr},      {"\xE2\x80\xA7", nullptr},
        {"\xE2\x80\xA8", "U+2028"},  {"\xE2\x80\xA9", "U+2029"}, {"\xE2\x80\xAA", nullptr},
        {"\xEF\xBB\xBE", nullptr},   {"\xEF\xBB\xBF", "U+FEFF"}, {"\xEF\xBC\x80", nullptr},
    };
    // Every character in the first kind of name; in every other kind a
    // character refused and one that loads (the reader's rule is one).
    auto shown = [&](const NameLine& n, const std::string& ch) {
        return &n == &names.front() || ch == "\xC2\x85" || ch == "\xC3\xA4";
    };
    for (const NameLine& n : names) {
        for (const auto& c : cases) {
            if (!shown(n, c.ch)) continue;
            SCOPED_TRACE(n.item->name + " with " + (c.code ? c.code : "a character that loads"));
            const std::string name = "Ab" + c.ch + "c";
            auto into = std::make_unique<GameState>(world_->st());
            const SaveResult r = ParseSaveText(replaceLine(t, n.line, name), *into);
            if (!c.code) {
                ASSERT_TRUE(r) << r.message;
                EXPECT_EQ(n.item->text(*into, n.idx), name);
                continue;
            }
            EXPECT_FALSE(r);
            EXPECT_NE(r.message.find("line " + std::to_string(n.line) + " (item "), std::string::npos) << r.message;
            EXPECT_NE(r.message.find(n.item->name), std::string::npos) << r.message;
            EXPECT_NE(r.message.find(std::string("the text holds a control character (") + c.code + ")"),
                      std::string::npos)
                << r.message;

            // The same name in a running game is saved with a space for it.
            auto running = std::make_unique<GameState>(world_->st());
            n.item->setText(*running, n.idx, name);
            into = std::make_unique<GameState>(world_->st());
            const SaveResult back = ParseSaveText(SaveGameText(*running), *into);
            ASSERT_TRUE(back) << back.message;
            EXPECT_EQ(n.item->text(*into, n.idx), "Ab c");
            EXPECT_EQ(SavedGameHash(*running), SavedGameHash(*into)) << "the hash is that of the file";
        }
    }
}

// No saved game is larger than every line at its widest value. A file of
// exactly that is read (and judged by its values); one byte more, or an
// endless file, is refused for its size, unless Ctrl-Z ends the text in
// time.
TEST_F(SaveFile, AFileLargerThanAnySaveIsRefused) {
    std::string widest;
    auto line = [&](const save::Item& it) {
        // A text at its widest: as many characters as it holds, each of four bytes.
        if (it.form == save::Form::Text)
            for (int c = 0; c < it.chars; ++c) widest += "\xF0\x9F\x98\x80";
        else if (it.form == save::Form::Flag) widest += "FALSE";
        else if (it.cell == save::Cell::U64) widest += "18446744073709551615";
        else {
            const std::string lo = std::to_string(it.lo), hi = std::to_string(it.hi);
            widest += lo.size() > hi.size() ? lo : hi;
        }
        widest += "\r\n";
    };
    EachSaveLine(save::FixedLayout(), save::FixedLayout().root, line);
    widest += save::kTrailerMark;
    widest += "\r\n";
    EachSaveLine(save::TrailerLayout(), save::TrailerLayout().root, line);
    widest += save::kSecondTrailerMark;
    widest += "\r\n";
    EachSaveLine(save::SecondTrailerLayout(), save::SecondTrailerLayout().root, line);
    EXPECT_EQ(widest.size(), LargestSaveFileBytes());
    EXPECT_GT(LargestSaveFileBytes(), text_->size());

    struct Case {
        const char* what;
        std::string text;
        bool tooLarge;
    };
    const std::vector<Case> cases = {
        {"the widest file", widest, false},
        {"a byte more", widest + "0", true},
        {"the widest file, Ctrl-Z and more", widest + "\x1A" + std::string(70000, 'z'), false},
        {"a good file, Ctrl-Z and more", *text_ + "\x1A" + std::string(LargestSaveFileBytes(), 'z'), false},
        {"Ctrl-Z a byte too late", widest + "0\x1A", true},
    };
    TempDir d;
    const std::string path = d / "savegame.sav";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path, c.text);
        auto running = std::make_unique<Sim>(11);
        running->st() = world_->st();
        const SaveResult r = LoadGameFile(*running, path);
        EXPECT_EQ(r.message.find("larger than any saved game") != std::string::npos, c.tooLarge) << r.message;
    }
    auto running = std::make_unique<Sim>(11);
    running->st() = world_->st();
    running->st().Year = 9;
    const SaveResult r = LoadGameFile(*running, "/dev/zero");
    EXPECT_EQ(r.message, "/dev/zero: the file is larger than any saved game can be (" +
                             std::to_string(LargestSaveFileBytes()) + " bytes)");
    EXPECT_EQ(running->st().Year, 9);
}

TEST_F(SaveFile, NetworkGameRefusesSaveAndLoad) {
    TempDir d;
    const std::string path = d / "savegame.sav";
    ASSERT_TRUE(SaveGameFile(*world_, path));
    auto net = std::make_unique<Sim>(3);
    net->st() = world_->st();
    for (uint8_t mode : {1, 3}) {
        net->st().MultiplayerMode = mode;
        const uint8_t year = net->st().Year = 55;
        const uint64_t before = StateHash(net->st());
        const SaveResult l = LoadGameFile(*net, path);
        EXPECT_FALSE(l);
        EXPECT_NE(l.message.find("network game"), std::string::npos);
        EXPECT_EQ(StateHash(net->st()), before);
        EXPECT_EQ(net->st().Year, year);
        const std::string other = d / "net.sav";
        EXPECT_FALSE(SaveGameFile(*net, other));
        EXPECT_FALSE(fs::exists(other));
    }
}

// A save that cannot be finished leaves the previous one whole and no
// temporary file behind.
TEST_F(SaveFile, FailedSaveKeepsThePreviousSave) {
    TempDir d;
    const SaveResult noFolder = SaveGameFile(*world_, d / "missing/savegame.sav");
    EXPECT_FALSE(noFolder);
    EXPECT_NE(noFolder.message.find("could not be saved"), std::string::npos);
    EXPECT_NE(noFolder.message.find("missing/savegame.sav: "), std::string::npos) << noFolder.message;

    // The target is a folder with something in it: the rename fails.
    const std::string target = d / "savegame.sav";
    fs::create_directories(target);
    writeFile(target + "/keep", "previous");
    const SaveResult r = SaveGameFile(*world_, target);
    EXPECT_FALSE(r);
    EXPECT_EQ(readFile(target + "/keep"), "previous");
    EXPECT_EQ(std::distance(fs::directory_iterator(d.dir), fs::directory_iterator()), 1);
}

}  // namespace save_file_test
}  // namespace kalvor
