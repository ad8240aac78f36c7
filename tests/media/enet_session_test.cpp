// The session over UDP on the loopback address: set-up, search, refusal,
// relaying, a host that leaves, and a hostile peer. Every wait has a
// deadline; nothing is sent beyond 127.0.0.1.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <enet/enet.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "media/enet_session.h"
#include "media/play_session.h"

namespace enet_session_test {
using namespace kalvor::media;

using namespace std::chrono_literals;

constexpr Guid kApp = {0xC9, 0x36, 0xBB, 0x40, 0x5A, 0x82, 0x11, 0xD0, 0xBA, 0x6C, 0x00, 0xA0, 0x24, 0xD0, 0xD1, 0xDF};

struct Node {
    std::shared_ptr<EnetNetwork> net;
    std::unique_ptr<TGMLPlay> play;
    std::vector<std::string> events;
    std::vector<Block> blocks;
    std::vector<PlayerId> senders;  // beside each block
    std::vector<std::string> errors;
    std::vector<int32_t> reasons;  // beside each departure
    std::vector<TGMLPlay::SearchOutcome> searches;  // each search at an address that ended
    std::vector<TGMLPlay::JoinOutcome> joins;       // each join that ended

    explicit Node(EnetConfig cfg) : net(std::make_shared<EnetNetwork>(cfg)), play(std::make_unique<TGMLPlay>(net)) {
        play->ApplicationGuid = kApp;
        play->TimeOut = 300;
        play->onError = [this](const std::string& t) { errors.push_back(t); };
        play->OnAddPlayer = [this](PlayerId id, const std::string&, const std::string& s) {
            events.push_back("add " + std::to_string(id) + " " + s);
        };
        play->OnDeletePlayer = [this](PlayerId id, const std::string&, const std::string&) {
            events.push_back("del " + std::to_string(id));
            reasons.push_back(play->DepartureReason);
        };
        play->OnGameMessage = [this](PlayerId from, int32_t type, const uint8_t* msg) {
            events.push_back("msg " + std::to_string(from) + " " + std::to_string(type));
            Block b;
            std::copy_n(msg, kBlockSize, b.begin());
            blocks.push_back(b);
            senders.push_back(from);
        };
        play->OnSearchDone = [this](const TGMLPlay::SearchOutcome& o) { searches.push_back(o); };
        play->OnJoinDone = [this](const TGMLPlay::JoinOutcome& o) { joins.push_back(o); };
    }
    // The tags (byte 4) of the blocks from one sender, in arrival order.
    std::vector<int> tagsFrom(PlayerId from) const {
        std::vector<int> out;
        for (size_t i = 0; i < blocks.size(); ++i)
            if (senders[i] == from) out.push_back(blocks[i][4]);
        return out;
    }
    void host(const char* provider = EnetNetwork::kThisComputer, int maxPlayers = 6) {
        play->MaxPlayers = maxPlayers;
        play->GameName = "VRK";
        play->PlayerName = "host";
        play->Connect(provider, 1);
    }
    // Searches until a session answers (a search listens TimeOut ms, and a
    // host on a busy machine may answer later), for at most 10 s, joins the
    // first found and waits for the join's end.
    void join(const char* provider = EnetNetwork::kThisComputer) {
        if (!find(provider)) return;
        play->JoinSession(play->Sessions[0].id);
        joinEnded();
    }
    // Searches as join() does; whether a session answered.
    bool find(const char* provider = EnetNetwork::kThisComputer) {
        play->PlayerName = "Player 2";
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        do play->Connect(provider, 0);
        while (play->SessionCount == 0 && errors.empty() && std::chrono::steady_clock::now() < deadline);
        return play->SessionCount > 0;
    }
    // Takes the arrivals until the join under way has ended (20 s at most).
    bool joinEnded();
    size_t players() const { return play->PlayerNames.size(); }
};

// A connection counts as lost after a minute without an answer (the game
// waits 8 s): on a busy machine the tests' threads may wait seconds for
// the processor, and every departure a test waits for is one it causes.
EnetConfig onPort(uint16_t port) {
    EnetConfig c;
    c.port = port;
    c.answerMs = 3000;
    c.lostAfterMs = 60000;
    return c;
}

// Dispatches every node's arrivals until `done` holds or the deadline
// (10 s from now) has passed.
bool waitFor(const std::vector<Node*>& nodes, const std::function<bool()>& done,
             std::chrono::seconds within = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < deadline) {
        for (Node* n : nodes) n->play->DispatchMessage();
        if (done()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

bool Node::joinEnded() {
    return waitFor({this}, [this] { return !play->Joining(); }, 20s);
}

Block blockOf(uint32_t type, uint8_t tag = 0) {
    Block b{};
    for (int i = 0; i < 4; ++i) b[static_cast<size_t>(i)] = static_cast<uint8_t>(type >> (8 * i));
    b[4] = tag;
    return b;
}

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// A peer that speaks ENet to the host but writes whatever it likes.
struct RawPeer {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    bool connected = false, disconnected = false;
    std::vector<std::vector<uint8_t>> frames;

    explicit RawPeer(uint16_t port) {
        enet_initialize();
        host = enet_host_create(nullptr, 1, 1, 0, 0);
        ENetAddress a{};
        enet_address_set_host_ip(&a, "127.0.0.1");
        a.port = port;
        peer = enet_host_connect(host, &a, 1, 0);
        serviceUntil([this] { return connected; });
    }
    ~RawPeer() { enet_host_destroy(host); }
    void send(const std::vector<uint8_t>& f) {
        ENetPacket* p = enet_packet_create(f.data(), f.size(), ENET_PACKET_FLAG_RELIABLE);
        if (enet_peer_send(peer, 0, p) < 0) enet_packet_destroy(p);
    }
    bool serviceUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            ENetEvent ev;
            while (enet_host_service(host, &ev, 1) > 0) {
                if (ev.type == ENET_EVENT_TYPE_CONNECT) connected = true;
                if (ev.type == ENET_EVENT_TYPE_DISCONNECT) disconnected = true;
                if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                    frames.emplace_back(ev.packet->data, ev.packet->data + ev.packet->dataLength);
                    enet_packet_destroy(ev.packet);
                }
            }
            if (done()) return true;
        }
        return false;
    }
    // Sends everything queued (the host acknowledges it).
    bool flush() {
        return serviceUntil([this] {
            return disconnected ||
                   (enet_list_empty(&peer->outgoingCommands) && enet_list_empty(&peer->sentReliableCommands));
        });
    }
};

