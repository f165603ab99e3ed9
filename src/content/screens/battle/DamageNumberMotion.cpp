// The damage number's pop, rise and fade, on the game clock like the number's own lifetime.
#include "content/screens/battle/DamageNumberMotion.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace rw {

namespace {
float EaseOut(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

// A lean between -1 and 1 for each number in turn: steps of the golden ratio spread any run of
// numbers evenly, so that blows landing on one enemy together fan out instead of stacking.
float NextLean() {
    constexpr float kGoldenStep = 0.618034f;
    static float turn = 0.0f;
    turn = std::fmod(turn + kGoldenStep, 1.0f);
    return turn * 2.0f - 1.0f;
}
} // namespace

DamageNumberMotion::Pose DamageNumberMotion::At(float seconds, bool isCritical) {
    float life = std::clamp(seconds / kLifeSeconds, 0.0f, 1.0f);
    float pop = std::clamp(seconds / kPopSeconds, 0.0f, 1.0f);
    float start = isCritical ? kCriticalPop : kPopScale;
    float rest = isCritical ? kCriticalScale : 1.0f;
    Pose pose;
    pose.scale = start + (rest - start) * EaseOut(pop);
    pose.rise = kRiseUnits * EaseOut(life);
    pose.alpha = life <= kFadeFrom ? 1.0f : 1.0f - (life - kFadeFrom) / (1.0f - kFadeFrom);
    return pose;
}

void DamageNumberMotion::OnEnable() {
    clock_ = 0.0f;
    drift_ = NextLean() * kDriftUnits;
}

void DamageNumberMotion::LateUpdate() {
    engine::ui::Label* shownCritical = critical.Get();
    bool isCritical = shownCritical && shownCritical->Owner().ActiveSelf();
    Pose pose = At(clock_, isCritical);
    Show(normal.Get(), pose);
    Show(shownCritical, pose);
    if (engine::ui::CanvasGroup* group = fade.Get()) group->alpha = pose.alpha;
    clock_ += engine::World::Current().Time().deltaTime;
}

void DamageNumberMotion::Show(engine::ui::Label* label, const Pose& pose) const {
    if (!label) return;
    engine::SceneObject& object = label->Owner();
    object.SetLocalScale(pose.scale);
    if (auto* rect = object.GetComponent<engine::ui::RectTransform>())
        rect->anchoredPosition = {drift_ * (kDriftAtStart + (1.0f - kDriftAtStart) * pose.rise / kRiseUnits),
                                  pose.rise};
}

} // namespace rw
