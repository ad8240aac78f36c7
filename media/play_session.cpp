/*
 * Implements the hand-over queue and the TGMLPlay component on top of it. Transports push arrivals
 * from any thread; a push into a queue not yet notified calls the wake function, which setPoster
 * turns into a task posted to the GUI thread that runs DispatchMessage. There the arrivals are
 * popped in order and become the add, delete and message events. Connect creates the transport
 * once; HostSession fills the lists at once, while JoinSession and EnumSessionsAt only start work
 * whose end returns as a Joined or Searched arrival. Close resets all session state so that a new
 * host or join can begin.
 */
#include "media/play_session.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/messages.h"

namespace kalvor::media {

// SendGameMessage and the Block arrivals carry a game block as one fixed array of this size.
static_assert(kBlockSize == kBlockBytes, "the session carries the game's blocks whole");

std::string FormatPlayError(const std::string& pattern, int32_t code) {
    char hex[16];
    // The cast through uint32_t prints a negative code in two's complement, so kSessionFull gives
    // "80AA0003". Only the first "%x" is replaced, and a pattern without one comes back unchanged.
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(static_cast<uint32_t>(code)));
    std::string text = pattern;
    if (const size_t at = text.find("%x"); at != std::string::npos) text.replace(at, 2, hex);
    return text;
}

// --- HandOver ----------------------------------------------------------------

HandOver::Push HandOver::push(Arrival a) {
    // The wake function is copied under the lock and called after it is released, so it may use
    // the queue again without blocking on m_.
    std::function<void()> wake;
    {
        std::lock_guard lock(m_);
        if (a.kind == Arrival::Kind::Block) {
            // A sender's count entry is made by its first waiting block and erased by pop when it
            // falls back to zero.
            size_t& n = waiting_[a.id];
            // A refused block is neither queued nor followed by a wake-up.
            if (n >= kPerSenderLimit) return Push::Flooded;
            ++n;
        }
        q_.push_back(std::move(a));
        // notified_ stays set until a pop finds the queue empty, so there is one wake-up per run
        // of arrivals; the taker must pop until pop returns false, or later pushes never wake it
        // again.
        if (!notified_) {
            notified_ = true;
            wake = wake_;
        }
    }
    if (wake) wake();
    return Push::Queued;
}

bool HandOver::pop(Arrival& out) {
    std::lock_guard lock(m_);
    if (q_.empty()) {
        // Clearing the flag here re-arms the wake-up for the next push.
        notified_ = false;
        return false;
    }
    out = std::move(q_.front());
    q_.pop_front();
    if (out.kind == Arrival::Kind::Block) {
        auto it = waiting_.find(out.id);
        if (it != waiting_.end() && --it->second == 0) waiting_.erase(it);
    }
    return true;
}

void HandOver::dropFrom(PlayerId sender) {
    std::lock_guard lock(m_);
    // Only blocks go; that sender's player arrivals keep their place in the order.
    std::erase_if(q_, [sender](const Arrival& a) { return a.kind == Arrival::Kind::Block && a.id == sender; });
    waiting_.erase(sender);
}

void HandOver::clear() {
    std::lock_guard lock(m_);
    q_.clear();
    waiting_.clear();
}

size_t HandOver::size() {
    std::lock_guard lock(m_);
    return q_.size();
}

void HandOver::setWake(std::function<void()> wake) {
    std::function<void()> now;
    {
        std::lock_guard lock(m_);
        wake_ = std::move(wake);
        // Arrivals already waiting need their wake-up too.
        notified_ = !q_.empty() && wake_;
        if (notified_) now = wake_;
    }
    if (now) now();
}

// --- TGMLPlay ----------------------------------------------------------------

namespace {
// Cuts a text to what a fixed field with its terminating zero holds.
std::string cut(const std::string& s, size_t chars) { return s.size() > chars ? s.substr(0, chars) : s; }
}  // namespace

// A null network falls back to the game's own, and the providers are listed at once.
TGMLPlay::TGMLPlay(std::shared_ptr<SessionNetwork> network)
    : network_(network ? std::move(network) : DefaultSessionNetwork()), inbox_(std::make_shared<HandOver>()) {
    EnumProviders();
}

TGMLPlay::~TGMLPlay() {
    // The wake function goes first, so arrivals pushed while the transport is torn down post no
    // task that would reach this object; the queue is emptied last, after them.
    inbox_->setWake({});
    running_ = false;
    transport_.reset();
    inbox_->clear();
}

void TGMLPlay::report(const std::string& pattern, int32_t code) {
    const std::string text = FormatPlayError(pattern, code);
    // FailureCode holds the code only while onError runs, and is 0 again afterwards.
    FailureCode = code;
    if (onError) onError(text);
    else std::fprintf(stderr, "kalvor: %s\n", text.c_str());
    FailureCode = 0;
}

