// Every window's layout at once: handler names bound, control names unique,
// controls inside their window.
#include <gtest/gtest.h>

#include "core/ui/empty_window.h"
#include "core/ui/game_window.h"
#include "tests/support/test_game.h"

using namespace kalvor;

TEST(WindowLayouts, EveryWindowIsWellFormed) {
    kalvor::testing::TestGame t;
    for (const auto& w : t.g().windows()) {
        for (const auto& name : w->unboundHandlers()) ADD_FAILURE() << w->name() << ": handler not bound: " << name;
        for (const auto& p : ui::checkLayout(w->layout())) ADD_FAILURE() << p;
    }
}

// The window list is the one table of windows: the game makes one window
// per row, in the row's order, under the row's names; a row not yet laid
// out is the generic empty window.
TEST(WindowLayouts, WindowsFollowTheWindowList) {
    kalvor::testing::TestGame t;
    const auto& windows = t.g().windows();
    ASSERT_EQ(static_cast<int>(windows.size()), kWindowCount);
    for (int i = 1; i <= kWindowCount; ++i) {
        const WindowId id = static_cast<WindowId>(i);
        const WindowRow& row = windowRow(id);
        const GameWindow& w = *windows[static_cast<size_t>(i - 1)];
        EXPECT_EQ(w.windowId(), id) << row.name;
        EXPECT_EQ(w.layout().name, row.name);
        EXPECT_EQ(w.layout().className, row.className) << row.name;
        EXPECT_EQ(t.g().window(id), &w) << row.name;
        EXPECT_EQ(dynamic_cast<const EmptyWindow*>(&w) != nullptr, row.body == WindowBody::Empty) << row.name;
    }
    EXPECT_EQ(windows.front()->windowId(), WindowId::start) << "the start window is the main window";
}
