// Message ids are named once, in the message list: no source file but the
// list writes a message's type as a number, neither in code that posts,
// finds or compares a type nor in a comment that names a message. The scan
// reads every source of the game (the tests may use the protocol's
// numbers) and names each place with its file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/messages.h"
#include "tests/support/sanitized.h"
#include "tests/support/file_text.h"

namespace kalvor {
namespace {

namespace fs = std::filesystem;

// Every type some row holds.
std::set<long> messageIds() {
    std::set<long> ids;
    for (const MessageRow& r : MessageTable())
        for (long t = r.first; t <= r.last; ++t) ids.insert(t);
    return ids;
}

struct Line {
    std::string code;     // the line without its comment
    std::string comment;  // the comment's text (a // comment, or the line inside /* */)
};

// A source line split into its code and its comment; `inBlock` carries a
// /* */ comment over lines. Strings are taken as code.
Line split(const std::string& text, bool& inBlock) {
    Line l;
    for (size_t i = 0; i < text.size(); ++i) {
        if (inBlock) {
            if (text.compare(i, 2, "*/") == 0) {
                inBlock = false;
                ++i;
            } else {
                l.comment += text[i];
            }
        } else if (text.compare(i, 2, "/*") == 0) {
            inBlock = true;
            ++i;
        } else if (text.compare(i, 2, "//") == 0) {
            l.comment += text.substr(i + 2);
            break;
        } else {
            l.code += text[i];
        }
    }
    return l;
}

// The places in code where a number stands for a message type: the type
// argument of what posts, finds or takes a message, a row's or a carrier's
// type field, a constant named for a message.
const std::vector<std::regex>& codePatterns() {
    static const std::vector<std::regex> patterns = {
        std::regex(R"(\b(?:PostMessage|OutboxHolds|ReceiveMessage|AcceptsMessage|PayloadForCommand)\s*\(\s*[^,()]+,\s*(\d+)\b)"),
        std::regex(R"(\b(?:MakeMessage|FindMessage|NextStartType|CommandFromPayload|ReencodePayload|PayloadValuesOutOfRange|HeaderBlock)\s*\(\s*(\d+)\b)"),
        std::regex(R"(\bTakesHeader\s*\(\s*[^,()]+,\s*[^,()]+,\s*(\d+)\b)"),
        std::regex(R"(\.(?:first|last|fromHost|fromJoined)\s*=\s*(\d+)\b)"),
        std::regex(R"(\b(?:constexpr|const)\s+u?int(?:16|32)_t\s+\w*(?:Type|Message)\w*\s*=\s*(\d+)\b)"),
    };
    return patterns;
}

// In a file that handles messages (it posts, reads or names them), also a
// number compared with a type or taken from it, and "type 738" in a comment:
// elsewhere a type is as often a map's or a troop's.
const std::vector<std::regex>& typePatterns() {
    static const std::vector<std::regex> patterns = {
        std::regex(R"(\b(?:type|t|dataOf|announced|StartNextType|OutboxType\[[^\]]*\])\s*(?:==|!=|<=|>=|<|>)\s*(\d+)\b)"),
        // The next or the last type is a step, not a name.
        std::regex(R"(\b(?:type|t|dataOf|announced|StartNextType)\s*(?:-|\+)\s*(?!1\b)(\d+)\b)"),
        std::regex(R"(\b(\d+)\s*(?:==|!=|<=|>=|<|>)\s*(?:type|t|rc\.type|dataOf|StartNextType)\b)"),
        std::regex(R"(\.type\s*=\s*(\d+)\b)"),
    };
    return patterns;
}
// And there a running game's number (600 and on) chosen between two or
// kept as a constant of 16 or 32 bits.
const std::vector<std::regex>& numberPatterns() {
    static const std::vector<std::regex> patterns = {
        std::regex(R"(\?\s*(\d{3})\s*:)"),
        std::regex(R"(\?\s*\d{3}\s*:\s*(\d{3})\b)"),
        std::regex(R"(\bconstexpr\s+u?int(?:16|32)_t\s+\w+\s*=\s*(\d{3})\b)"),
    };
    return patterns;
}
bool handlesMessages(const std::string& file) {
    static const std::regex r(R"(\b(?:\w*Message\w*\s*\(|msgid::|Received\b|MessageRow\b|OutboxHolds\b))");
    return std::regex_search(file, r);
}

// The ways a comment names a message by number: "message 738" (in a file
// that handles messages also "types 2..25"), or a number of the running
// game's messages beside words of the network ("(736)", "as 732 from the
// host"). A number that counts something ("at most 725 messages") is not a
// name.
const std::regex& messageInComment() {
    static const std::regex r(R"(\bmessages?\s+(\d+)\b)", std::regex::icase);
    return r;
}
const std::regex& typeInComment() {
    static const std::regex r(R"(\btypes?\s+(\d+)\b)", std::regex::icase);
    return r;
}
const std::regex& numberInComment() {
    static const std::regex r(R"(\b(\d{3})\b(?!\s*(?:messages|samples|years|blocks|tiles|entries|bytes)\b))");
    return r;
}
const std::regex& networkWords() {
    static const std::regex r(
        R"(\b(?:message|messages|type|types|header|request|requests|answer|answers|chain|sends|sent|posts|carries|announces|host|joined)\b)",
        std::regex::icase);
    return r;
}

// The numbers on one source line that name a message; `inBlock` carries a
// /* */ comment over lines.
std::vector<std::string> messageNumbersIn(const std::string& text, bool& inBlock, bool networkFile,
                                          const std::set<long>& ids) {
    std::vector<std::string> out;
    const Line l = split(text, inBlock);
    auto take = [&](const std::string& s, const std::regex& p, long from) {
        for (std::sregex_iterator m(s.begin(), s.end(), p), end; m != end; ++m) {
            const std::string digits = (*m)[1];
            if (digits.size() > 5) continue;
            const long v = std::stol(digits);
            if (v >= from && ids.count(v) != 0 && std::find(out.begin(), out.end(), digits) == out.end())
                out.push_back(digits);
        }
    };
    for (const std::regex& p : codePatterns()) take(l.code, p, 0);
    take(l.comment, messageInComment(), 0);
    if (networkFile) {
        for (const std::regex& p : typePatterns()) take(l.code, p, 0);
        for (const std::regex& p : numberPatterns()) take(l.code, p, 600);
        take(l.comment, typeInComment(), 0);
    }
    if (std::regex_search(l.comment, networkWords())) take(l.comment, numberInComment(), 600);
    return out;
}

std::vector<std::string> numbersNamingMessages() {
    const std::set<long> ids = messageIds();
    const fs::path root = KALVOR_SOURCE_DIR;
    std::vector<std::string> found;
    for (const char* top : {"state", "core", "world", "turn", "armies", "mapview", "realm", "events", "savegame",
                            "media", "multiplayer", "help", "app", "platform", "assets", "bench"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp" && ext != ".def") continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            if (file == "core/message_list.def") continue;
            const std::string whole = kalvor::testing::FileText(entry.path());
            const bool network = handlesMessages(whole);
            std::istringstream lines(whole);
            std::string text;
            bool inBlock = false;
            for (int n = 1; std::getline(lines, text); ++n)
                for (const std::string& number : messageNumbersIn(text, inBlock, network, ids))
                    found.push_back(file + ":" + std::to_string(n) + ": " + number + " in \"" + text + "\"");
        }
    }
    return found;
}

TEST(MessageIds, NoSourceButTheListWritesAMessageIdAsANumber) {
    // A reading of the sources: the sanitizers add nothing to it, and it is slow there.
    if (kalvor::testing::kSanitized) GTEST_SKIP() << "the ordinary build reads the sources";
    std::string listed;
    for (const std::string& f : numbersNamingMessages()) listed += "\n  " + f;
    EXPECT_TRUE(listed.empty()) << "message ids written as numbers; name them (msgid::):" << listed;
}

// The scan finds what it looks for: each way of writing a message's number
// is caught in a line made up for it, and what only looks alike is not.
TEST(MessageIds, TheScanKnowsAMessageNumberFromOtherNumbers) {
    const std::set<long> ids = messageIds();
    struct Case {
        const char* line;
        bool networkFile;  // in a file that handles messages
        bool named;        // a message's number is written
    };
    const Case cases[] = {
        {"PostMessage(s, 744, msg::Empty{});", false, true},
        {"chain.push_back(MakeMessage(712, first));", false, true},
        {"if (!OutboxHolds(s, 712)) PostMonthlyChain(s);", false, true},
        {"{.first = 780, .name = \"tile taken\"}", false, true},
        {"constexpr uint16_t kEndOfGameType = 792;", false, true},
        {"constexpr int16_t kSecessionMessage = 741;", false, true},
        {"// Region r's figures (message 747).", false, true},
        {"// A host's settings go to the joined players (message 1).", false, true},
        {"// the relation matrix leaves as 732 from the host, 750 from a joined player.", false, true},
        {"/* The host: the joined players whose people came (710), by player. */ \\", false, true},
        {"if (rc.type == 738) TileStructuresSound(sim, x, y);", true, true},
        {"const int k = type - 765;", true, true},
        {"return static_cast<uint16_t>(type + 1);", true, false},
        {"if (type >= 2 && type <= 709) return true;", true, true},
        {"// the region tables (types 2..25) come first", true, true},
        {"PostMessage(st, RoleOf(st) == NetRole::Host ? 732 : 750, relationsOf(st, nation));", true, true},
        {"constexpr int16_t kRelationsFromHost = 732;", true, true},
        {"const int c = tight ? 1 : 2;", true, false},
        {"PostMessage(s, msgid::NewArmy, m);", true, false},
        {"if (rc.type < msgid::TerrainFirst || rc.type > msgid::TerrainLast) return;", true, false},
        {"if (type == 2) {", false, false},
        {"// Grows a map of type 2 or 3 with its coasts, edges and capitals.", false, false},
        {"label(\"Label2\").setCaption(std::to_string(700 + s.Year));", false, false},
        {"inline constexpr int kStatSamples = 729;", false, false},
        {"// (729 samples, 243 years at most), kept with the game.", false, false},
        {"// The whole start transfer (at most 725 messages) fits with room to spare.", true, false},
        {"{.screenWidth = 1024, .screenHeight = 768, .mapHeight = 713}", false, false},
    };
    for (const Case& c : cases) {
        bool inBlock = false;
        EXPECT_EQ(!messageNumbersIn(c.line, inBlock, c.networkFile, ids).empty(), c.named) << c.line;
    }
}

}  // namespace
}  // namespace kalvor
