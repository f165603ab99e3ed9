// Steps every enabled Animator once a frame at FrameStage::Animation, in game time.
#pragma once
#include "engine/scene/World.h"

#include <vector>

namespace engine {

class Animator;

class AnimationSystem final : public WorldSystem {
public:
    explicit AnimationSystem(World&) {}
    void Tick(FrameStage stage, const FrameTime& time) override;
    void Register(Animator& animator);
    void Unregister(Animator& animator);

private:
    std::vector<Ref<Animator>> animators_;
};

} // namespace engine
