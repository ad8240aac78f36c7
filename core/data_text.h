// Reading the data texts compiled into the program (core/embedded.h): one
// line at a time, and the decimal numbers in them.
#pragma once

#include <charconv>
#include <cstddef>
#include <string_view>

namespace kalvor {

// The first line of text without its line end ("\n" or "\r\n"), dropped
// from text.
inline std::string_view TakeLine(std::string_view& text) {
    const std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Reads a decimal number at the front of s and drops it; -1 when there is none.
inline int TakeNumber(std::string_view& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || v < 0) return -1;
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    return v;
}

}  // namespace kalvor
