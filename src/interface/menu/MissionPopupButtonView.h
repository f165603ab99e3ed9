// The map tab's missions button: opens the missions popup and fills it, and carries the marker
// that shows while some mission reward can be claimed.
#pragma once
#include "engine/tweens/TweenPlayer.h"
#include "interface/menu/PopupButtonView.h"

namespace rw {

class MissionPopupPanelView;

class MissionPopupButtonView : public PopupButtonView {
    RW_COMPONENT(MissionPopupButtonView)
public:
    engine::Ref<MissionPopupPanelView> missionPopupPanelView;
    engine::Ref<engine::SceneObject> notificationObject;
    engine::Ref<engine::TweenPlayer> markerTween; // the marker's authored pulse

    void Initialize() override;
    // The marker follows whether a mission reward waits to be claimed.
    void UpdateNotification();
    void ChangeNotification(bool visibility);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnClickButton() override;
};

} // namespace rw
