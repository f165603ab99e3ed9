// The loading bar that closes the battle tutorial: a curtain, a bar that fills while the device
// is online, and the move to the GAME scene once the bar is full.
#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace rw {

class InternetController;

class TutorialStartPanelView : public engine::Component {
    RW_COMPONENT(TutorialStartPanelView)
public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kBackgroundAlpha = 0.3f;

    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<engine::ui::Slider> loadingSlider;
    engine::Ref<engine::ui::Label> sliderText;
    engine::Ref<engine::ui::Image> sliderBackground;
    engine::Ref<engine::ui::Image> sliderFill;
    float loadingSpeed = 60.0f; // bar units per second
    float sliderMaxValue = 100.0f;
    float sliderMinValue = 0.0f;
    engine::Ref<::rw::InternetController> InternetController;

    void Initialize();

private:
    engine::Routine Loading();
    void ShowBar();
};

} // namespace rw