void TGMLPlay::setPoster(std::function<void(std::function<void()>)> post) {
    post_ = std::move(post);
    if (!post_) {
        inbox_->setWake({});
        return;
    }
    // alive_ dies with the component: a task posted before that finds the weak pointer expired and
    // does not touch `this`.
    std::weak_ptr<int> alive = alive_;
    auto poster = post_;
    inbox_->setWake([poster, alive, this] {
        poster([alive, this] {
            if (!alive.expired()) DispatchMessage();
        });
    });
}

void TGMLPlay::setNetwork(std::shared_ptr<SessionNetwork> network) {
    // Close drops the transport that the old network made before the new network replaces it.
    Close();
    network_ = network ? std::move(network) : DefaultSessionNetwork();
    chosenProvider_.clear();
    EnumProviders();
}

void TGMLPlay::EnumProviders() {
    // The list is made anew: a failed enumeration leaves it empty, never
    // the providers of an earlier one.
    Providers.clear();
    ProviderCount = 0;
    std::vector<std::string> found;
    const int32_t r = network_->providers(found);
    if (r != 0) {
        report("Enum Servers Failed :%x", r);
        return;
    }
    Providers = std::move(found);
    ProviderCount = static_cast<int32_t>(Providers.size());
}

void TGMLPlay::Connect(const std::string& providerName, int host) {
    // The transport is created only once; with one in place, the provider name is ignored and the
    // call goes straight to hosting or listing.
    if (!transport_) {
        std::vector<std::string> names;
        const int32_t r = network_->providers(names);
        if (r != 0) {
            report("Enum Servers Failed :%x", r);
            return;
        }
        // A name that matches no provider leaves the one chosen before
        // (none at first), and the creation below fails for it.
        if (std::find(names.begin(), names.end(), providerName) != names.end()) chosenProvider_ = providerName;
        std::unique_ptr<SessionTransport> t;
        const int32_t c = network_->create(chosenProvider_, inbox_, t);
        if (c != 0 || !t) {
            // A create that returns 0 but no transport is reported as kNoProvider.
            report("DirectPlay Create Failed :%x", c != 0 ? c : play_error::kNoProvider);
            return;
        }
        transport_ = std::move(t);
    }
    if (host == 1) HostSession();
    else EnumGameSessions();
}

void TGMLPlay::HostSession() {
    if (!transport_) return;
    SessionDesc d;
    d.application = ApplicationGuid;
    d.maxPlayers = MaxPlayers;
    d.name = cut(GameName, 31);
    d.password = cut(Password, 15);
    d.userField = cut(UserField, 15);
    if (const int32_t r = transport_->createSession(d); r != 0) {
        report("DirectPlay Open Failed :%x", r);
        return;
    }
    const std::string shortName = cut(PlayerName, 19), longName = cut(PlayerLongName, 51);
    PlayerId id = 0;
    if (const int32_t r = transport_->createPlayer(shortName, longName, id); r != 0) {
        report("Local Player Create Failed :%x", r);
        return;
    }
    LocalPlayerId = id;
    // The host's lists hold "All" and the local player, hence a count of 2.
    PlayerLongNames = {{"All", kAllPlayers}, {longName, id}};
    PlayerNames = {{"All", kAllPlayers}, {shortName, id}};
    playerCount_ = 2;
    startReceiving();
}

void TGMLPlay::EnumGameSessions() {
    if (!transport_) return;
    Sessions.clear();
    std::vector<SessionFound> found;
    if (const int32_t r = transport_->enumSessions(ApplicationGuid, cut(Password, 15), TimeOut, found); r != 0) {
        report("EnumSessions Failed :%x", r);
        return;
    }
    SessionCount = static_cast<int32_t>(found.size());
    for (const SessionFound& s : found) Sessions.push_back({s.name, s.id});
}

void TGMLPlay::EnumSessionPlayers(int32_t sessionId) {
    // The lists are reset even when there is no transport to ask.
    PlayerLongNames = {{"All", kAllPlayers}};
    PlayerNames = {{"All", kAllPlayers}};
    SessionId = sessionId;
    playerCount_ = 0;
    if (!transport_) return;
    std::vector<PlayerFound> found;
    if (const int32_t r = transport_->enumPlayers(sessionId, found); r != 0) {
        report("EnumPlayers Failed :%x", r);
        return;
    }
    for (const PlayerFound& p : found) {
        PlayerLongNames.push_back({p.longName, p.id});
        PlayerNames.push_back({p.shortName, p.id});
    }
    // The count includes the "All" entry.
    playerCount_ = static_cast<int32_t>(PlayerLongNames.size());
}

