// The rule by which every timed game handler follows the game speed: each
// tick adds GameSpeed to the handler's own accumulator byte, and the handler
// works only once the sum exceeds 2, clearing it. So it works on every third
// tick at speed 1, every second at speed 2, every tick at speed 3, and never
// while the game is paused; a change of speed takes effect with whatever
// remainder the accumulator already holds.
#pragma once

#include <cstdint>

namespace kalvor {

inline bool PassSpeedGate(uint8_t& accumulator, uint8_t gameSpeed) {
    accumulator = static_cast<uint8_t>(accumulator + gameSpeed);
    if (accumulator <= 2) return false;
    accumulator = 0;
    return true;
}

}  // namespace kalvor
