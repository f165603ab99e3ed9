// A handle to a tween. Setters chain and return the handle; every call on a tween that has
// ended (completed, killed, or gone with its target) is safe and does nothing.
//
//   Tweens::Scale(panel, 1.0f, 0.25f).SetEase(Ease::OutBack).OnComplete([] { ... });
#pragma once
#include "engine/tweens/TweenCore.h"

#include <memory>
#include <string>

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // --- settings
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude);
    Tween& SetEase(Ease ease, float amplitude, float period);
    Tween& SetDelay(float seconds);
    // `loops` passes in all; TweenCore::kInfiniteLoops (-1) for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time instead of game time: runs on at time scale 0.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetId(std::string id);
    // The tween also dies when `owner` is destroyed (as it does with its target).
    Tween& SetOwner(Ref<Object> owner);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // A tween that is not auto-killed stays alive when complete and can be restarted.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(TweenCore::Callback callback);
    Tween& OnUpdate(TweenCore::Callback callback);
    Tween& OnStepComplete(TweenCore::Callback callback);
    Tween& OnComplete(TweenCore::Callback callback);
    Tween& OnKill(TweenCore::Callback callback);

    // --- control
    // Ends the tween; with `complete` it first jumps to its end and calls its completion.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void Restart(bool includeDelay = true);
    // Back to the start values, paused.
    void Rewind();

    // --- state
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;
    int CompletedLoops() const;
    std::string_view Id() const;

    const std::shared_ptr<TweenCore>& Core() const { return core_; }

protected:
    TweenCore* Live() const { return core_ && !core_->IsKilled() ? core_.get() : nullptr; }
    std::shared_ptr<TweenCore> core_;
};

} // namespace engine
