// What a window may do with the game: read all of it, write only this
// machine's part, and change the game by commands. A window that writes a
// shared field does not compile; these checks keep the doors that way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ui/game.h"
#include "core/ui/game_window.h"
#include "core/ui/window_core.h"
#include "tests/support/file_text.h"

namespace kalvor {
namespace {

template <typename T>
constexpr bool readOnly = std::is_const_v<std::remove_reference_t<T>>;

// The state a window reaches is const wherever it reaches it; the part it
// writes holds no shared field (the schema test checks that part).
static_assert(readOnly<decltype(std::declval<GameWindow&>().st())>);
static_assert(readOnly<decltype(std::declval<Game&>().st())>);
static_assert(readOnly<decltype(std::declval<WindowCore&>().st())>);
static_assert(std::is_same_v<decltype(std::declval<GameWindow&>().local()), LocalState&>);
static_assert(std::is_same_v<decltype(std::declval<WindowCore&>().local()), LocalState&>);
// A window has no way to the writable core: Game keeps its Sim to itself.
template <typename G>
concept HandsOutTheSim = requires(G& g) { g.sim(); };
static_assert(!HandsOutTheSim<Game>);

// No window's source casts the read-only state writable or draws from the
// game's random generator.
TEST(WindowAccess, NoWindowSourceCastsTheStateWritable) {
    const std::filesystem::path root = KALVOR_SOURCE_DIR;
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::filesystem::path& p = entry.path();
        const std::string s = p.generic_string();
        if (s.find("/ui/") == std::string::npos || s.find("/tests/") != std::string::npos ||
            s.find("/build") != std::string::npos)
            continue;
        if (p.extension() != ".cpp" && p.extension() != ".h") continue;
        const std::string text = kalvor::testing::FileText(p);
        for (const char* bad : {"const_cast", "Random(", "rng::"})
            if (text.find(bad) != std::string::npos) found.push_back(s + ": " + bad);
    }
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

}  // namespace
}  // namespace kalvor
