// The continue panel's continue button: the saved run goes on where it stopped.
#pragma once
#include "interface/views/ButtonViewBase.h"

namespace rw {

class ContinueButtonView : public ButtonViewBase {
    RW_COMPONENT(ContinueButtonView)
public:
    // The menu-only camera, hidden by every run start.
    engine::Ref<engine::SceneObject> rawCamera;

protected:
    void OnClickButton() override;
};

} // namespace rw
