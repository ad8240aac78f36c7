// The network session of the game: the component `TGMLPlay` that the
// first-choice menu owns. It lists the providers (ways to reach the other
// players), hosts a session or lists the running ones and joins one, keeps
// the session's players in two parallel lists ("All", id 0, first), sends
// 260-byte blocks to one player or to all, and hands every arrival - a
// block, a player who came or left - to the GUI thread, where it raises
// one of its three events, in arrival order.
//
// The transport underneath is ours (media/enet_session.h: this computer
// and the local network; media/memory_session.h: games in one process).
// Player arrivals and departures come from the transport alone, never from
// the contents of a block. Failures are reported as a message box text
// ("Open Failed :80AA0003") and stop the operation; callers judge success
// by the lists and counts the component fills. What waits for another
// machine's answer (a search at an address, a join) runs away from the GUI
// thread, and its end comes back through the one hand-over queue.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "media/host_address.h"

namespace kalvor::media {

inline constexpr int kBlockSize = 260;
using Block = std::array<uint8_t, kBlockSize>;
using PlayerId = int32_t;
inline constexpr PlayerId kAllPlayers = 0;  // addresses every other player

using Guid = std::array<uint8_t, 16>;

// Result codes of the session operations: 0 success, otherwise one of
// these (shown in eight hexadecimal digits in the failure texts).
namespace play_error {
inline constexpr int32_t kNoProvider = static_cast<int32_t>(0x80AA0001u);      // no such provider
inline constexpr int32_t kNoConnection = static_cast<int32_t>(0x80AA0002u);    // the transport could not start
inline constexpr int32_t kSessionFull = static_cast<int32_t>(0x80AA0003u);     // the session takes nobody more
inline constexpr int32_t kNoSuchSession = static_cast<int32_t>(0x80AA0004u);   // session not found or gone
inline constexpr int32_t kNoAnswer = static_cast<int32_t>(0x80AA0005u);        // the other side did not answer in time
inline constexpr int32_t kWrongState = static_cast<int32_t>(0x80AA0006u);      // not hosting or joined
inline constexpr int32_t kAddressInUse = static_cast<int32_t>(0x80AA0007u);    // another session holds the port
inline constexpr int32_t kOtherGame = static_cast<int32_t>(0x80AA0008u);       // the session belongs to another game
inline constexpr int32_t kUnknownHost = static_cast<int32_t>(0x80AA0009u);     // a host's name has no address
}  // namespace play_error

// Why a player left a session, as the host tells it to the player it sends
// away and to the others: 0 it left (or the connection broke).
namespace leave_reason {
inline constexpr int32_t kLeft = 0;
inline constexpr int32_t kFlooding = 1;       // it sent more than the host could take
inline constexpr int32_t kNoStartAnswer = 2;  // it did not answer while the game started
inline constexpr int32_t kHighest = 2;
}  // namespace leave_reason

// "Open Failed :%x" with the code as upper-case hexadecimal, no prefix.
std::string FormatPlayError(const std::string& pattern, int32_t code);

// A text with an id, as the component's string lists carry them.
struct NamedId {
    std::string name;
    int32_t id = 0;
    bool operator==(const NamedId&) const = default;
};
using NamedIdList = std::vector<NamedId>;

// One arrival as the transport hands it over: a player who came or left, a
// block, the end of a search for sessions at a host's address, or the end
// of a join.
struct Arrival {
    enum class Kind : uint8_t { AddPlayer, DeletePlayer, Block, Searched, Joined };
    Kind kind = Kind::Block;
    PlayerId id = 0;  // the player who came or left, the block's sender, or the search's or join's number
    std::string longName, shortName;
    Block block{};
    int32_t reason = leave_reason::kLeft;  // a departure: why (leave_reason)

