// The state and timeline of one running tween: delay, duration, loops, ease, callbacks and the
// life it is bound to. Kinds of tween derive from it and say how a progress becomes a value;
// games hold them through the Tween handle and never see this class.
#pragma once
#include "engine/scene/Ref.h"
#include "engine/tweens/Ease.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace engine {

class Scene;

// How a looping tween starts its next pass: from the start again, backwards, or onward from
// where the last pass ended.
enum class LoopType { Restart, Yoyo, Incremental };

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    using Callback = std::function<void()>;
    static constexpr int kInfiniteLoops = -1;

    virtual ~TweenCore() = default;

    // --- settings (changed through the handle)
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseShape shape;
    bool unscaledTime = false;
    bool autoKill = true;
    bool relative = false;
    std::string id;
    Ref<Object> target;
    Ref<Object> owner;
    bool hasTarget = false;
    bool hasOwner = false;
    Scene* scene = nullptr; // the scene that a tween without target or owner dies with
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // --- state
    bool IsKilled() const { return killed_; }
    bool IsStarted() const { return started_; }
    bool IsComplete() const { return complete_; }
    bool IsPaused() const { return paused_; }
    bool IsNested() const { return nested_; }
    void MarkNested() { nested_ = true; }
    float Position() const { return position_; }
    int CompletedLoops() const;
    // The length of all passes (infinite for endless loops), without the delay.
    float FullDuration() const;
    // True when the target or owner this tween is bound to has gone.
    bool LifeEnded() const;
    // True when this tween (or one inside it) animates `object`.
    virtual bool Animates(const Object* object) const;

    // --- control
    // One frame of a top-level tween.
    void Advance(float seconds);
    void Kill(bool complete);
    void Complete();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    void Restart(bool includeDelay);
    void Rewind();
    // Ends the tween silently: its target or owner has gone, so nothing of it may be called.
    void Drop() { killed_ = true; }

    // --- driven by a sequence: `localTime` counts from the child's place, its delay included.
    void DriveTo(float localTime);
    void RewindForReplay();

protected:
    // Reads the start values; called once, at the first update after the delay.
    virtual void Begin() {}
    // Writes the value at `loopTime` seconds into pass `loop`.
    virtual void Render(float loopTime, int loop);
    // Writes the value at eased progress `eased` of pass `loop` (0 unless loops are incremental).
    virtual void Apply(float /*eased*/, int /*loop*/) {}
    // Runs when the last pass ends, before the completion callback.
    virtual void Finished() {}
    void Fire(const Callback& callback);

private:
    void Startup();
    void MoveTo(float position, bool topLevel);
    int LoopAt(float position) const;
    void RenderAt(float position);

    float position_ = 0.0f;
    float delayElapsed_ = 0.0f;
    bool started_ = false;
    bool complete_ = false;
    bool paused_ = false;
    bool killed_ = false;
    bool nested_ = false;
};

} // namespace engine
