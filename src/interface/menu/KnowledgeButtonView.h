// The bottom bar's knowledge tab, with a marker while a knowledge gift can be claimed.
#pragma once
#include "interface/menu/BottomTabButtonView.h"

namespace rw {

class KnowledgePanelView;

class KnowledgeButtonView : public BottomTabButtonView {
    RW_COMPONENT(KnowledgeButtonView)
public:
    engine::Ref<engine::SceneObject> notificationObject;
    engine::Ref<KnowledgePanelView> knowledgePanelView;

    void Initialize() override;
    // Shows the marker while a knowledge gift can be claimed.
    void UpdateNotification();
    void ChangeNotification(bool visibility);

protected:
    void AfterSelect() override;
};

} // namespace rw
