// Data files compiled into the program (from world/data/, help/data/ and events/data/), by file name.
#pragma once
#include <charconv>
#include <string_view>

namespace kalvor {
// The file's content, or an empty view when no such file was compiled in.
std::string_view embeddedFile(std::string_view name);

// For reading them: the next line of text, dropped from text with its
// end ("\n" or "\r\n").
inline std::string_view takeLine(std::string_view& text) {
    const std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// The decimal number at the front of s, dropped from s;
// -1 (and s unchanged) when s starts with none.
inline int takeNumber(std::string_view& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || v < 0) return -1;
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    return v;
}
}  // namespace kalvor
