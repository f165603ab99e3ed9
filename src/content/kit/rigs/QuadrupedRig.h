// The four-legged figure of the kit (wolves, boars, beetles): a body with a head in front, a
// tail behind and a leg at each corner.
#pragma once
#include "content/kit/rigs/FigureClips.h"
#include "content/kit/rigs/RigPart.h"

namespace rw {

struct QuadrupedProportions {
    float bodyLength = 1.1f;
    float bodyHeight = 0.5f;
    float bodyWidth = 0.55f;
    float legLength = 0.4f;
    float legThickness = 0.18f;
    float headSize = 0.5f;
    float tailLength = 0.4f; // 0 for none
    float heft = 1.0f;
};

namespace quadruped {
inline constexpr const char* kBody = "Rig/Body";
inline constexpr const char* kHead = "Rig/Body/Head";
inline constexpr const char* kTail = "Rig/Body/Tail";
inline constexpr const char* kLegFL = "Rig/Body/LegFL";
inline constexpr const char* kLegFR = "Rig/Body/LegFR";
inline constexpr const char* kLegBL = "Rig/Body/LegBL";
inline constexpr const char* kLegBR = "Rig/Body/LegBR";
} // namespace quadruped

Rig quadrupedRig(engine::SceneObject& figure, const QuadrupedProportions& p = {}, const PartDresser& dress = {});
FigureClips quadrupedClips(const QuadrupedProportions& p = {}, const FigureEvents& events = {});

} // namespace rw
