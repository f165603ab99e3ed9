// The menu host: initialises the top bar, the bottom bar and the five tabs each time the game scene
// opens on the menu, and rebuilds the shop's skin offers when a skin is earned.
#pragma once
#include "interface/views/ButtonViewBase.h"
#include "interface/views/PanelViewBase.h"

#include <cstdint>

namespace rw {

struct EventArgs;
class ShopPanelView;

class MenuPanelView : public PanelViewBase {
    RW_COMPONENT(MenuPanelView)
public:
    static constexpr int32_t kDefaultMax = 10;

    engine::Ref<PanelViewBase> topPanel;
    engine::Ref<PanelViewBase> bottomPanel;
    engine::Ref<PanelViewBase> mapPanel;
    engine::Ref<PanelViewBase> heroePanel;
    engine::Ref<ShopPanelView> shopPanel;
    engine::Ref<PanelViewBase> upgradePanel;
    engine::Ref<PanelViewBase> knowledgePanel;
    engine::Ref<ButtonViewBase> firstSureCancelButton;
    engine::Ref<ButtonViewBase> secondSureCancelButton;
    int32_t current = 0;
    int32_t max = kDefaultMax;

    // The tabs, then the bars, then the two confirmation popups' cancel buttons.
    void Initialize() override;
    // EarnSkin: the shop's skin section is built again.
    void UpdateSkinPackage(EventArgs& args);
    PanelViewBase* GetMapPanel() const { return mapPanel.Get(); }
    void SelectionChangedRight();
    void SelectionChangedLeft();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace rw
