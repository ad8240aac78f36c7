/*
 * Rasterises text with SDL_ttf into per-pixel coverage maps and blends them onto bitmaps. One
 * lazily built FontCache chooses the font file once, opens one TTF_Font per size and boldness, and
 * keeps each rendered string keyed by size, boldness and text. Widths come from rendering the
 * string, heights from the opened font, and drawText blends the cached coverage in the text colour
 * inside the bitmap's clip. Without a font file or a working font engine, strings become rows of
 * grey boxes of a matching size.
 */
#include "platform/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <unordered_map>

#include "state/fixed_string.h"

namespace kalvor::ui {
namespace {

struct FontKey {
    int size;
    bool bold;
    bool operator<(const FontKey& o) const { return size != o.size ? size < o.size : bold < o.bold; }
};

// Rendered strings are kept as coverage maps, so a text drawn every frame
// (labels, captions) is rasterised once.
struct Rendered {
    // w and h stay zero for empty text or a failed render; alpha holds w*h coverage bytes, row by
    // row.
    int w = 0, h = 0;
    std::vector<uint8_t> alpha;
};

class FontCache {
public:
    // Built on first use, so the font search and TTF_Init happen at the first text call.
    static FontCache& get() {
        static FontCache cache;
        return cache;
    }
    ~FontCache() {
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
        // TTF_Quit runs only when this cache started the engine; an engine started elsewhere is
        // left running.
        if (ttfStarted_) TTF_Quit();
    }

    const std::string& path() const { return path_; }

    TTF_Font* font(FontSpec want) {
        if (path_.empty()) return nullptr;
        FontKey key{want.size, want.bold};
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(path_.c_str(), want.size);
        if (f && want.bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        // A failed open is stored as nullptr too, so it is not retried for that size and boldness.
        fonts_[key] = f;
        return f;
    }

    const Rendered& render(std::string_view text, FontSpec want) {
        std::string key;
        key.reserve(text.size() + 8);
        // The key is one byte of size, then 'b' or 'n', then the text, so equal text at different
        // sizes or weights is cached separately.
        key += static_cast<char>(want.size);
        key += want.bold ? 'b' : 'n';
        key.append(text);
        auto it = cache_.find(key);
        if (it != cache_.end()) return it->second;
        // The cache is dropped whole once it passes 8192 strings, which also invalidates
        // references returned earlier; callers use the result at once.
        if (cache_.size() > 8192) cache_.clear();
        Rendered r;
        TTF_Font* f = font(want);
        if (f && !text.empty()) {
            std::string s(text);
            // Rendered in white because only the alpha channel is kept; the colour is applied when
            // drawing.
            SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
            if (surf) {
                // ARGB8888 puts coverage in the top byte of each pixel, which the shift by 24
                // extracts; rows are stepped by pitch because they may be padded.
                SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(surf);
                if (conv) {
                    r.w = conv->w;
                    r.h = conv->h;
                    r.alpha.resize(static_cast<size_t>(r.w) * r.h);
                    for (int y = 0; y < r.h; ++y) {
                        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch);
                        for (int x = 0; x < r.w; ++x) r.alpha[static_cast<size_t>(y) * r.w + x] = static_cast<uint8_t>(row[x] >> 24);
                    }
                    SDL_FreeSurface(conv);
                }
            }
        } else if (!text.empty()) {
            // No font: a box per character keeps the layout readable.
            int n = static_cast<int>(utf8Length(text));
            // Each character takes a cell size/2+1 wide with a box size/2-1 wide from row 3 to
            // h-3: at size 10, "abc" gives an 18 by 12 map holding three 4 by 7 boxes.
            r.w = n * (want.size / 2 + 1);
            r.h = want.size + 2;
            r.alpha.assign(static_cast<size_t>(r.w) * r.h, 0);
            for (int c = 0; c < n; ++c)
                for (int y = 3; y < r.h - 2; ++y)
                    for (int x = 0; x < want.size / 2 - 1; ++x)
                        r.alpha[static_cast<size_t>(y) * r.w + c * (want.size / 2 + 1) + x] = 160;
        }
        return cache_.emplace(std::move(key), std::move(r)).first->second;
    }

private:
    FontCache() {
        // KALVOR_FONT wins when it names an existing file; otherwise the first existing candidate
        // is taken, because the loop only fills an empty path.
        if (const char* env = std::getenv("KALVOR_FONT"); env && std::filesystem::exists(env)) path_ = env;
        const char* candidates[] = {
            "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
            "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        };
        for (const char* c : candidates)
            if (path_.empty() && std::filesystem::exists(c)) path_ = c;
        if (path_.empty()) {
            std::fprintf(stderr, "kalvor: no sans font found (install fonts-liberation2); text is drawn as boxes\n");
            return;
        }
        if (TTF_WasInit() == 0) {
            if (TTF_Init() != 0) {
                std::fprintf(stderr, "kalvor: font engine failed: %s\n", TTF_GetError());
                // Clearing the path turns a failed engine into the no-font case.
                path_.clear();
                return;
            }
            ttfStarted_ = true;
        }
    }

    std::string path_;
    bool ttfStarted_ = false;
    std::map<FontKey, TTF_Font*> fonts_;
    std::unordered_map<std::string, Rendered> cache_;
};

}  // namespace

const std::string& fontPath() { return FontCache::get().path(); }

// Measuring renders the string, so the draw that usually follows finds it cached.
int textWidth(std::string_view text, FontSpec font) { return FontCache::get().render(text, font).w; }

int textHeight(FontSpec font) {
    TTF_Font* f = FontCache::get().font(font);
    // size+2 matches the height of the box fallback.
    return f ? TTF_FontHeight(f) : font.size + 2;
}

void drawText(Bitmap& target, int x, int y, std::string_view text, Color color, FontSpec font) {
    const Rendered& r = FontCache::get().render(text, font);
    Rect clip = target.clip();
    // Rows and columns outside the clip are skipped one by one, so the coverage map itself is
    // never cut.
    for (int yy = 0; yy < r.h; ++yy) {
        int ty = y + yy;
        if (ty < clip.y || ty >= clip.y + clip.h) continue;
        Color* row = target.row(ty);
        const uint8_t* a = r.alpha.data() + static_cast<size_t>(yy) * r.w;
        for (int xx = 0; xx < r.w; ++xx) {
            int tx = x + xx;
            if (a[xx] == 0 || tx < clip.x || tx >= clip.x + clip.w) continue;
            unsigned k = a[xx];
            Color d = row[tx];
            // A linear blend by coverage k: drawing 255 over 0 with k=128 gives 255*128/255 = 128;
            // only red, green and blue are mixed.
            auto mix = [k](int s, int t) { return static_cast<int>((s * k + t * (255 - k)) / 255); };
            row[tx] = rgb(mix(red(color), red(d)), mix(green(color), green(d)), mix(blue(color), blue(d)));
        }
    }
}

}  // namespace kalvor::ui
