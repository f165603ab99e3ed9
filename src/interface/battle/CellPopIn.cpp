/*
 * Makes the cells of a summary appear one after another. The routine only waits for its cell's
 * turn; the growth, the two fades and the settling then run as a chain of tween callbacks, which
 * can fire after the routine has ended.
 */
#include "interface/battle/CellPopIn.h"

#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "interface/battle/ViewTweens.h"

namespace rw {

namespace {
constexpr float kOvershootScale = 1.25f;
constexpr float kStepShare = 0.5f; // each step takes half the pop-in's length

void StartGrowth(engine::SceneObject& cell, float step) {
    engine::Ref<engine::SceneObject> target(cell);
    engine::Tweens::Scale(cell, kOvershootScale, step)
        .OnStart([target, step] {
            // The callbacks run later, so the cell is looked up again each time. Without an image
            // of its own it still grows, but neither fade starts.
            engine::SceneObject* owner = target.Get();
            auto* own = owner ? owner->GetComponent<engine::ui::Image>() : nullptr;
            if (!own) return;
            engine::Ref<engine::SceneObject> child(owner->ChildCount() > 0 ? &owner->Child(0) : nullptr);
            FadeGraphic(*own, 1.0f, step).OnComplete([child, step] {
                auto* inner = child ? child->GetComponent<engine::ui::Image>() : nullptr;
                if (inner) FadeGraphic(*inner, 1.0f, step);
            });
        })
        .OnComplete([target, step] {
            if (engine::SceneObject* owner = target.Get())
                engine::Tweens::Scale(*owner, 1.0f, step).SetEase(engine::Ease::OutBack);
        });
}
} // namespace

engine::Routine CellPopIn(engine::Ref<engine::SceneObject> cell, float timer, int id) {
    float step = timer * kStepShare;
    // At the default 0.75 s, cells 0, 1 and 2 wait 0, 0.375 and 0.75 s, so each starts as the one
    // before it reaches its overshoot.
    co_await engine::Wait(timer * static_cast<float>(id) * kStepShare);
    if (engine::SceneObject* target = cell.Get()) StartGrowth(*target, step);
}

} // namespace rw
