#include "core/flow/StartLoadingScreen.h"

#include "core/events/BoolArgs.h"
#include "core/events/EventManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/flow/Loader.h"
#include "core/input/InternetController.h"
#include "core/presentation/UIAnimationManager.h"
#include "core/save/SaveManager.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <fmt/format.h>

namespace rw {

namespace {

constexpr float kTermsOpenSeconds = 0.25f;
constexpr float kTermsDim = 0.5f;

void FadeGraphic(engine::ui::Graphic* graphic, float alpha, float seconds) {
    if (!graphic) return;
    engine::Tweens::Fade(
        engine::Ref<engine::Object>(graphic), [graphic] { return graphic->color; },
        [graphic](const glm::vec4& value) { graphic->color = value; }, alpha, seconds);
}

} // namespace

void StartLoadingScreen::OnEnable() {
    EventManager::RegisterEvent(EventTypes::AcceptedTerms, this, &StartLoadingScreen::SetAcceptBool);
    if (!loadHandled_ && !listeningForLoad_) {
        EventManager::RegisterEvent(EventTypes::OnDataLoadCompleted, this, &StartLoadingScreen::OnComplete);
        listeningForLoad_ = true;
    }
}

void StartLoadingScreen::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::AcceptedTerms, this, &StartLoadingScreen::SetAcceptBool);
    // The load result is still awaited while the screen is hidden (terms accepted early): it opens
    // the next scene, so its handler stays until it has run.
}

void StartLoadingScreen::OnDestroy() {
    StopListeningForLoad();
}

void StartLoadingScreen::StopListeningForLoad() {
    if (!listeningForLoad_) return;
    EventManager::UnregisterEvent(EventTypes::OnDataLoadCompleted, this, &StartLoadingScreen::OnComplete);
    listeningForLoad_ = false;
}

void StartLoadingScreen::Initialize() {
    if (!Owner().ActiveInHierarchy()) return; // the terms were accepted and the screen is gone
    StartRoutine("Loading", Loading());
}

void StartLoadingScreen::ShowBarValue(float value) {
    value = std::min(value, sliderMaxValue); // the bar is full at most
    if (loadingSlider) loadingSlider->SetValue(value);
    if (sliderText) sliderText->SetText(fmt::format("%{:.0f}", value));
}

engine::Routine StartLoadingScreen::Loading() {
    if (backgroundImage) backgroundImage->Owner().SetActive(true);
    // Without sign-in the record is read inside the sign-in answer, before the bar starts: a load
    // that has already finished keeps the bar full instead of filling it again from empty.
    barValue_ = loadHandled_ ? sliderMaxValue : sliderMinValue;
    ShowBarValue(barValue_);
    if (sliderText) sliderText->Owner().SetActive(true);
    FadeGraphic(sliderBackground.Get(), kBarBackgroundAlpha, kShowSeconds);
    FadeGraphic(sliderFill.Get(), 1.0f, kShowSeconds);
    FadeGraphic(sliderText.Get(), 1.0f, kShowSeconds);
    while (barValue_ <= sliderMaxValue) {
        bool online = InternetController && InternetController->connected();
        if (online) {
            barValue_ += loadingSpeed * engine::World::Current().Time().deltaTime;
            ShowBarValue(barValue_);
        }
        co_await engine::NextFrame();
    }
    co_await engine::Wait(kFullBarHoldSeconds);
}

void StartLoadingScreen::OnComplete(EventArgs& payload) {
    auto& args = dynamic_cast<BoolArgs&>(payload);
    if (debugText) debugText->SetText(args.value ? "Load: True" : "Load: False");
    barValue_ = sliderMaxValue;
    ShowBarValue(sliderMaxValue);
    if (!args.value) {
        // The cloud record could not be read: go on with the device's record, and leave the cloud
        // file as it is (nothing is saved there from now on).
        if (auto* services =
                GameServicesManager.Get() ? GameServicesManager.Get() : GameServicesManager::Instance.Get())
            if (services->SaveManager) services->SaveManager->LoadLocal();
        return;
    }
    if (loadHandled_) return;
    loadHandled_ = true;
    StopListeningForLoad();
    auto* services = GameServicesManager::Instance.Get();
    if (!services || !services->SaveManager) return;
    nextScene_ = GameServicesManager::SceneAfterBoot(*services->SaveManager);
    if (TermsPending())
        ShowTerms();
    else
        OpenNextScene();
}

bool StartLoadingScreen::TermsPending() const {
    auto* services = GameServicesManager::Instance.Get();
    bool accepted = services && services->SaveManager && services->SaveManager->AcceptTerm;
    return !accepted && popupBackground && popupRectTransform && Owner().ActiveInHierarchy();
}

void StartLoadingScreen::ShowTerms() {
    popupRectTransform->Owner().SetActive(true);
    UIAnimationManager::ScaleAnimation(*popupBackground, *popupRectTransform, true, kTermsDim, kTermsOpenSeconds);
}

void StartLoadingScreen::OpenNextScene() {
    if (!nextScene_) return;
    SceneTypes scene = *nextScene_;
    nextScene_.reset();
    Loader::LoadScene(scene);
}

void StartLoadingScreen::SetAcceptBool() {
    if (popupRectTransform) popupRectTransform->Owner().SetActive(false);
    if (!popupBackground) return;
    engine::Ref<StartLoadingScreen> self(this);
    engine::Ref<engine::ui::Image> background(popupBackground);
    UIAnimationManager::FadeTo(*popupBackground, 0.0f, kTermsFadeSeconds).OnComplete([self, background] {
        if (engine::ui::Image* image = background.Get())
            if (engine::SceneObject* parent = image->Owner().Parent()) parent->SetActive(false);
        if (StartLoadingScreen* screen = self.Get()) {
            screen->Owner().SetActive(false);
            screen->OpenNextScene();
        }
    });
}

} // namespace rw
