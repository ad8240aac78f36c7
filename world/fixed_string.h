// Names are fixed-width texts: a nation name holds at most 35 characters,
// a region name 20, and so on. Text is UTF-8; the width counts characters,
// not bytes, and anything longer is cut on assignment.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalvor {

// Number of UTF-8 characters in s (continuation bytes are not counted).
inline std::size_t utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first `chars` characters of s, never splitting a character.
inline std::string utf8Prefix(std::string_view s, std::size_t chars) {
    std::size_t n = 0, i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == chars) break;
            ++n;
        }
    }
    return std::string(s.substr(0, i));
}

template <std::size_t N>
class FixedString {
public:
    static constexpr std::size_t capacity = N;
    FixedString() = default;
    FixedString(std::string_view s) : s_(utf8Prefix(s, N)) {}  // NOLINT: implicit by design
    FixedString& operator=(std::string_view s) {
        s_ = utf8Prefix(s, N);
        return *this;
    }
    const std::string& str() const { return s_; }
    operator std::string_view() const { return s_; }  // NOLINT
    std::size_t length() const { return utf8Length(s_); }
    bool empty() const { return s_.empty(); }
    bool operator==(std::string_view o) const { return s_ == o; }

private:
    std::string s_;
};

}  // namespace kalvor
