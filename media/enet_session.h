// The game's sessions over UDP (ENet): "This Computer" (games on this
// machine, on the loopback address) and "Local Network" (a host found by a
// broadcast query, or at addresses given to the game).
//
// A session is a star: the joined players are connected to the host, which
// numbers the players, tells everyone who came and who left, and relays a
// joined player's blocks to their addressees, stamped with the sender it
// knows. All traffic of a session runs on one reliable, ordered channel, so
// each sender's blocks arrive in the order sent. A worker thread owns the
// connection: it receives, relays, answers session searches and hands the
// arrivals over; the GUI thread's calls reach it through a command queue.
// A join runs on the worker too, and a search at a host's address on a
// thread of its own; each hands its end over through the queue of the
// arrivals, so that the GUI thread never waits for another machine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "media/play_session.h"

namespace kalvor::media {

struct EnetConfig {
    // The game's port: a host listens there, a search asks there. 0 lets
    // the system choose the host's port (tests).
    uint16_t port = 28571;
    // Local network: IPv4 numbers (each with a port after a colon, or the
    // game's) asked instead of the broadcast; when any are given, the
    // search asks them alone and broadcasts nothing.
    std::vector<std::string> searchHosts;
    // How a host's name becomes its IPv4 number (network byte order): the
    // system's lookup, which may take seconds, unless a test gives another.
    std::function<bool(const std::string& host, uint32_t& networkOrder)> resolve = ResolveIpv4;
    // How long a join waits for each answer of the host (to let this
    // machine in, then to make its player) before it counts as unanswered.
    int answerMs = 5000;
    // Joined side: how long a silent host is waited for before the session
    // counts as lost.
    int lostAfterMs = 8000;
};

// KALVOR_NET_PORT (the port) and KALVOR_NET_HOSTS (addresses, comma
// separated) over the defaults.
EnetConfig EnetConfigFromEnvironment();

class EnetNetwork : public SessionNetwork {
public:
    static constexpr const char* kThisComputer = "This Computer";
    static constexpr const char* kLocalNetwork = "Local Network";

    explicit EnetNetwork(EnetConfig config);
    int32_t providers(std::vector<std::string>& out) override;
    int32_t create(const std::string& provider, std::shared_ptr<HandOver> inbox,
                   std::unique_ptr<SessionTransport>& out) override;
    // The port the last session hosted through this network listens on.
    uint16_t hostedPort() const { return *hostedPort_; }

private:
    EnetConfig config_;
    std::shared_ptr<uint16_t> hostedPort_ = std::make_shared<uint16_t>(0);
};

// The wire format's fixed sizes, for tests that play a hostile peer.
namespace enet_wire {
inline constexpr uint8_t kHello = 'H', kAdmit = 'A', kRefuse = 'R', kCreatePlayer = 'P', kYourId = 'I',
                         kNewPlayer = 'N', kPlayerGone = 'D', kBlock = 'B', kSentAway = 'X';
inline constexpr size_t kShortName = 20, kLongName = 52;
inline constexpr size_t kHelloSize = 1 + 16;
inline constexpr size_t kCreatePlayerSize = 1 + kShortName + kLongName;
inline constexpr size_t kBlockFrameSize = 1 + 4 + kBlockSize;
inline constexpr size_t kQuerySize = 4 + 16 + 16;
// Connections that have not yet made their player (said who they are) are
// kept to this many at once, the newest sending the oldest away; so a
// process that holds silent connections never fills the host's places.
inline constexpr int kUnnamedConnections = 4;
// A connection gets this long to say it is one of ours ("hello").
inline constexpr int kHelloMs = 2000;
// The blocks a joined player may have the host relay to the others: a
// store of HandOver::kPerSenderLimit, refilled at this many a second (a
// game's sender sends one block every 5 ms); past them it is flooding and
// is sent away.
inline constexpr int kRelaysPerSecond = 200;
}  // namespace enet_wire

}  // namespace kalvor::media
