// How a battle is seen, shared by the GAME and EVENT_MAP scenes: the camera's lens and angle, its
// offset from the squad circle, and how far it eases back to keep a ring widened by range upgrades
// in sight.
#pragma once
#include <glm/vec3.hpp>

namespace content::battleview {

inline constexpr float kFieldOfView = 40.0f;              // degrees, vertical: a high, narrow view over the ring
inline constexpr glm::vec3 kAngles{56.0f, 0.0f, 0.0f};    // looking down on the ring from behind it
inline constexpr glm::vec3 kOffset{0.0f, 30.0f, -20.0f};  // from the circle, world units
inline constexpr glm::vec3 kDamping{0.15f, 0.15f, 0.15f}; // seconds to close most of a gap, per axis
// Four times the offset frames a ring of radius 21 on the narrowest phones (9:21) and still shows a
// hero some 35 pixels tall on a screen 1080 pixels wide; past the cap the ring's edge may leave the
// view rather than the heroes shrink further.
inline constexpr float kFramingMargin = 0.05f;     // of the view's half-width and half-height, kept round the ring
inline constexpr float kFramingMaxScale = 4.2f;    // multiples of kOffset
inline constexpr float kFramingEaseSeconds = 0.7f; // time constant: a smooth move back, no lurch

} // namespace content::battleview
