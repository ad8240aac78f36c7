// Writes the seeds the receiver's fuzz target starts from (fuzz_receiver,
// tests/fuzz/receiver_fuzz.cpp): real block sequences of a network game
// of a host and one joined player, played here without windows (the
// settings and the world's transfer, then running months in both
// directions), cut into inputs of the fuzz target's form, at most
// kMaxInput bytes each. Every message of the running game that the months
// did not bring gets a seed of its own, its fields at the lowest values
// their ranges take, so that the corpus holds every type.
//
//   fuzz_receiver_seeds DIRECTORY
//
// The folder is emptied first. Prints how many seeds it wrote and which
// types came from the game and which were made.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/messages.h"
#include "tests/support/recorded_game.h"

using namespace kalvor;

namespace {

namespace fs = std::filesystem;

// The fuzz target's machines and input form (tests/fuzz/receiver_fuzz.cpp).
enum Machine { JoinedSettingUp, JoinedRunning, HostRunning };
constexpr size_t kMaxInput = 4096;  // the fuzz runs' -max_len
constexpr uint8_t kHeaderStep = 0, kHostDataStep = 1, kJoinedDataStep = 2;

// The first and last type of the running game (the start's diplomacy
// table lies between them and is the transfer's).
bool runningGameType(int type) {
    return type >= msgid::MonthInhabitants && !(type >= msgid::DiplomacyFirst && type <= msgid::DiplomacyLast);
}

struct Message {
    int from = 0;
    uint16_t type = 0;
    Block data{};
};

// Inputs for one machine: messages in order, cut where an input is full.
class Seeds {
public:
    Seeds(Machine machine, std::string name) : machine_(machine), name_(std::move(name)) {}

    void add(const Message& m) {
        const size_t cost = 3 + 1 + kPayloadBytes;
        if (!current_.empty() && current_.size() + cost > kMaxInput) flush();
        if (current_.empty()) {
            current_.push_back(static_cast<uint8_t>(machine_));
            if (machine_ == JoinedSettingUp) {
                // The transfer's type the machine waits for (0: the settings).
                const uint16_t next = m.type == msgid::Settings ? 0 : m.type;
                current_.push_back(static_cast<uint8_t>(next & 0xFF));
                current_.push_back(static_cast<uint8_t>(next >> 8));
            }
        }
        const auto from = static_cast<uint8_t>(m.from & 7);
        current_.push_back(static_cast<uint8_t>(from | (kHeaderStep << 3)));
        current_.push_back(static_cast<uint8_t>(m.type & 0xFF));
        current_.push_back(static_cast<uint8_t>(m.type >> 8));
        const int32_t kind = m.data[0] | (m.data[1] << 8) | (m.data[2] << 16) | (m.data[3] << 24);
        current_.push_back(static_cast<uint8_t>(from | ((kind == block::kHostData ? kHostDataStep : kJoinedDataStep) << 3)));
        current_.insert(current_.end(), m.data.begin() + 4, m.data.end());
    }

    // Writes every input; returns how many.
    int write(const fs::path& dir) {
        flush();
        for (size_t i = 0; i < inputs_.size(); ++i) {
            std::ofstream out(dir / (name_ + "-" + std::to_string(i + 1)), std::ios::binary);
            out.write(reinterpret_cast<const char*>(inputs_[i].data()), static_cast<std::streamsize>(inputs_[i].size()));
        }
        return static_cast<int>(inputs_.size());
    }

private:
    void flush() {
        if (current_.empty()) return;
        // The last payload's zeros at the input's end are zeros anyway.
        const size_t prefix = machine_ == JoinedSettingUp ? 3 : 1;
        while (current_.size() > prefix && current_.back() == 0) current_.pop_back();
        inputs_.push_back(current_);
        current_.clear();
    }
    Machine machine_;
    std::string name_;
    std::vector<uint8_t> current_;
    std::vector<std::vector<uint8_t>> inputs_;
};

// The messages that reached machine `to` (1 the host, 2 the joined
// player), while the game ran or before, each its header and data block.
std::vector<Message> messagesTo(const std::vector<testing::PassedBlock>& passed, int to, bool running) {
    std::vector<Message> out;
    uint16_t announced = 0;
    for (const testing::PassedBlock& b : passed) {
        if (b.to != to || b.running != running) continue;
        const BlockHead head = ReadBlockHead(b.bytes);
        if (head.kind == block::kHeader) {
            announced = static_cast<uint16_t>(head.type);
            continue;
        }
        if (announced != 0) out.push_back({b.from, announced, b.bytes});
        announced = 0;
    }
    return out;
}

// A data block of `type` with every field at the lowest value its range
// takes.
Block lowestBlock(const MessageRow& row) {
    Payload p{};
    for (const record::FieldDesc& f : row.payload->fields) {
        if (f.pad) continue;
        const auto u = static_cast<uint32_t>(static_cast<int32_t>(f.lo));
        for (int e = 0; e < f.count; ++e)
            for (int b = 0; b < f.width; ++b)
                p[f.offset + static_cast<size_t>(e * f.width + b)] = static_cast<uint8_t>(u >> (8 * b));
    }
    return DataBlock(row.from == MessageFrom::Host ? block::kHostData : block::kJoinedData, p);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const fs::path dir = argv[1];
    fs::remove_all(dir);
    fs::create_directories(dir);

    testing::RecordedGame game;
    if (!game.start()) {
        std::fprintf(stderr, "the recorded game never started\n");
        return 1;
    }
    game.host.st().GameSpeed = 3;
    game.runMonths(6);

    Seeds transfer(JoinedSettingUp, "transfer"), fromHost(JoinedRunning, "host-months"),
        fromJoined(HostRunning, "joined-months"), made(JoinedRunning, "host-made"),
        madeJoined(HostRunning, "joined-made");
    std::set<uint16_t> recorded;
    for (const Message& m : messagesTo(game.passed, 2, false)) transfer.add(m);
    for (const Message& m : messagesTo(game.passed, 2, true)) {
        fromHost.add(m);
        recorded.insert(m.type);
    }
    for (const Message& m : messagesTo(game.passed, 1, true)) {
        fromJoined.add(m);
        recorded.insert(m.type);
    }
    std::string madeTypes;
    for (const MessageRow& row : MessageTable()) {
        for (int t = row.first; t <= row.last; ++t) {
            if (!runningGameType(t) || recorded.count(static_cast<uint16_t>(t)) != 0) continue;
            const bool host = row.from == MessageFrom::Host;
            (host ? made : madeJoined).add({host ? 1 : 2, static_cast<uint16_t>(t), lowestBlock(row)});
            madeTypes += " " + std::to_string(t);
        }
    }
    int inputs = 0;
    for (Seeds* s : {&transfer, &fromHost, &fromJoined, &made, &madeJoined}) inputs += s->write(dir);
    std::string recordedTypes;
    for (uint16_t t : recorded) recordedTypes += " " + std::to_string(t);
    std::printf("%d seeds in %s\nfrom the game:%s\nmade:%s\n", inputs, dir.string().c_str(), recordedTypes.c_str(),
                madeTypes.c_str());
    return 0;
}
