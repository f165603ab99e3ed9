// An authored tween: a component that holds the recipe of one tween on its object (an
// attention pulse, a turning ring) and plays, pauses, restarts or rebuilds it on request. It
// plays when enabled (if `autoPlay`), pauses while its object is inactive and dies with it.
//
//   auto& pulse = marker.AddComponent<TweenPlayer>();
//   pulse.recipe = [](SceneObject& o, float seconds) { return Tweens::Scale(o, 1.2f, seconds); };
//   pulse.loops = TweenCore::kInfiniteLoops;
#pragma once
#include "engine/scene/SceneObject.h"
#include "engine/tweens/Tween.h"

#include <functional>

namespace engine {

class TweenPlayer final : public Component {
    RW_COMPONENT(TweenPlayer)
public:
    using Recipe = std::function<Tween(SceneObject& owner, float durationSeconds)>;

    TweenPlayer() = default;
    // A copy gets the recipe and settings, never the original's running tween.
    TweenPlayer(const TweenPlayer& other);

    Recipe recipe;
    float duration = 1.0f; // seconds of one pass
    float delay = 0.0f;
    int loops = TweenCore::kInfiniteLoops;
    LoopType loopType = LoopType::Yoyo;
    Ease ease = Ease::InOutSine;
    bool autoPlay = true;

    void Play();
    void Pause();
    // From the start again, playing.
    void Restart();
    // Back to the start, paused: the object rests in its first pose.
    void Rewind();
    void Complete();
    void Kill();
    // Makes the tween afresh from the recipe and the current settings (after a duration change).
    void Rebuild();
    bool IsPlaying() const { return tween_.IsPlaying(); }
    const Tween& Current() const { return tween_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Tween tween_;
};

} // namespace engine
