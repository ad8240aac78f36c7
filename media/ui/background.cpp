/*
 * Makes each background item's surface from its picture through its screen, and on every scroll
 * moves the item's position and copies its band onto the back buffer in the pieces that
 * `BandCopies` yields. `Background::init` hands its screen to every item before making the item's
 * surface.
 */
#include "media/ui/background.h"

#include "media/ui/screen.h"

namespace kalvor::media {

MediaResult BackgroundImageItem::makeSurface() {
    // Reset first, so a failure below leaves no surface and position 0.
    surface.reset();
    position = 0;
    if (!screen) return MediaResult::failure("The background has no screen");
    std::string error;
    // Without a back buffer the picture is made with 0, 0 even when stretch is set.
    if (stretch && screen->backBuffer())
        surface = screen->pictureSurface(image, screen->bufferWidth(), screen->bufferHeight(), &error);
    else
        surface = screen->pictureSurface(image, 0, 0, &error);
    if (!surface) return MediaResult::failure(error);
    return {};
}

void BackgroundImageItem::scroll() {
    if (!screen || !surface || !screen->backBuffer()) return;
    // The region is kept within the surface before the position and copies are worked out from it.
    KeepRegionInside(region, surface->width(), surface->height());
    position = NextScrollPosition(position, direction, step, region);
    for (const BandCopy& c : BandCopies(position, region))
        if (!c.source.empty()) screen->backBuffer()->blitClip(c.x, c.y, *surface, c.source, true);
}

MediaResult Background::init() {
    MediaResult result;
    for (BackgroundImageItem& item : images) {
        item.screen = gmlScreen;
        const MediaResult r = item.makeSurface();
        // Every item is still tried after a failure; the first failure is the one returned.
        if (!r && result) result = r;
    }
    return result;
}

void Background::scroll() {
    if (!gmlScreen) return;
    for (BackgroundImageItem& item : images)
        if (item.autoscroll) item.scroll();
}

}  // namespace kalvor::media
