// A game saved and loaded goes on exactly as the game that was never
// saved: the game clock's rows, the speed accumulators and everything else
// a game needs to go on come back from the file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/sim.h"
#include "app/sim_runner.h"
#include "state/state_schema.h"
#include "savegame/save_file.h"
#include "savegame/save_items.h"
#include "tests/support/sanitized.h"
#include "tests/support/shared_fields.h"
#include "turn/clock/clock_rows.h"
#include "events/event_windows.h"
#include "events/negotiation.h"
#include "realm/agents.h"

namespace kalvor {
namespace save_clock_test {

std::string tempPath(const char* name) {
    return (std::filesystem::temp_directory_path() /
            ("kalvor-" + std::string(name) + "-" + std::to_string(::getpid()) + ".sav"))
        .string();
}

// Lines a part of a layout gives.
int64_t linesOf(const std::vector<save::Node>& nodes) {
    int64_t n = 0;
    for (const save::Node& x : nodes) n += x.item >= 0 ? 1 : int64_t(x.hi - x.lo + 1) * linesOf(x.body);
    return n;
}
// Lines before the first line of the item called `name`, -1 when none.
int64_t firstLineOf(const save::Layout& l, const std::vector<save::Node>& nodes, const std::string& name) {
    int64_t before = 0;
    for (const save::Node& x : nodes) {
        if (x.item >= 0) {
            if (l.items[static_cast<size_t>(x.item)].name == name) return before;
            ++before;
            continue;
        }
        if (const int64_t in = firstLineOf(l, x.body, name); in >= 0) return before + in;
        before += int64_t(x.hi - x.lo + 1) * linesOf(x.body);
    }
    return -1;
}
// The file's line number of the trailer item's first line.
int64_t trailerLine(const std::string& name) {
    const save::Layout& t = save::TrailerLayout();
    return kSaveFixedLines + 2 + firstLineOf(t, t.root, name);
}
std::string replaceLine(std::string text, int64_t n, const std::string& with) {
    std::size_t a = 0;
    for (int64_t i = 1; i < n; ++i) a = text.find("\r\n", a) + 2;
    text.replace(a, text.find("\r\n", a) - a, with);
    return text;
}

// Where the clock stands, read from the state and from the clock itself.
struct ClockPlace {
    std::vector<uint64_t> waits;
    std::vector<bool> enabled;
    bool operator==(const ClockPlace&) const = default;
};
ClockPlace clockPlace(Sim& sim) {
    ClockPlace p;
    GameClock& c = sim.clock();
    for (int i = 0; i < c.size(); ++i) {
        p.enabled.push_back(c.enabled(i));
        p.waits.push_back(sim.st().ClockRowWait[i + 1]);
    }
    return p;
}

// Where a loaded game played on and the game played straight differ in
// what the file and the rules determine: every field the file holds, and
// every field the rules carry from tick to tick. Left out are the working
// values the rules set before they read them, and what the windows keep
// that the file does not hold (the rules showed the mini map and the aims'
// notice in the game played before the save, not in the one it was loaded
// into; the event windows, which the file holds, are in its hash).
std::vector<std::string> differingGameFields(const GameState& loaded, const GameState& straight) {
    std::vector<std::string> diff = testing::DifferingFields(loaded, straight);
    std::erase_if(diff, [](const std::string& name) {
        const schema::FieldDesc* f = schema::FindField(name);
        return f && (f->saved == schema::Saved::scratch || name == "WindowVisible" ||
                     ((f->local || f->scope == schema::Scope::view) && f->saved == schema::Saved::unsaved));
    });
    return diff;
}

TEST(SaveAndPlayOn, TheClockRowsAndSpeedGatesGoOnWhereTheSavedGameStood) {
    const std::string path = tempPath("clock");
    Sim played(19);
    StartWindowlessGame(played, 1);
    ASSERT_TRUE(RunMonths(played, 10 * 12));
    // A row switched off and a speed gate half way: both come back.
    played.clock().setEnabled(kGeneralTurnRow, false);
    played.st().TurnAccumulator = 2;
    played.st().ArmyMoveThrottle = 17;
    ASSERT_LE(played.clock().size(), kClockRowCapacity);
    const SaveResult saved = SaveGameFile(played, path);
    ASSERT_TRUE(saved) << saved.message;

    Sim loaded(20);
    StartWindowlessGame(loaded, 1);
    loaded.advance(777);  // the loading game's clock stands elsewhere
    const SaveResult r = LoadGameFile(loaded, path);
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(clockPlace(loaded), clockPlace(played));
    EXPECT_FALSE(loaded.clock().enabled(kGeneralTurnRow));
    const SpeedAccumulators& a = played.st();
    const SpeedAccumulators& b = loaded.st();
    EXPECT_EQ(std::memcmp(&a, &b, sizeof(SpeedAccumulators)), 0);
    EXPECT_EQ(loaded.st().ArmyMoveThrottle, 17);
    // Both clocks next tick after the same wait.
    EXPECT_EQ(loaded.clock().nextDue() - loaded.clock().now(), played.clock().nextDue() - played.clock().now());
    std::filesystem::remove(path);
}

// The speed gates stand in the trailer one line each, in the order the
// files of earlier games hold them, so that such a file gives each timed
// handler and event window its own gate back.
TEST(SaveAndPlayOn, TheSpeedGatesKeepTheirLinesInTheTrailer) {
    const char* const gates[] = {
        "ArmyMoveAccumulator", "TurnAccumulator", "GeneralTurnAccumulator", "MonthAccumulator",
        "MinimapRefreshAccumulator", "CityRecruitAccumulator", "FortressRecruitAccumulator",
        "StatSampleAccumulator", "DiploeventAccumulator", "EffecteventAccumulator", "EffectreactionAccumulator",
        "HandeleventAccumulator", "NationhandelAccumulator", "Minister1Accumulator", "Minister2Accumulator",
        "Minister3Accumulator", "Minister4Accumulator", "Minister5Accumulator", "Minister6Accumulator",
        "RatgeberAccumulator", "TodfunktionaerAccumulator", "InventionAccumulator", "AgrarinventAccumulator",
        "BauinventAccumulator", "GeoforschAccumulator", "VerwandteAccumulator", "VerwandtentodAccumulator",
        "AdultAccumulator", "EheangebotAccumulator", "EntdeckungAccumulator", "KolonieAccumulator",
        "AgententatAccumulator", "AgentenfangAccumulator", "EigagenttatAccumulator", "EigagentfangAccumulator",
        "GrundrechteventAccumulator", "AleateventAccumulator", "ArmyMoveThrottle",
    };
    const int64_t first = trailerLine("ClockRowEnabled") + 2 * (kClockRowCapacity - 1) + 1;
    for (int64_t i = 0; i < static_cast<int64_t>(std::size(gates)); ++i)
        EXPECT_EQ(trailerLine(gates[i]), first + i) << gates[i];
}

// The trailer's new values are checked like every other line: a bad one
// is refused with the line and the item, and the running game stays.
TEST(SaveAndPlayOn, ABadTrailerValueIsRefusedAndChangesNothing) {
    Sim sim(4);
    StartWindowlessGame(sim, 1);
    const std::string text = SaveGameText(sim.st());
    struct Case {
        const char* item;
        std::string line;
        const char* expect;
    };
    const Case cases[] = {
        {"ClockRowEnabled", "2", "ClockRowEnabled[1]): 2 is outside 0..1"},
        {"ClockRowWait", "-1", "ClockRowWait[1]): -1 is outside 0..86400000"},
        {"RoadLayer", "7", "RoadLayer(1, 1)): 7 is outside 0..1"},
        {"RelativeName", std::string(61, 'a'), "RelativeName[1]): the text is longer than 60 bytes"},
        {"NationName", "Tab\tland", "NationName[1]): the text holds a control character"},
        // A name longer than its field holds, which the field would cut.
        {"RelativeName", std::string(16, 'a'), "RelativeName[1]): the text has 16 characters, more than the 15 it holds"},
        {"RelativeName", std::string(20, 'b'), "RelativeName[1]): the text has 20 characters, more than the 15 it holds"},
        {"RelativeName", std::string(60, 'c'), "RelativeName[1]): the text has 60 characters, more than the 15 it holds"},
        {"NationName", std::string(36, 'd'), "NationName[1]): the text has 36 characters, more than the 35 it holds"},
        {"NationName", std::string(140, 'e'), "NationName[1]): the text has 140 characters, more than the 35 it holds"},
        {"NationName", "\xC3\xA4" + std::string(35, 'f'), "NationName[1]): the text has 36 characters, more than the 35"},
        // Bytes that are no UTF-8: a lone lead byte, a lone follower.
        {"NationName", "Ma\xC3", "NationName[1]): \"Ma\\xc3\" is not UTF-8 text"},
        {"RelativeName", "\x80" "bo", "RelativeName[1]): \"\\x80bo\" is not UTF-8 text"},
        {"RiverSourceX", "331", "RiverSourceX[1]): 331 is outside 0..330"},
    };
    const std::string path = tempPath("badtrailer");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const int64_t line = trailerLine(c.item);
        ASSERT_GT(line, kSaveFixedLines);
        {
            FILE* f = std::fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            const std::string bad = replaceLine(text, line, c.line);
            std::fwrite(bad.data(), 1, bad.size(), f);
            std::fclose(f);
        }
        const uint64_t before = StateHash(sim.st());
        const SaveResult r = LoadGameFile(sim, path);
        EXPECT_FALSE(r);
        EXPECT_NE(r.message.find("line " + std::to_string(line) + " (item"), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(c.expect), std::string::npos) << r.message;
        EXPECT_EQ(StateHash(sim.st()), before);
    }
    // A name of as many characters as its field holds loads whole, though
    // its bytes are more.
    const std::string full = "\xC3\x84" "delgard\xC3\xBC" "tterki";  // 15 characters, 17 bytes
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::string good = replaceLine(text, trailerLine("RelativeName") + 4, full);
        std::fwrite(good.data(), 1, good.size(), f);
        std::fclose(f);
    }
    const SaveResult r = LoadGameFile(sim, path);
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(sim.st().RelativeName[5].str(), full);
    std::filesystem::remove(path);
}

