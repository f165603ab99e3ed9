// The world's tweens: updates every running tween once a frame at FrameStage::Tweens, in the
// order they were made (so the later of two tweens on one value wins), and ends those whose
// target, owner or scene has gone.
#pragma once
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tween.h"

#include <memory>
#include <vector>

namespace engine {

class TweenSystem final : public WorldSystem {
public:
    explicit TweenSystem(World& world);
    static TweenSystem& Current() { return World::Current().Get<TweenSystem>(); }

    void Tick(FrameStage stage, const FrameTime& time) override;
    void OnSceneUnloading(Scene& scene) override;

    // Takes a new tween in: it gets the default ease and, without target or owner, the active scene.
    Tween Add(std::shared_ptr<TweenCore> core);

    // Each returns how many tweens it touched. Kills reach sequences that animate the object.
    int Kill(const Object& target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);
    int Pause(const Object& target);
    int Play(const Object& target);
    bool IsTweening(const Object& target) const;

    // The ease of tweens that are not given one.
    Ease defaultEase = Ease::OutQuad;
    // Shakes draw from their own source, so that they do not move the game's random rolls.
    Random& ShakeRandom() { return shakeRandom_; }

private:
    template <class F> int ForTarget(const Object& target, F&& action);
    void Sweep();

    World& world_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    Random shakeRandom_;
};

} // namespace engine
