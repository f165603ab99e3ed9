/*
 * Switches the popup to its settings page by toggling pages and tab markers, then hides this
 * button's own object.
 */
#include "interface/menu/SettingsPanelButtonView.h"

#include "engine/scene/SceneObject.h"

namespace rw {

namespace {

// An unset reference is skipped.
void SetShown(engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

void SettingsPanelButtonView::OnClickButton() {
    SetShown(statsPanel, false);
    SetShown(settingsPanel, true);
    SetShown(statsOn, false);
    SetShown(settingsOn, true);
    SetShown(statsOff, true);
    Owner().SetActive(false);
}

} // namespace rw
