// The hero description popup's close button: hides the popup at once, turns it back to its
// information page for the next opening and tells the heroes screen to show the model again.
#pragma once
#include "engine/ui/Image.h"
#include "interface/views/ButtonViewBase.h"

namespace rw {

class DescriptionInfoButtonView;

class DescriptionCloseButtonView : public ButtonViewBase {
    RW_COMPONENT(DescriptionCloseButtonView)
public:
    engine::Ref<engine::ui::Image> descriptionPanel;
    // The popup body; the close does not animate it.
    engine::Ref<engine::ui::RectTransform> descriptionBG;
    engine::Ref<DescriptionInfoButtonView> infoButton;

protected:
    void OnClickButton() override;
};

} // namespace rw