// A file whose clock rows wait longer than their interval (made by hand)
// is taken, each row waiting at most one interval.
TEST(SaveAndPlayOn, AWaitLongerThanTheIntervalIsCutToOneInterval) {
    Sim sim(3);
    StartWindowlessGame(sim, 1);
    auto staging = std::make_unique<GameState>(sim.st());
    staging->ClockRowWait[kMonthRow + 1] = 86'400'000;
    const std::string text = SaveGameText(*staging);
    const std::string path = tempPath("longwait");
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    ASSERT_TRUE(LoadGameFile(sim, path));
    EXPECT_EQ(sim.st().ClockRowWait[kMonthRow + 1], static_cast<uint32_t>(sim.clock().row(kMonthRow).interval));
    std::filesystem::remove(path);
}

// The whole game after a save and a load is the game never saved: every
// field of the state after one more year, on each kind of map. (Under the
// sanitizers, which make a year of play many times slower: three years
// saved, and one more.)
TEST(SaveAndPlayOn, TenYearsSavedLoadedAndOneMoreAreElevenYearsStraight) {
    const int years = testing::kSanitized ? 3 : 10;
    struct Case {
        uint64_t seed;
        uint8_t map;
    };
    for (const Case c : {Case{19, 1}, Case{7, 2}, Case{31, 3}}) {
        SCOPED_TRACE(::testing::Message() << "seed " << c.seed << ", map " << int(c.map));
        const std::string path = tempPath("eleven");
        // The game saved plays its year on as the game never saved: saving
        // reads the game and changes nothing of it (held to below), so the
        // years before the save are played once.
        Sim straight(c.seed);
        StartWindowlessGame(straight, c.map);
        ASSERT_TRUE(RunMonths(straight, years * 12));
        {
            std::vector<unsigned char> before(sizeof(GameState));
            std::memcpy(before.data(), static_cast<const void*>(&straight.st()), before.size());
            const SaveResult r = SaveGameFile(straight, path);
            ASSERT_TRUE(r) << r.message;
            ASSERT_EQ(std::memcmp(before.data(), static_cast<const void*>(&straight.st()), before.size()), 0)
                << "saving changed the game";
        }
        Sim loaded(c.seed + 1);  // another world first: what counts comes from the file
        const SaveResult r = LoadWindowlessGame(loaded, path);
        ASSERT_TRUE(r) << r.message;
        ASSERT_TRUE(RunMonths(loaded, 12));
        ASSERT_TRUE(RunMonths(straight, 12));

        EXPECT_EQ(MonthsPassed(loaded), (years + 1) * 12);
        const std::vector<std::string> diff = differingGameFields(loaded.st(), straight.st());
        EXPECT_TRUE(diff.empty()) << ::testing::PrintToString(diff);
        EXPECT_EQ(GameStateHash(loaded.st()), GameStateHash(straight.st()));
        EXPECT_EQ(SavedGameHash(loaded.st()), SavedGameHash(straight.st()));
        std::filesystem::remove(path);
    }
}

