// Kalvor: the program's entry point. Opens the game's window, makes every
// window of the game and runs until the start window closes.
#include <cstdio>
#include <string>

#include "app/ui/game.h"
#include "platform/platform.h"

int main() {
    std::string error;
    auto platform = kalvor::ui::Platform::window("Kalvor", 1024, 768, &error);
    if (!platform) {
        std::fprintf(stderr, "kalvor: %s\n", error.c_str());
        return 1;
    }
    int code;
    {
        kalvor::Game game(*platform);
        code = game.run();
    }
    return code;
}
