#include "media/joystick_axis.h"

#include <algorithm>

namespace kalvor::media {

int32_t MapJoystickAxis(int32_t raw, const AxisSettings& s) {
    constexpr int64_t kTravel = 32767;  // from the centre to either end
    const int64_t dead = std::clamp<int32_t>(s.deadZone, 0, 10000);
    const int64_t saturation = std::clamp<int64_t>(s.saturation, dead, 10000);
    const int64_t along = std::min<int64_t>(kTravel, raw < 0 ? -int64_t{raw} : raw);
    // The stick's distance from the centre in hundredths of a percent.
    const int64_t f = along * 10000 / kTravel;
    const int64_t centre = (int64_t{s.min} + s.max) / 2;
    const int64_t half = raw < 0 ? centre - s.min : s.max - centre;
    int64_t part;  // of `half`, in hundredths of a percent
    if (f <= dead) {
        part = 0;
    } else if (f >= saturation) {
        part = 10000;
    } else {
        part = (f - dead) * 10000 / (saturation - dead);
    }
    const int64_t v = centre + (raw < 0 ? -1 : 1) * half * part / 10000;
    return static_cast<int32_t>(v);
}

}  // namespace kalvor::media
