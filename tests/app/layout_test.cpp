// Every window's layout at once: handler names bound, control names unique,
// controls inside their window.
#include <gtest/gtest.h>

#include "app/ui/game_window.h"
#include "tests/support/test_game.h"

using namespace kalvor;

TEST(WindowLayouts, EveryWindowIsWellFormed) {
    kalvor::testing::TestGame t;
    for (const auto& w : t.g().windows()) {
        for (const auto& name : w->unboundHandlers()) ADD_FAILURE() << w->name() << ": handler not bound: " << name;
        for (const auto& p : ui::checkLayout(w->layout())) ADD_FAILURE() << p;
    }
}
