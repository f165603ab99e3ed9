/*
 * Opens the dimmed popup, then initializes the settings panel component found on the background's
 * own object.
 */
#include "interface/menu/SettingPopupButtonView.h"

#include "engine/scene/SceneObject.h"
#include "menus/frame/SettingsPanelView.h"

namespace rw {

void SettingPopupButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    OpenPopup(kDimAlpha);
    // OpenPopup tests background for itself; this test protects the lookup below.
    if (!background) return;
    if (SettingsPanelView* panel = background->Owner().GetComponent<SettingsPanelView>()) panel->Initialize();
}

} // namespace rw
