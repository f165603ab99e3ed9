/*
 * Runs the loading curtain as a chain of tweens in which each completion starts the next step.
 * CloseCurtain slides the halves in and fades the logo and bar in, StartIncreaseSliderValue fills
 * the bar, and ReverseLoadAnimation fades them out while the halves slide away. With the default
 * animationDuration that takes about 0.25 + 1 + 0.25 = 1.5 seconds. DarkFadeAnimation is a
 * separate chain that shrinks and regrows the iris.
 */
#include "interface/battle/LoadingPanelView.h"

#include "core/events/EventManager.h"
#include "interface/battle/ViewTweens.h"

#include <fmt/format.h>

namespace rw {

void LoadingPanelView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::ChapterUp, this, &LoadingPanelView::LoadAnimationForChapter);
    EventManager::RegisterEvent(EventTypes::PortalJumpStart, this, &LoadingPanelView::LoadAnimationForPortal);
}

void LoadingPanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::ChapterUp, this, &LoadingPanelView::LoadAnimationForChapter);
    EventManager::UnregisterEvent(EventTypes::PortalJumpStart, this, &LoadingPanelView::LoadAnimationForPortal);
}

void LoadingPanelView::LoadAnimationForChapter() {
    CloseCurtain();
}

// Each hero's jump starts the same tweens again with the same targets, which looks like one.
void LoadingPanelView::LoadAnimationForPortal() {
    CloseCurtain();
}

void LoadingPanelView::SetCurtainShown(bool shown) {
    if (rectTransform) rectTransform->Owner().SetActive(shown);
    if (rightBackground) rightBackground->Owner().SetActive(shown);
    if (leftBackground) leftBackground->Owner().SetActive(shown);
    if (loadingSlider) loadingSlider->Owner().SetActive(shown);
    // Showing the curtain leaves the percent label alone; StartIncreaseSliderValue turns it on
    // once the halves have closed.
    if (!shown && sliderText) sliderText->Owner().SetActive(false);
}

void LoadingPanelView::FadeAll(float alpha, float barBackgroundAlpha) {
    for (engine::ui::Graphic* graphic :
         {static_cast<engine::ui::Graphic*>(backgroundImage.Get()), static_cast<engine::ui::Graphic*>(tolvenText.Get()),
          static_cast<engine::ui::Graphic*>(dravText.Get()), static_cast<engine::ui::Graphic*>(sliderFill.Get()),
          static_cast<engine::ui::Graphic*>(sliderText.Get())})
        if (graphic) FadeGraphic(*graphic, alpha, animationDuration);
    // The bar's background has its own target because it stays translucent, at 0.3, while the rest
    // goes to full opacity.
    if (sliderBackground) FadeGraphic(*sliderBackground, barBackgroundAlpha, animationDuration);
}

void LoadingPanelView::CloseCurtain() {
    SetCurtainShown(true);
    if (!rightBackground || !leftBackground) return;
    SlideX(*rightBackground, rightBackgroundXEndValue, animationDuration);
    // The callbacks hold a Ref and test it when they run, so a panel that is gone by then is
    // skipped.
    engine::Ref<LoadingPanelView> self(this);
    // Only the left half's tween carries the callbacks, so the fade and the filling each start
    // once per slide; both halves use the same duration.
    SlideX(*leftBackground, leftBackgroundXEndValue, animationDuration)
        .OnStart([self] {
            if (LoadingPanelView* panel = self.Get()) panel->FadeAll(1.0f, kBarBackgroundAlpha);
        })
        .OnComplete([self] {
            if (LoadingPanelView* panel = self.Get()) panel->StartIncreaseSliderValue();
        });
}

void LoadingPanelView::ShowPercent() {
    // No decimals and a leading percent sign: a value of 42.4 reads %42.
    if (sliderText && loadingSlider) sliderText->SetText(fmt::format("%{:.0f}", loadingSlider->Value()));
}

// The bar moves by time alone; it follows no real loading.
void LoadingPanelView::StartIncreaseSliderValue() {
    if (!loadingSlider) return;
    if (sliderText) sliderText->Owner().SetActive(true);
    engine::ui::Slider* bar = loadingSlider.Get();
    // The tween below starts from the bar's current value, so the bar goes to the minimum first.
    bar->SetValue(sliderMinValue);
    engine::Ref<LoadingPanelView> self(this);
    engine::Tweens::To<float>(
        engine::Ref<engine::Object>(bar), [bar] { return bar->Value(); }, [bar](const float& v) { bar->SetValue(v); },
        sliderMaxValue, kFillSeconds)
        .OnUpdate([self] {
            if (LoadingPanelView* panel = self.Get()) panel->ShowPercent();
        })
        .OnComplete([self] {
            if (LoadingPanelView* panel = self.Get()) panel->ReverseLoadAnimation();
        });
}

void LoadingPanelView::ReverseLoadAnimation() {
    if (!rightBackground || !leftBackground) return;
    SlideX(*rightBackground, kRightOpenX, animationDuration);
    engine::Ref<LoadingPanelView> self(this);
    SlideX(*leftBackground, kLeftOpenX, animationDuration)
        .OnStart([self] {
            if (LoadingPanelView* panel = self.Get()) panel->FadeAll(0.0f, 0.0f);
        })
        .OnComplete([self] {
            LoadingPanelView* panel = self.Get();
            if (!panel) return;
            // Hiding waits for the slide to finish, so that the halves stay visible on their way
            // out.
            panel->SetCurtainShown(false);
            panel->ShowPercent();
            if (panel->loadingSlider) panel->loadingSlider->SetValue(0.0f);
        });
}

void LoadingPanelView::SetIris(float size) {
    if (circlePoint) circlePoint->SetSize({size, size});
}

void LoadingPanelView::DarkFadeAnimation() {
    if (rectTransform) rectTransform->Owner().SetActive(true);
    engine::Ref<LoadingPanelView> self(this);
    auto iris = [self](float value) {
        if (LoadingPanelView* panel = self.Get()) panel->SetIris(value);
    };
    // The iris closes from 7000 to 0 in 0.5 seconds, holds shut for 0.3 and opens again in 0.5,
    // about 1.3 seconds in all.
    engine::Tweens::Value(kIrisSize, 0.0f, kIrisSeconds, iris).OnComplete([self, iris] {
        // This tween changes nothing; its empty setter makes it a plain delay.
        engine::Tweens::Value(0.0f, 1.0f, kIrisHoldSeconds, [](float) {}).OnComplete([self, iris] {
            engine::Tweens::Value(0.0f, kIrisSize, kIrisSeconds, iris).OnComplete([self] {
                LoadingPanelView* panel = self.Get();
                if (panel && panel->rectTransform) panel->rectTransform->Owner().SetActive(false);
            });
        });
    });
}

} // namespace rw
