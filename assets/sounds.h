// The game's two sound libraries, synthesised: library 1 (the options
// window's: alarms, battles, sieges and lost armies) with 34 sounds and
// library 2 (the backdrop's: fortresses and capitals lost, won and
// damaged, victories, arrears, pillage and finished recruitment) with 32.
#pragma once

#include <string>

#include "media/sound_library.h"

namespace kalvor::art {

inline constexpr int kSoundLibrary1Count = 34;
inline constexpr int kSoundLibrary2Count = 32;
// The files' names in the data folder.
inline constexpr const char* kSoundLibrary1File = "sounds1.sl10";
inline constexpr const char* kSoundLibrary2File = "sounds2.sl10";

// Library 1 or 2, every entry 8-bit mono PCM at 22,050 Hz.
media::SoundLibrary makeSoundLibrary(int library);

// Writes both libraries into `dir`; false with `error` set on failure.
bool writeSoundLibraries(const std::string& dir, std::string* error = nullptr);

}  // namespace kalvor::art
