// Paints manifest entries and writes them as BMP files.
#pragma once

#include <string>

#include "assets/manifest.h"

namespace kalvor::art {

// The file's final pixels: opaque pictures as painted, pictures that are
// their own mask or have a separate mask with white where nothing is drawn,
// mask files black on white.
Bitmap renderAsset(const AssetEntry& e);

// Writes every manifest entry into `dir` (created if needed) using up to
// `threads` threads (0: one per core). Returns the number of files written;
// on failure fills `error` and returns -1.
int generateAll(const std::string& dir, int threads = 0, std::string* error = nullptr);

}  // namespace kalvor::art
