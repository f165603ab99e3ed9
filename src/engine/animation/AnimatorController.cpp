// Animator states.
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace engine {

bool AnimatorState::Loop() const {
    // A single clip takes precedence over a blend. A blend follows its lowest-threshold clip, and
    // a state with neither plays as a one-shot.
    if (clip) return clip->Loop();
    return !blend.empty() && blend.front().clip && blend.front().clip->Loop();
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    auto state = std::make_unique<AnimatorState>();
    state->name = std::move(name);
    state->clip = std::move(clip);
    state->speed = speed;
    // States are held by pointer, so the returned reference and an Animator's current_ stay valid
    // as the list grows.
    states_.push_back(std::move(state));
    return *states_.back();
}

AnimatorState& AnimatorController::AddBlendState(std::string name, std::string parameter,
                                                 std::vector<BlendPoint> points) {
    // Animator::Blend reads the front and back points as lowest and highest and searches
    // neighbours between them, so the order must be ascending.
    std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.threshold < b.threshold; });
    auto state = std::make_unique<AnimatorState>();
    state->name = std::move(name);
    state->blendParameter = std::move(parameter);
    state->blend = std::move(points);
    states_.push_back(std::move(state));
    return *states_.back();
}

const AnimatorState* AnimatorController::Find(std::string_view name) const {
    // When two states share a name, the one added first is found.
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

} // namespace engine
