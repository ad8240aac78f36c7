// The session component on the in-process transport: its lists, its
// events in arrival order, the addressing of blocks, the player limit and
// the hand-over queue's bound.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "media/memory_session.h"
#include "media/play_session.h"

namespace play_session_test {
using namespace kalvor::media;

constexpr Guid kApp = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Events as strings, in the order the handlers ran, so tests compare whole vectors; blocks holds a
// copy of each game message's bytes.
struct Seen {
    std::vector<std::string> events;  // "add 257 Player 2", "del 257", "msg 257 1"
    std::vector<Block> blocks;
};

// One component on a network, its events written down.
struct Node {
    // Held by pointer so a test can destroy a node, which makes its player leave the session.
    std::unique_ptr<TGMLPlay> play;
    Seen seen;
    std::vector<std::string> errors;

    // Constructing the component enumerates providers at once: Providers is already filled when
    // the tests check it right after construction.
    explicit Node(std::shared_ptr<SessionNetwork> net) : play(std::make_unique<TGMLPlay>(std::move(net))) {
        play->ApplicationGuid = kApp;
        play->onError = [this](const std::string& t) { errors.push_back(t); };
        bind();
    }
    void bind() {
        // Records the id and the third string, which the tests see as the player's name.
        play->OnAddPlayer = [this](PlayerId id, const std::string&, const std::string& s) {
            seen.events.push_back("add " + std::to_string(id) + " " + s);
        };
        play->OnDeletePlayer = [this](PlayerId id, const std::string&, const std::string&) {
            seen.events.push_back("del " + std::to_string(id));
        };
        // Copies kBlockSize bytes from the message, so checks made after the handler returns read
        // the whole block.
        play->OnGameMessage = [this](PlayerId from, int32_t type, const uint8_t* msg) {
            seen.events.push_back("msg " + std::to_string(from) + " " + std::to_string(type));
            Block b;
            std::copy_n(msg, kBlockSize, b.begin());
            seen.blocks.push_back(b);
        };
    }
    // A second argument of 1 to Connect hosts a session; 0 searches and fills Sessions. The
    // default of 6 here overrides the component's own default of 2.
    void host(int maxPlayers = 6) {
        play->MaxPlayers = maxPlayers;
        play->GameName = "VRK";
        play->PlayerName = "host";
        play->Connect(MemoryNetwork::kProvider, 1);
    }
    // Joins the first session found; the join's end comes through the
    // queue, as every arrival does.
    void join(const std::string& name = "Player 2") {
        play->PlayerName = name;
        play->Connect(MemoryNetwork::kProvider, 0);
        // With no session found the node returns without joining.
        if (play->SessionCount == 0) return;
        play->JoinSession(play->Sessions[0].id);
        // One dispatch takes the join's end off the queue; only then is the node Receiving.
        play->DispatchMessage();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const NamedId& p : play->PlayerNames) out.push_back(p.name);
        return out;
    }
};

// Puts the type in bytes 0..3, low byte first, and the tag in byte 4 and in the last byte, 259, so
// tests can check both the order of blocks and that all 260 bytes arrived. Type 31 gives 31, 0, 0,
// 0.
Block blockOf(uint32_t type, uint8_t tag = 0) {
    Block b{};
    for (int i = 0; i < 4; ++i) b[static_cast<size_t>(i)] = static_cast<uint8_t>(type >> (8 * i));
    b[4] = tag;
    b[259] = tag;
    return b;
}

// A network with no provider at all.
struct NoProviders : SessionNetwork {
    int32_t providers(std::vector<std::string>& out) override {
        out.clear();
        return 0;
    }
    int32_t create(const std::string&, std::shared_ptr<HandOver>, std::unique_ptr<SessionTransport>&) override {
        return play_error::kNoProvider;
    }
};

// A network whose enumeration lists two providers until it is told to fail.
struct FailingProviders : NoProviders {
    // Zero lists two providers; any other value is returned along with a partial list, which the
    // component must not keep.
    int32_t failure = 0;
    int32_t providers(std::vector<std::string>& out) override {
        if (failure != 0) {
            out = {"half a list"};
            return failure;
        }
        out = {"Wire", "Radio"};
        return 0;
    }
};

