// A chest's progress bar in the menu: it fills as the chest's cool-down runs out and, once the chest
// is ready, shows its marker and glow and plays an attention pulse.
#pragma once
#include "core/interfaces/INotificatable.h"
#include "core/tuning/ChestShopSettings.h"
#include "engine/tweens/Tween.h"
#include "interface/views/SliderViewBase.h"

namespace rw {

class ChestTimerManager;

class ChestSliderView : public SliderViewBase, public INotificatable {
    RW_COMPONENT(ChestSliderView)
public:
    static constexpr float kPulseScale = 1.08f;
    static constexpr float kPulseSeconds = 0.6f;

    engine::Ref<rw::ChestTimerManager> ChestTimerManager;
    ChestShopSettings chestShopSettings; // which chest
    engine::Tween attentionTween;
    engine::Ref<engine::SceneObject> notificationObject;
    engine::Ref<engine::SceneObject> glowObject;
    bool isPlaying = false;

    // Takes the bar among its children and sets its range to 0..1.
    void Initialize() override;
    // Every frame: the bar and the ready look.
    void UpdateVisual();
    void ChangeNotification(bool visibility) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeAttentionTween();
    void ShowReady(bool ready);
};

} // namespace rw
