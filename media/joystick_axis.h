// How a joystick axis reads: the stick's raw travel (the controller's
// -32768 .. 32767) is mapped onto the range set for the axis, through a dead
// zone round the centre, where it reads the centre, and a saturation point
// beyond which it reads the range's end. Dead zone and saturation are in
// hundredths of a percent of the travel from the centre to either end.
#pragma once

#include <cstdint>

namespace kalvor::media {

struct AxisSettings {
    int32_t min = -1000, max = 1000;
    int32_t deadZone = 1500;    // 15 %
    int32_t saturation = 9500;  // 95 %
};

// The joystick settings the input component makes: X and Y read -1000 ..
// 1000 with a 15 % dead zone and 95 % saturation.
inline constexpr AxisSettings kJoystickAxis{};

int32_t MapJoystickAxis(int32_t raw, const AxisSettings& s = kJoystickAxis);

}  // namespace kalvor::media