std::vector<uint8_t> hello(const Guid& g) {
    std::vector<uint8_t> f(1 + g.size());
    f[0] = enet_wire::kHello;
    std::copy(g.begin(), g.end(), f.begin() + 1);
    return f;
}

std::vector<uint8_t> blockFrame(PlayerId to, const Block& b) {
    std::vector<uint8_t> f(enet_wire::kBlockFrameSize);
    f[0] = enet_wire::kBlock;
    for (size_t i = 0; i < 4; ++i) f[1 + i] = static_cast<uint8_t>(static_cast<uint32_t>(to) >> (8 * i));
    std::copy(b.begin(), b.end(), f.begin() + 5);
    return f;
}

TEST(EnetSession, PlayersMeetAndBlocksFindTheirAddressees) {
    Node host(onPort(0));
    host.host();
    ASSERT_TRUE(host.play->Receiving()) << (host.errors.empty() ? "" : host.errors[0]);
    const uint16_t port = host.net->hostedPort();
    Node a(onPort(port)), b(onPort(port));
    a.join();
    ASSERT_TRUE(a.play->Receiving()) << (a.errors.empty() ? "" : a.errors[0]);
    b.join();
    ASSERT_TRUE(b.play->Receiving()) << (b.errors.empty() ? "" : b.errors[0]);
    ASSERT_TRUE(waitFor({&host, &a, &b}, [&] { return host.players() == 4 && a.players() == 4 && b.players() == 4; }));
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(a.play->PlayerNames[i], host.play->PlayerNames[i]) << i;
        EXPECT_EQ(b.play->PlayerNames[i], host.play->PlayerNames[i]) << i;
    }
    EXPECT_EQ(host.play->PlayerNames[1].name, "host");
    const PlayerId h = host.play->LocalPlayerId, ida = a.play->LocalPlayerId, idb = b.play->LocalPlayerId;
    for (Node* n : {&host, &a, &b}) {
        n->events.clear();
        n->blocks.clear();
        n->senders.clear();
    }

    for (uint8_t i = 0; i < 50; ++i) a.play->SendGameMessage(kAllPlayers, blockOf(31, i).data());
    a.play->SendGameMessage(idb, blockOf(2, 200).data());
    host.play->SendGameMessage(ida, blockOf(2, 201).data());
    b.play->SendGameMessage(h, blockOf(31, 202).data());
    ASSERT_TRUE(waitFor({&host, &a, &b}, [&] { return host.blocks.size() == 51 && b.blocks.size() == 51; }));
    ASSERT_TRUE(waitFor({&host, &a, &b}, [&] { return a.blocks.size() == 1; }));
    std::vector<int> sent;
    for (int i = 0; i < 50; ++i) sent.push_back(i);
    EXPECT_EQ(host.tagsFrom(ida), sent) << "each sender's blocks arrive in the order sent";
    sent.push_back(200);
    EXPECT_EQ(b.tagsFrom(ida), sent) << "relayed by the host, stamped with the sender";
    EXPECT_EQ(a.events, std::vector<std::string>{"msg " + std::to_string(h) + " 2"});
    EXPECT_EQ(host.tagsFrom(idb), std::vector<int>{202});
    EXPECT_TRUE(b.tagsFrom(h).empty() && a.tagsFrom(idb).empty()) << "nobody gets what was not meant for it";
}

TEST(EnetSession, TheLocalNetworkSearchFindsTheHostAtAGivenAddress) {
    Node host(onPort(0));
    host.host(EnetNetwork::kLocalNetwork);
    ASSERT_TRUE(host.play->Receiving());
    EnetConfig cfg = onPort(host.net->hostedPort());
    cfg.searchHosts = {"127.0.0.1"};  // asked alone: nothing is broadcast
    Node a(cfg);
    a.join(EnetNetwork::kLocalNetwork);
    ASSERT_EQ(a.play->SessionCount, 1);
    EXPECT_EQ(a.play->Sessions[0].name, "VRK");
    ASSERT_TRUE(a.play->Receiving());
    EXPECT_EQ(a.play->PlayerNames.size(), 3u);

    // A search for another game's sessions finds none, and leaves the
    // list empty.
    Node lonely(onPort(host.net->hostedPort()));
    lonely.play->ApplicationGuid[15] ^= 0xFF;
    lonely.play->Connect(EnetNetwork::kThisComputer, 0);
    EXPECT_EQ(lonely.play->SessionCount, 0);
    EXPECT_TRUE(lonely.errors.empty());
}

