// The base of the confirmation popups' buttons: the popup's backdrop and body, closed with the
// scale animation.
#pragma once
#include "engine/ui/Image.h"
#include "interface/views/ButtonViewBase.h"

namespace rw {

class SurePopupButtonView : public ButtonViewBase {
public:
    using ButtonViewBase::ButtonViewBase;
    static constexpr float kSeconds = 0.25f;

    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::RectTransform> surePanel;

protected:
    void OpenSurePanel();
    void CloseSurePanel();
};

} // namespace rw
