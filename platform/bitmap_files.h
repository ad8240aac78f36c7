// The game's pictures are files in its data folder, asked for by bare name
// ("pergaback3.bmp", "goldmünzeB.bmp"). Names match without regard to case;
// each picture is read once and kept. A missing or damaged file gives a
// visible placeholder and one line on stderr, so a gap never stops the game.
#pragma once

#include "platform/toolkit_only.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace kalvor::ui {

class BitmapFiles {
public:
    // The data folder: $KALVOR_DATA if set, else "data" beside the program,
    // else the build's data folder.
    static std::string defaultFolder();

    explicit BitmapFiles(std::string folder = defaultFolder());
    const std::string& folder() const { return folder_; }

    // The picture of that name (a placeholder of the given size, or 32 x 32,
    // when the file is missing or damaged).
    const Bitmap& get(std::string_view name, int placeholderW = 32, int placeholderH = 32);
    // The same picture as get(), shared: a table that keeps it holds no copy.
    std::shared_ptr<const Bitmap> share(std::string_view name, int placeholderW = 32, int placeholderH = 32);
    // The picture for a copy made once (a list of pictures cut to its
    // size): read without keeping it, unless it is kept already.
    std::shared_ptr<const Bitmap> read(std::string_view name, int placeholderW = 32, int placeholderH = 32);
    // Stops keeping the picture of that name: those who share it keep
    // theirs, and the next ask reads the file again.
    void forget(std::string_view name);

    // Whether a picture file decoded once stays decoded for every later
    // game of this process, as tests and benchmarks making hundreds of
    // games want (the default). The game makes one game and turns it off,
    // so that it holds only the pictures its windows keep.
    static void keepDecodedForLaterGames(bool keep);
    bool exists(std::string_view name);
    // Names asked for that had no usable file.
    const std::set<std::string>& missing() const { return missing_; }

private:
    void scan();
    std::string folder_;
    bool scanned_ = false;
    std::map<std::string, std::string> pathByLowerName_;
    std::map<std::string, std::shared_ptr<const Bitmap>> cache_;
    std::set<std::string> missing_;
};

// Lower case for ASCII and the German letters used in file names.
std::string lowerName(std::string_view s);
// A magenta and black chequer that marks a missing picture.
Bitmap placeholderBitmap(int w, int h);

}  // namespace kalvor::ui
