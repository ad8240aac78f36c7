// The folders include one another one way only: the state's tables at the
// bottom, the core object above them, the rules above the core in a fixed
// order, the windows above the rules and the programs on top. An include
// that runs the other way is named with its file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders of the rules from the bottom up: a rule file may include its
// own folder and the folders before it, never one after it. A folder's
// subfolders (world/gen/maps) count as the folder, but for those named here
// on their own (the turn's parts).
const std::vector<std::string> kRuleOrder = {
    "world",  "armies", "mapview",     "turn/world", "turn/realm", "turn/computers", "realm",
    "events", "help",   "turn/clock",  "savegame",   "media",      "multiplayer",
};

struct Include {
    std::string from;  // the including file, relative to the source folder
    int line = 0;
    std::string path;  // what it includes
};

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

bool isWindowSide(const std::string& path) {
    return path.find("/ui/") != std::string::npos || startsWith(path, "app/") || startsWith(path, "platform/") ||
           startsWith(path, "assets/");
}

// The rule folder a path lies in (its index in kRuleOrder), or -1.
int ruleFolder(const std::string& path) {
    int best = -1;
    size_t bestLength = 0;
    for (size_t i = 0; i < kRuleOrder.size(); ++i) {
        const std::string folder = kRuleOrder[i] + "/";
        if (startsWith(path, folder) && folder.size() > bestLength) {
            best = static_cast<int>(i);
            bestLength = folder.size();
        }
    }
    return best;
}

std::vector<Include> projectIncludes() {
    const fs::path root = KALVOR_SOURCE_DIR;
    const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
    std::vector<Include> out;
    for (const char* top : {"state", "core", "world", "turn", "armies", "mapview", "realm", "events", "savegame",
                            "media", "multiplayer", "help", "app", "platform"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            const std::string from = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string text;
            int n = 0;
            while (std::getline(in, text)) {
                ++n;
                std::smatch m;
                if (std::regex_search(text, m, include)) out.push_back({from, n, m[1].str()});
            }
        }
    }
    return out;
}

std::string where(const Include& i) { return i.from + ":" + std::to_string(i.line) + " includes " + i.path; }

TEST(IncludeLayers, TheGroundIncludesNothingAboveIt) {
    std::vector<std::string> wrong;
    for (const Include& i : projectIncludes()) {
        if (i.path.find('/') == std::string::npos) continue;  // the language's own headers
        if (startsWith(i.from, "state/") && !startsWith(i.path, "state/")) wrong.push_back(where(i));
        if (startsWith(i.from, "core/") && !startsWith(i.from, "core/ui/") && !startsWith(i.path, "state/") &&
            !startsWith(i.path, "core/"))
            wrong.push_back(where(i));
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

TEST(IncludeLayers, RulesIncludeNoWindowAndOnlyTheRulesBelowThem) {
    std::vector<std::string> wrong;
    for (const Include& i : projectIncludes()) {
        const int from = ruleFolder(i.from);
        if (from < 0 || isWindowSide(i.from)) continue;
        if (isWindowSide(i.path)) {
            wrong.push_back(where(i));
            continue;
        }
        if (ruleFolder(i.path) > from) wrong.push_back(where(i));
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

TEST(IncludeLayers, TheWindowsBaseKnowsNoWindowOfItsOwn) {
    std::vector<std::string> wrong;
    for (const Include& i : projectIncludes()) {
        if (!startsWith(i.from, "core/ui/")) continue;
        const bool window = i.path.find("/ui/") != std::string::npos && !startsWith(i.path, "core/ui/");
        if (window || startsWith(i.path, "app/")) wrong.push_back(where(i));
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

}  // namespace