    // A player who came (with the names the player goes by) or left.
    static Arrival player(Kind kind, PlayerId id, const std::string& shortName = {},
                          const std::string& longName = {}) {
        Arrival a;
        a.kind = kind;
        a.id = id;
        a.shortName = shortName;
        a.longName = longName;
        return a;
    }
    static Arrival departure(PlayerId id, int32_t why) {
        Arrival a = player(Kind::DeletePlayer, id);
        a.reason = why;
        return a;
    }
    static Arrival searched(int32_t searchId) {
        Arrival a;
        a.kind = Kind::Searched;
        a.id = searchId;
        return a;
    }
    static Arrival joined(int32_t joinId) {
        Arrival a;
        a.kind = Kind::Joined;
        a.id = joinId;
        return a;
    }
};

// The one queue from the transport to the GUI thread. Any thread pushes;
// the GUI thread pops. Blocks waiting from one sender are bounded: a
// sender past the bound is flooding, and the transport drops it.
class HandOver {
public:
    static constexpr size_t kPerSenderLimit = 8192;
    enum class Push { Queued, Flooded };

    // A block: refused (Flooded) when its sender already has the limit
    // waiting. Player arrivals and departures are never refused.
    Push push(Arrival a);
    // Takes the oldest arrival; false when none waits.
    bool pop(Arrival& out);
    // Drops the blocks still waiting from one sender.
    void dropFrom(PlayerId sender);
    void clear();
    size_t size();
    // Called (from the pushing thread) when the queue stops being empty,
    // so that the GUI thread comes and takes the arrivals.
    void setWake(std::function<void()> wake);

private:
    std::mutex m_;
    std::deque<Arrival> q_;
    std::map<PlayerId, size_t> waiting_;
    bool notified_ = false;
    std::function<void()> wake_;
};

struct SessionDesc {
    Guid application{};
    std::string name;      // at most 31 characters reach the transport
    std::string password;  // at most 15
    std::string userField; // at most 15
    int32_t maxPlayers = 2;
};

struct SessionFound {
    std::string name;
    int32_t id = 0;
};

struct PlayerFound {
    PlayerId id = 0;
    std::string shortName, longName;
    bool operator==(const PlayerFound&) const = default;
};

// How a join ended: 0 and the local player made in the session with the
// players who were there before it, or why not. `admitted` tells whether
// the host had let the machine in when it failed (the player could not be
// made), or not even that.
struct JoinResult {
    int32_t code = play_error::kNoSuchSession;
    bool admitted = false;
    PlayerId id = 0;
    std::vector<PlayerFound> players;
};

// A provider's connection: created once, it hosts or joins one session.
// Every operation runs on the GUI thread and returns 0 or an error code.
// Arrivals go into the hand-over queue it was made with.
class SessionTransport {
public:
    virtual ~SessionTransport() = default;
    virtual int32_t createSession(const SessionDesc& desc) = 0;
    virtual int32_t enumSessions(const Guid& application, const std::string& password, int timeoutMs,
                                 std::vector<SessionFound>& out) = 0;
    // The players of a session found by enumSessions, or of the session
    // joined (as the host told them when it let this machine in).
    virtual int32_t enumPlayers(int32_t sessionId, std::vector<PlayerFound>& out) = 0;
    // Joins a session found by enumSessions or searchAt and makes the
    // local player there under these names. The host may take seconds to
    // answer, or never answer (it has gone), so the call returns at once:
    // 0 and the join's number, or why it could not even begin; the join's
    // end comes as an arrival of kind Joined with that number, after which
    // takeJoin tells how it went. One join at a time (kWrongState).
    virtual int32_t joinSession(const Guid& application, int32_t sessionId, const std::string& shortName,
                                const std::string& longName, int32_t& joinId) = 0;
    // On the GUI thread, once the join's arrival has come. A join that
    // failed leaves no connection behind.
    virtual JoinResult takeJoin(int32_t joinId) = 0;
    // Gives up the join, ended or not, as long as takeJoin has not taken
    // it: no connection and no player stay (the host sees a player it had
    // made leave), and its arrival, if it comes, names a join that is over.
    virtual void cancelJoin(int32_t joinId) = 0;
    // Host: the local player; the others learn of it as an arrival.
    virtual int32_t createPlayer(const std::string& shortName, const std::string& longName, PlayerId& id) = 0;
    // Copies the block; to kAllPlayers reaches every other player.
    virtual int32_t send(PlayerId from, PlayerId to, const Block& block) = 0;
    // Host: nobody more may join.
    virtual void closeToNewPlayers() = 0;
    // Host: players may join again, as many as the places left allow.
    virtual void openToNewPlayers() = 0;
    // Host: sends a joined player away, telling it and the others why
    // (leave_reason). The others learn that it left.
    virtual void dropPlayer(PlayerId id, int32_t reason) = 0;
    // Looks for sessions at one host, as a player typed its address (port
    // 0: the game's own). A name's lookup and the host's answer may take
    // seconds, so the search runs on a thread of its own and the call
    // returns at once with the search's number; when the search has ended,
    // an arrival of kind Searched with that number comes through the
    // hand-over queue. One search at a time: kWrongState while one runs.
    // A provider that reaches no other machine has none (kNoProvider).
    virtual bool searchesByAddress() const { return false; }
    virtual int32_t searchAt(const HostAddress&, const Guid&, const std::string&, int, int32_t&) {
        return play_error::kNoProvider;
    }
    // On the GUI thread, once the search's arrival has come: 0 and the
    // sessions that answered (joined as any session found), or why nobody
    // could be asked (kUnknownHost).
    virtual int32_t takeSearch(int32_t, std::vector<SessionFound>& out) {
        out.clear();
        return play_error::kNoSuchSession;
    }
};

// The installed providers.
class SessionNetwork {
public:
    virtual ~SessionNetwork() = default;
    virtual int32_t providers(std::vector<std::string>& out) = 0;
    // A transport for the provider of that name; an unknown name fails.
    virtual int32_t create(const std::string& provider, std::shared_ptr<HandOver> inbox,
                           std::unique_ptr<SessionTransport>& out) = 0;
};

// The networks the game offers: this computer and the local network.
std::shared_ptr<SessionNetwork> DefaultSessionNetwork();

class TGMLPlay {
public:
    using PlayerHandler = std::function<void(PlayerId id, const std::string& longName, const std::string& shortName)>;
    using MessageHandler = std::function<void(PlayerId from, int32_t msgType, const uint8_t* gameMsg)>;

