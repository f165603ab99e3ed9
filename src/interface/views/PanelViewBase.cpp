/*
 * Looks up the panel's two parts on each Initialize; a childless panel gets no rectangle.
 */
#include "interface/views/PanelViewBase.h"

#include "engine/scene/SceneObject.h"

namespace rw {

void PanelViewBase::Initialize() {
    image = Owner().GetComponent<engine::ui::Image>();
    rectTransform = Owner().ChildCount() > 0 ? engine::ui::RectOf(Owner().Child(0)) : nullptr;
}

} // namespace rw
