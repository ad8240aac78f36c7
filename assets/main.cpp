// Writes every picture the game loads into the folder given on the command
// line (the build's data folder).
#include <cstdio>
#include <string>

#include "assets/generate.h"
#include "assets/sounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    std::string error;
    int n = kalvor::art::generateAll(argv[1], 0, &error);
    if (n < 0) {
        std::fprintf(stderr, "kalvor_assetgen: %s\n", error.c_str());
        return 1;
    }
    if (!kalvor::art::writeSoundLibraries(argv[1], &error)) {
        std::fprintf(stderr, "kalvor_assetgen: %s\n", error.c_str());
        return 1;
    }
    std::printf("kalvor_assetgen: %d pictures and 2 sound libraries written to %s\n", n, argv[1]);
    return 0;
}
