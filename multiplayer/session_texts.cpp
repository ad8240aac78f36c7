/*
 * Supplies the texts players see while a session forms. A key=value file compiled into the program
 * is read once into a sorted map, and lookups fill one "%1" with a value. Leave reasons, session
 * failure codes and address faults are each turned into a key of that map. An unknown key gives an
 * empty text, which the callers either pass on as nothing to say or replace with the session's own
 * text.
 */
#include "multiplayer/session_texts.h"

#include <map>

#include "core/data_text.h"
#include "core/embedded.h"
#include "media/play_session.h"

namespace kalvor {

namespace {

const std::map<std::string, std::string, std::less<>>& texts() {
    // The map is built by a static local on first use, so the embedded file is parsed once. Empty
    // lines, '#' lines, lines without '=' and lines with an empty key are skipped. emplace keeps
    // the first value when a key repeats.
    static const std::map<std::string, std::string, std::less<>> table = [] {
        std::map<std::string, std::string, std::less<>> t;
        std::string_view file = embeddedFile("session_texts.txt");
        while (!file.empty()) {
            const std::string_view line = TakeLine(file);
            if (line.empty() || line.front() == '#') continue;
            const size_t eq = line.find('=');
            if (eq == std::string_view::npos || eq == 0) continue;
            t.emplace(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1)));
        }
        return t;
    }();
    return table;
}

using media::leave_reason::kFlooding;
using media::leave_reason::kNoStartAnswer;

}  // namespace

std::string SessionText(std::string_view key, std::string_view value) {
    const auto it = texts().find(key);
    if (it == texts().end()) return {};
    std::string s = it->second;
    // Only the first "%1" is replaced, and the inserted value is not searched again.
    if (const size_t at = s.find("%1"); at != std::string::npos) s.replace(at, 2, value);
    return s;
}

std::string SentAwayText(int reason) {
    // A reason other than flooding or no answer gives "", which stands for a player who simply
    // left.
    if (reason == kFlooding) return SessionText("sent_away_flooding");
    if (reason == kNoStartAnswer) return SessionText("sent_away_no_answer");
    return {};
}

std::string PlayerSentAwayText(int reason) {
    if (reason == kFlooding) return SessionText("left_flooding");
    if (reason == kNoStartAnswer) return SessionText("left_no_answer");
    return {};
}

std::string SessionFailureText(std::string_view reported, int32_t code) {
    // The words stand under the code as the text shows it ("failure_80AA0005").
    const std::string key = media::FormatPlayError("failure_%x", code);
    // The reported text is passed as %1, so a failure's words can quote it.
    std::string said = SessionText(key, reported);
    // Without words for this code, the session's report is shown as it came.
    return said.empty() ? std::string(reported) : said;
}

std::string ShownAddress(std::string_view typed) {
    constexpr size_t kShown = 28;
    const std::string_view t = media::TrimmedAddress(typed);
    if (t.size() <= kShown) return std::string(t);
    // Cut between two characters, never within one.
    size_t n = kShown - 3;
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
    // n starts at 25 so that the prefix plus "..." is at most 28 bytes. It then steps back over
    // UTF-8 continuation bytes (top bits 10): a two-byte character in bytes 24 and 25 is cut
    // before byte 24, keeping 24 bytes.
    return std::string(t.substr(0, n)) + "...";
}

std::string AddressFaultText(media::AddressFault fault, std::string_view typed) {
    using F = media::AddressFault;
    const char* key = nullptr;
    switch (fault) {
        case F::None: return {};
        case F::Empty: key = "address_empty"; break;
        case F::Spaces: key = "address_spaces"; break;
        case F::NoHost: key = "address_no_host"; break;
        case F::BadPort: key = "address_port"; break;
        case F::IPv6: key = "address_ipv6"; break;
        case F::BadNumber: key = "address_number"; break;
        case F::BadName: key = "address_name"; break;
    }
    // None has already returned. The key stays null only for a value outside the listed cases,
    // which gives an empty text.
    return key ? SessionText(key, ShownAddress(typed)) : std::string();
}

}  // namespace kalvor
