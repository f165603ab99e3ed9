// Bounces its image on request, for trying the interface's bounce from a control in a screen.
#pragma once
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace rw {

class TestUIAnimation : public engine::Component {
    RW_COMPONENT(TestUIAnimation)
public:
    static constexpr float kScaleFactor = 1.2f;
    static constexpr float kSeconds = 0.5f;

    engine::Ref<engine::ui::Image> targetImage;

    void Awake() override { targetImage = Owner().GetComponent<engine::ui::Image>(); }
    void PlayAnimation();
};

} // namespace rw
