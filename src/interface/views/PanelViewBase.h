// The base of panels and popups: the panel's own image is the full-screen dim background and its
// first child's rectangle is the body that scales in and out. Stand-in until the view layer lands.
#pragma once
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "interface/views/ViewBase.h"

namespace rw {

class PanelViewBase : public ViewBase {
    RW_COMPONENT(PanelViewBase)
public:
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::RectTransform> rectTransform;

    void Initialize() override {
        image = Owner().GetComponent<engine::ui::Image>();
        rectTransform = Owner().ChildCount() > 0 ? engine::ui::RectOf(Owner().Child(0)) : nullptr;
    }
    virtual void OpenPanel() {}
    virtual void ClosePanel() {}
};

} // namespace rw
