// Kalvor: the program's entry point. Opens the game's window, makes every
// window of the game and runs until the start window closes.
//
// KALVOR_NET=host or KALVOR_NET=join starts a network game without the
// menu's clicks: the game hosts a session, or joins the first session it
// finds, on the provider KALVOR_NET_PROVIDER ("This Computer" unless
// given), and prints what its menu tells the player and the session's
// players as lines on its standard output.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/ui/game.h"
#include "multiplayer/ui/first_choice_menu.h"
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

void enterSessionFromEnvironment(kalvor::Game& game) {
    const char* role = std::getenv("KALVOR_NET");
    if (!role || !*role) return;
    const std::string r = role;
    if (r != "host" && r != "join") {
        std::fprintf(stderr, "kalvor: KALVOR_NET is \"host\" or \"join\", not \"%s\"\n", role);
        return;
    }
    const char* given = std::getenv("KALVOR_NET_PROVIDER");
    const std::string provider = given && *given ? given : "This Computer";
    kalvor::Terstwahl& menu = *game.w.erstwahl;
    menu.trace = [](const std::string& line) {
        std::printf("kalvor: %s\n", line.c_str());
        std::fflush(stdout);
    };
    // Once the loop runs, as if the player had chosen at once.
    game.loop().post([&menu, r, provider] {
        if (r == "host") menu.hostWith(provider);
        else menu.joinWith(provider);
    });
}
}  // namespace

int main() {
    // One game in this process: a picture file is kept only while a window
    // or table of the game holds it.
    kalvor::ui::BitmapFiles::keepDecodedForLaterGames(false);
    kalvor::ui::SetPackPicturesAfterDrawing(true);
    // Pictures are large blocks made and dropped as windows change: each
    // goes back to the system when dropped (the allocator would otherwise
    // raise this bound after the first one and keep the rest).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    std::string error;
    auto platform = kalvor::ui::Platform::window("Kalvor", 1024, 768, &error);
    if (!platform) {
        std::fprintf(stderr, "kalvor: %s\n", error.c_str());
        return 1;
    }
    int code;
    {
        kalvor::Game game(*platform, seedFromEnvironment());
        game.start();
        enterSessionFromEnvironment(game);
        code = game.run();
    }
    return code;
}