void TGMLPlay::JoinSession(int32_t sessionId) {
    if (!transport_) return;
    // One join at a time, and none once in a session.
    if (joinId_ != 0 || running_) {
        report("Open Failed :%x", play_error::kWrongState);
        return;
    }
    SessionId = sessionId;
    // These are the players found before the join; joinEnded replaces them with the host's list.
    EnumSessionPlayers(sessionId);
    // The names the player is made under, kept for the lists.
    joinShort_ = cut(PlayerName, 19);
    joinLong_ = cut(PlayerLongName, 51);
    int32_t id = 0;
    if (const int32_t r = transport_->joinSession(ApplicationGuid, sessionId, joinShort_, joinLong_, id); r != 0) {
        report("Open Failed :%x", r);
        // joinId_ stays 0, so another join may be tried.
        return;
    }
    joinId_ = id;
}

void TGMLPlay::CancelJoin() {
    if (joinId_ == 0) return;
    if (transport_) transport_->cancelJoin(joinId_);
    // Cleared even without a transport; the join's Joined arrival, if it still comes, no longer
    // matches and is ignored by joinEnded.
    joinId_ = 0;
}

// The end of the join under way, on the GUI thread: the lists take the
// session's players as the host gave them on letting this machine in
// (players may have come between the search and the join), the local
// player last.
void TGMLPlay::joinEnded(int32_t joinId) {
    // Stale or unknown join numbers are ignored.
    if (joinId == 0 || joinId != joinId_ || !transport_) return;
    // Cleared before the handler runs, so that OnJoinDone may start another join.
    joinId_ = 0;
    const JoinResult r = transport_->takeJoin(joinId);
    const JoinOutcome outcome{SessionId, r.code};
    if (r.code != 0) {
        // On failure the handler runs before the report; on success, after the lists are filled
        // and receiving has begun.
        if (auto h = OnJoinDone) h(outcome);
        report(r.admitted ? "Local Player Create Failed :%x" : "Open Failed :%x", r.code);
        return;
    }
    PlayerLongNames = {{"All", kAllPlayers}};
    PlayerNames = {{"All", kAllPlayers}};
    for (const PlayerFound& p : r.players) {
        PlayerLongNames.push_back({p.longName, p.id});
        PlayerNames.push_back({p.shortName, p.id});
    }
    LocalPlayerId = r.id;
    PlayerLongNames.push_back({joinLong_, r.id});
    PlayerNames.push_back({joinShort_, r.id});
    playerCount_ = static_cast<int32_t>(PlayerNames.size());
    startReceiving();
    if (auto h = OnJoinDone) h(outcome);
}

AddressFault TGMLPlay::EnumSessionsAt(const std::string& typed) {
    const ParsedAddress parsed = ParseHostAddress(typed);
    // An address that does not parse changes nothing; every other outcome is returned as None,
    // with any failure reported.
    if (parsed.fault != AddressFault::None) return parsed.fault;
    if (!transport_) {
        report("EnumSessions Failed :%x", play_error::kWrongState);
        return AddressFault::None;
    }
    int32_t id = 0;
    if (const int32_t r = transport_->searchAt(parsed.address, ApplicationGuid, cut(Password, 15), TimeOut, id);
        r != 0) {
        report("EnumSessions Failed :%x", r);
        return AddressFault::None;
    }
    searchId_ = id;
    searchAddress_ = std::string(TrimmedAddress(typed));
    return AddressFault::None;
}

int32_t TGMLPlay::SendGameMessage(PlayerId to, const uint8_t* block) {
    // `block` must point at kBlockSize bytes; they are copied, and sent as coming from
    // LocalPlayerId.
    if (!transport_ || !block) return play_error::kWrongState;
    Block copy;
    std::copy_n(block, kBlockSize, copy.begin());
    return transport_->send(LocalPlayerId, to, copy);
}

void TGMLPlay::startReceiving() {
    // The handlers are taken at this moment: assigning OnAddPlayer and the others later has no
    // effect until the next host or join.
    addInForce_ = OnAddPlayer;
    deleteInForce_ = OnDeletePlayer;
    messageInForce_ = OnGameMessage;
    running_ = true;
}

void TGMLPlay::stopReceiving() {
    running_ = false;
    addInForce_ = {};
    deleteInForce_ = {};
    messageInForce_ = {};
}

