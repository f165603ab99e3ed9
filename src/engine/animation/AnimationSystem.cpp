// Stepping the animators.
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"

namespace engine {

void AnimationSystem::Register(Animator& animator) {
    // A second entry would advance the same animator twice a frame.
    for (auto& a : animators_)
        if (a.Get() == &animator) return;
    animators_.emplace_back(animator);
}

void AnimationSystem::Unregister(Animator& animator) {
    std::erase_if(animators_, [&](const Ref<Animator>& a) { return a.Get() == &animator || !a; });
}

void AnimationSystem::Tick(FrameStage stage, const FrameTime& time) {
    if (stage != FrameStage::Animation) return;
    // Walks a copy, because clip events run inside Advance and may enable or disable animators,
    // which changes animators_. One disabled earlier in the walk is skipped by the check below.
    std::vector<Ref<Animator>> snapshot = animators_;
    for (auto& ref : snapshot) {
        Animator* animator = ref.Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        World::Guard("Animator", [&] { animator->Advance(time.deltaTime); });
    }
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

} // namespace engine
