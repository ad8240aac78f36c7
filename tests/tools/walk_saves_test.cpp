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

// The army's talk opens on its clock's first tick after loading, also in
// a paused game, with the orator in service to be sent.
TEST(WalkSaves, TheArmyTalkOpensAtOnce) {
    const std::string path = savePath("army-talk");
    ASSERT_TRUE(WriteWalkSave("army-talk", path));
    Sim sim(8);
    ASSERT_TRUE(LoadWindowlessGame(sim, path));
    GameState& s = sim.st();
    EXPECT_EQ(s.PersonEmployed[kOrator], 1);
    s.GameSpeed = 0;
    sim.show(WindowId::Hauptkarte2);
    PollEventWindow(sim, *FindEventWindow(WindowId::armeeverhandlung));
    EXPECT_TRUE(sim.shown(WindowId::armeeverhandlung));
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
