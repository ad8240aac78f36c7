/*
 * Paints manifest entries and saves them: renderAsset runs an entry's own paint function and
 * returns the canvas form its mask kind asks for, while generateAll creates the directory and has
 * the calling thread plus extra workers claim entry indices from one atomic counter. An entry
 * whose bitmap size differs from its stated size, or that fails to save, is skipped; only the
 * first such message is kept, under a mutex, and any failure makes the result -1.
 */
#include "assets/generate.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace kalvor::art {

Bitmap renderAsset(const AssetEntry& e) {
    Canvas c = e.paint(e);
    switch (e.mask) {
        case MaskKind::Opaque: return c.pic();
        case MaskKind::OwnMask:
        case MaskKind::SeparateMask: return c.whiteKeyed();
        case MaskKind::MaskFile: return c.mask();
    }
    return c.pic();
}

int generateAll(const std::string& dir, int threads, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::u8path(dir), ec);
    if (ec) {
        if (error) *error = "cannot create " + dir + ": " + ec.message();
        return -1;
    }
    const auto& all = assetManifest();
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Capped at the entry count; with no entries no worker starts and the calling thread's loop
    // ends at once.
    threads = std::min<int>(threads, static_cast<int>(all.size()));
    std::atomic<size_t> next{0};
    std::atomic<int> written{0};
    std::mutex errMutex;
    std::string firstError;
    auto work = [&] {
        for (size_t i = next++; i < all.size(); i = next++) {
            const AssetEntry& e = all[i];
            Bitmap b = renderAsset(e);
            std::string path = (std::filesystem::u8path(dir) / std::filesystem::u8path(e.file)).string();
            if (b.width() != e.width || b.height() != e.height || !ui::saveBmpFile(b, path)) {
                std::lock_guard<std::mutex> lock(errMutex);
                if (firstError.empty()) firstError = "cannot write " + e.file;
                continue;
            }
            ++written;
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    if (!firstError.empty()) {
        if (error) *error = firstError;
        return -1;
    }
    return written;
}

}  // namespace kalvor::art