TEST(EnetSession, RefusalsCarryTheirTexts) {
    Node host(onPort(0));
    host.host(EnetNetwork::kThisComputer, 3);
    ASSERT_TRUE(host.play->Receiving());
    const uint16_t port = host.net->hostedPort();
    // Another session cannot take the same port.
    Node second(onPort(port));
    second.host();
    EXPECT_EQ(second.errors, std::vector<std::string>{"DirectPlay Open Failed :80AA0007"});
    EXPECT_FALSE(second.play->Receiving());

    Node a(onPort(port)), b(onPort(port)), c(onPort(port));
    a.join();
    b.join();
    c.join();
    EXPECT_TRUE(a.play->Receiving());
    EXPECT_TRUE(b.play->Receiving());
    EXPECT_EQ(c.errors, std::vector<std::string>{"Open Failed :80AA0003"});
    EXPECT_FALSE(c.play->Receiving());
    EXPECT_EQ(c.play->LocalPlayerId, 0);
    ASSERT_TRUE(waitFor({&host}, [&] { return host.players() == 4; }));
}

TEST(EnetSession, AJoinedPlayerSeesTheHostLeave) {
    auto host = std::make_unique<Node>(onPort(0));
    host->host();
    ASSERT_TRUE(host->play->Receiving());
    Node a(onPort(host->net->hostedPort()));
    a.join();
    ASSERT_TRUE(a.play->Receiving());
    const PlayerId h = host->play->LocalPlayerId;
    host.reset();
    ASSERT_TRUE(waitFor({&a}, [&] { return !a.events.empty(); }));
    EXPECT_EQ(a.events, std::vector<std::string>{"del " + std::to_string(h)});
}

// The host's game ended after its session was found: the join returns at
// once, the caller goes on taking its arrivals while the host is waited
// for, and the failure comes later through the queue, with the code of a
// host that did not answer.
TEST(EnetSession, AJoinToAHostThatHasGoneEndsThroughTheQueue) {
    auto host = std::make_unique<Node>(onPort(0));
    host->host();
    ASSERT_TRUE(host->play->Receiving());
    EnetConfig cfg = onPort(host->net->hostedPort());
    cfg.answerMs = 1500;
    Node a(cfg);
    ASSERT_TRUE(a.find());
    const int32_t session = a.play->Sessions[0].id;
    host.reset();

    a.play->JoinSession(session);
    EXPECT_TRUE(a.play->Joining()) << "the join waits for the host away from the caller";
    EXPECT_TRUE(a.errors.empty()) << "nothing is told before the host's answer is due";
    a.play->DispatchMessage();
    EXPECT_TRUE(a.joins.empty());
    ASSERT_TRUE(a.joinEnded());
    ASSERT_EQ(a.joins.size(), 1u);
    EXPECT_EQ(a.joins[0].sessionId, session);
    EXPECT_EQ(a.joins[0].code, play_error::kNoAnswer);
    EXPECT_EQ(a.errors, std::vector<std::string>{"Open Failed :80AA0005"});
    EXPECT_FALSE(a.play->Receiving());
    EXPECT_EQ(a.play->LocalPlayerId, 0);
    EXPECT_TRUE(a.events.empty());
}

