// The states an Animator can play, by name: each plays one clip, or blends clips by a float
// parameter, at a speed that a float parameter may multiply. Built once per kind of figure and
// shared read-only by all its animators.
#pragma once
#include "engine/animation/AnimationClip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct BlendPoint {
    float threshold = 0.0f;
    std::shared_ptr<const AnimationClip> clip;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip; // a single clip, or
    std::string blendParameter;                // a blend of `blend` by this float (thresholds ascending)
    std::vector<BlendPoint> blend;
    float speed = 1.0f;
    std::string speedParameter; // when set, the speed is multiplied by this float

    bool Loop() const;
};

class AnimatorController {
public:
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
    AnimatorState& AddBlendState(std::string name, std::string parameter, std::vector<BlendPoint> points);
    // The value a float parameter has until it is set.
    void SetFloatDefault(std::string name, float value) { floatDefaults_[std::move(name)] = value; }

    const AnimatorState* Find(std::string_view name) const;
    // The state an animator plays first: the first one added.
    const AnimatorState* DefaultState() const { return states_.empty() ? nullptr : states_.front().get(); }
    const std::vector<std::unique_ptr<AnimatorState>>& States() const { return states_; }
    const std::map<std::string, float, std::less<>>& FloatDefaults() const { return floatDefaults_; }

private:
    std::vector<std::unique_ptr<AnimatorState>> states_;
    std::map<std::string, float, std::less<>> floatDefaults_;
};

} // namespace engine