// A game saved while a talk is open, loaded into another program and
// played on, reports the same years as the game played straight: the talk
// goes on with the same partner, where it stood, and ends as it would
// have (its draws, the partner's leaving, a treaty). Each talk is raised
// as the rules raise it, a few months into the game, and saved a few of
// its ticks later. (Under the sanitizers the game plays one year on.)
TEST(SaveAndPlayOn, ATalkOpenAtTheSaveGoesOnAsInTheGamePlayedStraight) {
    struct Case {
        int talk;
        WindowId window;
    };
    const std::string path = tempPath("talk");
    for (const Case c : {Case{talk::kTrade, WindowId::handelverhandlung}, Case{talk::kArmy, WindowId::armeeverhandlung},
                         Case{talk::kPeople, WindowId::volkverhandlung}}) {
        SCOPED_TRACE(windowName(c.window));
        Sim straight(23);
        StartWindowlessGame(straight, 1);
        ASSERT_TRUE(RunMonths(straight, 3));
        ASSERT_TRUE(StartNegotiation(straight, c.talk));
        for (int ms = 0; ms < 60000 && !straight.shown(c.window); ms += 100) straight.advance(100);
        ASSERT_TRUE(straight.shown(c.window));
        straight.advance(9000);  // the partner has spoken
        ASSERT_TRUE(straight.shown(c.window)) << "the talk is still open";
        ASSERT_NE(straight.st().TalkPartnerType[c.talk], 0);
        straight.clock().storeTiming();  // as "Save Game" does
        ASSERT_TRUE(SaveGameFile(straight, path));

        Sim loaded(24);
        const SaveResult r = LoadWindowlessGame(loaded, path);
        ASSERT_TRUE(r) << r.message;
        EXPECT_TRUE(loaded.shown(c.window));
        for (int y = 0; y < (testing::kSanitized ? 1 : 2); ++y) {
            ASSERT_TRUE(RunMonths(straight, 12));
            ASSERT_TRUE(RunMonths(loaded, 12));
            EXPECT_EQ(YearLine(loaded), YearLine(straight)) << "year " << y + 1 << " after the save";
        }
        const std::vector<std::string> diff = differingGameFields(loaded.st(), straight.st());
        EXPECT_TRUE(diff.empty()) << ::testing::PrintToString(diff);
    }
    std::filesystem::remove(path);
}

