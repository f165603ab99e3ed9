// ChestSliderView: the bar reads the chest's cool-down each frame; the pulse runs only while ready.
#include "menus/shop/ChestSliderView.h"

#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tweens/Tweens.h"
#include "menus/shop/ChestTimerManager.h"

#include <algorithm>

namespace rw {

void ChestSliderView::OnEnable() {
    Initialize();
    EventManager::RegisterEvent(EventTypes::Always, this, &ChestSliderView::UpdateVisual);
}

void ChestSliderView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Always, this, &ChestSliderView::UpdateVisual);
}

void ChestSliderView::Initialize() {
    // Also while the children are still being switched on with their parent.
    slider = Owner().GetComponentInChildren<engine::ui::Slider>(/*includeInactive=*/true);
    if (slider) slider->SetRange(0.0f, 1.0f);
    if (!attentionTween.IsActive()) MakeAttentionTween();
}

void ChestSliderView::MakeAttentionTween() {
    engine::SceneObject& owner = Owner();
    owner.SetLocalScale(1.0f);
    attentionTween = engine::Tweens::Scale(owner, kPulseScale, kPulseSeconds)
                         .SetLoops(engine::TweenCore::kInfiniteLoops, engine::LoopType::Yoyo)
                         .SetEase(engine::Ease::InOutSine)
                         .SetAutoKill(false);
    attentionTween.Pause();
    isPlaying = false;
}

void ChestSliderView::UpdateVisual() {
    const rw::ChestTimerManager* timers = ChestTimerManager.Get();
    const ChestTimer* chest = timers ? timers->Find(chestShopSettings.ChestType) : nullptr;
    if (chest && chest->timer > 0.0f) {
        const float share = chestShopSettings.Timer > 0.0f ? chest->timer / chestShopSettings.Timer : 0.0f;
        if (slider) slider->SetValue(std::clamp(1.0f - share, 0.0f, 1.0f));
        if (isPlaying) {
            attentionTween.Restart();
            attentionTween.Pause();
            Owner().SetLocalScale(1.0f);
            isPlaying = false;
        }
        // Also when the bar comes on over a chest already cooling: the marker means ready.
        ShowReady(false);
        return;
    }
    if (slider) slider->SetValue(1.0f);
    if (!isPlaying) {
        attentionTween.Play();
        isPlaying = true;
        ShowReady(true);
    }
}

void ChestSliderView::ShowReady(bool ready) {
    ChangeNotification(ready);
    if (glowObject) glowObject->SetActive(ready);
}

void ChestSliderView::ChangeNotification(bool visibility) {
    if (notificationObject) notificationObject->SetActive(visibility);
}

} // namespace rw
