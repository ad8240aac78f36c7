// Every picture file the game loads: its exact name, size, how its
// transparency works, which window loads it and what it shows. The asset
// generator writes all of them; the game takes the names of its image lists
// from the functions below so that names live in one place.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assets/paint.h"

namespace kalvor::art {

enum class MaskKind : uint8_t {
    Opaque,        // drawn as a full rectangle
    OwnMask,       // the file is loaded again as its own mask: white pixels are transparent
    SeparateMask,  // transparent where the mask file `partner` is white
    MaskFile,      // a mask: black where the picture shows, white where it is transparent
};

// Who loads a file (and so whose code must reference it once it exists).
enum class Loader : uint8_t {
    MainMap,         // THauptkarte2: the 24 image lists of the main map
    Toolbar,         // Thauptkarte: the 30 tool bar pictures
    OptionsWindow,   // Toptionen: window textures, backgrounds and the people pair
    PeopleGraphics,  // LoadPeopleGraphics: event pictures and ornament sets
    FirstChoice,     // Terstwahl: parchment and border strips
    CityView,        // Tstadtansicht2: the capital view's pictures
    EventWindows,    // the event windows: pictures their rules choose (the persons' portraits)
};

struct AssetEntry;
using PaintFn = Canvas (*)(const AssetEntry&);

struct AssetEntry {
    std::string file;      // bare file name as the game opens it (UTF-8)
    int width = 0, height = 0;
    MaskKind mask = MaskKind::Opaque;
    std::string partner;   // SeparateMask: its mask file; MaskFile: the first picture it masks
    Loader loader = Loader::MainMap;
    std::string shows;     // what the picture shows
    PaintFn paint = nullptr;
    std::array<int, 4> p{};  // painter parameters
};

// All entries, in loading order (each separate mask right after its first picture).
const std::vector<AssetEntry>& assetManifest();
const AssetEntry* findAsset(std::string_view file);

// The window or routine whose code loads a group, and the functions of this
// header through which it takes the names.
std::string_view loaderName(Loader l);
std::vector<std::string_view> loaderAccessors(Loader l);

// ---- names the game's code takes from here --------------------------------

struct ListPicture {
    std::string file;
    std::string maskFile;  // empty unless the list has separate mask files
    bool ownMask = false;  // the picture is loaded again as its mask
    int width = 0, height = 0;
};

// Main map image list 1..24 in picture order (empty for other numbers).
std::vector<ListPicture> mainMapImageList(int list);
// The ground picture of a terrain code (1..5, 7, 21..158), empty otherwise.
std::string terrainPictureFile(int terrainCode);
// Tool bar picture n = 1..30 ("menu" + n): 1..15 pressed, 16..30 raised.
std::string toolbarPictureFile(int n);
// The options window's picture table entries 1..18 (19 and 20 stay empty).
std::string optionsPictureFile(int entry);
// Event pictures, picture table entries 21..33.
std::string eventPictureFile(int entry);
// First-choice menu lists: 1 parchment, 25 horizontal strip, 26 vertical strip.
std::string firstChoicePictureFile(int list);

// Ornament sets by people (1..16): the entries 1..84 created and their files.
struct OrnamentFile {
    int entry = 0;
    std::string file;
};
std::vector<OrnamentFile> ornamentFiles(int people);

// The 21 windows framed by the framed sets: code, window, picture control
// and the rectangles of the top, right, bottom and left pieces.
struct OrnamentRect {
    int x = 0, y = 0, w = 0, h = 0;
};
struct FramedWindow {
    std::string_view code;
    std::string_view window;
    std::string_view control;
    int firstEntry = 0;
    std::array<OrnamentRect, 4> sides;  // a top, b right, c bottom, d left
};
const std::vector<FramedWindow>& framedWindows();
// File of framed set `set` (1..4) for window code and side letter "a".."d"
// (the credits window's top and bottom share "ac").
std::string framedOrnamentFile(int set, std::string_view code, std::string_view side);

// Capital view: single pictures 1..19, masked sprites 1..20 (base name; the
// files are name + ".bmp" and name + "_bw.bmp") and image lists 1..12.
std::string cityViewPictureFile(int n);
std::string citySpriteName(int n);
std::vector<ListPicture> cityViewImageList(int list);

}  // namespace kalvor::art
