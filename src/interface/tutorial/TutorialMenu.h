// The menu part of the tutorial: after the battle tutorial, the first visit to the menu points
// in turn at the level bar, the knowledge screen, the upgrade screen and one upgrade bought with
// gold; the purchase ends it for good.
#pragma once
#include "core/events/EventArgs.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace rw {

class KnowledgeButtonView;
class UpgradeButtonView;

class TutorialMenu : public engine::Component {
    RW_COMPONENT(TutorialMenu)
public:
    static constexpr float kKnowledgeSeconds = 4.0f; // the knowledge screen stays up this long at most
    static constexpr int kLastStage = 8;

    engine::Ref<engine::SceneObject> LevelDark;
    engine::Ref<engine::SceneObject> KnowledgeDark;
    engine::Ref<engine::SceneObject> UpgradeDark;
    engine::Ref<engine::SceneObject> BuyUpgradeDark;
    engine::Ref<engine::SceneObject> KnowLedgeInfoDark;
    engine::Ref<engine::SceneObject> Map;
    engine::Ref<engine::SceneObject> Upgrade;
    engine::Ref<KnowledgeButtonView> KnowledgeButton;
    engine::Ref<UpgradeButtonView> UpgradeButton;
    int Count = 0;
    bool bought = false;

    void Initialize();
    void SetBought(EventArgs& args);
    void OnClickKnowledge();
    void OnClickUpgrade();
    void OnDestroy() override;

private:
    float timer = 0.0f;
    engine::Routine TutorialRoutine();
    void HandleStage();
};

} // namespace rw
