// Kalvor: the program's entry point. Opens the game's window, makes every
// window of the game and runs until the start window closes.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/ui/game.h"
#include "platform/platform.h"

namespace {
// KALVOR_SEED=n replays the game of seed n (the end-to-end tests use it to
// meet the same world every time); by default the clock seeds the game.
std::optional<uint64_t> seedFromEnvironment() {
    const char* text = std::getenv("KALVOR_SEED");
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text, &end, 10);
    if (*end != '\0') return std::nullopt;
    return static_cast<uint64_t>(v);
}
}  // namespace

int main() {
    std::string error;
    auto platform = kalvor::ui::Platform::window("Kalvor", 1024, 768, &error);
    if (!platform) {
        std::fprintf(stderr, "kalvor: %s\n", error.c_str());
        return 1;
    }
    int code;
    {
        kalvor::Game game(*platform, seedFromEnvironment());
        code = game.run();
    }
    return code;
}
