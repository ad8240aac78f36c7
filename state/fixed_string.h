// Names are fixed-width texts: a nation name holds at most 35 characters,
// a region name 20, and so on. Text is UTF-8; the width counts characters,
// not bytes, and anything longer is cut on assignment. A FixedString is a
// plain block of bytes with its length, so the game state that holds it can
// be copied and hashed as plain data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace kalvor {

// Number of UTF-8 characters in s (continuation bytes are not counted).
inline std::size_t utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Whether s is well-formed UTF-8: every character in its shortest form,
// none beyond U+10FFFF, no surrogate halves.
inline bool utf8Valid(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        uint32_t cp = 0;
        if (c < 0x80) n = 1, cp = c;
        else if ((c & 0xE0) == 0xC0) n = 2, cp = c & 0x1Fu;
        else if ((c & 0xF0) == 0xE0) n = 3, cp = c & 0x0Fu;
        else if ((c & 0xF8) == 0xF0) n = 4, cp = c & 0x07u;
        else return false;
        if (s.size() - i < n) return false;
        for (std::size_t k = 1; k < n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = cp << 6 | (d & 0x3Fu);
        }
        static constexpr uint32_t kShortest[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kShortest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

// The first `chars` characters of s, never splitting a character.
inline std::string_view utf8PrefixView(std::string_view s, std::size_t chars) {
    std::size_t n = 0, i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == chars) break;
            ++n;
        }
    }
    return s.substr(0, i);
}

inline std::string utf8Prefix(std::string_view s, std::size_t chars) { return std::string(utf8PrefixView(s, chars)); }

template <std::size_t N>
class FixedString {
public:
    static constexpr std::size_t capacity = N;
    // Room for N characters of up to four bytes each.
    static constexpr std::size_t byteCapacity = 4 * N;
    static_assert(byteCapacity <= 255, "the byte count is kept in one byte");

    FixedString() = default;
    FixedString(std::string_view s) { assign(s); }  // NOLINT: implicit by design
    FixedString& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    std::string_view str() const { return std::string_view(bytes_, used_); }
    operator std::string_view() const { return str(); }  // NOLINT
    std::size_t length() const { return utf8Length(str()); }
    bool empty() const { return used_ == 0; }
    bool operator==(std::string_view o) const { return str() == o; }

private:
    void assign(std::string_view s) {
        std::string_view cut = utf8PrefixView(s, N);
        // Malformed text (a run of continuation bytes) may hold more bytes
        // than N characters can: cut it at a character start that fits.
        if (cut.size() > byteCapacity) {
            std::size_t end = byteCapacity;
            while (end > 0 && (static_cast<unsigned char>(cut[end]) & 0xC0) == 0x80) --end;
            cut = cut.substr(0, end);
        }
        // Through a copy: s may be this string's own text.
        char copy[byteCapacity]{};
        if (!cut.empty()) std::memcpy(copy, cut.data(), cut.size());  // an empty view may hold no pointer
        std::memcpy(bytes_, copy, sizeof bytes_);
        used_ = static_cast<uint8_t>(cut.size());
    }

    char bytes_[byteCapacity]{};
    uint8_t used_ = 0;
};

static_assert(std::is_trivially_copyable_v<FixedString<35>>);

}  // namespace kalvor
