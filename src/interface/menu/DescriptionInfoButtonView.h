// A page button of the hero description popup: index 0 shows the information page, 1 the skin page.
#pragma once
#include "interface/views/ButtonViewBase.h"

#include <cstdint>

namespace rw {

class DescriptionInfoButtonView : public ButtonViewBase {
    RW_COMPONENT(DescriptionInfoButtonView)
public:
    static constexpr int32_t kInfoPage = 0;
    static constexpr int32_t kSkinPage = 1;

    engine::Ref<engine::SceneObject> infoParent;
    engine::Ref<engine::SceneObject> skinParent;
    int32_t index = kInfoPage;

    // The click exactly as a tap gives it, feedback included.
    void ClickManuel() { OnClickButton(); }

protected:
    void OnClickButton() override;
};

} // namespace rw
