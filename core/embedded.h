// Data files compiled into the program (from world/data/, help/data/ and
// events/data/), by file name.
#pragma once
#include <string_view>

namespace kalvor {
// The file's content, or an empty view when no such file was compiled in.
std::string_view embeddedFile(std::string_view name);
}  // namespace kalvor