// A join given up leaves nothing behind: while it waits for a host that
// has gone (its end, when due, tells nothing), and once the host has made
// its player (the host sees that player leave). The next join is made as
// any, and adds its player.
TEST(EnetSession, AJoinGivenUpLeavesNoConnectionAndNoPlayerBehind) {
    auto gone = std::make_unique<Node>(onPort(0));
    gone->host();
    ASSERT_TRUE(gone->play->Receiving());
    EnetConfig quick = onPort(gone->net->hostedPort());
    quick.answerMs = 500;
    Node waiting(quick);
    ASSERT_TRUE(waiting.find());
    gone.reset();
    waiting.play->JoinSession(waiting.play->Sessions[0].id);
    ASSERT_TRUE(waiting.play->Joining());
    waiting.play->CancelJoin();
    EXPECT_FALSE(waiting.play->Joining());
    // Three times the wait for an answer: a join still under way would end.
    const auto past = std::chrono::steady_clock::now() + 1500ms;
    while (std::chrono::steady_clock::now() < past) {
        waiting.play->DispatchMessage();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(waiting.joins.empty());
    EXPECT_TRUE(waiting.errors.empty()) << waiting.errors[0];
    EXPECT_FALSE(waiting.play->Receiving());

    Node host(onPort(0));
    host.host();
    ASSERT_TRUE(host.play->Receiving());
    Node a(onPort(host.net->hostedPort()));
    ASSERT_TRUE(a.find());
    a.play->JoinSession(a.play->Sessions[0].id);
    // The host makes the player; this game has not yet taken the join's end.
    ASSERT_TRUE(waitFor({&host}, [&] { return host.players() == 3; }));
    const std::string made = std::to_string(host.play->PlayerNames.back().id);
    a.play->CancelJoin();
    ASSERT_TRUE(waitFor({&host}, [&] { return host.players() == 2; })) << "the player made has left";
    EXPECT_EQ(host.events, (std::vector<std::string>{"add " + made + " Player 2", "del " + made}));
    a.play->DispatchMessage();
    EXPECT_TRUE(a.joins.empty());
    EXPECT_TRUE(a.errors.empty()) << a.errors[0];
    EXPECT_FALSE(a.play->Receiving());
    EXPECT_EQ(a.play->LocalPlayerId, 0);

    a.join();
    ASSERT_TRUE(a.play->Receiving()) << (a.errors.empty() ? "" : a.errors[0]);
    ASSERT_EQ(a.joins.size(), 1u);
    EXPECT_EQ(a.joins[0].code, 0);
    ASSERT_TRUE(waitFor({&host}, [&] { return host.players() == 3; }));
    EXPECT_EQ(host.play->PlayerNames.back().id, a.play->LocalPlayerId);
    EXPECT_EQ(a.play->PlayerNames, host.play->PlayerNames);
}

TEST(EnetSession, AHostilePeerChangesNothingAndIsDroppedWhenItFloods) {
    Node host(onPort(0));
    host.host();
    ASSERT_TRUE(host.play->Receiving());
    const uint16_t port = host.net->hostedPort();
    Node a(onPort(port));
    a.join();
    ASSERT_TRUE(waitFor({&host}, [&] { return host.players() == 3; }));
    host.events.clear();

    // Stray datagrams at the session's port: noise, searches cut short,
    // answers nobody asked for.
    {
        ENetSocket s = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
        ENetAddress to{};
        enet_address_set_host_ip(&to, "127.0.0.1");
        to.port = port;
        uint32_t seed = 12345;
        for (int i = 0; i < 300; ++i) {
            std::vector<uint8_t> d(static_cast<size_t>(seed % 700));
            for (auto& x : d) x = static_cast<uint8_t>((seed = seed * 1103515245 + 12345) >> 16);
            if (i % 3 == 1 && d.size() >= 4) std::memcpy(d.data(), "KVQ1", 4);
            if (i % 3 == 2 && d.size() >= 4) std::memcpy(d.data(), "KVA1", 4);
            ENetBuffer buf{d.data(), d.size()};
            enet_socket_send(s, &to, &buf, 1);
        }
        enet_socket_destroy(s);
    }

    // A peer of another game is refused and sent away.
    {
        Guid other = kApp;
        other[0] ^= 0xFF;
        RawPeer stranger(port);
        ASSERT_TRUE(stranger.connected);
        stranger.send(hello(other));
        ASSERT_TRUE(stranger.serviceUntil([&] { return stranger.disconnected; }));
        ASSERT_FALSE(stranger.frames.empty());
        EXPECT_EQ(stranger.frames[0][0], enet_wire::kRefuse);
    }

    RawPeer raw(port);
    ASSERT_TRUE(raw.connected);
    raw.send(blockFrame(kAllPlayers, blockOf(31)));  // before it was let in
    raw.send({enet_wire::kCreatePlayer, 1, 2});
    raw.send(hello(kApp));
    // Frames of every kind at wrong sizes, and kinds nobody sends.
    uint32_t seed = 99;
    for (int i = 0; i < 200; ++i) {
        std::vector<uint8_t> f(1 + static_cast<size_t>(seed % 300));
        for (auto& x : f) x = static_cast<uint8_t>((seed = seed * 1103515245 + 12345) >> 16);
        const uint8_t kinds[] = {enet_wire::kHello, enet_wire::kAdmit, enet_wire::kRefuse, enet_wire::kYourId,
                                 enet_wire::kNewPlayer, enet_wire::kPlayerGone, enet_wire::kBlock, 0, 0xFF};
        f[0] = kinds[i % 9];
        if (f.size() == enet_wire::kBlockFrameSize || f.size() == enet_wire::kHelloSize) f.push_back(0);
        raw.send(f);
    }
    // Its player, named with bytes no list should show, made twice.
    std::vector<uint8_t> create(enet_wire::kCreatePlayerSize, 0x07);
    create[0] = enet_wire::kCreatePlayer;
    create[5] = 0;
    raw.send(create);
    raw.send(create);
    ASSERT_TRUE(raw.flush());
    ASSERT_TRUE(waitFor({&host, &a}, [&] { return host.players() == 4 && a.players() == 4; }));
    ASSERT_EQ(host.events.size(), 1u) << "one arrival, made by the host, not by a block";
    const PlayerId rawId = host.play->PlayerNames.back().id;
    EXPECT_EQ(host.events[0], "add " + std::to_string(rawId) + " ????");

    // Blocks that look like player notices, and blocks to nobody.
    raw.send(blockFrame(kAllPlayers, blockOf(3)));
    raw.send(blockFrame(kAllPlayers, blockOf(5)));
    raw.send(blockFrame(0x7777, blockOf(2)));
    ASSERT_TRUE(raw.flush());
    ASSERT_TRUE(waitFor({&host, &a}, [&] { return host.blocks.size() == 2 && a.blocks.size() == 2; }));
    EXPECT_EQ(host.events[1], "msg " + std::to_string(rawId) + " 3");
    EXPECT_EQ(host.events[2], "msg " + std::to_string(rawId) + " 5");
    EXPECT_EQ(host.players(), 4u);
    EXPECT_EQ(a.players(), 4u);

    // A flood while the host's game is busy: past the bound the peer is
    // cut off, its waiting blocks are dropped, and everyone sees it leave.
    host.events.clear();
    host.blocks.clear();
    host.senders.clear();
    for (size_t i = 0; i < HandOver::kPerSenderLimit + 200; ++i) raw.send(blockFrame(host.play->LocalPlayerId, blockOf(31)));
    ASSERT_TRUE(raw.serviceUntil([&] { return raw.disconnected; }));
    ASSERT_TRUE(waitFor({&host, &a}, [&] { return host.players() == 3 && a.players() == 3; }));
    EXPECT_TRUE(contains(host.events, "del " + std::to_string(rawId)));
    EXPECT_LT(host.blocks.size(), HandOver::kPerSenderLimit);

    // The session goes on for the others.
    a.play->SendGameMessage(kAllPlayers, blockOf(31, 7).data());
    ASSERT_TRUE(waitFor({&host}, [&] { return !host.blocks.empty() && host.blocks.back()[4] == 7; }));
    Node late(onPort(port));
    late.join();
    EXPECT_TRUE(late.play->Receiving()) << "searches are still answered";
}

TEST(EnetSession, SilentConnectionsCannotHoldThePlaces) {
    // Two seconds for the admitted connection to make its player: the admit
    // frame must leave the host before the connection is sent away, also
    // when the host's thread waits for a busy machine.
    EnetConfig cfg = onPort(0);
    cfg.answerMs = 2000;
    Node host(cfg);
    host.host(EnetNetwork::kThisComputer, 2);
    ASSERT_TRUE(host.play->Receiving());
    const uint16_t port = host.net->hostedPort();
    RawPeer silent(port), admittedOnly(port);
    ASSERT_TRUE(silent.connected && admittedOnly.connected);
    admittedOnly.send(hello(kApp));  // let in, but never makes its player
    ASSERT_TRUE(admittedOnly.flush());
    // Both listen all the while, as a real game does: a peer that reads
    // nothing for seconds finds the admit and the farewell in one batch,
    // and its own network layer drops the one for the other.
    const auto bothGone = [&] { return silent.disconnected && admittedOnly.disconnected; };
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!bothGone() && std::chrono::steady_clock::now() < deadline) {
        silent.serviceUntil([] { return true; });
        admittedOnly.serviceUntil([] { return true; });
    }
    ASSERT_TRUE(bothGone());
    ASSERT_EQ(admittedOnly.frames.size(), 1u);
    EXPECT_EQ(admittedOnly.frames[0][0], enet_wire::kAdmit);
    Node a(onPort(port));
    a.join();
    EXPECT_TRUE(a.play->Receiving()) << "the one place is free again";
    EXPECT_EQ(host.players(), 2u) << "nobody arrived on the way";
}

