/*
 * Checks a player's typed game address and splits it into a host and an optional port, and
 * separately turns a host into its IPv4 number. ParseHostAddress trims the text, refuses spaces
 * and anything shaped like IPv6, splits off a port after the single colon, and tests the host: one
 * made only of digits and dots must pass inet_pton, any other host must meet the host-name rules.
 * The first check that fails sets the fault and empties the address. ResolveIpv4 is the later
 * step, and a name lookup there can be slow.
 */
#include "media/host_address.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace kalvor::media {

namespace host_address {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// 1..65535 in at most five digits (no sign, no other character).
bool readPort(std::string_view s, uint16_t& out) {
    // Text longer than five characters is refused before the sum, so v stays at or below 99999 and
    // cannot overflow. Leading zeros are allowed, so "00080" reads as 80, and "0" fails the range
    // check.
    if (s.empty() || s.size() > 5 || !std::all_of(s.begin(), s.end(), isDigit)) return false;
    unsigned v = 0;
    for (char c : s) v = v * 10 + static_cast<unsigned>(c - '0');
    if (v < 1 || v > 65535) return false;
    out = static_cast<uint16_t>(v);
    return true;
}

bool isIpv4(const std::string& s) {
    in_addr a{};
    return inet_pton(AF_INET, s.c_str(), &a) == 1;
}

// A host name: parts of letters, digits, hyphens (not at a part's ends)
// and underscores (some home networks name their machines so), 63
// characters a part and 253 in all; one dot may close it.
bool isHostName(std::string_view s) {
    // Only one closing dot is dropped. "a.b." passes, but "a.b.." keeps a dot, leaves an empty
    // last part and fails.
    if (!s.empty() && s.back() == '.') s.remove_suffix(1);
    if (s.empty() || s.size() > 253) return false;
    size_t start = 0;
    // For the last part, find gives npos and min turns it into s.size(). start then steps one past
    // the end, which ends the loop.
    while (start <= s.size()) {
        const size_t dot = std::min(s.find('.', start), s.size());
        const std::string_view part = s.substr(start, dot - start);
        if (part.empty() || part.size() > 63 || part.front() == '-' || part.back() == '-') return false;
        for (char c : part)
            if (!isLetter(c) && !isDigit(c) && c != '-' && c != '_') return false;
        start = dot + 1;
    }
    return true;
}

}  // namespace host_address

std::string_view TrimmedAddress(std::string_view typed) {
    using host_address::isSpace;
    while (!typed.empty() && isSpace(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && isSpace(typed.back())) typed.remove_suffix(1);
    return typed;
}

ParsedAddress ParseHostAddress(std::string_view typed) {
    using namespace host_address;
    ParsedAddress r;
    const std::string_view s = TrimmedAddress(typed);
    // Every failure passes through here, so a faulted result never carries a half-filled host or
    // port.
    auto fault = [&r](AddressFault f) {
        r.fault = f;
        r.address = {};
        return r;
    };
    if (s.empty()) return fault(AddressFault::Empty);
    if (std::any_of(s.begin(), s.end(), isSpace)) return fault(AddressFault::Spaces);
    // Two colons or a bracket only an IPv6 address has ("::1", "[::1]:28600").
    if (std::count(s.begin(), s.end(), ':') > 1 || s.find_first_of("[]") != std::string_view::npos)
        return fault(AddressFault::IPv6);
    std::string_view host = s;
    if (const size_t colon = s.find(':'); colon != std::string_view::npos) {
        host = s.substr(0, colon);
        if (host.empty()) return fault(AddressFault::NoHost);
        if (!readPort(s.substr(colon + 1), r.address.port)) return fault(AddressFault::BadPort);
    }
    r.address.host = std::string(host);
    // A host made only of digits and dots is judged as a number. "1.2.3" is therefore a BadNumber
    // rather than a name, while "123a" goes to the name rules.
    r.address.numeric = std::all_of(host.begin(), host.end(), [](char c) { return isDigit(c) || c == '.'; });
    if (r.address.numeric) {
        if (!isIpv4(r.address.host)) return fault(AddressFault::BadNumber);
    } else if (!isHostName(host)) {
        return fault(AddressFault::BadName);
    }
    return r;
}

// networkOrder is left untouched whenever this returns false.
bool ResolveIpv4(const std::string& host, uint32_t& networkOrder) {
    in_addr a{};
    if (inet_pton(AF_INET, host.c_str(), &a) == 1) {
        networkOrder = a.s_addr;
        return true;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Without a socket type, an address can come back once for each socket type. SOCK_DGRAM limits
    // the list to one entry for each address, and the loop keeps the first IPv4 one.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return false;
    bool ok = false;
    for (const addrinfo* p = found; p && !ok; p = p->ai_next)
        if (p->ai_family == AF_INET && p->ai_addr) {
            sockaddr_in sa{};
            std::memcpy(&sa, p->ai_addr, sizeof sa);
            networkOrder = sa.sin_addr.s_addr;
            ok = true;
        }
    freeaddrinfo(found);
    return ok;
}

}  // namespace kalvor::media
