// Plays an AnimatorController's states on the rig below its object: one state at a time, with
// cross-fades, float and bool parameters and a playback speed. Clip events call the operation
// of that name on the ClipEventReceiver components of this object, each exactly once per pass
// of the clip whatever the frame rate, and a change of state drops the rest of the old pass.
// Runs at FrameStage::Animation in game time, with or without a renderer.
#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/animation/PartPose.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator final : public Component {
    RW_COMPONENT(Animator)
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Playback rate of everything; the game sets 0 to freeze a figure.
    float speed = 1.0f;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    // Switches to `state` at once. Playing the current state again lets a loop or an unfinished
    // one-shot go on and replays a finished one-shot; a given `normalizedTime` always jumps there.
    void Play(std::string_view state);
    void Play(std::string_view state, float normalizedTime);
    // Blends from the pose shown now into `state` over `seconds` of playback time.
    void CrossFade(std::string_view state, float seconds);

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);

    const std::string& CurrentState() const;
    bool IsInState(std::string_view state) const { return CurrentState() == state; }
    // Passes of the current state so far: 0.5 is halfway through the first; loops count on.
    float NormalizedTime() const { return normalizedTime_; }
    bool IsInTransition() const { return fadeSeconds_ > 0.0f; }

    // One step of `seconds` of game time (the speed is applied here); the animation system calls it.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Binding {
        std::string path;
        Ref<SceneObject> part;
        PartPose rest;
    };
    struct Sampled {
        const AnimationClip* clip = nullptr;
        float weight = 0.0f;
    };
    // The clips a state shows at once: one, or the two neighbours of a blend.
    struct Mix {
        std::array<Sampled, 2> items;
        size_t count = 0;
        void Add(const AnimationClip* clip, float weight) { items[count++] = {clip, weight}; }
        const Sampled* begin() const { return items.data(); }
        const Sampled* end() const { return items.data() + count; }
    };

    const AnimatorState* State() const;
    void Enter(const AnimatorState& state, float normalizedTime);
    void EnsureStarted();
    float StateRate(const AnimatorState& state) const;
    Mix Blend(const AnimatorState& state) const;
    float LengthOf(const AnimatorState& state) const;
    void FireEvents(float from, float to);
    void Dispatch(const std::string& name);
    void EvaluatePose();
    void WritePose(const std::vector<PartPose>& pose);
    void RefreshParts();
    void SampleInto(const AnimationClip& clip, float time, std::vector<PartPose>& pose);
    const std::vector<int>& BindingsOf(const AnimationClip& clip);
    int Bind(const std::string& path);

    std::shared_ptr<const AnimatorController> controller_;
    std::string state_;
    // The controller's record of state_, looked up once per change of state rather than by name
    // several times a frame; the controller's states stay where they are while it lives.
    const AnimatorState* current_ = nullptr;
    float normalizedTime_ = 0.0f;
    uint64_t generation_ = 0; // bumped by every change of state
    bool started_ = false;
    bool dirty_ = true;

    std::vector<PartPose> fadeFrom_;
    float fadeSeconds_ = 0.0f;
    float fadeElapsed_ = 0.0f;

    // A figure has a handful of parameters and clips, read and written by name every frame: short
    // lists searched in order cost less than trees and tables.
    template <class V> using Parameters = std::vector<std::pair<std::string, V>>;
    template <class V> static V* FindParameter(Parameters<V>& list, std::string_view name);
    template <class V> static const V* FindParameter(const Parameters<V>& list, std::string_view name);
    Parameters<float> floats_;
    Parameters<bool> bools_;

    std::vector<Binding> bindings_;
    // The bound parts inside the figure as plain pointers (null for others), in binding order, for
    // the walk that writes every part every frame: checking each part's reference there read one
    // more scattered record per part. Taken again whenever an object left the figure's tree (its
    // tree version moved) or a binding was added.
    std::vector<SceneObject*> parts_;
    uint64_t partsTreeVersion_ = 0;
    bool partsStale_ = true;
    std::vector<std::pair<const AnimationClip*, std::vector<int>>> clipBindings_;
    std::vector<PartPose> pose_;
    std::vector<PartPose> scratch_; // the second clip of a blend, kept to spare allocations
};

} // namespace engine