// A process that holds `count` connections to the host and opens each anew
// the moment the host sends it away; `greet` of them say hello (and are let
// in) but never make their player. It runs on its own thread until stopped.
struct ConnectionHoarder {
    std::atomic<bool> stop{false};
    std::atomic<int> connected{0}, admitted{0}, reopened{0};
    std::thread worker;

    ConnectionHoarder(uint16_t port, int count, int greet) {
        worker = std::thread([this, port, count, greet] {
            enet_initialize();
            ENetHost* h = enet_host_create(nullptr, static_cast<size_t>(count), 1, 0, 0);
            ENetAddress a{};
            enet_address_set_host_ip(&a, "127.0.0.1");
            a.port = port;
            std::vector<ENetPeer*> peers;
            for (int i = 0; i < count; ++i) peers.push_back(enet_host_connect(h, &a, 1, 0));
            while (!stop) {
                ENetEvent ev;
                while (enet_host_service(h, &ev, 1) > 0) {
                    const auto it = std::find(peers.begin(), peers.end(), ev.peer);
                    const int i = static_cast<int>(it - peers.begin());
                    if (ev.type == ENET_EVENT_TYPE_CONNECT) ++connected;
                    if (ev.type == ENET_EVENT_TYPE_CONNECT && i < greet) {
                        const std::vector<uint8_t> f = hello(kApp);
                        ENetPacket* p = enet_packet_create(f.data(), f.size(), ENET_PACKET_FLAG_RELIABLE);
                        if (enet_peer_send(ev.peer, 0, p) < 0) enet_packet_destroy(p);
                    }
                    if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                        if (ev.packet->dataLength > 0 && ev.packet->data[0] == enet_wire::kAdmit) ++admitted;
                        enet_packet_destroy(ev.packet);
                    }
                    if (ev.type == ENET_EVENT_TYPE_DISCONNECT && it != peers.end()) {
                        *it = enet_host_connect(h, &a, 1, 0);
                        ++reopened;
                    }
                }
            }
            enet_host_destroy(h);
        });
    }
    ~ConnectionHoarder() {
        stop = true;
        worker.join();
    }
};

