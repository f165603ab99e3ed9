#include "interface/menu/StatsPopupButtonView.h"

#include "engine/scene/SceneObject.h"
#include "menus/statistics/MapStatsPopUpPanelView.h"

namespace rw {

void StatsPopupButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    // The rows are filled before the popup grows, so it never opens on stale numbers.
    if (background)
        if (auto* panel = background->Owner().GetComponent<MapStatsPopUpPanelView>()) panel->Initialize();
    OpenPopup(kDimAlpha);
}

} // namespace rw