    // Lists the providers of `network` (the game's own when none is given).
    explicit TGMLPlay(std::shared_ptr<SessionNetwork> network = nullptr);
    ~TGMLPlay();
    TGMLPlay(const TGMLPlay&) = delete;
    TGMLPlay& operator=(const TGMLPlay&) = delete;

    // Stored properties.
    std::string GameName;
    int32_t MaxPlayers = 2;
    std::string Password;
    PlayerHandler OnAddPlayer;
    PlayerHandler OnDeletePlayer;
    MessageHandler OnGameMessage;
    int32_t TimeOut = 500;
    std::string Version() const { return "GML Beta 6"; }
    void setVersion(const std::string&) {}  // the stored value is dropped

    // Run-time state.
    std::vector<std::string> Providers;
    int32_t ProviderCount = 0;
    Guid ApplicationGuid{};
    std::string PlayerLongName;
    std::string PlayerName;
    std::string UserField;
    PlayerId LocalPlayerId = 0;
    NamedIdList PlayerLongNames;
    NamedIdList PlayerNames;
    int32_t SessionCount = 0;
    NamedIdList Sessions;
    int32_t SessionId = 0;

    void EnumProviders();
    // Host 1: hosts a session; otherwise lists the sessions.
    void Connect(const std::string& providerName, int host);
    void HostSession();
    void EnumGameSessions();
    void EnumSessionPlayers(int32_t sessionId);
    // Joins a session, without waiting for its host: a join that cannot
    // begin is reported at once; otherwise it runs, and OnJoinDone tells
    // its end (a failure is reported after it, as the others are). Once
    // joined, the lists hold "All", the players found in the session and
    // the local player last, and the component receives.
    void JoinSession(int32_t sessionId);
    struct JoinOutcome {
        int32_t sessionId = 0;
        int32_t code = 0;  // 0: joined
    };
    std::function<void(const JoinOutcome&)> OnJoinDone;
    // A join is under way.
    bool Joining() const { return joinId_ != 0; }
    // Gives up the join under way: nothing of it stays, nothing is
    // reported and OnJoinDone is not raised.
    void CancelJoin();

