// The map tab: a carousel of map cards with the selected map's name, the battle button with its
// energy price, the buttons of the missions, statistics and settings popups, and the no-ads button.
#pragma once
#include "engine/ui/Carousel.h"
#include "engine/ui/Label.h"
#include "interface/views/ButtonViewBase.h"
#include "interface/views/PanelViewBase.h"
#include "menus/map/MapSettings.h"

#include <cstdint>
#include <vector>

namespace rw {

class BattleButtonView;
class MapSinglePanelView;

class MapPanelViews : public PanelViewBase {
    RW_COMPONENT(MapPanelViews)
public:
    engine::Ref<BattleButtonView> battleButton;
    engine::Ref<ButtonViewBase> missionPopupButton;
    engine::Ref<ButtonViewBase> statsPopupButton;
    engine::Ref<ButtonViewBase> settingsPopupButton;
    engine::Ref<ButtonViewBase> missionCloseButton;
    engine::Ref<ButtonViewBase> statsCloseButton;
    engine::Ref<ButtonViewBase> settingsCloseButton;
    engine::Ref<ButtonViewBase> noAdsButton;
    int32_t energyCost = 0;
    std::vector<rw::MapSettings> MapSettings;
    int32_t currentIndex = 0;
    int32_t previousIndex = 0;
    int32_t nextIndex = 0;
    engine::Ref<engine::SceneObject> mapContainer;
    engine::Ref<MapSinglePanelView> mapTemplate;
    engine::Ref<engine::ui::Label> mapTitleText;
    engine::Ref<engine::ui::Carousel> mapScrollRect;
    engine::Ref<engine::SceneObject> scrollBackButton;
    engine::Ref<engine::SceneObject> scrollForwardButton;

    void Initialize() override;
    // TurnOffAds: the removal of advertisements is bought.
    void TurnOffAds();
    void UpdateMapVisual();
    // ClickedMapButton: back to the first card.
    void SelectLastOpenedMap();
    void OnSelectionChange(int index);
    void CheckMapOpened(MapSinglePanelView& card);

    // The purchase may have finished while another tab was shown.
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTitle(int index);
    bool listening = false;
};

} // namespace rw
