// The run flags of the preference store that the battle screens read and write.
#pragma once

namespace rw::runflags {

inline constexpr const char* kAdActive = "AdActive";
inline constexpr const char* kSaved = "Saved";
inline constexpr const char* kRestart = "Restart";
// Values of "AdActive".
inline constexpr const char* kAdNotUsed = "AdNotUsed";
inline constexpr const char* kAdStarting = "AdActive";
inline constexpr const char* kAdUsed = "AdUsed";

} // namespace rw::runflags