void TGMLPlay::DispatchMessage() {
    // A call made while handlers run (a modal loop) returns at once; the outer loop takes the
    // arrivals that came meanwhile.
    if (dispatching_) return;
    dispatching_ = true;
    // The component may be closed by a handler: the queue stays ours.
    std::shared_ptr<HandOver> inbox = inbox_;
    Arrival a;
    while (inbox->pop(a)) {
        // A session's traffic counts only while this machine is in one: what
        // reached a join given up since has nothing to add.
        const bool traffic = a.kind == Arrival::Kind::AddPlayer || a.kind == Arrival::Kind::DeletePlayer ||
                             a.kind == Arrival::Kind::Block;
        // Searched and Joined arrivals are still handled while not receiving.
        if (traffic && !running_) continue;
        switch (a.kind) {
            case Arrival::Kind::AddPlayer: {
                const bool known = std::any_of(PlayerNames.begin(), PlayerNames.end(),
                                               [&](const NamedId& e) { return e.id == a.id; });
                // Duplicate arrivals and id 0 ("All") add nothing.
                if (known || a.id == kAllPlayers) break;
                const std::string longName = cut(a.longName, 52), shortName = cut(a.shortName, 20);
                PlayerLongNames.push_back({longName, a.id});
                PlayerNames.push_back({shortName, a.id});
                ++playerCount_;
                if (auto h = addInForce_) h(a.id, longName, shortName);
                break;
            }
            case Arrival::Kind::DeletePlayer: {
                // The id 0 test keeps the "All" entries from ever being removed.
                auto byId = [&](const NamedId& e) { return e.id == a.id && a.id != kAllPlayers; };
                auto l = std::find_if(PlayerLongNames.begin(), PlayerLongNames.end(), byId);
                auto s = std::find_if(PlayerNames.begin(), PlayerNames.end(), byId);
                if (l == PlayerLongNames.end() && s == PlayerNames.end()) break;
                std::string longName, shortName;
                if (l != PlayerLongNames.end()) {
                    longName = l->name;
                    PlayerLongNames.erase(l);
                }
                if (s != PlayerNames.end()) {
                    shortName = s->name;
                    PlayerNames.erase(s);
                }
                --playerCount_;
                // A reason outside 0..kHighest becomes kLeft; the value holds only while the
                // handler runs.
                DepartureReason = a.reason >= 0 && a.reason <= leave_reason::kHighest ? a.reason : leave_reason::kLeft;
                if (auto h = deleteInForce_) h(a.id, longName, shortName);
                DepartureReason = leave_reason::kLeft;
                break;
            }
            case Arrival::Kind::Block: {
                // The data pointer is valid only during the handler, since the next pop overwrites
                // `a`.
                if (auto h = messageInForce_) h(a.id, ReadBlockHead(a.block).kind, a.block.data());
                break;
            }
            case Arrival::Kind::Searched: {
                // Only the search under way counts: one of a connection
                // closed since has nothing to add.
                if (a.id == 0 || a.id != searchId_ || !transport_) break;
                searchId_ = 0;
                SearchOutcome o;
                // The address moves into the outcome, and the clear leaves searchAddress_ empty.
                o.address = std::move(searchAddress_);
                searchAddress_.clear();
                std::vector<SessionFound> found;
                o.code = transport_->takeSearch(a.id, found);
                for (const SessionFound& f : found) {
                    o.found.push_back({f.name, f.id});
                    // Sessions gains only ids it lacks, while the outcome lists everything that
                    // answered.
                    if (std::none_of(Sessions.begin(), Sessions.end(), [&f](const NamedId& e) { return e.id == f.id; }))
                        Sessions.push_back({f.name, f.id});
                }
                SessionCount = static_cast<int32_t>(Sessions.size());
                if (auto h = OnSearchDone) h(o);
                break;
            }
            case Arrival::Kind::Joined:
                joinEnded(a.id);
                break;
        }
    }
    dispatching_ = false;
}

void TGMLPlay::CloseToNewPlayers() {
    if (transport_) transport_->closeToNewPlayers();
}

void TGMLPlay::OpenToNewPlayers() {
    if (transport_) transport_->openToNewPlayers();
}

void TGMLPlay::DropPlayer(PlayerId id, int32_t reason) {
    // Neither "All" nor the local player is ever asked to be dropped.
    if (transport_ && id != kAllPlayers && id != LocalPlayerId) transport_->dropPlayer(id, reason);
}

void TGMLPlay::Close() {
    // Receiving stops first, and the queue is cleared after the transport is gone, which drops
    // whatever its teardown pushed. The network, the providers and the chosen provider stay, so
    // Connect can create a transport again.
    stopReceiving();
    transport_.reset();
    inbox_->clear();
    LocalPlayerId = 0;
    PlayerLongNames.clear();
    PlayerNames.clear();
    Sessions.clear();
    SessionCount = 0;
    SessionId = 0;
    searchId_ = 0;
    searchAddress_.clear();
    // No cancelJoin is needed: the transport holding the join is already gone.
    joinId_ = 0;
    playerCount_ = 0;
}

}  // namespace kalvor::media
