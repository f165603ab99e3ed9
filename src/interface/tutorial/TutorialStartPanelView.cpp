// The battle tutorial's closing loading bar.
#include "interface/tutorial/TutorialStartPanelView.h"

#include "core/flow/Loader.h"
#include "core/input/InternetController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <cmath>
#include <string>

namespace rw {

namespace {
// A missing graphic is skipped, so ShowBar can pass its references without testing them. The tween
// works on the graphic through the raw pointer both closures hold, and gets a Ref to the same
// object.
void FadeGraphic(engine::ui::Graphic* graphic, float alpha, float seconds) {
    if (!graphic) return;
    engine::Tweens::Fade(
        engine::Ref<engine::Object>(graphic), [graphic] { return graphic->color; },
        [graphic](const glm::vec4& value) { graphic->color = value; }, alpha, seconds);
}

// Rounds to the nearest whole number and puts the sign in front: 41.6 reads "%42".
std::string Percent(float value) {
    return "%" + std::to_string(static_cast<long>(std::lround(value)));
}
} // namespace

void TutorialStartPanelView::Initialize() {
    // Looked up once, before the routine starts. When the world has none, Loading counts the
    // device as online.
    InternetController = engine::World::Current().FindObjectOfType<::rw::InternetController>();
    StartRoutine("Loading", Loading());
}

void TutorialStartPanelView::ShowBar() {
    if (backgroundImage) backgroundImage->Owner().SetActive(true);
    if (loadingSlider) {
        loadingSlider->Owner().SetActive(true);
        // The limits come from the same two fields that Loading compares with, so the bar starts
        // empty and ends at the value that triggers the scene change.
        loadingSlider->minValue = sliderMinValue;
        loadingSlider->maxValue = sliderMaxValue;
        loadingSlider->SetValue(sliderMinValue);
    }
    if (sliderText) sliderText->Owner().SetActive(true);
    FadeGraphic(sliderBackground.Get(), kBackgroundAlpha, kFadeSeconds);
    FadeGraphic(sliderFill.Get(), 1.0f, kFadeSeconds);
    FadeGraphic(sliderText.Get(), 1.0f, kFadeSeconds);
}

// Offline, the bar holds: the next scene needs the connection, and it goes on once it returns.
engine::Routine TutorialStartPanelView::Loading() {
    ShowBar();
    while (true) {
        // Without a slider the value counts as full, so the scene loads on the first pass and the
        // lines below can use loadingSlider untested.
        float value = loadingSlider ? loadingSlider->Value() : sliderMaxValue;
        if (value >= sliderMaxValue) {
            Loader::LoadScene(SceneTypes::GAME);
            co_return;
        }
        bool online = !InternetController || InternetController->connected();
        if (online) {
            // Scaling by the frame time makes the speed independent of the frame rate: at 60 units
            // per second, 0 to 100 takes about 1.7 seconds online.
            loadingSlider->SetValue(value + loadingSpeed * engine::World::Current().Time().deltaTime);
            if (sliderText) sliderText->SetText(Percent(loadingSlider->Value()));
        }
        co_await engine::NextFrame();
    }
}

} // namespace rw