    // The end of a search at a host's address: the address as typed, 0 or
    // why it found nothing to ask (play_error::kUnknownHost), and the
    // sessions that answered there (each also in Sessions by then).
    struct SearchOutcome {
        std::string address;
        int32_t code = 0;
        NamedIdList found;
    };
    // Looks for sessions at the address a player typed, on the provider
    // connected to, without waiting for the answer: an address that is
    // none is refused at once with its fault, and nothing changes;
    // otherwise the search runs (a failure to start it is reported as the
    // others are) and OnSearchDone tells its end, once the sessions found
    // there have been added to Sessions.
    AddressFault EnumSessionsAt(const std::string& typed);
    std::function<void(const SearchOutcome&)> OnSearchDone;
    // The provider connected to finds hosts by their addresses.
    bool SearchesByAddress() const { return transport_ && transport_->searchesByAddress(); }
    // A search at an address is under way, and where (as typed).
    bool Searching() const { return searchId_ != 0; }
    const std::string& SearchAddress() const { return searchAddress_; }
    // 0 on success; without a connection non-zero.
    int32_t SendGameMessage(PlayerId to, const uint8_t* block);

    // The players in the lists, "All" included.
    int32_t PlayerCount() const { return playerCount_; }
    // Hosting or joined, and receiving.
    bool Receiving() const { return running_; }
    bool Connected() const { return transport_ != nullptr; }

    // Takes the waiting arrivals, oldest first, and raises their events.
    // Not re-entered: arrivals that come while a handler runs a modal loop
    // wait until that handler has returned.
    void DispatchMessage();

    // Host: nobody more may join the session.
    void CloseToNewPlayers();
    // Host: players may join the session again, up to its player limit.
    void OpenToNewPlayers();
    // Host: sends a joined player away with a reason (leave_reason), which
    // that player and the others are told.
    void DropPlayer(PlayerId id, int32_t reason);
    // While OnDeletePlayer runs: why that player left (leave_reason); for
    // the host's own departure on a joined machine, why this machine was
    // sent away (kLeft when the connection was simply lost).
    int32_t DepartureReason = leave_reason::kLeft;
    // Leaves the session and drops the connection, so that the component
    // can host or join anew (the game returns to its menu this way).
    void Close();

    // Where failure texts go (a message box in the game); while it runs,
    // FailureCode holds the code the text shows.
    std::function<void(const std::string&)> onError;
    int32_t FailureCode = 0;
    // How the GUI thread is woken: the component passes a task that
    // dispatches the arrivals (the game posts it to its event loop).
    void setPoster(std::function<void(std::function<void()>)> post);
    // Replaces the providers (tests run games in one process this way).
    void setNetwork(std::shared_ptr<SessionNetwork> network);

private:
    void report(const std::string& pattern, int32_t code);
    void joinEnded(int32_t joinId);
    void startReceiving();
    void stopReceiving();

    std::shared_ptr<SessionNetwork> network_;
    std::shared_ptr<HandOver> inbox_;
    std::unique_ptr<SessionTransport> transport_;
    std::string chosenProvider_;  // kept from the last provider that matched
    int32_t playerCount_ = 0;
    bool running_ = false;
    bool dispatching_ = false;
    int32_t searchId_ = 0;      // the search under way, 0 while none
    int32_t joinId_ = 0;        // the join under way, 0 while none
    std::string joinShort_, joinLong_;  // the names its player is made under
    std::string searchAddress_;  // what it looks at, as typed
    PlayerHandler addInForce_, deleteInForce_;
    MessageHandler messageInForce_;
    std::function<void(std::function<void()>)> post_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace kalvor::media
