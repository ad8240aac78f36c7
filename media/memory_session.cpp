/*
 * Runs play sessions within one process. A MemoryNetwork holds every session, and each
 * MemoryTransport made by create is one participant whose arrivals go to its HandOver inbox. Every
 * MemoryTransport method after the constructor locks the network's mutex and works on sessions_. A
 * session's first member is its creator, the host. A join reports through a numbered Joined
 * arrival and takeJoin, departures go through part, and destroying a transport leaves its session
 * or, for the host, ends it.
 */
#include "media/memory_session.h"

#include <algorithm>
#include <utility>

namespace kalvor::media {

int32_t MemoryNetwork::providers(std::vector<std::string>& out) {
    out = {kProvider};
    return 0;
}

int32_t MemoryNetwork::create(const std::string& provider, std::shared_ptr<HandOver> inbox,
                              std::unique_ptr<SessionTransport>& out) {
    if (provider != kProvider) return play_error::kNoProvider;
    // shared_from_this requires this network to be owned by a shared_ptr. Each transport then
    // keeps the network alive through net_.
    out = std::make_unique<MemoryTransport>(shared_from_this(), std::move(inbox));
    return 0;
}

// Callers hold m_. The returned pointer points into sessions_ and becomes invalid once a session
// is added or removed.
MemoryNetwork::Session* MemoryNetwork::find(int32_t id) {
    for (Session& s : sessions_)
        if (s.id == id) return &s;
    return nullptr;
}

void MemoryNetwork::part(Session& s, MemoryTransport* who, int32_t reason) {
    auto it = std::find_if(s.members.begin(), s.members.end(), [who](const Member& m) { return m.transport == who; });
    // The first member is the host, which never leaves through here; the host's departure is
    // handled in the destructor.
    if (it == s.members.end() || it == s.members.begin()) return;
    const Member gone = *it;
    s.members.erase(it);
    for (Member& m : s.members) {
        // Arrivals still queued from the leaver are discarded, and only a leaver that had made a
        // player is announced as gone.
        m.inbox->dropFrom(gone.id);
        if (gone.id != 0) m.inbox->push(Arrival::departure(gone.id, reason));
    }
    // The leaver is told the host is gone, with the same reason.
    gone.inbox->push(Arrival::departure(s.hostId, reason));
    gone.transport->session_ = 0;
}

MemoryTransport::MemoryTransport(std::shared_ptr<MemoryNetwork> net, std::shared_ptr<HandOver> inbox)
    : net_(std::move(net)), inbox_(std::move(inbox)) {}

MemoryTransport::~MemoryTransport() {
    std::lock_guard lock(net_->m_);
    MemoryNetwork::Session* s = net_->find(session_);
    if (!s) return;
    if (!host_) {
        net_->part(*s, this);
        return;
    }
    // The host leaves: the session ends for everyone in it.
    for (size_t i = 1; i < s->members.size(); ++i) {
        s->members[i].inbox->push(Arrival::player(Arrival::Kind::DeletePlayer, s->hostId));
        s->members[i].transport->session_ = 0;
    }
    const int32_t id = session_;
    std::erase_if(net_->sessions_, [id](const MemoryNetwork::Session& x) { return x.id == id; });
}

int32_t MemoryTransport::createSession(const SessionDesc& desc) {
    std::lock_guard lock(net_->m_);
    if (session_ != 0) return play_error::kWrongState;
    MemoryNetwork::Session s;
    s.id = net_->nextSession_++;
    s.desc = desc;
    // Example: session 1 hands out player ids upward from 0x101 = 257, and session 2 from 0x201 =
    // 513.
    s.hostId = 0x100 * s.id + 1;
    s.nextId = s.hostId;
    // The host joins as member 0 with id 0, meaning no player yet; createPlayer gives it one.
    s.members.push_back({this, inbox_, 0, {}, {}});
    net_->sessions_.push_back(std::move(s));
    session_ = net_->sessions_.back().id;
    host_ = true;
    return 0;
}

// Sessions without a password are listed whatever password is given. Full and closed sessions are
// listed too; joinSession refuses them. The third argument is ignored.
int32_t MemoryTransport::enumSessions(const Guid& application, const std::string& password, int,
                                      std::vector<SessionFound>& out) {
    std::lock_guard lock(net_->m_);
    out.clear();
    for (const MemoryNetwork::Session& s : net_->sessions_)
        if (s.desc.application == application && (s.desc.password.empty() || s.desc.password == password))
            out.push_back({s.desc.name, s.id});
    return 0;
}

int32_t MemoryTransport::enumPlayers(int32_t sessionId, std::vector<PlayerFound>& out) {
    std::lock_guard lock(net_->m_);
    out.clear();
    MemoryNetwork::Session* s = net_->find(sessionId);
    if (!s) return play_error::kNoSuchSession;
    for (const MemoryNetwork::Member& m : s->members)
        if (m.id != 0 && m.transport != this) out.push_back({m.id, m.shortName, m.longName});
    return 0;
}

int32_t MemoryTransport::joinSession(const Guid& application, int32_t sessionId, const std::string& shortName,
                                     const std::string& longName, int32_t& joinId) {
    std::lock_guard lock(net_->m_);
    // Only one join at a time: a result that has not been taken blocks another join.
    if (session_ != 0 || joinId_ != 0) return play_error::kWrongState;
    JoinResult r;
    r.code = 0;
    MemoryNetwork::Session* s = net_->find(sessionId);
    if (!s) r.code = play_error::kNoSuchSession;
    else if (s->desc.application != application) r.code = play_error::kOtherGame;
    else if (!s->open || static_cast<int32_t>(s->members.size()) >= s->desc.maxPlayers) r.code = play_error::kSessionFull;
    if (r.code == 0) {
        // Let in, and the player made: the others learn of it at once.
        for (const MemoryNetwork::Member& m : s->members)
            if (m.id != 0) r.players.push_back({m.id, m.shortName, m.longName});
        const PlayerId id = s->nextId++;
        // Every existing member is told, including those without a player. The newcomer is added
        // only afterwards, so it gets no AddPlayer for itself.
        for (MemoryNetwork::Member& m : s->members)
            m.inbox->push(Arrival::player(Arrival::Kind::AddPlayer, id, shortName, longName));
        s->members.push_back({this, inbox_, id, shortName, longName});
        session_ = sessionId;
        host_ = false;
        r.admitted = true;
        r.id = id;
    }
    // A refused join also gets a join id and a Joined arrival. Its code is read through takeJoin,
    // so once past the state check this method returns 0.
    joined_ = std::move(r);
    joinId_ = ++net_->lastJoin_;
    joinId = joinId_;
    inbox_->push(Arrival::joined(joinId_));
    return 0;
}

JoinResult MemoryTransport::takeJoin(int32_t joinId) {
    std::lock_guard lock(net_->m_);
    // A result can be taken only once: joinId_ is reset, so a second call gets an empty
    // JoinResult.
    if (joinId == 0 || joinId != joinId_) return {};
    joinId_ = 0;
    return std::exchange(joined_, JoinResult{});
}

void MemoryTransport::cancelJoin(int32_t joinId) {
    std::lock_guard lock(net_->m_);
    if (joinId == 0 || joinId != joinId_) return;
    joinId_ = 0;
    joined_ = {};
    // A joiner that was let in also leaves the session.
    if (MemoryNetwork::Session* s = net_->find(session_); s && !host_) net_->part(*s, this);
}

int32_t MemoryTransport::createPlayer(const std::string& shortName, const std::string& longName, PlayerId& id) {
    std::lock_guard lock(net_->m_);
    MemoryNetwork::Session* s = net_->find(session_);
    if (!s) return play_error::kWrongState;
    auto me = std::find_if(s->members.begin(), s->members.end(),
                           [this](const MemoryNetwork::Member& m) { return m.transport == this; });
    // Only a member still without a player gets one. Joiners receive their ids in joinSession, so
    // in practice this is the host.
    if (me == s->members.end() || me->id != 0) return play_error::kWrongState;
    me->id = s->nextId++;
    me->shortName = shortName;
    me->longName = longName;
    id = me->id;
    for (MemoryNetwork::Member& m : s->members)
        if (m.transport != this) m.inbox->push(Arrival::player(Arrival::Kind::AddPlayer, id, shortName, longName));
    return 0;
}

// The first argument is ignored.
int32_t MemoryTransport::send(PlayerId, PlayerId to, const Block& block) {
    std::lock_guard lock(net_->m_);
    MemoryNetwork::Session* s = net_->find(session_);
    if (!s) return play_error::kWrongState;
    auto me = std::find_if(s->members.begin(), s->members.end(),
                           [this](const MemoryNetwork::Member& m) { return m.transport == this; });
    if (me == s->members.end() || me->id == 0) return play_error::kWrongState;
    // The sender is the one the session knows, whatever the caller says.
    Arrival a;
    a.kind = Arrival::Kind::Block;
    a.id = me->id;
    a.block = block;
    MemoryTransport* flooded = nullptr;
    for (MemoryNetwork::Member& m : s->members) {
        // Skips the sender and members without a player; when sending to one player, skips
        // everyone else too.
        if (m.transport == this || m.id == 0 || (to != kAllPlayers && m.id != to)) continue;
        // If several inboxes flood, only the last one is remembered.
        if (m.inbox->push(a) == HandOver::Push::Flooded) flooded = m.transport;
    }
    if (flooded) {
        // Whoever of the two is not the host leaves: a joined sender is
        // dropped by the host; a joined receiver drops the host.
        // The host tells the joined player it sends away why.
        net_->part(*s, host_ ? flooded : this, host_ ? leave_reason::kLeft : leave_reason::kFlooding);
    }
    return 0;
}

void MemoryTransport::closeToNewPlayers() {
    std::lock_guard lock(net_->m_);
    // Only the host may close the session; joinSession checks `open`.
    if (MemoryNetwork::Session* s = net_->find(session_); s && host_) s->open = false;
}

void MemoryTransport::openToNewPlayers() {
    std::lock_guard lock(net_->m_);
    if (MemoryNetwork::Session* s = net_->find(session_); s && host_) s->open = true;
}

void MemoryTransport::dropPlayer(PlayerId id, int32_t reason) {
    std::lock_guard lock(net_->m_);
    MemoryNetwork::Session* s = net_->find(session_);
    if (!s || !host_ || id == kAllPlayers) return;
    // The search starts after the host's member, so the host cannot drop itself.
    auto it = std::find_if(s->members.begin() + 1, s->members.end(),
                           [id](const MemoryNetwork::Member& m) { return m.id == id; });
    if (it != s->members.end()) net_->part(*s, it->transport, reason);
}

}  // namespace kalvor::media
