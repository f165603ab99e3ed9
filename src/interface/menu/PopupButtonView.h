// The base of the menu buttons that open or close a popup with the scale animation: the popup's
// dimming background and its body.
#pragma once
#include "engine/ui/Image.h"
#include "interface/views/ButtonViewBase.h"

namespace rw {

class PopupButtonView : public ButtonViewBase {
public:
    using ButtonViewBase::ButtonViewBase;
    static constexpr float kSeconds = 0.25f;
    static constexpr float kDimAlpha = 0.5f;

    engine::Ref<engine::ui::Image> background;
    // The popup's body (the button's own rectangle is the base's `rectTransform`).
    engine::Ref<engine::ui::RectTransform> popupRect;

protected:
    void OpenPopup(float fade);
    void ClosePopup();
};

} // namespace rw
