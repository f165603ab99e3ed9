// The loading curtain: hides the map while the next chapter's portal room is built and while the
// squad jumps into the next map. Two halves slide in, the logo and a bar fade in, the bar fills in a
// second, and the curtain slides open again. It also holds an iris transition for scene animations.
#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "interface/views/PanelViewBase.h"

namespace rw {

class LoadingPanelView : public PanelViewBase {
    RW_COMPONENT(LoadingPanelView)
public:
    static constexpr float kFillSeconds = 1.0f;
    static constexpr float kBarBackgroundAlpha = 0.3f;
    // Where the halves park when open: off screen on either side.
    static constexpr float kRightOpenX = 3000.0f;
    static constexpr float kLeftOpenX = -3100.0f;
    static constexpr float kIrisSize = 7000.0f;
    static constexpr float kIrisSeconds = 0.5f;
    static constexpr float kIrisHoldSeconds = 0.3f;

    engine::Ref<engine::ui::RectTransform> circlePoint;
    engine::Ref<engine::ui::RectTransform> rightBackground;
    engine::Ref<engine::ui::RectTransform> leftBackground;
    engine::Ref<engine::ui::Image> tolvenText;
    engine::Ref<engine::ui::Image> dravText;
    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<engine::ui::Slider> loadingSlider;
    engine::Ref<engine::ui::Label> sliderText;
    engine::Ref<engine::ui::Image> sliderBackground;
    engine::Ref<engine::ui::Image> sliderFill;
    float animationDuration = 0.25f;
    float rightBackgroundXEndValue = 0.0f;
    float leftBackgroundXEndValue = 0.0f;
    float sliderMaxValue = 100.0f;
    float sliderMinValue = 0.0f;

    void LoadAnimationForChapter();
    void LoadAnimationForPortal();
    void DarkFadeAnimation();

    void OnEnable() override;
    void OnDisable() override;

private:
    void CloseCurtain();
    void StartIncreaseSliderValue();
    void ReverseLoadAnimation();
    void ShowPercent();
    void SetCurtainShown(bool shown);
    void FadeAll(float alpha, float barBackgroundAlpha);
    void SetIris(float size);
};

} // namespace rw
