// A small shorthand for keying rig clips: keys of one part's rotation, position or scale,
// with times as fractions of the clip, so that a clip reads as a list of poses.
#pragma once
#include "engine/animation/AnimationClip.h"

#include <initializer_list>
#include <string>

namespace rw {

struct PoseKey {
    float at;        // fraction of the clip
    glm::vec3 value; // degrees for rotations
};

class ClipKeys {
public:
    explicit ClipKeys(engine::AnimationClip& clip) : clip_(clip) {}
    ClipKeys& Rotate(const std::string& path, std::initializer_list<PoseKey> keys);
    ClipKeys& Move(const std::string& path, std::initializer_list<PoseKey> keys);
    ClipKeys& Scale(const std::string& path, std::initializer_list<PoseKey> keys);

private:
    ClipKeys& Keys(const std::string& path, engine::Channel channel, std::initializer_list<PoseKey> keys);
    engine::AnimationClip& clip_;
};

} // namespace rw
