// The slime of the kit: one soft body that squashes and stretches, two eyes on its front and a
// socket on top. It hops instead of walking.
#pragma once
#include "content/kit/rigs/FigureClips.h"
#include "content/kit/rigs/RigPart.h"

namespace rw {

struct BlobProportions {
    float width = 0.9f;
    float height = 0.75f;
    float eyeSize = 0.16f;
    float heft = 1.0f;
};

namespace blob {
inline constexpr const char* kBody = "Rig/Body";
inline constexpr const char* kEyeL = "Rig/Body/EyeL";
inline constexpr const char* kEyeR = "Rig/Body/EyeR";
inline constexpr const char* kTop = "Rig/Body/Top";
} // namespace blob

Rig blobRig(engine::SceneObject& figure, const BlobProportions& p = {}, const PartDresser& dress = {});
FigureClips blobClips(const BlobProportions& p = {}, const FigureEvents& events = {});

} // namespace rw
