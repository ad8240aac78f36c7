// The codes of a player's end and of the warning before it, as the aims
// check sets them and the other players hear of them: 1..12 crowned
// emperor, 101..107 a defeat, 108 and 109 the besieged centre's results,
// 201..208 a chosen aim reached; 0 none.
#pragma once

namespace kalvor::end_code {

// A code the game has.
constexpr bool known(int code) {
    return code == 0 || (code >= 1 && code <= 12) || (code >= 101 && code <= 109) || (code >= 201 && code <= 208);
}
// A victory: crowned emperor or a chosen aim reached. The other players
// lose by it, and the story and warning windows have a text for it.
constexpr bool victory(int code) { return (code >= 1 && code <= 12) || (code >= 201 && code <= 208); }

}  // namespace kalvor::end_code
