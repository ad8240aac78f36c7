#include "platform/bitmap_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace kalvor::ui {

namespace fs = std::filesystem;

std::string lowerName(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // UTF-8 capital umlauts: Ä C3 84, Ö C3 96, Ü C3 9C -> ä C3 A4, ö C3 B6, ü C3 BC
        if (c == 0xC3 && i + 1 < s.size()) {
            unsigned char d = static_cast<unsigned char>(s[i + 1]);
            if (d == 0x84 || d == 0x96 || d == 0x9C) d = static_cast<unsigned char>(d + 0x20);
            r += static_cast<char>(c);
            r += static_cast<char>(d);
            ++i;
            continue;
        }
        r += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    return r;
}

Bitmap placeholderBitmap(int w, int h) {
    Bitmap b(std::max(1, w), std::max(1, h));
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) b.setPixel(x, y, ((x / 4 + y / 4) & 1) ? rgb(255, 0, 255) : kBlack);
    return b;
}

namespace {

// The pictures decoded so far in this process, by path, each with the size
// and time of the file it came from: every game of one process (the tests
// make hundreds) decodes a file once, and a file written anew is read
// again. The windows load pictures on the GUI thread only.
struct Decoded {
    std::uintmax_t size = 0;
    fs::file_time_type time;
    std::shared_ptr<const Bitmap> picture;
};

bool keepDecoded = true;

std::shared_ptr<const Bitmap> decodedFile(const std::string& path, std::string* error) {
    static std::map<std::string, Decoded> decoded;
    if (!keepDecoded) {
        decoded.clear();
        auto bm = loadBmpFile(path, error);
        if (!bm) return nullptr;
        return std::make_shared<const Bitmap>(std::move(*bm));
    }
    // A file whose size or time cannot be asked is read, not kept: the
    // reader says why it fails.
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    const fs::file_time_type time = ec ? fs::file_time_type{} : fs::last_write_time(path, ec);
    if (auto it = decoded.find(path); !ec && it != decoded.end() && it->second.size == size && it->second.time == time)
        return it->second.picture;
    decoded.erase(path);
    auto bm = loadBmpFile(path, error);
    if (!bm) return nullptr;
    auto picture = std::make_shared<const Bitmap>(std::move(*bm));
    if (!ec) decoded[path] = {size, time, picture};
    return picture;
}

}  // namespace

std::string BitmapFiles::defaultFolder() {
    if (const char* env = std::getenv("KALVOR_DATA"); env && *env) return env;
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
        buf[n] = 0;
        fs::path beside = fs::path(buf).parent_path() / "data";
        if (fs::is_directory(beside)) return beside.string();
    }
#ifdef KALVOR_BUILD_DATA_DIR
    return KALVOR_BUILD_DATA_DIR;
#else
    return "data";
#endif
}

BitmapFiles::BitmapFiles(std::string folder) : folder_(std::move(folder)) {}

void BitmapFiles::scan() {
    scanned_ = true;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder_, ec)) {
        if (!e.is_regular_file(ec)) continue;
        std::string name = e.path().filename().string();
        pathByLowerName_[lowerName(name)] = e.path().string();
    }
}

bool BitmapFiles::exists(std::string_view name) {
    if (!scanned_) scan();
    return pathByLowerName_.count(lowerName(name)) > 0;
}

void BitmapFiles::keepDecodedForLaterGames(bool keep) { keepDecoded = keep; }

std::shared_ptr<const Bitmap> BitmapFiles::read(std::string_view name, int placeholderW, int placeholderH) {
    if (!scanned_) scan();
    const std::string key = lowerName(name);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto picture = share(name, placeholderW, placeholderH);
    cache_.erase(key);
    return picture;
}

void BitmapFiles::forget(std::string_view name) { cache_.erase(lowerName(name)); }

const Bitmap& BitmapFiles::get(std::string_view name, int placeholderW, int placeholderH) {
    return *share(name, placeholderW, placeholderH);
}

std::shared_ptr<const Bitmap> BitmapFiles::share(std::string_view name, int placeholderW, int placeholderH) {
    if (!scanned_) scan();
    std::string key = lowerName(name);
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    auto p = pathByLowerName_.find(key);
    std::string error = "missing";
    if (p != pathByLowerName_.end()) {
        if (auto picture = decodedFile(p->second, &error)) return cache_.emplace(key, std::move(picture)).first->second;
    }
    if (missing_.insert(std::string(name)).second)
        std::fprintf(stderr, "kalvor: picture \"%.*s\" %s in %s\n", static_cast<int>(name.size()), name.data(),
                     error.c_str(), folder_.c_str());
    return cache_.emplace(key, std::make_shared<const Bitmap>(placeholderBitmap(placeholderW, placeholderH)))
        .first->second;
}

}  // namespace kalvor::ui
