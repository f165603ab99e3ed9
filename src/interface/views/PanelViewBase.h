// The base of panels and popups: the panel's own image is the full-screen dim background and its
// first child's rectangle is the body that scales in and out.
#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "interface/views/ViewBase.h"

namespace rw {

class PanelViewBase : public ViewBase {
    RW_COMPONENT(PanelViewBase)
public:
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::RectTransform> rectTransform;

    void Initialize() override;
    virtual void OpenPanel() {}
    virtual void ClosePanel() {}
};

} // namespace rw
