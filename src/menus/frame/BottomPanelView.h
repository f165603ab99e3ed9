// The menu's bottom bar: five tabs that switch among the five tab panels (0 map, 1 heroes, 2 shop,
// 3 upgrades, 4 knowledge), the selected tab larger, its icon raised and its plate lit.
#pragma once
#include "engine/base/Image.h"
#include "engine/routines/Routine.h"
#include "interface/views/ButtonViewBase.h"
#include "interface/views/PanelViewBase.h"

#include <array>
#include <glm/vec3.hpp>
#include <memory>

namespace rw {

struct EventArgs;

class BottomPanelView : public PanelViewBase {
    RW_COMPONENT(BottomPanelView)
public:
    static constexpr int kTabCount = 5;
    static constexpr int kMapTab = 0;
    static constexpr int kShopTab = 2;
    static constexpr float kFirstSelectDelaySeconds = 0.5f;

    engine::Ref<engine::SceneObject> mapPanel;
    engine::Ref<engine::SceneObject> heroesPanel;
    engine::Ref<engine::SceneObject> shopPanel;
    engine::Ref<engine::SceneObject> upgradePanel;
    engine::Ref<engine::SceneObject> knowledgePanel;
    engine::Ref<engine::SceneObject> missionPanel;
    engine::Ref<engine::SceneObject> chestPanel;
    engine::Ref<ButtonViewBase> mapButton;
    engine::Ref<ButtonViewBase> heroesButton;
    engine::Ref<ButtonViewBase> shopButton;
    engine::Ref<ButtonViewBase> upgradeButton;
    engine::Ref<ButtonViewBase> knowladgeButton;
    glm::vec2 selectedSize{200.0f, 200.0f};
    glm::vec2 reducedSize{150.0f, 150.0f};
    glm::vec3 childImageOriginalPos{0.0f, 57.0f, 0.0f};
    glm::vec3 childImageTargetPos{0.0f, 182.0f, 0.0f};
    float scaleDuration = 0.5f;
    std::shared_ptr<const engine::Image> selectedImage;
    std::shared_ptr<const engine::Image> nonSelectedImage;
    engine::Ref<engine::SceneObject> mapRaws;
    bool gameStartedFirstTime = false;

    // Prepares the tabs, shows every panel so each registers its events, and selects the map tab
    // half a second later.
    void Initialize() override;
    // ClickedBottomButton (IntArgs): selects that tab.
    void UpdateVisual(EventArgs& args);
    void Select(int index);
    // OpenShopPanel: selects the shop at once.
    void OpenShopPanel();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine FirstSelection();
    void OpenSelectedOne(int index);
    void ScaleSelectedOne(int index);
    void SpriteSelectedOne(int index);
    std::array<engine::SceneObject*, kTabCount> Panels() const;
    std::array<ButtonViewBase*, kTabCount> Buttons() const;
};

} // namespace rw
