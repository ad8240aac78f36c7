// A host's address as a player types it: a name or a number, a port after
// a colon, and every kind of text that is no address.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <string>

#include "media/host_address.h"

namespace host_address_test {
using namespace kalvor::media;

struct Case {
    const char* typed;
    AddressFault fault;
    const char* host = "";  // when read
    uint16_t port = 0;
    bool numeric = false;
};

TEST(HostAddress, ReadsNamesNumbersAndPortsAndRefusesTheRest) {
    const std::string longPart(64, 'a'), longestPart(63, 'a');
    const std::string tooLongName = longestPart + "." + longestPart + "." + longestPart + "." + longestPart;  // 255
    const Case cases[] = {
        // A number, a name, with and without a port.
        {"192.168.1.7", AddressFault::None, "192.168.1.7", 0, true},
        {"mill.example.org", AddressFault::None, "mill.example.org"},
        {"10.0.0.2:28600", AddressFault::None, "10.0.0.2", 28600, true},
        {"mill.example.org:1", AddressFault::None, "mill.example.org", 1},
        {"localhost:65535", AddressFault::None, "localhost", 65535},
        {"mill-2.example.org.", AddressFault::None, "mill-2.example.org."},
        {"MILL_1", AddressFault::None, "MILL_1"},
        // Spaces around it are dropped; within it they are a fault.
        {"  127.0.0.1\t", AddressFault::None, "127.0.0.1", 0, true},
        {" mill:28600 ", AddressFault::None, "mill", 28600},
        {"", AddressFault::Empty},
        {"   ", AddressFault::Empty},
        {"10.0.0 .2", AddressFault::Spaces},
        {"mill example", AddressFault::Spaces},
        {"mill: 28600", AddressFault::Spaces},
        // The port.
        {":28600", AddressFault::NoHost},
        {"10.0.0.2:", AddressFault::BadPort},
        {"10.0.0.2:0", AddressFault::BadPort},
        {"10.0.0.2:65536", AddressFault::BadPort},
        {"10.0.0.2:99999", AddressFault::BadPort},
        {"10.0.0.2:123456", AddressFault::BadPort},
        {"10.0.0.2:-1", AddressFault::BadPort},
        {"10.0.0.2:+80", AddressFault::BadPort},
        {"10.0.0.2:28a", AddressFault::BadPort},
        // IPv6, with or without brackets and a port.
        {"::1", AddressFault::IPv6},
        {"[::1]:28600", AddressFault::IPv6},
        {"[fe80::1]", AddressFault::IPv6},
        {"fe80::1%eth0", AddressFault::IPv6},
        // Digits and dots that make no IPv4 number.
        {"256.1.1.1", AddressFault::BadNumber},
        {"1.2.3", AddressFault::BadNumber},
        {"1.2.3.4.5", AddressFault::BadNumber},
        {"28600", AddressFault::BadNumber},
        // Characters and parts that no host name has.
        {"mill/x", AddressFault::BadName},
        {"http://mill", AddressFault::BadPort},
        {"-mill", AddressFault::BadName},
        {"mill-", AddressFault::BadName},
        {"a..b", AddressFault::BadName},
        {".mill", AddressFault::BadName},
        {"h\xC3\xA9llo", AddressFault::BadName},
        {"mill,example", AddressFault::BadName},
    };
    for (const Case& c : cases) {
        const ParsedAddress p = ParseHostAddress(c.typed);
        EXPECT_EQ(p.fault, c.fault) << '"' << c.typed << '"';
        EXPECT_EQ(p.address.host, c.host) << '"' << c.typed << '"';
        EXPECT_EQ(p.address.port, c.port) << '"' << c.typed << '"';
        EXPECT_EQ(p.address.numeric, c.numeric) << '"' << c.typed << '"';
    }
    EXPECT_EQ(ParseHostAddress(longestPart + ".org").fault, AddressFault::None) << "a part of 63";
    EXPECT_EQ(ParseHostAddress(longPart + ".org").fault, AddressFault::BadName) << "a part of 64";
    EXPECT_EQ(ParseHostAddress(tooLongName.substr(0, 253)).fault, AddressFault::None) << "a name of 253";
    EXPECT_EQ(ParseHostAddress(tooLongName.substr(0, 254)).fault, AddressFault::BadName) << "a name of 254";
}

TEST(HostAddress, NumbersAndLocalNamesResolveWithoutTheNetwork) {
    uint32_t ip = 0;
    ASSERT_TRUE(ResolveIpv4("192.168.1.7", ip));
    EXPECT_EQ(ntohl(ip), 0xC0A80107u) << "a number is read, not looked up";
    // The hosts file names this machine: no query leaves it.
    ASSERT_TRUE(ResolveIpv4("localhost", ip));
    EXPECT_EQ(ntohl(ip) >> 24, 127u);
}

}  // namespace host_address_test
