// The hovering figure of the kit (floating eyes, ghosts): a body held above the ground that
// bobs and sways, one big eye or two, small hands, and a wisp below.
#pragma once
#include "content/kit/rigs/FigureClips.h"
#include "content/kit/rigs/RigPart.h"

namespace rw {

struct FloaterProportions {
    float bodySize = 0.8f;
    float hoverHeight = 1.1f; // of the body's centre
    int eyes = 1;             // 1 or 2
    float eyeSize = 0.32f;
    float handSize = 0.18f;  // 0 for none
    float wispLength = 0.4f; // 0 for none
    float heft = 1.0f;
};

namespace floater {
inline constexpr const char* kHover = "Rig/Hover";
inline constexpr const char* kBody = "Rig/Hover/Body";
inline constexpr const char* kEye = "Rig/Hover/Body/Eye";
inline constexpr const char* kEyeL = "Rig/Hover/Body/EyeL";
inline constexpr const char* kEyeR = "Rig/Hover/Body/EyeR";
inline constexpr const char* kHandL = "Rig/Hover/Body/HandL";
inline constexpr const char* kHandR = "Rig/Hover/Body/HandR";
inline constexpr const char* kWisp = "Rig/Hover/Body/Wisp";
} // namespace floater

Rig floaterRig(engine::SceneObject& figure, const FloaterProportions& p = {}, const PartDresser& dress = {});
FigureClips floaterClips(const FloaterProportions& p = {}, const FigureEvents& events = {});

} // namespace rw
