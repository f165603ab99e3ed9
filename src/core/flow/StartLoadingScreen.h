// The boot screen: a loading bar that moves only while the device is online, and the terms popup
// of a first start. The bar is only a display; the next scene is opened when the save record has
// been read (and, on a first start, once the terms have been accepted).
#pragma once
#include "core/enums/SceneTypes.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "interface/views/PanelViewBase.h"

#include <optional>

namespace rw {

struct EventArgs;
class TermsButtonView;
class TermsToggleView;
class InternetController;
class GameServicesManager;

class StartLoadingScreen : public PanelViewBase {
    RW_COMPONENT(StartLoadingScreen)
public:
    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kBarBackgroundAlpha = 0.3f;
    static constexpr float kTermsFadeSeconds = 0.25f;
    static constexpr float kFullBarHoldSeconds = 2.0f;

    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<engine::ui::Image> secondBackgroundImage;
    engine::Ref<engine::ui::Slider> loadingSlider;
    engine::Ref<engine::ui::Label> sliderText;
    engine::Ref<engine::ui::Image> sliderBackground;
    engine::Ref<engine::ui::Image> sliderFill;
    float loadingSpeed = 40.0f; // bar units per second
    engine::Ref<engine::ui::Image> popupBackground;
    engine::Ref<engine::ui::RectTransform> popupRectTransform;
    engine::Ref<TermsButtonView> buttonView;
    engine::Ref<TermsToggleView> toggleView;
    float sliderMaxValue = 100.0f;
    float sliderMinValue = 0.0f;
    engine::Ref<engine::ui::Label> debugText;
    engine::Ref<::rw::InternetController> InternetController;
    engine::Ref<::rw::GameServicesManager> GameServicesManager;

    // Starts the loading bar.
    void Initialize() override;
    void OnComplete(EventArgs& payload);
    void SetAcceptBool();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Loading();
    void ShowBarValue(float value);
    bool TermsPending() const;
    void ShowTerms();
    void OpenNextScene();
    void StopListeningForLoad();

    float barValue_ = 0.0f;
    bool loadHandled_ = false;
    bool listeningForLoad_ = false;
    std::optional<SceneTypes> nextScene_;
};

} // namespace rw
