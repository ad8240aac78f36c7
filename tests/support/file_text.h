// The whole of a file as text (empty when it cannot be read), read in one
// go: the saves the tests compare are megabytes.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kalvor::testing {

inline std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

}  // namespace kalvor::testing
