// Sessions between games in one process, for tests: a host and its joined
// players each have their own component on one shared network object, and
// every arrival goes straight into the receiver's hand-over queue, which
// its event loop takes on its own (virtual) clock. The addressing, the
// player limit and the refusals are those of the real transport. A join
// is decided at once, but its end reaches the joining game through its
// queue, as the real transport's does.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "media/play_session.h"

namespace kalvor::media {

class MemoryTransport;

class MemoryNetwork : public SessionNetwork, public std::enable_shared_from_this<MemoryNetwork> {
public:
    static constexpr const char* kProvider = "Games In This Process";

    int32_t providers(std::vector<std::string>& out) override;
    int32_t create(const std::string& provider, std::shared_ptr<HandOver> inbox,
                   std::unique_ptr<SessionTransport>& out) override;

private:
    friend class MemoryTransport;
    struct Member {
        MemoryTransport* transport = nullptr;
        std::shared_ptr<HandOver> inbox;
        PlayerId id = 0;  // 0 until the player is created
        std::string shortName, longName;
    };
    struct Session {
        int32_t id = 0;
        SessionDesc desc;
        bool open = true;
        PlayerId hostId = 0;
        PlayerId nextId = 0;
        std::vector<Member> members;  // the host first
    };
    Session* find(int32_t id);
    // Removes a joined member: the others learn that it left, and it
    // learns that the host is gone. Called with the lock held.
    void part(Session& s, MemoryTransport* who, int32_t reason = leave_reason::kLeft);

    std::mutex m_;
    std::vector<Session> sessions_;
    int32_t nextSession_ = 0x51;
    int32_t lastJoin_ = 0;
};

class MemoryTransport final : public SessionTransport {
public:
    MemoryTransport(std::shared_ptr<MemoryNetwork> net, std::shared_ptr<HandOver> inbox);
    ~MemoryTransport() override;

    int32_t createSession(const SessionDesc& desc) override;
    int32_t enumSessions(const Guid& application, const std::string& password, int timeoutMs,
                         std::vector<SessionFound>& out) override;
    int32_t enumPlayers(int32_t sessionId, std::vector<PlayerFound>& out) override;
    int32_t joinSession(const Guid& application, int32_t sessionId, const std::string& shortName,
                        const std::string& longName, int32_t& joinId) override;
    JoinResult takeJoin(int32_t joinId) override;
    void cancelJoin(int32_t joinId) override;
    int32_t createPlayer(const std::string& shortName, const std::string& longName, PlayerId& id) override;
    int32_t send(PlayerId from, PlayerId to, const Block& block) override;
    void closeToNewPlayers() override;
    void openToNewPlayers() override;
    void dropPlayer(PlayerId id, int32_t reason) override;

private:
    friend class MemoryNetwork;
    std::shared_ptr<MemoryNetwork> net_;
    std::shared_ptr<HandOver> inbox_;
    int32_t session_ = 0;
    bool host_ = false;
    int32_t joinId_ = 0;  // the join not yet taken (0: none) and how it went
    JoinResult joined_;
};

}  // namespace kalvor::media