// Nine connections that never say who they are (or say hello and stop),
// reopened as fast as the host sends them away, take no place: five honest
// players still join, and the sixth is told the session is full.
TEST(EnetSession, HoardedConnectionsLockNobodyOut) {
    Node host(onPort(0));
    host.host();
    ASSERT_TRUE(host.play->Receiving());
    const uint16_t port = host.net->hostedPort();
    ConnectionHoarder hoarder(port, 9, 3);
    // The hoarder fills what it can first: all its connections made, and
    // those that greet let in.
    ASSERT_TRUE(waitFor({&host}, [&] { return hoarder.connected >= 9 && hoarder.admitted >= 3; }));
    std::vector<std::unique_ptr<Node>> honest;
    for (int i = 0; i < 5; ++i) {
        honest.push_back(std::make_unique<Node>(onPort(port)));
        honest.back()->join();
        EXPECT_TRUE(honest.back()->play->Receiving()) << "player " << i + 2 << ": "
                                                      << (honest.back()->errors.empty() ? "" : honest.back()->errors[0]);
    }
    ASSERT_TRUE(waitFor({&host}, [&] { return host.players() == 7; }));
    EXPECT_GT(hoarder.reopened.load(), 0) << "the hoarder's connections were sent away";
    Node sixth(onPort(port));
    sixth.join();
    EXPECT_FALSE(sixth.play->Receiving());
    ASSERT_FALSE(sixth.errors.empty());
    EXPECT_EQ(sixth.errors[0], "Open Failed :80AA0003");
    for (const std::string& e : host.events) EXPECT_EQ(e.rfind("add ", 0), 0u) << e;
}

// Blocks a joined player has the host pass on to another joined player
// count against it as the blocks it sends the host do: a few are passed
// on, a flood of them sends it away (everyone is told why) and the passing
// on stops; the others play on. A session closed to newcomers takes them
// again once the host opens it.
TEST(EnetSession, PassedOnBlocksCountAgainstTheirSender) {
    Node host(onPort(0));
    host.host();
    ASSERT_TRUE(host.play->Receiving());
    const uint16_t port = host.net->hostedPort();
    Node a(onPort(port)), b(onPort(port));
    a.join();
    b.join();
    ASSERT_TRUE(waitFor({&host, &a, &b}, [&] { return host.players() == 4 && a.players() == 4 && b.players() == 4; }));
    const PlayerId aId = a.play->LocalPlayerId, bId = b.play->LocalPlayerId;
    for (int i = 0; i < 5; ++i) a.play->SendGameMessage(bId, blockOf(31, static_cast<uint8_t>(i)).data());
    ASSERT_TRUE(waitFor({&host, &a, &b}, [&] { return b.blocks.size() == 5; }));
    EXPECT_EQ(b.tagsFrom(aId), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(host.blocks.empty()) << "addressed to b alone";

    // How long the flood takes is the network's affair: ENet sends less at
    // a time to a peer whose round trips vary, as they do on a busy
    // machine, and the allowance fills meanwhile. So the wait is for the
    // departure (with a deadline far past any flood's), and the blocks
    // passed on are bounded by the allowance and its refill over the time
    // the flood took, as measured.
    constexpr size_t kFlood = 100000;
    const auto floodBegan = std::chrono::steady_clock::now();
    for (size_t i = 0; i < kFlood; ++i) a.play->SendGameMessage(bId, blockOf(31, 9).data());
    ASSERT_TRUE(waitFor({&host, &a, &b}, [&] { return host.players() == 3 && b.players() == 3; }, 300s));
    const double floodSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - floodBegan).count();
    ASSERT_FALSE(host.reasons.empty());
    EXPECT_EQ(host.reasons.back(), leave_reason::kFlooding);
    EXPECT_EQ(b.reasons.back(), leave_reason::kFlooding);
    EXPECT_LE(static_cast<double>(b.blocks.size()),
              5 + HandOver::kPerSenderLimit + enet_wire::kRelaysPerSecond * floodSeconds + 1)
        << "no more than the allowance and what came back in the " << floodSeconds << " s the flood took";
    const size_t fromA = b.tagsFrom(aId).size();

    // The others play on, and nothing more of a's is passed on.
    b.play->SendGameMessage(host.play->LocalPlayerId, blockOf(31, 7).data());
    host.play->SendGameMessage(bId, blockOf(31, 8).data());
    ASSERT_TRUE(waitFor({&host}, [&] { return !host.blocks.empty() && host.blocks.back()[4] == 7; }));
    ASSERT_TRUE(waitFor({&b}, [&] { return !b.blocks.empty() && b.blocks.back()[4] == 8; }));
    EXPECT_EQ(b.tagsFrom(aId).size(), fromA) << "the passing on stopped with the departure";

    host.play->CloseToNewPlayers();
    Node late(onPort(port));
    late.join();
    EXPECT_EQ(late.errors, std::vector<std::string>{"Open Failed :80AA0003"});
    host.play->OpenToNewPlayers();
    Node again(onPort(port));
    again.join();
    EXPECT_TRUE(again.play->Receiving()) << "the session takes players again";
}