// The code replaces %x as unsigned upper-case hex without leading zeros: 0x1F gives 1F, and -1
// gives FFFFFFFF.
TEST(PlaySession, FailureTextsShowTheCodeInUpperCaseHex) {
    const struct {
        const char* pattern;
        int32_t code;
        const char* text;
    } cases[] = {
        {"Open Failed :%x", play_error::kSessionFull, "Open Failed :80AA0003"},
        {"DirectPlay Open Failed :%x", play_error::kAddressInUse, "DirectPlay Open Failed :80AA0007"},
        {"EnumSessions Failed :%x", 0x1F, "EnumSessions Failed :1F"},
        {"Local Player Create Failed :%x", -1, "Local Player Create Failed :FFFFFFFF"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatPlayError(c.pattern, c.code), c.text);
}

TEST(PlaySession, ProvidersAndAFailedConnection) {
    TGMLPlay none(std::make_shared<NoProviders>());
    EXPECT_TRUE(none.Providers.empty());
    EXPECT_EQ(none.ProviderCount, 0);
    // The version text is fixed, and setVersion has no effect; MaxPlayers and TimeOut start at 2
    // and 500.
    EXPECT_EQ(none.Version(), "GML Beta 6");
    none.setVersion("anything");
    EXPECT_EQ(none.Version(), "GML Beta 6") << "a stored version is dropped";
    EXPECT_EQ(none.MaxPlayers, 2);
    EXPECT_EQ(none.TimeOut, 500);

    auto net = std::make_shared<MemoryNetwork>();
    Node n(net);
    EXPECT_EQ(n.play->Providers, std::vector<std::string>{MemoryNetwork::kProvider});
    EXPECT_EQ(n.play->ProviderCount, 1);
    // A name that matches no provider creates no connection, and every
    // session operation then does nothing.
    n.play->Connect("Carrier Pigeons", 1);
    // An unknown provider name reports one Create failure through onError and leaves the component
    // unconnected.
    EXPECT_EQ(n.errors, std::vector<std::string>{"DirectPlay Create Failed :80AA0001"});
    EXPECT_FALSE(n.play->Connected());
    EXPECT_FALSE(n.play->Receiving());
    // Sending without a connection returns non-zero.
    EXPECT_NE(n.play->SendGameMessage(kAllPlayers, blockOf(1).data()), 0);
    // A later call with a good name connects.
    n.host();
    EXPECT_TRUE(n.play->Receiving());
}

TEST(PlaySession, AFailedEnumerationLeavesNoProviders) {
    auto net = std::make_shared<FailingProviders>();
    std::vector<std::string> errors;
    TGMLPlay play(net);
    play.onError = [&](const std::string& t) { errors.push_back(t); };
    EXPECT_EQ(play.Providers, (std::vector<std::string>{"Wire", "Radio"}));
    EXPECT_EQ(play.ProviderCount, 2);
    net->failure = 0x55;
    play.EnumProviders();
    // The code 0x55 is reported in hex, and the partial list returned with it is discarded.
    EXPECT_EQ(errors, std::vector<std::string>{"Enum Servers Failed :55"});
    EXPECT_TRUE(play.Providers.empty());
    EXPECT_EQ(play.ProviderCount, 0) << "the count follows the list";
}

TEST(PlaySession, HostAndJoinFillBothListsAllFirst) {
    auto net = std::make_shared<MemoryNetwork>();
    Node host(net), a(net), b(net);
    host.play->GameName = "A very long session name that goes on and on";
    host.play->MaxPlayers = 6;
    host.play->PlayerName = "a player name longer than nineteen";
    host.play->Connect(MemoryNetwork::kProvider, 1);
    ASSERT_TRUE(host.play->Receiving());
    // The player name is cut to 19 characters and the session name below to 31. PlayerNames begins
    // with the "All" entry, whose id is kAllPlayers, so one local player gives a PlayerCount of 2.
    EXPECT_EQ(host.names(), (std::vector<std::string>{"All", "a player name longe"}));
    EXPECT_EQ(host.play->PlayerNames[0].id, kAllPlayers);
    EXPECT_EQ(host.play->PlayerNames[1].id, host.play->LocalPlayerId);
    EXPECT_EQ(host.play->PlayerCount(), 2);

    // Search: the name reaches the list cut to 31 characters.
    a.play->PlayerName = "Player 2";
    a.play->Connect(MemoryNetwork::kProvider, 0);
    ASSERT_EQ(a.play->SessionCount, 1);
    EXPECT_EQ(a.play->Sessions[0].name, "A very long session name that g");
    a.play->JoinSession(a.play->Sessions[0].id);
    EXPECT_FALSE(a.play->Receiving()) << "the join ends through the queue";
    a.play->DispatchMessage();
    ASSERT_TRUE(a.play->Receiving());
    EXPECT_EQ(a.names(), (std::vector<std::string>{"All", "a player name longe", "Player 2"}));
    EXPECT_EQ(a.play->PlayerCount(), 3);

    // b joins a session that already holds the host and a; each node then dispatches so the add
    // notices queued for it are raised.
    b.join();
    host.play->DispatchMessage();
    a.play->DispatchMessage();
    b.play->DispatchMessage();
    const std::string ida = std::to_string(a.play->LocalPlayerId), idb = std::to_string(b.play->LocalPlayerId);
    EXPECT_EQ(host.seen.events, (std::vector<std::string>{"add " + ida + " Player 2", "add " + idb + " Player 2"}))
        << "one add-player event per joined player, and no message for it";
    EXPECT_EQ(a.seen.events, (std::vector<std::string>{"add " + idb + " Player 2"}));
    EXPECT_TRUE(b.seen.events.empty()) << "b found both players in the session";
    // All, the host, a and b: four entries on every node.
    for (const Node* n : {&host, &a, &b}) EXPECT_EQ(n->play->PlayerNames.size(), 4u);
    EXPECT_EQ(host.play->PlayerNames, host.play->PlayerNames);
    // Every node lists the players in the same order with the same ids.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(a.play->PlayerNames[i].id, host.play->PlayerNames[i].id);
}

TEST(PlaySession, NoSessionLeavesTheListEmpty) {
    auto net = std::make_shared<MemoryNetwork>();
    Node n(net);
    // Searching with no host leaves Sessions empty and is not reported as an error.
    n.play->Connect(MemoryNetwork::kProvider, 0);
    EXPECT_TRUE(n.play->Sessions.empty());
    EXPECT_EQ(n.play->SessionCount, 0);
    EXPECT_TRUE(n.errors.empty());
}

TEST(PlaySession, BlocksReachTheirAddresseesInOrder) {
    auto net = std::make_shared<MemoryNetwork>();
    Node host(net), a(net), b(net);
    host.host();
    a.join();
    b.join();
    // Drains the join notices still queued, then clears what was recorded, so only the blocks
    // below count.
    for (Node* n : {&host, &a, &b}) {
        n->play->DispatchMessage();
        n->seen = {};
    }
    const PlayerId h = host.play->LocalPlayerId, ida = a.play->LocalPlayerId;
    // Ten blocks to everyone, waiting before anyone dispatches: all ten
    // come in one dispatch, in the order sent; the sender gets none.
    for (uint8_t i = 0; i < 10; ++i) host.play->SendGameMessage(kAllPlayers, blockOf(1, i).data());
    a.play->SendGameMessage(h, blockOf(31, 99).data());         // to the host alone
    b.play->SendGameMessage(ida, blockOf(2, 77).data());        // to one joined player
    for (Node* n : {&host, &a, &b}) n->play->DispatchMessage();
    // a receives the host's ten blocks and the one b addressed to it; a's own block to the host
    // does not come back.
    ASSERT_EQ(a.seen.blocks.size(), 11u);
    for (uint8_t i = 0; i < 10; ++i) EXPECT_EQ(a.seen.blocks[i][4], i);
    EXPECT_EQ(a.seen.events[10], "msg " + std::to_string(b.play->LocalPlayerId) + " 2");
    EXPECT_EQ(b.seen.blocks.size(), 10u) << "b gets the host's ten and nothing addressed to others";
    // The host gets only a's type 31 block and none of its own ten.
    EXPECT_EQ(host.seen.events, std::vector<std::string>{"msg " + std::to_string(ida) + " 31"});
    EXPECT_EQ(host.seen.blocks[0][259], 99) << "all 260 bytes arrive";
}

TEST(PlaySession, ABlockNeverPassesForAnArrivalOrADeparture) {
    auto net = std::make_shared<MemoryNetwork>();
    Node host(net), a(net);
    host.host();
    a.join();
    host.play->DispatchMessage();
    host.seen = {};
    // Blocks that begin with the words of the player notices, and that
    // carry a made-up player id and name, stay blocks.
    Block forged = blockOf(3);
    forged[4] = 0x42;
    std::copy_n("Intruder", 8, forged.begin() + 8);
    a.play->SendGameMessage(kAllPlayers, forged.data());
    a.play->SendGameMessage(kAllPlayers, blockOf(5).data());
    host.play->DispatchMessage();
    const std::string from = std::to_string(a.play->LocalPlayerId);
    // Both blocks are raised as game messages from a, and the player list keeps three entries.
    EXPECT_EQ(host.seen.events, (std::vector<std::string>{"msg " + from + " 3", "msg " + from + " 5"}));
    EXPECT_EQ(host.play->PlayerNames.size(), 3u);
}

TEST(PlaySession, DeparturesShrinkTheListsEvenWithoutAHandler) {
    auto net = std::make_shared<MemoryNetwork>();
    Node host(net);
    host.play->OnDeletePlayer = nullptr;
    host.host();
    auto a = std::make_unique<Node>(net);
    a->join();
    host.play->DispatchMessage();
    ASSERT_EQ(host.play->PlayerNames.size(), 3u);
    a.reset();  // the joined player's game ends
    host.play->DispatchMessage();
    // The departure is applied to both the list and the count although no handler could be called
    // for it.
    EXPECT_EQ(host.play->PlayerNames.size(), 2u);
    EXPECT_EQ(host.play->PlayerCount(), 2);
    EXPECT_EQ(host.seen.events.size(), 1u) << "only the add: no delete handler is bound";
}

TEST(PlaySession, AJoinedPlayerSeesTheHostLeave) {
    auto net = std::make_shared<MemoryNetwork>();
    auto host = std::make_unique<Node>(net);
    Node a(net);
    host->host();
    a.join();
    const PlayerId h = host->play->LocalPlayerId;
    host.reset();
    a.play->DispatchMessage();
    EXPECT_EQ(a.seen.events, std::vector<std::string>{"del " + std::to_string(h)});
    // a's list drops the host and keeps All and itself; with the host gone, sending returns
    // non-zero.
    EXPECT_EQ(a.names(), (std::vector<std::string>{"All", "Player 2"}));
    EXPECT_NE(a.play->SendGameMessage(kAllPlayers, blockOf(1).data()), 0);
}

TEST(PlaySession, TheSessionTakesNoMoreThanItsLimit) {
    auto net = std::make_shared<MemoryNetwork>();
    Node host(net), a(net), b(net), c(net);
    // A limit of 3 admits the host, a and b; c is refused with kSessionFull's code and gets no
    // local player id.
    host.host(3);
    a.join();
    b.join();
    c.join();
    EXPECT_TRUE(a.play->Receiving());
    EXPECT_TRUE(b.play->Receiving());
    EXPECT_FALSE(c.play->Receiving());
    EXPECT_EQ(c.errors, std::vector<std::string>{"Open Failed :80AA0003"});
    EXPECT_EQ(c.play->LocalPlayerId, 0);
    // Closed to new players: a free place is not taken either.
    Node d(net);
    // b's Close frees a place, but after CloseToNewPlayers d is refused with the same code.
    host.play->CloseToNewPlayers();
    b.play->Close();
    d.join();
    EXPECT_EQ(d.errors, std::vector<std::string>{"Open Failed :80AA0003"});
}

// Games in one process join at once, but the join's end reaches the
// joining game through its queue as it does over the network: until then
// it is in no session, and a join given up there leaves no player behind.
TEST(PlaySession, AJoinEndsThroughTheQueueAndMayBeGivenUp) {
    auto net = std::make_shared<MemoryNetwork>();
    Node host(net), a(net), b(net);
    std::vector<TGMLPlay::JoinOutcome> joins;
    a.play->OnJoinDone = [&](const TGMLPlay::JoinOutcome& o) { joins.push_back(o); };
    host.host();
    a.play->PlayerName = "Player 2";
    a.play->Connect(MemoryNetwork::kProvider, 0);
    ASSERT_EQ(a.play->SessionCount, 1);
    const int32_t session = a.play->Sessions[0].id;

    a.play->JoinSession(session);
    // Between JoinSession and the next dispatch, a is Joining but not yet Receiving.
    EXPECT_TRUE(a.play->Joining());
    EXPECT_FALSE(a.play->Receiving());
    // The host already sees a's player added before a's own join has ended.
    host.play->DispatchMessage();
    ASSERT_EQ(host.seen.events.size(), 1u);
    // The id is the text between "add " and the next space, used below to match a's departure.
    const std::string made = host.seen.events[0].substr(4, host.seen.events[0].find(' ', 4) - 4);
    // Another player comes while a's join waits to be taken.
    b.join("Player 3");
    // Giving up the join makes the host remove a's player: its events are a's add, b's add and a's
    // delete, and b stays listed.
    a.play->CancelJoin();
    host.play->DispatchMessage();
    ASSERT_EQ(host.seen.events.size(), 3u);
    EXPECT_EQ(host.seen.events[2], "del " + made);
    EXPECT_EQ(host.names(), (std::vector<std::string>{"All", "host", "Player 3"}));
    // The dispatch that would have ended the join raises nothing on a: no outcome, no events and
    // no errors.
    a.play->DispatchMessage();
    EXPECT_TRUE(joins.empty()) << "a join given up tells nothing";
    EXPECT_FALSE(a.play->Receiving());
    EXPECT_TRUE(a.seen.events.empty());
    EXPECT_EQ(a.names(), (std::vector<std::string>{"All", "host"})) << "what reached it adds nobody";
    EXPECT_TRUE(a.errors.empty());
    // b leaves and the host takes its departure, so the host's list no longer holds b when a joins
    // again.
    b.play->Close();
    host.play->DispatchMessage();

    // Joined anew: the end comes with the next dispatch.
    a.play->JoinSession(session);
    EXPECT_FALSE(a.play->Receiving());
    a.play->DispatchMessage();
    ASSERT_EQ(joins.size(), 1u);
    // The outcome names the session joined and carries code 0, and a is then Receiving.
    EXPECT_EQ(joins[0].sessionId, session);
    EXPECT_EQ(joins[0].code, 0);
    EXPECT_TRUE(a.play->Receiving());
    EXPECT_EQ(a.names(), (std::vector<std::string>{"All", "host", "Player 2"}));
    // A second join from the session is refused at once.
    a.play->JoinSession(session);
    // A JoinSession made while already in the session fails at once through onError and leaves no
    // pending join.
    EXPECT_EQ(a.errors, std::vector<std::string>{"Open Failed :80AA0006"});
    EXPECT_FALSE(a.play->Joining());
}

TEST(PlaySession, AModalHandlerDoesNotReenterTheDispatch) {
    auto net = std::make_shared<MemoryNetwork>();
    Node host(net), a(net);
    host.host();
    a.join();
    host.play->DispatchMessage();
    std::vector<int> order;
    bool inModal = false;
    // Tag 0 acts as a handler running its own message loop: it sends another block and dispatches
    // from inside the handler. That inner dispatch must raise nothing, so the block waits for the
    // outer dispatch.
    host.play->OnGameMessage = [&](PlayerId, int32_t, const uint8_t* msg) {
        order.push_back(msg[4]);
        if (msg[4] == 0) {
            // A message box: its loop dispatches, and a block comes meanwhile.
            inModal = true;
            a.play->SendGameMessage(kAllPlayers, blockOf(1, 2).data());
            host.play->DispatchMessage();
            EXPECT_EQ(order.size(), 1u) << "nothing is raised inside the handler";
            inModal = false;
        }
    };
    // Both games reconnect after the handler is bound, and the handler stays in use for the new
    // session.
    host.play->Close();
    host.host();
    a.play->Close();
    a.join();
    host.play->DispatchMessage();
    a.play->SendGameMessage(kAllPlayers, blockOf(1, 0).data());
    a.play->SendGameMessage(kAllPlayers, blockOf(1, 1).data());
    host.play->DispatchMessage();
    // Tag 2, sent from inside the handler, is raised after tag 1 by the one outer dispatch.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(inModal);
}

TEST(PlaySession, TheHandOverQueueDropsAFloodingSender) {
    HandOver q;
    int wakes = 0;
    q.setWake([&] { ++wakes; });
    Arrival a;
    a.id = 7;
    // Each sender may have kPerSenderLimit arrivals waiting; the next one from it is Flooded.
    for (size_t i = 0; i < HandOver::kPerSenderLimit; ++i) ASSERT_EQ(q.push(a), HandOver::Push::Queued);
    EXPECT_EQ(q.push(a), HandOver::Push::Flooded);
    a.id = 8;
    EXPECT_EQ(q.push(a), HandOver::Push::Queued) << "the bound is per sender";
    Arrival gone;
    gone.kind = Arrival::Kind::DeletePlayer;
    gone.id = 7;
    EXPECT_EQ(q.push(gone), HandOver::Push::Queued) << "a departure is never refused";
    // Only the first push into a queue not yet taken calls the wake function.
    EXPECT_EQ(wakes, 1) << "one wake-up until the queue is taken";
    // dropFrom(7) removes 7's waiting blocks but keeps its departure, leaving 8's block and the
    // departure in push order.
    q.dropFrom(7);
    EXPECT_EQ(q.size(), 2u);
    Arrival out;
    ASSERT_TRUE(q.pop(out));
    EXPECT_EQ(out.id, 8);
    ASSERT_TRUE(q.pop(out));
    EXPECT_EQ(out.kind, Arrival::Kind::DeletePlayer);
    EXPECT_FALSE(q.pop(out));
    a.id = 9;
    q.push(a);
    // Once every arrival has been popped, the next push wakes again.
    EXPECT_EQ(wakes, 2);
}

TEST(PlaySession, AFloodingJoinedPlayerIsDropped) {
    auto net = std::make_shared<MemoryNetwork>();
    Node host(net), a(net), b(net);
    host.host();
    a.join();
    b.join();
    for (Node* n : {&host, &a, &b}) {
        n->play->DispatchMessage();
        n->seen = {};
    }
    // Nobody takes a's blocks off the queue: past the bound a is cut off.
    for (size_t i = 0; i <= HandOver::kPerSenderLimit; ++i) a.play->SendGameMessage(host.play->LocalPlayerId, blockOf(31).data());
    host.play->DispatchMessage();
    b.play->DispatchMessage();
    a.play->DispatchMessage();
    const std::string ida = std::to_string(a.play->LocalPlayerId);
    // The host cuts a off and raises only its departure; a in turn sees the host leave, and the
    // host's list keeps All, itself and b.
    EXPECT_EQ(host.seen.events, std::vector<std::string>{"del " + ida}) << "its waiting blocks are dropped with it";
    EXPECT_EQ(b.seen.events, std::vector<std::string>{"del " + ida});
    EXPECT_EQ(a.seen.events, std::vector<std::string>{"del " + std::to_string(host.play->LocalPlayerId)});
    EXPECT_EQ(host.play->PlayerNames.size(), 3u);
}

}  // namespace play_session_test
