// The feature set this build was made with. The macOS deliverable is an
// older build of the same sources with fewer features; code that differs
// asks kMacOS with `if constexpr`, so both forms are always compiled.
#pragma once

namespace quorvel {

#ifdef QUORVEL_MACOS_FEATURES
inline constexpr bool kMacOS = true;
#else
inline constexpr bool kMacOS = false;
#endif

}  // namespace quorvel
