/*
 * Ties the object's switch to OnClickToggle, removing just its own listener first so that those of
 * others stay.
 */
#include "interface/views/ToggleViewBase.h"

#include "engine/scene/SceneObject.h"

namespace rw {

void ToggleViewBase::Initialize() {
    toggle = Owner().GetComponent<engine::ui::Toggle>();
    if (!toggle) return;
    toggle->onValueChanged.RemoveListener(this, &ToggleViewBase::OnClickToggle);
    toggle->onValueChanged.AddListener(this, &ToggleViewBase::OnClickToggle);
}

} // namespace rw
