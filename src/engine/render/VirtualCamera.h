// A virtual camera: a pose the main camera may take. It follows a target at an offset (world
// axes) with damping, and either looks at a target or keeps its own authored rotation. The
// CameraBrain shows the live one of highest priority (the latest enabled among equals).
#pragma once
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <vector>

namespace engine {

class VirtualCameraNoise;

class VirtualCamera final : public Component {
    RW_COMPONENT(VirtualCamera)
public:
    static constexpr int kDefaultPriority = 10;

    int priority = kDefaultPriority;
    Ref<SceneObject> follow;
    glm::vec3 followOffset{0.0f, 10.0f, -10.0f}; // world units from the follow target
    // The offset is stretched by this factor: a framing rig eases it to keep a wider subject in view
    // while the offset itself stays the authored one (which a tween may still move).
    float followScale = 1.0f;
    // Seconds for the follow to close most of a gap, per world axis; 0 follows rigidly.
    glm::vec3 damping{0.0f};
    Ref<SceneObject> lookAt;
    glm::vec3 lookAtOffset{0.0f};
    float lookAtDamping = 0.0f; // seconds, as for the follow

    // The noise component on this object, if any.
    VirtualCameraNoise* Noise() const;
    bool IsLive() const { return IsActiveAndEnabled(); }
    uint64_t EnabledStamp() const { return enabledStamp_; }

    // Moves this object to where the camera should be now; `snap` skips the damping (the
    // first frame it is shown).
    void UpdatePose(float seconds, bool snap);

    // The live virtual camera of highest priority in the current world, or null.
    static VirtualCamera* Highest();

    void OnEnable() override;
    void OnDisable() override;

    // The live virtual cameras of a world.
    struct Registry final : WorldSystem {
        explicit Registry(World&) {}
        std::vector<Ref<VirtualCamera>> cameras;
        uint64_t nextStamp = 1;
    };

private:
    uint64_t enabledStamp_ = 0;
};

} // namespace engine
