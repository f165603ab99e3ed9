// Running the world's tweens.
#include "engine/tweens/TweenSystem.h"

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
constexpr uint64_t kShakeSeed = 0x5eed7a5e;

Scene* SceneOf(const Object* object) {
    if (auto* o = dynamic_cast<const SceneObject*>(object)) return o->GetScene();
    if (auto* c = dynamic_cast<const Component*>(object)) return c->Owner().GetScene();
    return nullptr;
}
} // namespace

TweenSystem::TweenSystem(World& world) : world_(world), shakeRandom_(kShakeSeed) {}

Tween TweenSystem::Add(std::shared_ptr<TweenCore> core) {
    core->ease = defaultEase;
    core->shape = DefaultShape(defaultEase);
    if (!core->hasTarget) core->scene = world_.ActiveScene();
    tweens_.push_back(core);
    return Tween(std::move(core));
}

void TweenSystem::Tick(FrameStage stage, const FrameTime& time) {
    if (stage != FrameStage::Tweens) return;
    const size_t count = tweens_.size(); // tweens made during this pass start next frame
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> tween = tweens_[i];
        if (tween->IsKilled() || tween->IsNested()) continue;
        if (tween->LifeEnded()) {
            tween->Drop();
            continue;
        }
        float seconds = tween->unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
        if (!World::Guard("tween", [&] { tween->Advance(seconds); })) tween->Drop();
    }
    Sweep();
}

void TweenSystem::Sweep() {
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->IsKilled() || t->IsNested(); });
}

void TweenSystem::OnSceneUnloading(Scene& scene) {
    for (auto& tween : tweens_) {
        if (tween->IsKilled()) continue;
        bool boundToScene = tween->hasTarget || tween->hasOwner
                                ? (tween->hasTarget && SceneOf(tween->target.Get()) == &scene) ||
                                      (tween->hasOwner && SceneOf(tween->owner.Get()) == &scene)
                                : tween->scene == &scene;
        if (boundToScene) tween->Drop();
    }
    Sweep();
}

template <class F> int TweenSystem::ForTarget(const Object& target, F&& action) {
    int touched = 0;
    std::vector<std::shared_ptr<TweenCore>> snapshot = tweens_;
    for (auto& tween : snapshot) {
        if (tween->IsKilled() || tween->IsNested() || !tween->Animates(&target)) continue;
        action(*tween);
        ++touched;
    }
    return touched;
}

int TweenSystem::Kill(const Object& target, bool complete) {
    return ForTarget(target, [complete](TweenCore& t) { t.Kill(complete); });
}

int TweenSystem::KillById(std::string_view id, bool complete) {
    int touched = 0;
    std::vector<std::shared_ptr<TweenCore>> snapshot = tweens_;
    for (auto& tween : snapshot) {
        if (tween->IsKilled() || tween->IsNested() || tween->id != id) continue;
        tween->Kill(complete);
        ++touched;
    }
    return touched;
}

int TweenSystem::KillAll(bool complete) {
    int touched = 0;
    std::vector<std::shared_ptr<TweenCore>> snapshot = tweens_;
    for (auto& tween : snapshot) {
        if (tween->IsKilled() || tween->IsNested()) continue;
        tween->Kill(complete);
        ++touched;
    }
    return touched;
}

int TweenSystem::Pause(const Object& target) {
    return ForTarget(target, [](TweenCore& t) { t.Pause(); });
}

int TweenSystem::Play(const Object& target) {
    return ForTarget(target, [](TweenCore& t) { t.Play(); });
}

bool TweenSystem::IsTweening(const Object& target) const {
    for (auto& tween : tweens_)
        if (!tween->IsKilled() && !tween->IsNested() && !tween->LifeEnded() && tween->Animates(&target)) return true;
    return false;
}

} // namespace engine
