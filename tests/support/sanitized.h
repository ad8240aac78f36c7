// Whether this build runs under AddressSanitizer: a test that plays a long
// game takes a shorter one there, and the ordinary build plays it whole.
#pragma once

namespace kalvor::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

}  // namespace kalvor::testing
