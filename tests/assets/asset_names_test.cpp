// The game's code against the manifest. Every ".bmp" name written in the
// code must be a manifest file; names built from parts should come from the
// manifest's functions, and a built name's written tail must at least end a
// manifest file. In the other direction, a manifest group (the files one window or routine loads) counts
// as live once the code loads any of its files, by name or through one of the
// group's manifest functions: from then on each of its files must be named in
// the code or reached through those functions. Groups whose loading is not
// written yet are reported, not failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cctype>
#include <regex>
#include <set>
#include <sstream>

#include "assets/manifest.h"
#include "tests/support/file_text.h"

namespace kalvor::art {
namespace {

namespace fs = std::filesystem;

struct Scan {
    std::string text;                      // all code, for identifier searches
    std::map<std::string, std::string> literals;  // ".bmp" literal -> first file naming it
};

Scan scanSources() {
    Scan s;
    fs::path root = KALVOR_SOURCE_DIR;
    std::regex lit("\"([^\"\\\\\\n]*\\.bmp)\"");
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        std::string name = it->path().filename().string();
        if (it->is_directory()) {
            if (it.depth() == 0 && (name == "assets" || name == "tests" || name.rfind("build", 0) == 0)) it.disable_recursion_pending();
            if (name[0] == '.' || name == "node_modules") it.disable_recursion_pending();
            continue;
        }
        std::string ext = it->path().extension().string();
        if (ext != ".cpp" && ext != ".h" && ext != ".hpp" && ext != ".cc") continue;
        const std::string text = kalvor::testing::FileText(it->path());
        s.text += text;
        for (std::sregex_iterator m(text.begin(), text.end(), lit), end; m != end; ++m)
            s.literals.emplace((*m)[1].str(), fs::relative(it->path(), root).string());
    }
    return s;
}

// Whether word stands in text as a whole identifier (a plain search: the
// sources are megabytes and a regular expression per word is far too slow).
bool mentions(const std::string& text, std::string_view word) {
    auto ident = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        bool before = at > 0 && ident(text[at - 1]);
        bool after = at + word.size() < text.size() && ident(text[at + word.size()]);
        if (!before && !after) return true;
    }
    return false;
}

// A literal that starts with a letter or digit is a whole file name; one that
// starts with ".", "-" or "_" is the tail of a name built in code ("1" +
// "-stern.bmp") and must at least end some generated name.
TEST(AssetNames, EveryNameTheCodeLoadsIsGenerated) {
    Scan s = scanSources();
    for (auto& [name, where] : s.literals) {
        if (name[0] == '.' || name[0] == '-' || name[0] == '_') {
            bool ends = false;
            for (auto& e : assetManifest())
                ends = ends || (e.file.size() >= name.size() && e.file.compare(e.file.size() - name.size(), name.size(), name) == 0);
            EXPECT_TRUE(ends) << where << " builds names ending in \"" << name << "\", which no generated file has";
            continue;
        }
        EXPECT_NE(findAsset(name), nullptr) << where << " loads \"" << name
                                            << "\", which the generator does not make; built names must come from "
                                               "assets/manifest.h";
    }
}

TEST(AssetNames, EveryGeneratedFileIsLoadedOnceItsLoaderExists) {
    Scan s = scanSources();
    std::map<Loader, int> pending;
    std::map<Loader, bool> live, viaAccessor;
    for (Loader l : {Loader::MainMap, Loader::Toolbar, Loader::OptionsWindow, Loader::PeopleGraphics,
                     Loader::FirstChoice, Loader::CityView, Loader::EventWindows})
        for (auto a : loaderAccessors(l))
            if (mentions(s.text, a)) viaAccessor[l] = live[l] = true;
    for (auto& e : assetManifest())
        if (s.literals.count(e.file)) live[e.loader] = true;
    for (auto& e : assetManifest()) {
        if (!live[e.loader]) {
            ++pending[e.loader];
            continue;
        }
        bool named = s.literals.count(e.file) > 0 || (e.mask == MaskKind::MaskFile && s.literals.count(e.partner));
        EXPECT_TRUE(viaAccessor[e.loader] || named)
            << e.file << " is made for " << loaderName(e.loader)
            << ", whose code loads other files of its group but never this one";
    }
    for (auto& [loader, n] : pending)
        std::printf("[ pending  ] %d pictures for %s, not written yet\n", n, std::string(loaderName(loader)).c_str());
}

}  // namespace
}  // namespace kalvor::art