// What an event window shows, as one text.
std::string contentText(const EventContent& c) {
    std::string t;
    for (const EventText& x : c.captions) t += x.control + "=" + x.text + "\n";
    for (const auto& [control, entries] : c.lists) {
        t += control + ":";
        for (const std::string& e : entries) t += " " + e;
        t += "\n";
    }
    for (const EventPicture& x : c.pictures) t += x.control + " shows " + x.file + "\n";
    for (const EventControlState& x : c.states)
        t += x.control + " " + std::to_string(x.visible) + " " + std::to_string(x.choice) + "\n";
    return t + "offer " + std::to_string(c.offer);
}

// Calls f(item, indexes) for every line of the layout.
template <typename F>
void eachCell(const save::Layout& l, const std::vector<save::Node>& nodes, save::Index& idx, int depth, F& f) {
    for (const save::Node& n : nodes) {
        if (n.item >= 0) {
            f(l.items[static_cast<size_t>(n.item)], idx);
            continue;
        }
        for (int k = n.lo; k <= n.hi; ++k) {
            idx[depth] = k;
            eachCell(l, n.body, idx, depth + 1, f);
        }
    }
}

// Every event window open in a saved game is open in the loaded one and
// shows the same: its texts, lists, pictures and choices are made of what
// the file holds and nothing else. The windows' data are drawn at random
// within what the file takes (the end's warning, which a load closes,
// shows the same too).
TEST(SaveAndPlayOn, EveryEventWindowShowsAfterALoadWhatItShowedBefore) {
    Sim saved(31);
    StartWindowlessGame(saved, 1);
    ASSERT_TRUE(RunMonths(saved, 14));
    GameState& s = saved.st();
    uint64_t draw = 0x9E3779B97F4A7C15ull;
    auto fill = [&](const save::Item& it, const save::Index& idx) {
        draw = draw * 6364136223846793005ull + 1442695040888963407ull;
        const auto r = static_cast<int64_t>(draw >> 33);
        if (it.form == save::Form::Text) return it.setText(s, idx, "Name " + std::to_string(r % 1000));
        const int64_t span = std::min<int64_t>(it.hi - it.lo, 30);
        const int64_t v = it.name.starts_with("WindowVisible") ? 1 : it.lo + r % (span + 1);
        void* p = it.at(s, idx);
        switch (it.cell) {
            case save::Cell::U8: *static_cast<uint8_t*>(p) = static_cast<uint8_t>(v); break;
            case save::Cell::I8: *static_cast<int8_t*>(p) = static_cast<int8_t>(v); break;
            case save::Cell::U16: *static_cast<uint16_t*>(p) = static_cast<uint16_t>(v); break;
            case save::Cell::I16: *static_cast<int16_t*>(p) = static_cast<int16_t>(v); break;
            case save::Cell::U32: *static_cast<uint32_t*>(p) = static_cast<uint32_t>(v); break;
            case save::Cell::I32: *static_cast<int32_t*>(p) = static_cast<int32_t>(v); break;
            case save::Cell::U64: *static_cast<uint64_t*>(p) = static_cast<uint64_t>(v); break;
        }
    };
    save::Index idx{};
    eachCell(save::SecondTrailerLayout(), save::SecondTrailerLayout().root, idx, 0, fill);
    s.AgentMissionCount = static_cast<uint16_t>(AgentMissionsSet(s));  // the orders drawn, counted
    s.WarningCode = 5;
    const std::string path = tempPath("windows");
    ASSERT_TRUE(SaveGameFile(saved, path));

    Sim loaded(32);
    const SaveResult r = LoadWindowlessGame(loaded, path);
    ASSERT_TRUE(r) << r.message;
    int showing = 0;
    for (const EventWindowDef& d : EventWindows()) {
        SCOPED_TRACE(windowName(d.window));
        const std::string before = contentText(EventContentOf(saved.st(), d));
        EXPECT_EQ(contentText(EventContentOf(loaded.st(), d)), before);
        showing += before.find('=') != std::string::npos ? 1 : 0;
        // The end's warning closes; another player's agents never report
        // in a game that can be saved.
        if (d.window == WindowId::vorinfo || d.window == WindowId::agentopfer) continue;
        EXPECT_TRUE(loaded.shown(d.window));
    }
    EXPECT_GT(showing, 25) << "most windows show something";
    EXPECT_TRUE(loaded.shown(WindowId::diploevent));
    EXPECT_EQ(SavedGameHash(loaded.st()), SavedGameHash(saved.st()));
    std::filesystem::remove(path);
}

}  // namespace save_clock_test
}  // namespace kalvor