// A joined player sent away is told why, and so is everyone else: for a
// flood, and when the host drops it (a start answer that never came).
TEST(EnetSession, APlayerSentAwayIsToldWhy) {
    Node host(onPort(0));
    host.host();
    ASSERT_TRUE(host.play->Receiving());
    const uint16_t port = host.net->hostedPort();
    Node a(onPort(port)), b(onPort(port)), c(onPort(port));
    a.join();
    b.join();
    c.join();
    ASSERT_TRUE(waitFor({&host, &a, &b, &c}, [&] {
        return host.players() == 5 && a.players() == 5 && b.players() == 5 && c.players() == 5;
    }));
    const PlayerId h = host.play->LocalPlayerId, aId = a.play->LocalPlayerId, bId = b.play->LocalPlayerId;
    for (Node* n : {&host, &a, &b, &c}) {
        n->events.clear();
        n->reasons.clear();
    }

    host.play->DropPlayer(bId, leave_reason::kNoStartAnswer);
    ASSERT_TRUE(waitFor({&host, &a, &b}, [&] { return !b.events.empty() && host.players() == 4 && a.players() == 4; }));
    EXPECT_EQ(b.events, std::vector<std::string>{"del " + std::to_string(h)});
    EXPECT_EQ(b.reasons, std::vector<int32_t>{leave_reason::kNoStartAnswer});
    EXPECT_EQ(a.events.back(), "del " + std::to_string(bId));
    EXPECT_EQ(a.reasons.back(), leave_reason::kNoStartAnswer);
    EXPECT_EQ(host.reasons.back(), leave_reason::kNoStartAnswer);

    // The host's game is busy (it takes nothing) while a floods it.
    a.events.clear();
    a.reasons.clear();
    for (size_t i = 0; i < HandOver::kPerSenderLimit + 200; ++i) a.play->SendGameMessage(h, blockOf(31).data());
    ASSERT_TRUE(waitFor({&a, &c}, [&] { return !a.events.empty() && c.players() == 3; }));
    EXPECT_EQ(a.events, std::vector<std::string>{"del " + std::to_string(h)});
    EXPECT_EQ(a.reasons, std::vector<int32_t>{leave_reason::kFlooding});
    EXPECT_EQ(c.events.back(), "del " + std::to_string(aId));
    EXPECT_EQ(c.reasons.back(), leave_reason::kFlooding);
    EXPECT_TRUE(waitFor({&host}, [&] { return host.players() == 3; }));

    // The host simply gone: no reason.
    c.events.clear();
    c.reasons.clear();
    host.play->Close();
    ASSERT_TRUE(waitFor({&c}, [&] { return !c.events.empty(); }));
    EXPECT_EQ(c.reasons, std::vector<int32_t>{leave_reason::kLeft});
}

// --- a host found by the address a player typed ---------------------------------

// A game that joins over the local network without calling out: its call
// goes to a port of this machine where nobody answers, so that the host is
// found only at the address typed. Its own port is `port`.
EnetConfig typingOnly(uint16_t port) {
    EnetConfig c = onPort(port);
    c.searchHosts = {"127.0.0.1:9"};
    // Names as a lookup would give them, without asking anyone.
    c.resolve = [](const std::string& name, uint32_t& ip) {
        if (name != "mill.example.org") return false;
        ip = htonl(0x7F000001u);
        return true;
    };
    return c;
}

// Dispatches until the node's search at an address has ended.
bool searchEnded(Node& n) {
    return waitFor({&n}, [&] { return !n.play->Searching(); });
}

TEST(EnetSession, ASearchAtATypedAddressFindsTheHostThereAndJoinsIt) {
    Node host(onPort(0));
    host.host(EnetNetwork::kLocalNetwork);
    ASSERT_TRUE(host.play->Receiving());
    const uint16_t port = host.net->hostedPort();
    const std::string at = ":" + std::to_string(port);
    // The joining game's own port is another one: the port typed counts.
    const uint16_t other = static_cast<uint16_t>(port == 65535 ? port - 1 : port + 1);
    Node a(typingOnly(other));
    // One call, not join(), which would go on calling for its ten seconds.
    a.play->PlayerName = "Player 2";
    a.play->Connect(EnetNetwork::kLocalNetwork, 0);
    ASSERT_EQ(a.play->SessionCount, 0) << "nobody answers the call";
    ASSERT_TRUE(a.play->SearchesByAddress());

    EXPECT_EQ(a.play->EnumSessionsAt(" 127.0.0.1" + at + " "), AddressFault::None);
    EXPECT_TRUE(a.play->Searching());
    ASSERT_TRUE(searchEnded(a));
    ASSERT_EQ(a.searches.size(), 1u);
    EXPECT_EQ(a.searches[0].address, "127.0.0.1" + at);
    EXPECT_EQ(a.searches[0].code, 0);
    ASSERT_EQ(a.searches[0].found.size(), 1u);
    const NamedId found = a.searches[0].found[0];
    EXPECT_EQ(found.name, "VRK");
    EXPECT_EQ(a.play->Sessions, NamedIdList{found});
    EXPECT_EQ(a.play->SessionCount, 1);

    // Without a port the game's own is asked, and nobody is there; a name
    // is looked up; the session found again is listed once.
    a.play->EnumSessionsAt("127.0.0.1");
    ASSERT_TRUE(searchEnded(a));
    EXPECT_EQ(a.searches.back().code, 0);
    EXPECT_TRUE(a.searches.back().found.empty());
    a.play->EnumSessionsAt("mill.example.org" + at);
    ASSERT_TRUE(searchEnded(a));
    EXPECT_EQ(a.searches.back().found, NamedIdList{found});
    a.play->EnumSessionsAt("nowhere.example.org" + at);
    ASSERT_TRUE(searchEnded(a));
    EXPECT_EQ(a.searches.back().code, play_error::kUnknownHost);
    EXPECT_TRUE(a.searches.back().found.empty());
    EXPECT_EQ(a.play->Sessions, NamedIdList{found});
    EXPECT_TRUE(a.errors.empty()) << a.errors[0];

    // Joined as any session found.
    a.play->JoinSession(found.id);
    ASSERT_TRUE(a.joinEnded());
    ASSERT_TRUE(a.play->Receiving()) << (a.errors.empty() ? "" : a.errors[0]);
    ASSERT_TRUE(waitFor({&host, &a}, [&] { return host.players() == 3 && a.players() == 3; }));
    EXPECT_EQ(a.play->PlayerNames[1].name, "host");

    // An address given to the game carries its port too.
    EnetConfig given = onPort(other);
    given.searchHosts = {"127.0.0.1" + at};
    Node b(given);
    b.play->Connect(EnetNetwork::kLocalNetwork, 0);
    EXPECT_EQ(b.play->Sessions, NamedIdList{found});
}

