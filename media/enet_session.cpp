#include "media/enet_session.h"

#include <enet/enet.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <system_error>
#include <thread>

namespace kalvor::media {

using namespace enet_wire;

namespace {

bool enetReady() {
    static const bool ok = [] {
        if (enet_initialize() != 0) return false;
        std::atexit(enet_deinitialize);
        return true;
    }();
    return ok;
}

// --- wire helpers (all integers little-endian) ---------------------------------

void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t get32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// A text in a zero-padded field, cut to leave room for the terminating zero.
void putText(std::vector<uint8_t>& b, const std::string& s, size_t field) {
    const size_t n = std::min(s.size(), field - 1);
    b.insert(b.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
    b.insert(b.end(), field - n, 0);
}

// A text from a field: up to its first zero; what a peer wrote is shown in
// lists, so anything but printable ASCII becomes '?'.
std::string getText(const uint8_t* p, size_t field) {
    std::string s;
    for (size_t i = 0; i < field && p[i] != 0; ++i) s.push_back(p[i] >= 32 && p[i] < 127 ? static_cast<char>(p[i]) : '?');
    return s;
}

constexpr uint8_t kQueryMagic[4] = {'K', 'V', 'Q', '1'};
constexpr uint8_t kAnswerMagic[4] = {'K', 'V', 'A', '1'};
constexpr size_t kPlayerRecord = 4 + kShortName + kLongName;
constexpr size_t kMaxListed = 16;
constexpr size_t kSessionName = 32, kPassword = 16;
// Answer: magic, application, session id, name, player limit, count, players.
constexpr size_t kAnswerHead = 4 + 16 + 4 + kSessionName + 1 + 1;
// Admit: kind, session id, host id, count, players.
constexpr size_t kAdmitHead = 1 + 4 + 4 + 1;

struct Player {
    PlayerId id = 0;
    std::string shortName, longName;
};

void putPlayers(std::vector<uint8_t>& b, const std::vector<Player>& ps) {
    const size_t n = std::min(ps.size(), kMaxListed);
    b.push_back(static_cast<uint8_t>(n));
    for (size_t i = 0; i < n; ++i) {
        put32(b, static_cast<uint32_t>(ps[i].id));
        putText(b, ps[i].shortName, kShortName);
        putText(b, ps[i].longName, kLongName);
    }
}

// One player record: id, short name, long name.
PlayerFound getPlayer(const uint8_t* p) {
    return {static_cast<PlayerId>(get32(p)), getText(p + 4, kShortName), getText(p + 4 + kShortName, kLongName)};
}

// Reads `count` player records from exactly `size` bytes.
bool getPlayers(const uint8_t* p, size_t size, size_t count, std::vector<PlayerFound>& out) {
    if (count > kMaxListed || size != count * kPlayerRecord) return false;
    out.clear();
    for (size_t i = 0; i < count; ++i, p += kPlayerRecord) {
        PlayerFound f = getPlayer(p);
        if (f.id == kAllPlayers) return false;
        out.push_back(std::move(f));
    }
    return true;
}

// A refusal's code (after its kind); a host that names none is full.
int32_t refusalCode(const uint8_t* d) {
    const auto code = static_cast<int32_t>(get32(d + 1));
    return code != 0 ? code : play_error::kSessionFull;
}

std::vector<uint8_t> frame(uint8_t kind) { return std::vector<uint8_t>{kind}; }

// --- searching for sessions ------------------------------------------------------

// One session's answer to a search: where it came from, the session and
// its players.
struct SessionAnswer {
    int32_t id = 0;
    std::string name;
    ENetAddress from{};
    std::vector<PlayerFound> players;
};

bool readAnswer(const uint8_t* d, size_t n, const ENetAddress& from, const Guid& application, SessionAnswer& out) {
    if (n < kAnswerHead || std::memcmp(d, kAnswerMagic, 4) != 0) return false;
    if (!std::equal(application.begin(), application.end(), d + 4)) return false;
    out.id = static_cast<int32_t>(get32(d + 20));
    if (out.id == 0) return false;
    out.from = from;
    out.name = getText(d + 24, kSessionName);
    return getPlayers(d + kAnswerHead, n - kAnswerHead, d[kAnswerHead - 1], out.players);
}

// How a search asks: the query goes out again every `resendMs` (0: once)
// while the wait lasts; with `firstAnswerEnds` a session's answer ends it
// (a host asked by its address holds one session).
struct Asking {
    int waitMs = 0;
    int resendMs = 0;
    bool broadcast = false;
    bool firstAnswerEnds = false;
};

// Asks the targets for the sessions of the application and collects the
// answers, each session once. Any thread may ask: it uses a socket of its
// own and nothing else of the transport.
int32_t askForSessions(const std::vector<ENetAddress>& targets, const Asking& how, const Guid& application,
                       const std::string& password, std::vector<SessionAnswer>& out) {
    out.clear();
    ENetSocket s = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (s == ENET_SOCKET_NULL) return play_error::kNoConnection;
    enet_socket_set_option(s, ENET_SOCKOPT_NONBLOCK, 1);
    if (how.broadcast) enet_socket_set_option(s, ENET_SOCKOPT_BROADCAST, 1);
    std::vector<uint8_t> q(kQueryMagic, kQueryMagic + 4);
    q.insert(q.end(), application.begin(), application.end());
    putText(q, password, kPassword);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::milliseconds(std::max(0, how.waitMs));
    auto nextQuery = start;
    std::vector<uint8_t> data(2048);
    for (;;) {
        const auto now = Clock::now();
        if (now >= deadline) break;
        if (now >= nextQuery) {
            for (const ENetAddress& a : targets) {
                ENetBuffer buf{q.data(), q.size()};
                enet_socket_send(s, &a, &buf, 1);
            }
            nextQuery = how.resendMs > 0 ? now + std::chrono::milliseconds(how.resendMs) : deadline;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::min(deadline, nextQuery) - now).count();
        enet_uint32 cond = ENET_SOCKET_WAIT_RECEIVE;
        if (enet_socket_wait(s, &cond, static_cast<enet_uint32>(std::max<long long>(1, left))) < 0) break;
        if (!(cond & ENET_SOCKET_WAIT_RECEIVE)) continue;
        for (;;) {
            ENetAddress from{};
            ENetBuffer buf{data.data(), data.size()};
            const int n = enet_socket_receive(s, &from, &buf, 1);
            if (n <= 0) break;
            SessionAnswer a;
            if (!readAnswer(data.data(), static_cast<size_t>(n), from, application, a)) continue;
            if (std::none_of(out.begin(), out.end(), [&a](const SessionAnswer& x) { return x.id == a.id; }))
                out.push_back(std::move(a));
        }
        if (how.firstAnswerEnds && !out.empty()) break;
    }
    enet_socket_destroy(s);
    return 0;
}

// A typed address or one given to the game, once its host is a number.
ENetAddress addressOf(uint32_t networkOrder, uint16_t port) {
    ENetAddress a{};
    a.host = networkOrder;
    a.port = port;
    return a;
}

// The last search's and the last join's numbers: numbers are unique in
// the program, so that the end of a search or a join of a closed
// connection is never taken for another's.
std::atomic<int32_t> gLastSearch{0};
std::atomic<int32_t> gLastJoin{0};

// What a search at an address shares with its thread; the transport that
// goes before its search ends abandons it, and the thread then hands
// nothing over.
struct SearchBox {
    std::mutex m;
    bool abandoned = false;
    int32_t running = 0;  // the search under way (0: none)
    bool ended = false;
    int32_t code = 0;
    std::vector<SessionAnswer> answers;
};

void sendFrame(ENetPeer* peer, const std::vector<uint8_t>& f) {
    if (!peer) return;
    ENetPacket* p = enet_packet_create(f.data(), f.size(), ENET_PACKET_FLAG_RELIABLE);
    if (p && enet_peer_send(peer, 0, p) < 0) enet_packet_destroy(p);
}


class EnetTransport;
thread_local EnetTransport* tServicing = nullptr;
int ENET_CALLBACK interceptDatagram(ENetHost* host, ENetEvent* event);

class EnetTransport final : public SessionTransport {
public:
    EnetTransport(const EnetConfig& config, bool loopbackOnly, std::shared_ptr<HandOver> inbox,
                  std::shared_ptr<uint16_t> hostedPort)
        : config_(config), loopbackOnly_(loopbackOnly), inbox_(std::move(inbox)), hostedPort_(std::move(hostedPort)) {}

    ~EnetTransport() override {
        {
            std::lock_guard lock(search_->m);
            search_->abandoned = true;
        }
        shutDown();
    }

    int32_t createSession(const SessionDesc& desc) override {
        if (host_) return play_error::kWrongState;
        ENetAddress addr{};
        addr.host = loopbackOnly_ ? htonl(0x7F000001u) : ENET_HOST_ANY;
        addr.port = config_.port;
        const int limit = std::clamp(desc.maxPlayers, 1, 64);
        // Connection places beyond the players': for the connections that
        // have not yet said who they are (kept to kUnnamedConnections), for
        // the refusals to those who come too many, and for the ones being
        // sent away, so that an honest player always finds a free one.
        host_ = enet_host_create(&addr, static_cast<size_t>(limit - 1 + 8 * kUnnamedConnections), 1, 0, 0);
        if (!host_) return play_error::kAddressInUse;
        host_->intercept = interceptDatagram;
        *hostedPort_ = host_->address.port;
        std::random_device rd;
        hosting_ = true;
        desc_ = desc;
        desc_.maxPlayers = limit;
        sessionId_ = static_cast<int32_t>(rd() & 0x3FFFFFFF) | 1;
        hostId_ = static_cast<PlayerId>(0x1000 + (rd() % 0x10000) * 0x100);
        nextId_ = hostId_ + 1;
        startWorker();
        return 0;
    }

    int32_t enumSessions(const Guid& application, const std::string& password, int timeoutMs,
                         std::vector<SessionFound>& out) override {
        out.clear();
        found_.clear();
        std::vector<ENetAddress> targets;
        Asking how{.waitMs = timeoutMs};
        if (loopbackOnly_) {
            targets.push_back(addressOf(htonl(0x7F000001u), config_.port));
        } else if (!config_.searchHosts.empty()) {
            // Numbers only: a name's lookup would hold the GUI thread.
            for (const std::string& h : config_.searchHosts) {
                const ParsedAddress p = ParseHostAddress(h);
                uint32_t ip = 0;
                if (p.fault == AddressFault::None && p.address.numeric && ResolveIpv4(p.address.host, ip))
                    targets.push_back(addressOf(ip, p.address.port != 0 ? p.address.port : config_.port));
            }
        } else {
            how.broadcast = true;
            targets.push_back(addressOf(ENET_HOST_BROADCAST, config_.port));
        }
        std::vector<SessionAnswer> answers;
        if (const int32_t r = askForSessions(targets, how, application, password, answers); r != 0) return r;
        for (SessionAnswer& a : answers) {
            out.push_back({a.name, a.id});
            found_[a.id] = Found{a.from, std::move(a.players)};
        }
        return 0;
    }

    bool searchesByAddress() const override { return !loopbackOnly_; }

    int32_t searchAt(const HostAddress& at, const Guid& application, const std::string& password, int timeoutMs,
                     int32_t& searchId) override {
        if (loopbackOnly_) return play_error::kNoProvider;
        const int32_t id = ++gLastSearch;
        {
            std::lock_guard lock(search_->m);
            if (search_->running != 0) return play_error::kWrongState;
            search_->running = id;
            search_->ended = false;
            search_->answers.clear();
        }
        // Asked three times, a wait apart (a datagram may be lost on the
        // way), and waited for a wait more; the first answer ends it.
        const int wait = std::max(1, timeoutMs);
        const Asking how{.waitMs = 4 * wait, .resendMs = wait, .firstAnswerEnds = true};
        const uint16_t port = at.port != 0 ? at.port : config_.port;
        try {
            std::thread([box = search_, inbox = inbox_, resolve = config_.resolve, host = at.host,
                         numeric = at.numeric, port, how, application, password, id] {
                uint32_t ip = 0;
                int32_t code = 0;
                std::vector<SessionAnswer> answers;
                // A number is read; a name is looked up.
                const bool known = numeric ? ResolveIpv4(host, ip) : resolve && resolve(host, ip);
                if (!known) code = play_error::kUnknownHost;
                else code = askForSessions({addressOf(ip, port)}, how, application, password, answers);
                std::lock_guard lock(box->m);
                if (box->abandoned) return;
                box->ended = true;
                box->code = code;
                box->answers = std::move(answers);
                inbox->push(Arrival::searched(id));
            }).detach();
        } catch (const std::system_error&) {
            std::lock_guard lock(search_->m);
            search_->running = 0;
            return play_error::kNoConnection;
        }
        searchId = id;
        return 0;
    }

    int32_t takeSearch(int32_t searchId, std::vector<SessionFound>& out) override {
        out.clear();
        std::vector<SessionAnswer> answers;
        int32_t code = 0;
        {
            std::lock_guard lock(search_->m);
            if (searchId == 0 || search_->running != searchId || !search_->ended) return play_error::kNoSuchSession;
            search_->running = 0;
            code = search_->code;
            answers = std::move(search_->answers);
        }
        // Joined as any session found: the address is the one that answered.
        for (SessionAnswer& a : answers) {
            out.push_back({a.name, a.id});
            found_[a.id] = Found{a.from, std::move(a.players)};
        }
        return code;
    }

    int32_t enumPlayers(int32_t sessionId, std::vector<PlayerFound>& out) override {
        out.clear();
        {
            std::lock_guard lock(m_);
            if ((join_ == Join::Admitted || join_ == Join::Joined) && sessionId == wantSession_) {
                out = admitted_;
                return 0;
            }
        }
        auto it = found_.find(sessionId);
        if (it == found_.end()) return play_error::kNoSuchSession;
        out = it->second.players;
        return 0;
    }

    // The join runs on the worker: the host's admission, the player made
    // there, and the deadlines for both. Its end is handed over as an
    // arrival; the GUI thread never waits for the host.
    int32_t joinSession(const Guid& application, int32_t sessionId, const std::string& shortName,
                        const std::string& longName, int32_t& joinId) override {
        if (host_) return play_error::kWrongState;
        auto it = found_.find(sessionId);
        if (it == found_.end()) return play_error::kNoSuchSession;
        host_ = enet_host_create(nullptr, 1, 1, 0, 0);
        if (!host_) return play_error::kNoConnection;
        host_->intercept = interceptDatagram;
        server_ = enet_host_connect(host_, &it->second.address, 1, 0);
        if (!server_) {
            shutDown();
            return play_error::kNoConnection;
        }
        enet_peer_timeout(server_, 0, 3000, static_cast<enet_uint32>(config_.lostAfterMs));
        {
            std::lock_guard lock(m_);
            application_ = application;
            wantSession_ = sessionId;
            join_ = Join::Connecting;
            joinId_ = ++gLastJoin;
            joinReported_ = false;
            failedAdmitted_ = false;
            joinShort_ = shortName;
            joinLong_ = longName;
            joinDeadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(config_.answerMs);
            joinId = joinId_;
        }
        startWorker();
        return 0;
    }

    JoinResult takeJoin(int32_t joinId) override {
        JoinResult r;
        {
            std::lock_guard lock(m_);
            if (joinId == 0 || joinId != joinId_ || !joinReported_) return r;
            joinId_ = 0;
            joinReported_ = false;
            // A host lost after it made the player: the join stands, and
            // the host's departure follows it through the queue.
            if (myId_ != 0) {
                r.code = 0;
                r.id = myId_;
                r.players = admitted_;
                return r;
            }
            r.code = refuseCode_;
            r.admitted = failedAdmitted_;
        }
        shutDown();
        return r;
    }

    void cancelJoin(int32_t joinId) override {
        {
            std::lock_guard lock(m_);
            if (joinId == 0 || joinId != joinId_) return;
        }
        // The goodbye reaches a host that has let us in, which sees the
        // player it may have made leave.
        shutDown();
    }

    int32_t createPlayer(const std::string& shortName, const std::string& longName, PlayerId& id) override {
        if (!hosting_ || hostPlayerMade_) return play_error::kWrongState;
        hostPlayerMade_ = true;
        onWorker([&] {
            players_.insert(players_.begin(), Player{hostId_, shortName, longName});
            std::vector<uint8_t> f = newPlayerFrame(players_.front());
            for (const Member& m : members_)
                if (m.admitted) sendFrame(m.peer, f);
        });
        id = hostId_;
        return 0;
    }

    int32_t send(PlayerId, PlayerId to, const Block& block) override {
        if (!host_) return play_error::kWrongState;
        if (hosting_) {
            post([this, to, block] { deliverFromHost(to, block); });
        } else {
            post([this, to, block] {
                if (!server_) return;
                std::vector<uint8_t> f = frame(kBlock);
                put32(f, static_cast<uint32_t>(to));
                f.insert(f.end(), block.begin(), block.end());
                sendFrame(server_, f);
            });
        }
        return 0;
    }

    void closeToNewPlayers() override {
        if (hosting_) post([this] { open_ = false; });
    }

    void openToNewPlayers() override {
        if (hosting_) post([this] { open_ = true; });
    }

    void dropPlayer(PlayerId id, int32_t reason) override {
        if (!hosting_ || id == kAllPlayers || id == hostId_) return;
        post([this, id, reason] {
            for (const Member& m : members_)
                if (m.id == id) {
                    sendAway(m.peer, reason);
                    return;
                }
        });
    }

    // Worker thread: a datagram that is no connection's traffic. The host
    // answers a search of its game; everything else of ours is swallowed.
    int datagram(ENetHost* host) {
        const uint8_t* d = host->receivedData;
        const size_t n = host->receivedDataLength;
        if (n < 4) return 0;
        if (std::memcmp(d, kAnswerMagic, 4) == 0) return 1;
        if (std::memcmp(d, kQueryMagic, 4) != 0) return 0;
        if (!hosting_ || n != kQuerySize || !hostPlayerMade_) return 1;
        if (!std::equal(desc_.application.begin(), desc_.application.end(), d + 4)) return 1;
        if (!desc_.password.empty() && getText(d + 20, kPassword) != desc_.password) return 1;
        std::vector<uint8_t> a(kAnswerMagic, kAnswerMagic + 4);
        a.insert(a.end(), desc_.application.begin(), desc_.application.end());
        put32(a, static_cast<uint32_t>(sessionId_));
        putText(a, desc_.name, kSessionName);
        a.push_back(static_cast<uint8_t>(desc_.maxPlayers));
        putPlayers(a, players_);
        ENetBuffer buf{a.data(), a.size()};
        enet_socket_send(host->socket, &host->receivedAddress, &buf, 1);
        return 1;
    }

private:
    // Connecting: waiting to be let in; Admitted: let in, waiting for the
    // player to be made; Joined: in the session; Refused: the join failed;
    // Lost: the host went after the join.
    enum class Join { None, Connecting, Admitted, Joined, Refused, Lost };
    struct Member {
        ENetPeer* peer = nullptr;
        bool admitted = false;
        PlayerId id = 0;
        std::chrono::steady_clock::time_point since{};
        // The blocks it may still have relayed to the others, and when
        // they were last counted.
        double relays = HandOver::kPerSenderLimit;
        std::chrono::steady_clock::time_point relayCounted = std::chrono::steady_clock::now();
    };
    struct Found {
        ENetAddress address{};
        std::vector<PlayerFound> players;
    };

    static std::vector<uint8_t> newPlayerFrame(const Player& p) {
        std::vector<uint8_t> f = frame(kNewPlayer);
        put32(f, static_cast<uint32_t>(p.id));
        putText(f, p.shortName, kShortName);
        putText(f, p.longName, kLongName);
        return f;
    }

    // --- the worker ------------------------------------------------------------

    void startWorker() {
        if (pipe(wake_) != 0) wake_[0] = wake_[1] = -1;
        for (int fd : wake_)
            if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        stop_ = false;
        worker_ = std::thread([this] { run(); });
    }

    void stopWorker() {
        if (!worker_.joinable()) return;
        stop_ = true;
        wakeWorker();
        worker_.join();
        for (int& fd : wake_) {
            if (fd >= 0) ::close(fd);
            fd = -1;
        }
    }

    void shutDown() {
        stopWorker();
        if (host_) {
            // Say goodbye, so the others see the departure at once.
            for (size_t i = 0; i < host_->peerCount; ++i)
                if (host_->peers[i].state == ENET_PEER_STATE_CONNECTED) enet_peer_disconnect_now(&host_->peers[i], 0);
            enet_host_destroy(host_);
        }
        host_ = nullptr;
        server_ = nullptr;
        members_.clear();
        players_.clear();
        banned_.clear();
        commands_.clear();
        std::lock_guard lock(m_);
        join_ = Join::None;
        joinId_ = 0;
        joinReported_ = false;
        myId_ = 0;
        sentAwayReason_ = leave_reason::kLeft;
        admitted_.clear();
    }

    void wakeWorker() {
        if (wake_[1] >= 0) {
            const char c = 1;
            [[maybe_unused]] ssize_t r = ::write(wake_[1], &c, 1);
        }
    }

    void post(std::function<void()> f) {
        {
            std::lock_guard lock(m_);
            commands_.push_back(std::move(f));
        }
        wakeWorker();
    }

    // Runs f on the worker and waits for it.
    void onWorker(const std::function<void()>& f) {
        if (!worker_.joinable()) {
            f();
            return;
        }
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> ready = done->get_future();
        post([&f, done] {
            f();
            done->set_value();
        });
        ready.wait();
    }

    void run() {
        tServicing = this;
        while (!stop_) {
            pollfd fds[2] = {{static_cast<int>(host_->socket), POLLIN, 0}, {wake_[0], POLLIN, 0}};
            poll(fds, wake_[0] >= 0 ? 2 : 1, 10);
            if (fds[1].revents & POLLIN) {
                char sink[64];
                while (::read(wake_[0], sink, sizeof sink) > 0) {
                }
            }
            std::deque<std::function<void()>> todo;
            {
                std::lock_guard lock(m_);
                todo.swap(commands_);
            }
            for (auto& f : todo) f();
            ENetEvent ev;
            while (!stop_ && enet_host_service(host_, &ev, 0) > 0) {
                if (hosting_) hostEvent(ev);
                else joinedEvent(ev);
                if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
            }
            if (hosting_) sendAwayIdlers();
            else joinOutOfTime();
            enet_host_flush(host_);
        }
        // Commands still waiting (a caller may wait for one) run once more.
        std::deque<std::function<void()>> todo;
        {
            std::lock_guard lock(m_);
            todo.swap(commands_);
        }
        for (auto& f : todo) f();
        tServicing = nullptr;
    }

    // --- the host's side --------------------------------------------------------

    Member* member(ENetPeer* p) {
        for (Member& m : members_)
            if (m.peer == p) return &m;
        return nullptr;
    }

    void hostEvent(const ENetEvent& ev) {
        switch (ev.type) {
            case ENET_EVENT_TYPE_CONNECT:
                enet_peer_timeout(ev.peer, 0, 3000, static_cast<enet_uint32>(config_.lostAfterMs));
                members_.push_back({.peer = ev.peer, .since = std::chrono::steady_clock::now()});
                keepUnnamedFew();
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                leave(ev.peer);
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                if (Member* m = member(ev.peer)) hostFrame(*m, ev.packet->data, ev.packet->dataLength);
                break;
            default:
                break;
        }
    }

    void hostFrame(Member& m, const uint8_t* d, size_t n) {
        if (n == 0) return;
        switch (d[0]) {
            case kHello: {
                if (n != kHelloSize || m.admitted) return;
                int32_t refuse = 0;
                if (!std::equal(desc_.application.begin(), desc_.application.end(), d + 1)) refuse = play_error::kOtherGame;
                else if (!open_ || sessionFull()) refuse = play_error::kSessionFull;
                if (refuse != 0) {
                    refuseAndForget(m.peer, refuse);
                    return;
                }
                m.admitted = true;
                m.since = std::chrono::steady_clock::now();
                std::vector<uint8_t> f = frame(kAdmit);
                put32(f, static_cast<uint32_t>(sessionId_));
                put32(f, static_cast<uint32_t>(hostId_));
                putPlayers(f, players_);
                sendFrame(m.peer, f);
                return;
            }
            case kCreatePlayer: {
                if (n != kCreatePlayerSize || !m.admitted || m.id != 0) return;
                // The places go to those who make their player first.
                if (!open_ || sessionFull()) {
                    refuseAndForget(m.peer, play_error::kSessionFull);
                    return;
                }
                Player p{nextId_++, getText(d + 1, kShortName), getText(d + 1 + kShortName, kLongName)};
                m.id = p.id;
                players_.push_back(p);
                std::vector<uint8_t> yours = frame(kYourId);
                put32(yours, static_cast<uint32_t>(p.id));
                sendFrame(m.peer, yours);
                const std::vector<uint8_t> f = newPlayerFrame(p);
                for (const Member& x : members_)
                    if (x.admitted && x.peer != m.peer) sendFrame(x.peer, f);
                inbox_->push(Arrival::player(Arrival::Kind::AddPlayer, p.id, p.shortName, p.longName));
                return;
            }
            case kBlock: {
                if (n != kBlockFrameSize || m.id == 0) return;
                const PlayerId to = static_cast<PlayerId>(get32(d + 1));
                const PlayerId from = m.id;
                Block b;
                std::copy_n(d + 5, kBlockSize, b.begin());
                std::vector<uint8_t> relay = frame(kBlock);
                put32(relay, static_cast<uint32_t>(from));
                relay.insert(relay.end(), b.begin(), b.end());
                // What the host passes on to the others counts against the
                // sender as what waits for the host's own game does: past
                // its allowance the sender is flooding.
                if (to != hostId_ && !takeRelay(m)) {
                    sendAway(m.peer, leave_reason::kFlooding);
                    return;
                }
                if (to == kAllPlayers || to == hostId_) {
                    Arrival a;
                    a.id = from;
                    a.block = b;
                    if (inbox_->push(std::move(a)) == HandOver::Push::Flooded) {
                        sendAway(m.peer, leave_reason::kFlooding);
                        return;
                    }
                }
                for (const Member& x : members_)
                    if (x.id != 0 && x.peer != m.peer && (to == kAllPlayers || to == x.id)) sendFrame(x.peer, relay);
                return;
            }
            default:
                return;  // nothing a joined player sends
        }
    }

    void deliverFromHost(PlayerId to, const Block& b) {
        std::vector<uint8_t> f = frame(kBlock);
        put32(f, static_cast<uint32_t>(hostId_));
        f.insert(f.end(), b.begin(), b.end());
        for (const Member& x : members_)
            if (x.id != 0 && (to == kAllPlayers || to == x.id)) sendFrame(x.peer, f);
    }

    // A block the host relays takes one of the sender's relays; they come
    // back at the pace an honest game sends (a block each tick of its
    // sender), up to a store as large as the blocks that may wait for the
    // host's game. False when none is left.
    static bool takeRelay(Member& m) {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - m.relayCounted).count();
        m.relayCounted = now;
        m.relays = std::min(static_cast<double>(HandOver::kPerSenderLimit), m.relays + seconds * kRelaysPerSecond);
        if (m.relays < 1) return false;
        m.relays -= 1;
        return true;
    }

    // The joined players who made their player take the places.
    bool sessionFull() const {
        const auto named = std::count_if(members_.begin(), members_.end(), [](const Member& x) { return x.id != 0; });
        return named >= desc_.maxPlayers - 1;
    }

    // A refusal reaches the one refused; the connection goes once it has.
    void refuseAndForget(ENetPeer* p, int32_t code) {
        std::vector<uint8_t> f = frame(kRefuse);
        put32(f, static_cast<uint32_t>(code));
        sendFrame(p, f);
        enet_peer_disconnect_later(p, 0);
        std::erase_if(members_, [p](const Member& m) { return m.peer == p; });
    }

    // A connection that neither says who it is nor makes its player in
    // good time is sent away, so that nobody can hold the places.
    void sendAwayIdlers() {
        const auto now = std::chrono::steady_clock::now();
        const auto hello = std::chrono::milliseconds(kHelloMs);
        const auto wait = std::chrono::milliseconds(config_.answerMs);
        for (size_t i = 0; i < members_.size();) {
            const Member& m = members_[i];
            if (m.id == 0 && now - m.since > (m.admitted ? wait : hello)) {
                enet_peer_disconnect_now(m.peer, 0);
                members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }

    // Past kUnnamedConnections connections without a player, the oldest
    // goes, those that have not even said hello first: an honest player
    // says hello and makes its player at once, so it is never the oldest
    // for long, while a process that keeps connections open only takes
    // places from itself.
    void keepUnnamedFew() {
        for (;;) {
            int unnamed = 0;
            Member* oldest = nullptr;
            for (Member& m : members_) {
                if (m.id != 0) continue;
                ++unnamed;
                if (!oldest || (oldest->admitted && !m.admitted) ||
                    (oldest->admitted == m.admitted && m.since < oldest->since))
                    oldest = &m;
            }
            if (unnamed <= kUnnamedConnections || !oldest) return;
            ENetPeer* p = oldest->peer;
            enet_peer_disconnect_now(p, 0);
            std::erase_if(members_, [p](const Member& m) { return m.peer == p; });
        }
    }

    // A joined player sent away is told why; the others see it leave with
    // the same reason. Its connection goes once the word has reached it.
    void sendAway(ENetPeer* p, int32_t reason) {
        std::vector<uint8_t> f = frame(kSentAway);
        put32(f, static_cast<uint32_t>(reason));
        sendFrame(p, f);
        enet_peer_disconnect_later(p, 0);
        leave(p, reason);
    }

    void leave(ENetPeer* p, int32_t reason = leave_reason::kLeft) {
        auto it = std::find_if(members_.begin(), members_.end(), [p](const Member& m) { return m.peer == p; });
        if (it == members_.end()) return;
        const PlayerId id = it->id;
        members_.erase(it);
        if (id == 0) return;
        std::erase_if(players_, [id](const Player& x) { return x.id == id; });
        inbox_->dropFrom(id);
        inbox_->push(Arrival::departure(id, reason));
        std::vector<uint8_t> f = frame(kPlayerGone);
        put32(f, static_cast<uint32_t>(id));
        put32(f, static_cast<uint32_t>(reason));
        for (const Member& x : members_)
            if (x.admitted) sendFrame(x.peer, f);
    }

    // --- the joined side -----------------------------------------------------------

    void joinedEvent(const ENetEvent& ev) {
        if (ev.peer != server_) return;
        switch (ev.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                std::vector<uint8_t> f = frame(kHello);
                Guid app;
                {
                    std::lock_guard lock(m_);
                    app = application_;
                }
                f.insert(f.end(), app.begin(), app.end());
                sendFrame(server_, f);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT:
                server_ = nullptr;
                lost();
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                joinedFrame(ev.packet->data, ev.packet->dataLength);
                break;
            default:
                break;
        }
    }

    // The host is gone: a joined machine sees the host leave; a join
    // under way ends as one the host did not answer.
    void lost() {
        std::lock_guard lock(m_);
        if (join_ == Join::Joined) {
            inbox_->push(Arrival::departure(joinedHostId_, sentAwayReason_));
            join_ = Join::Lost;
        } else if (join_ == Join::Connecting || join_ == Join::Admitted) {
            failJoin(play_error::kNoAnswer);
        }
    }

    // The join's end, handed over once (with m_ held).
    void joinEnded() {
        if (joinId_ == 0 || joinReported_) return;
        joinReported_ = true;
        inbox_->push(Arrival::joined(joinId_));
    }
    void failJoin(int32_t code) {
        failedAdmitted_ = join_ == Join::Admitted;
        refuseCode_ = code;
        join_ = Join::Refused;
        joinEnded();
    }
    // A host that lets the machine in, or makes its player, too late for
    // the join's deadline has not answered.
    void joinOutOfTime() {
        std::lock_guard lock(m_);
        if ((join_ == Join::Connecting || join_ == Join::Admitted) &&
            std::chrono::steady_clock::now() >= joinDeadline_)
            failJoin(play_error::kNoAnswer);
    }

    void joinedFrame(const uint8_t* d, size_t n) {
        if (n == 0) return;
        std::unique_lock lock(m_);
        const Join state = join_;
        if (state == Join::Connecting) {
            if (d[0] == kAdmit && n >= kAdmitHead) {
                std::vector<PlayerFound> players;
                if (static_cast<int32_t>(get32(d + 1)) != wantSession_ ||
                    !getPlayers(d + kAdmitHead, n - kAdmitHead, d[kAdmitHead - 1], players)) {
                    failJoin(play_error::kNoSuchSession);
                    return;
                }
                joinedHostId_ = static_cast<PlayerId>(get32(d + 5));
                admitted_ = std::move(players);
                join_ = Join::Admitted;
                // Let in: the player is made at once, and the host gets a
                // wait of its own to answer.
                joinDeadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(config_.answerMs);
                std::vector<uint8_t> f = frame(kCreatePlayer);
                putText(f, joinShort_, kShortName);
                putText(f, joinLong_, kLongName);
                sendFrame(server_, f);
            } else if (d[0] == kRefuse && n == 5) {
                failJoin(refusalCode(d));
            }
            return;
        }
        if (state == Join::Admitted) {
            switch (d[0]) {
                case kRefuse:
                    // The last place went to another before this player was made.
                    if (n == 5) failJoin(refusalCode(d));
                    return;
                case kYourId:
                    if (n == 5 && get32(d + 1) != 0) {
                        myId_ = static_cast<PlayerId>(get32(d + 1));
                        join_ = Join::Joined;
                        joinEnded();
                    }
                    return;
                // Who comes and goes before the player is made changes the
                // players the join will name; nothing is handed over yet.
                case kNewPlayer: {
                    if (n != 1 + kPlayerRecord) return;
                    PlayerFound p = getPlayer(d + 1);
                    if (p.id == kAllPlayers || std::any_of(admitted_.begin(), admitted_.end(),
                                                           [&p](const PlayerFound& q) { return q.id == p.id; }))
                        return;
                    admitted_.push_back(std::move(p));
                    return;
                }
                case kPlayerGone: {
                    if (n != 5 && n != 9) return;
                    const PlayerId id = static_cast<PlayerId>(get32(d + 1));
                    std::erase_if(admitted_, [id](const PlayerFound& p) { return p.id == id; });
                    return;
                }
                default:
                    return;
            }
        }
        if (state != Join::Joined) return;
        switch (d[0]) {
            case kSentAway:
                if (n == 5) sentAwayReason_ = static_cast<int32_t>(get32(d + 1));
                return;
            case kNewPlayer: {
                if (n != 1 + kPlayerRecord) return;
                const PlayerFound p = getPlayer(d + 1);
                if (p.id == kAllPlayers || p.id == myId_) return;
                lock.unlock();
                inbox_->push(Arrival::player(Arrival::Kind::AddPlayer, p.id, p.shortName, p.longName));
                return;
            }
            case kPlayerGone: {
                // The id, and since the hosts tell why, the reason.
                if (n != 5 && n != 9) return;
                const PlayerId id = static_cast<PlayerId>(get32(d + 1));
                const int32_t why = n == 9 ? static_cast<int32_t>(get32(d + 5)) : leave_reason::kLeft;
                lock.unlock();
                if (id != kAllPlayers) inbox_->push(Arrival::departure(id, why));
                return;
            }
            case kBlock: {
                if (n != kBlockFrameSize) return;
                const PlayerId from = static_cast<PlayerId>(get32(d + 1));
                lock.unlock();
                if (from == kAllPlayers || banned_.count(from)) return;
                Arrival a;
                a.id = from;
                std::copy_n(d + 5, kBlockSize, a.block.begin());
                if (inbox_->push(std::move(a)) == HandOver::Push::Flooded) {
                    // Blocks from that sender are dropped from now on; when
                    // the host itself floods, the session is left.
                    banned_.insert(from);
                    inbox_->dropFrom(from);
                    if (from == joinedHostId_ && server_) {
                        enet_peer_disconnect_now(server_, 0);
                        server_ = nullptr;
                        lost();
                    }
                }
                return;
            }
            default:
                return;
        }
    }

    EnetConfig config_;
    bool loopbackOnly_;
    std::shared_ptr<HandOver> inbox_;
    std::shared_ptr<uint16_t> hostedPort_;

    // Shared between the GUI thread and the worker, under m_.
    std::mutex m_;
    std::deque<std::function<void()>> commands_;
    Join join_ = Join::None;
    int32_t joinId_ = 0;         // the join under way or ended and not yet taken (0: none)
    bool joinReported_ = false;  // its end has been handed over
    bool failedAdmitted_ = false;  // it failed after the host had let this machine in
    std::string joinShort_, joinLong_;  // the names of the player it makes
    std::chrono::steady_clock::time_point joinDeadline_{};
    int32_t refuseCode_ = 0;
    int32_t wantSession_ = 0;
    Guid application_{};
    PlayerId myId_ = 0;
    PlayerId joinedHostId_ = 0;
    int32_t sentAwayReason_ = leave_reason::kLeft;  // what the host said when it sent this player away
    std::vector<PlayerFound> admitted_;

    // The connection: set up on the GUI thread, then the worker's alone.
    ENetHost* host_ = nullptr;
    ENetPeer* server_ = nullptr;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    int wake_[2] = {-1, -1};
    bool hosting_ = false;
    std::atomic<bool> hostPlayerMade_{false};
    SessionDesc desc_;
    int32_t sessionId_ = 0;
    PlayerId hostId_ = 0, nextId_ = 0;
    bool open_ = true;
    std::vector<Member> members_;
    std::vector<Player> players_;  // host first
    std::set<PlayerId> banned_;

    // Sessions the last search found, and those found at a typed address
    // since (GUI thread).
    std::map<int32_t, Found> found_;
    std::shared_ptr<SearchBox> search_ = std::make_shared<SearchBox>();
};

int ENET_CALLBACK interceptDatagram(ENetHost* host, ENetEvent*) {
    return tServicing ? tServicing->datagram(host) : 0;
}

std::vector<std::string> splitHosts(const char* text) {
    std::vector<std::string> out;
    std::string cur;
    for (const char* p = text; *p; ++p) {
        if (*p == ',' || *p == ' ') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(*p);
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

}  // namespace

EnetConfig EnetConfigFromEnvironment() {
    EnetConfig c;
    if (const char* port = std::getenv("KALVOR_NET_PORT"); port && *port) {
        char* end = nullptr;
        const long v = std::strtol(port, &end, 10);
        if (*end == '\0' && v > 0 && v < 65536) c.port = static_cast<uint16_t>(v);
    }
    if (const char* hosts = std::getenv("KALVOR_NET_HOSTS"); hosts && *hosts) c.searchHosts = splitHosts(hosts);
    return c;
}

EnetNetwork::EnetNetwork(EnetConfig config) : config_(std::move(config)) {}

int32_t EnetNetwork::providers(std::vector<std::string>& out) {
    if (!enetReady()) return play_error::kNoConnection;
    out = {kThisComputer, kLocalNetwork};
    return 0;
}

int32_t EnetNetwork::create(const std::string& provider, std::shared_ptr<HandOver> inbox,
                            std::unique_ptr<SessionTransport>& out) {
    if (!enetReady()) return play_error::kNoConnection;
    if (provider != kThisComputer && provider != kLocalNetwork) return play_error::kNoProvider;
    out = std::make_unique<EnetTransport>(config_, provider == kThisComputer, std::move(inbox), hostedPort_);
    return 0;
}

std::shared_ptr<SessionNetwork> DefaultSessionNetwork() {
    return std::make_shared<EnetNetwork>(EnetConfigFromEnvironment());
}

}  // namespace kalvor::media
