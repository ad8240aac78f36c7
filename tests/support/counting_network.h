// A session network that counts the blocks its transports send (to the
// whole session and to one player) and, where a test hands them on, the
// blocks its games take: the network tests pace their virtual clocks by
// them, and the start's benchmark reports them.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/enet_session.h"
#include "media/play_session.h"

namespace kalvor::testing {

// The blocks the games of one test sent and took, over all of them.
struct BlockCounts {
    std::atomic<uint64_t> toAll{0}, toOne{0}, taken{0};
    uint64_t sent() const { return toAll.load() + toOne.load(); }
};

// A session transport that counts the blocks it sends.
class CountingTransport : public media::SessionTransport {
public:
    CountingTransport(std::unique_ptr<media::SessionTransport> inner, std::shared_ptr<BlockCounts> counts)
        : inner_(std::move(inner)), counts_(std::move(counts)) {}
    int32_t createSession(const media::SessionDesc& desc) override { return inner_->createSession(desc); }
    int32_t enumSessions(const media::Guid& application, const std::string& password, int timeoutMs,
                         std::vector<media::SessionFound>& out) override {
        return inner_->enumSessions(application, password, timeoutMs, out);
    }
    int32_t enumPlayers(int32_t sessionId, std::vector<media::PlayerFound>& out) override {
        return inner_->enumPlayers(sessionId, out);
    }
    int32_t joinSession(const media::Guid& application, int32_t sessionId, const std::string& shortName,
                        const std::string& longName, int32_t& joinId) override {
        return inner_->joinSession(application, sessionId, shortName, longName, joinId);
    }
    media::JoinResult takeJoin(int32_t joinId) override { return inner_->takeJoin(joinId); }
    void cancelJoin(int32_t joinId) override { inner_->cancelJoin(joinId); }
    int32_t createPlayer(const std::string& shortName, const std::string& longName, media::PlayerId& id) override {
        return inner_->createPlayer(shortName, longName, id);
    }
    int32_t send(media::PlayerId from, media::PlayerId to, const media::Block& block) override {
        const int32_t code = inner_->send(from, to, block);
        if (code == 0) ++(to == media::kAllPlayers ? counts_->toAll : counts_->toOne);
        return code;
    }
    void closeToNewPlayers() override { inner_->closeToNewPlayers(); }
    void openToNewPlayers() override { inner_->openToNewPlayers(); }
    void dropPlayer(media::PlayerId id, int32_t reason) override { inner_->dropPlayer(id, reason); }
    bool searchesByAddress() const override { return inner_->searchesByAddress(); }
    int32_t searchAt(const media::HostAddress& at, const media::Guid& application, const std::string& password,
                     int timeoutMs, int32_t& searchId) override {
        return inner_->searchAt(at, application, password, timeoutMs, searchId);
    }
    int32_t takeSearch(int32_t searchId, std::vector<media::SessionFound>& out) override {
        return inner_->takeSearch(searchId, out);
    }

private:
    std::unique_ptr<media::SessionTransport> inner_;
    std::shared_ptr<BlockCounts> counts_;
};

// ENet's providers, with every transport counting what it sends.
class CountingNetwork : public media::SessionNetwork {
public:
    CountingNetwork(std::shared_ptr<media::EnetNetwork> inner, std::shared_ptr<BlockCounts> counts)
        : inner_(std::move(inner)), counts_(std::move(counts)) {}
    int32_t providers(std::vector<std::string>& out) override { return inner_->providers(out); }
    int32_t create(const std::string& provider, std::shared_ptr<media::HandOver> inbox,
                   std::unique_ptr<media::SessionTransport>& out) override {
        std::unique_ptr<media::SessionTransport> made;
        const int32_t code = inner_->create(provider, std::move(inbox), made);
        if (made) out = std::make_unique<CountingTransport>(std::move(made), counts_);
        return code;
    }

private:
    std::shared_ptr<media::EnetNetwork> inner_;
    std::shared_ptr<BlockCounts> counts_;
};

}  // namespace kalvor::testing
