// Not a test but a helper of the end-to-end walk through the army talk
// (tests/e2e/negotiation.sh): writes a new game whose rebellious army's
// talk opens on the first tick after loading, with an orator in service
// to send. Disabled; the walk runs it by name with the file to write in
// KALVOR_TALK_SAVE.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "savegame/save_file.h"
#include "tests/savegame/save_fixture.h"

namespace kalvor {
namespace {

TEST(NegotiationSaveForPlay, DISABLED_WriteAGameWithTheArmyTalkDue) {
    const char* path = std::getenv("KALVOR_TALK_SAVE");
    ASSERT_NE(path, nullptr) << "KALVOR_TALK_SAVE names the file to write";
    auto sim = testing::NewWorld(7);
    GameState& s = sim->st();
    s.PersonEmployed[13] = 1;  // Cethegus, the orator
    s.PersonState[13] = 0;
    s.SoldierPayRate = 8;
    // The talk's clock is armed: its next tick opens the window.
    s.ArmeeverhandlungTrigger = 9999;
    const SaveResult r = SaveGameFile(*sim, path);
    ASSERT_TRUE(r) << r.message;
}

}  // namespace
}  // namespace kalvor