TEST(EnetSession, ANameBeingLookedUpHoldsNobodyAndIsForgottenWithItsConnection) {
    Node host(onPort(0));
    host.host(EnetNetwork::kLocalNetwork);
    ASSERT_TRUE(host.play->Receiving());
    const std::string at = ":" + std::to_string(host.net->hostedPort());
    // A lookup that lasts until the test lets it end.
    struct Slow {
        std::promise<void> release;
        std::shared_future<void> gate = release.get_future().share();
        std::atomic<int> asked{0};
    };
    auto first = std::make_shared<Slow>(), second = std::make_shared<Slow>();
    auto slow = std::make_shared<std::shared_ptr<Slow>>(first);
    EnetConfig cfg = typingOnly(9);
    cfg.resolve = [slow](const std::string&, uint32_t& ip) {
        std::shared_ptr<Slow> s = *slow;
        ++s->asked;
        s->gate.wait();
        ip = htonl(0x7F000001u);
        return true;
    };
    Node a(cfg);
    a.play->Connect(EnetNetwork::kLocalNetwork, 0);
    ASSERT_EQ(a.play->EnumSessionsAt("slow.example.org" + at), AddressFault::None);
    ASSERT_TRUE(waitFor({&a}, [&] { return first->asked == 1; }));
    // The caller is back while the name is looked up, and one search runs
    // at a time.
    EXPECT_TRUE(a.play->Searching());
    a.play->EnumSessionsAt("127.0.0.1" + at);
    EXPECT_EQ(a.errors, std::vector<std::string>{"EnumSessions Failed :80AA0006"});
    a.play->DispatchMessage();
    EXPECT_TRUE(a.searches.empty());
    first->release.set_value();
    ASSERT_TRUE(searchEnded(a));
    ASSERT_EQ(a.searches.size(), 1u);
    EXPECT_EQ(a.searches[0].found.size(), 1u);

    // The connection closed while a lookup runs: its end brings nothing,
    // and the next connection's search is its own.
    *slow = second;
    a.play->EnumSessionsAt("slow.example.org" + at);
    ASSERT_TRUE(waitFor({&a}, [&] { return second->asked == 1; }));
    a.play->Close();
    EXPECT_FALSE(a.play->Searching());
    second->release.set_value();
    a.play->Connect(EnetNetwork::kLocalNetwork, 0);
    ASSERT_EQ(a.play->EnumSessionsAt("127.0.0.1" + at), AddressFault::None);
    ASSERT_TRUE(searchEnded(a));
    ASSERT_EQ(a.searches.size(), 2u);
    EXPECT_EQ(a.searches[1].address, "127.0.0.1" + at);
    EXPECT_EQ(a.play->Sessions.size(), 1u);
}

TEST(EnetSession, AnAddressThatIsNoneChangesNothing) {
    Node a(typingOnly(9));
    a.play->Connect(EnetNetwork::kLocalNetwork, 0);
    for (const char* typed : {"", "  ", "mill example", "[::1]:28600", "10.0.0.2:99999", "mill/x"}) {
        EXPECT_NE(a.play->EnumSessionsAt(typed), AddressFault::None) << typed;
        EXPECT_FALSE(a.play->Searching()) << typed;
    }
    a.play->DispatchMessage();
    EXPECT_TRUE(a.searches.empty());
    EXPECT_TRUE(a.errors.empty());
    // This computer's games are found without an address.
    Node b(onPort(9));
    b.play->Connect(EnetNetwork::kThisComputer, 0);
    EXPECT_FALSE(b.play->SearchesByAddress());
    b.play->EnumSessionsAt("127.0.0.1");
    EXPECT_EQ(b.errors, std::vector<std::string>{"EnumSessions Failed :80AA0001"});
    EXPECT_FALSE(b.play->Searching());
}

}  // namespace enet_session_test
