// The saved games the end-to-end walks load (tools/walk_saves/): each,
// written and loaded again, brings what its walk waits for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/sim_runner.h"
#include "core/command_list.h"
#include "core/sim.h"
#include "events/event_windows.h"
#include "savegame/save_file.h"
#include "tools/walk_saves/walk_saves.h"
#include "turn/clock/world_turn.h"

namespace kalvor {
namespace walk_saves_test {

using namespace walk_saves;

std::string savePath(const char* name) {
    std::filesystem::create_directories(KALVOR_TEST_OUTPUT_DIR);
    return std::string(KALVOR_TEST_OUTPUT_DIR) + "/" + name + ".sav";
}

// The marriage offer comes within the loaded game's first year, and the
// wedding brings the spouse into the family.
TEST(WalkSaves, TheMarriageOfferAndTheWedding) {
    const std::string path = savePath("marriage-offer");
    ASSERT_TRUE(WriteWalkSave("marriage-offer", path));
    Sim sim(22);
    ASSERT_TRUE(LoadWindowlessGame(sim, path));
    GameState& s = sim.st();
    EXPECT_EQ(s.RelativeStatus[kSon], 4);
    int months = 0;
    while (s.MarriageOfferNation == 0 && months < 12) {
        ASSERT_TRUE(RunMonths(sim, 1));
        ++months;
    }
    ASSERT_NE(s.MarriageOfferNation, 0) << "no offer in the first year";
    const int nation = s.MarriageOfferNation;
    const int chosen = s.MarriageCandidate[1];
    EXPECT_TRUE(chosen == kSon || chosen == kDaughter);
    const int spouse = chosen == kSon ? 25 : 82;
    ASSERT_TRUE(sim.issue(1, cmd::ConfirmWedding{.First = 1, .Second = 0, .Ruler = 0}));
    EXPECT_EQ(s.RelativeAlive[spouse], 1);
    EXPECT_GE(s.RelativeStatus[chosen], 100);
    EXPECT_GT(s.MarriageTies[nation][1], 0);
}

// The army's talk opens on its clock's first tick after loading, in the
// paused game the save holds, with the orator in service to be sent.
TEST(WalkSaves, TheArmyTalkOpensAtOnce) {
    const std::string path = savePath("army-talk");
    ASSERT_TRUE(WriteWalkSave("army-talk", path));
    Sim sim(8);
    ASSERT_TRUE(LoadWindowlessGame(sim, path));
    GameState& s = sim.st();
    EXPECT_EQ(s.PersonEmployed[kOrator], 1);
    EXPECT_EQ(s.GameSpeed, 0) << "the world stands still while the walk talks";
    sim.show(WindowId::Hauptkarte2);
    PollEventWindow(sim, *FindEventWindow(WindowId::armeeverhandlung));
    EXPECT_TRUE(sim.shown(WindowId::armeeverhandlung));
}

// The merchant's talk opens on its clock's first tick after loading, in
// the paused game the save holds, its boxes on the merchant's cereals for
// the realm's gold.
TEST(WalkSaves, TheTradeTalkOpensAtOnce) {
    const std::string path = savePath("trade-talk");
    ASSERT_TRUE(WriteWalkSave("trade-talk", path));
    Sim sim(8);
    ASSERT_TRUE(LoadWindowlessGame(sim, path));
    GameState& s = sim.st();
    EXPECT_EQ(s.GameSpeed, 0) << "the world stands still while the walk talks";
    sim.show(WindowId::Hauptkarte2);
    PollEventWindow(sim, *FindEventWindow(WindowId::handelverhandlung));
    EXPECT_TRUE(sim.shown(WindowId::handelverhandlung));
    EXPECT_EQ(s.TreatyReceiveGood, 1);
    EXPECT_EQ(s.TreatyGiveGood, 0);
}

// Of the two games of one realm, the first stays as it was once loaded;
// in the second the assassins kill the father at once, and the deeds'
// window names him.
TEST(WalkSaves, TheAgentsStrikeOnlyInTheArmedGame) {
    for (const bool armed : {false, true}) {
        SCOPED_TRACE(armed ? "agents-murder" : "agents-before");
        const std::string path = savePath(armed ? "agents-murder" : "agents-before");
        ASSERT_TRUE(WriteWalkSave(armed ? "agents-murder" : "agents-before", path));
        Sim sim(45);
        ASSERT_TRUE(LoadWindowlessGame(sim, path));
        const GameState& s = sim.st();
        const std::string father(s.RelativeName[kFather].str());
        ASSERT_EQ(s.RelativeAlive[kFather], 1);
        sim.advance(5);
        EXPECT_EQ(s.RelativeAlive[kFather], armed ? 0 : 1);
        EXPECT_EQ(sim.shown(WindowId::agententat), armed);
        if (armed) {
            EXPECT_EQ(s.HostileDeedValue.str(), father);
        }
    }
}

// The paused game with much to advise on: the administrator gives counsel
// in nearly every tick of the world turn's advice.
TEST(WalkSaves, TheCounselComesAtOnce) {
    const std::string path = savePath("counsel");
    ASSERT_TRUE(WriteWalkSave("counsel", path));
    Sim sim(32);
    ASSERT_TRUE(LoadWindowlessGame(sim, path));
    GameState& s = sim.st();
    ASSERT_GE(s.Year, 1) << "counsel comes from the first year on";
    EXPECT_EQ(s.GameSpeed, 0);
    EXPECT_EQ(s.RelativeStatus[kAdministrator], 106);
    int counselled = 0;
    for (int tick = 0; tick < 20; ++tick) {
        AdvicePrelude(sim);
        if (s.AdviceTopic != 0) ++counselled;
        EXPECT_EQ(s.AdviceFromRelative, 1);
    }
    EXPECT_GE(counselled, 15) << "counsel in too few of 20 ticks";
}

// A name no walk asks for writes nothing.
TEST(WalkSaves, AnUnknownNameWritesNothing) {
    const std::string path = savePath("no-such-walk");
    std::filesystem::remove(path);
    const SaveResult r = WriteWalkSave("no-such-walk", path);
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("no-such-walk"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace walk_saves_test
}  // namespace kalvor
