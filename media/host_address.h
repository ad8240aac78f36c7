// A host's address as a player types it to find a game on another network:
// a name ("mill.example.org") or an IPv4 number ("192.168.1.7"), with the
// game's port or, after a colon, another ("10.0.0.2:28600"). The sessions
// run over IPv4 only, so an IPv6 address is refused by name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvor::media {

struct HostAddress {
    std::string host;   // the name or the number, without the port
    uint16_t port = 0;  // 0: none typed, the game's own
    bool numeric = false;
};

// What is wrong with a typed address; None when it is one.
enum class AddressFault : uint8_t {
    None,
    Empty,       // nothing but spaces
    Spaces,      // a space within the address
    NoHost,      // a port without a host before it
    BadPort,     // the port is no number from 1 to 65535
    IPv6,        // an IPv6 address: the sessions run over IPv4
    BadNumber,   // digits and dots that make no IPv4 number
    BadName,     // a character or a part no host name has
};

struct ParsedAddress {
    HostAddress address;
    AddressFault fault = AddressFault::None;
};

// Reads a typed address; spaces around it are dropped.
ParsedAddress ParseHostAddress(std::string_view typed);

// The text as the player typed it, without the spaces around it.
std::string_view TrimmedAddress(std::string_view typed);

// The IPv4 number of a host, in network byte order: a number is read, a
// name is looked up (which may take seconds: never on the GUI thread).
// False when the name has no IPv4 address.
bool ResolveIpv4(const std::string& host, uint32_t& networkOrder);

}  // namespace kalvor::media
