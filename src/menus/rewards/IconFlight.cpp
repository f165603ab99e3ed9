// IconFlight: the staged tweens of one flight of reward icons.
#include "menus/rewards/IconFlight.h"

#include "core/events/EventManager.h"
#include "core/events/StringArgs.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <cmath>

namespace rw {

// Sends a number of reward icons from one place on the canvas to another. IconCount turns an
// amount into a limited number of icons, Launch clones the template that often, and Fly gives each
// clone its tweens, its optional sound event and its own removal at the end.
int32_t IconFlight::IconCount(int32_t amount) {
    if (amount <= 0) return 0;
    const float root = std::pow(static_cast<float>(amount), kExponent);
    return std::min(static_cast<int32_t>(root), kMaxIcons);
}

glm::vec2 IconFlight::AnchoredOver(const engine::ui::RectTransform& rect, const engine::ui::RectTransform& target) {
    const engine::ui::RectTransform* parent = rect.ParentRect();
    if (!parent) return rect.anchoredPosition;
    // The third component of 1 makes this a point, so the translation applies; the result is the
    // target's origin on the canvas.
    const glm::vec3 onCanvas = target.LocalToCanvas() * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 local = glm::inverse(parent->LocalToCanvas()) * onCanvas;
    // The anchored position counts from the anchor's point of the parent (the anchors meet in one point).
    const engine::ui::UiRect box = parent->Rect();
    const glm::vec2 anchor = box.min + rect.anchorMin * box.Size();
    // With a parent box from -50 to 50 and an anchor of 0, the anchor point is -50, so a local
    // position of 20 becomes an anchored position of 70.
    return glm::vec2(local) - anchor;
}

void IconFlight::Launch(const Set& set, int32_t count, engine::ui::RectTransform* from, const std::string& soundKind) {
    if (!set.container || !set.iconTemplate) return;
    set.container->Owner().SetActive(true);
    engine::SceneObject& templ = set.iconTemplate->Owner();
    templ.SetActive(false);
    auto& world = engine::World::Current();
    for (int32_t k = 0; k < count; ++k) {
        engine::SceneObject& icon = world.Instantiate(templ, &set.container->Owner(), false);
        auto* rect = engine::ui::RectOf(icon);
        if (!rect) continue;
        // Without a starting rectangle the clone keeps the position it was created with.
        if (from) rect->anchoredPosition = AnchoredOver(*rect, *from);
        const glm::vec2 end = set.destination ? AnchoredOver(*rect, *set.destination) : rect->anchoredPosition;
        // Shown after it has been placed, so it does not appear at the template's position first.
        icon.SetActive(true);
        // Each icon starts kStagger later than the one before: the first at 0, the third after
        // twice that time.
        Fly(icon, *rect, end, kStagger * static_cast<float>(k), soundKind);
    }
}

void IconFlight::Fly(engine::SceneObject& icon, engine::ui::RectTransform& rect, glm::vec2 end, float delay,
                     const std::string& soundKind) {
    using engine::Ease;
    using engine::Tweens;
    engine::ui::RectTransform* moved = &rect;
    Tweens::Scale(icon, 1.0f, kPopSeconds).SetDelay(delay).SetEase(Ease::OutBack);
    Tweens::To<glm::vec2>(
        engine::Ref<engine::Object>(moved), [moved] { return moved->anchoredPosition; },
        [moved](const glm::vec2& at) { moved->anchoredPosition = at; }, end, kMoveSeconds)
        .SetDelay(delay + kMoveDelay)
        .SetEase(Ease::InBack);
    Tweens::LocalRotate(icon, glm::vec3(0.0f), kTurnSeconds).SetDelay(delay + kMoveDelay).SetEase(Ease::Flash);
    // The icon goes once it has shrunk away, so no later flight or close can take one still in the air.
    engine::Ref<engine::SceneObject> self(icon);
    Tweens::Scale(icon, 0.0f, kShrinkSeconds).SetDelay(delay + kShrinkDelay).SetEase(Ease::OutBack).OnComplete([self] {
        // The reference is tested because the icon may already be gone when the callback runs.
        if (self) engine::World::Current().Destroy(*self.Get());
    });
    if (soundKind.empty()) return;
    // Real time, and it dies with the icon.
    Tweens::DelayedCall(delay + kSoundDelay, [soundKind] {
        // Each icon raises its own event, so the sounds are staggered like the icons.
        EventManager::InvokeEvent(EventTypes::RewardPileSoundEvent, StringArgs(soundKind));
    }).SetOwner(engine::Ref<engine::Object>(&icon));
}

} // namespace rw
