// The feature set this build was made with. The macOS build comes from the
// same sources with a smaller set (CMake option QUORVEL_MACOS_FEATURES):
// fewer component types and plainer widgets. Code that differs asks kMacOS
// with `if constexpr`, so both forms are compiled in every build.
#pragma once

namespace quorvel {

#ifdef QUORVEL_MACOS_FEATURES
inline constexpr bool kMacOS = true;
#else
inline constexpr bool kMacOS = false;
#endif

}  // namespace quorvel
