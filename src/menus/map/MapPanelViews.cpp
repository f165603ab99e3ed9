/*
 * Runs the map tab: it hands the battle energy price to the views that need it, prepares the popup
 * buttons and fills the carousel with one card per entry of MapSettings. Initialize builds the
 * cards first and then selects the first one. From then on the carousel's selection callback
 * drives the title, the neighbour indexes and the scroll buttons, and passes the change on as an
 * event. The no-ads button is hidden once the purchase flag is set, whether that is found at
 * enabling, at initializing or through the event.
 */
#include "menus/map/MapPanelViews.h"

#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include "interface/menu/BattleButtonView.h"
#include "interface/views/TextViewBase.h"
#include "menus/map/MapSinglePanelView.h"
#include <algorithm>

namespace rw {

namespace {

bool NoAdsBought() {
    GameManager* game = GameManager::Instance.Get();
    return game && game->noAds;
}

} // namespace

void MapPanelViews::OnEnable() {
    EventManager::RegisterEvent(EventTypes::TurnOffAds, this, &MapPanelViews::TurnOffAds);
    EventManager::RegisterEvent(EventTypes::ClickedMapButton, this, &MapPanelViews::SelectLastOpenedMap);
    if (NoAdsBought()) TurnOffAds();
}

void MapPanelViews::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::TurnOffAds, this, &MapPanelViews::TurnOffAds);
    EventManager::UnregisterEvent(EventTypes::ClickedMapButton, this, &MapPanelViews::SelectLastOpenedMap);
}

// The battle button gets its price before its own Initialize runs. The cards are built before a
// page is selected, so the selection applies to the new pages.
void MapPanelViews::Initialize() {
    if (BattleButtonView* battle = battleButton.Get()) battle->SetEnergyCost(energyCost);
    GameManager* game = GameManager::Instance.Get();
    if (game && game->UIManager) game->UIManager->SetEnergyCost(energyCost);
    if (BattleButtonView* battle = battleButton.Get()) battle->Initialize();
    for (ButtonViewBase* button : {missionPopupButton.Get(), statsPopupButton.Get(), settingsPopupButton.Get(),
                                   missionCloseButton.Get(), statsCloseButton.Get(), settingsCloseButton.Get()})
        if (button) button->Initialize();
    if (NoAdsBought()) {
        TurnOffAds();
    } else if (ButtonViewBase* noAds = noAdsButton.Get()) {
        noAds->Owner().SetActive(true);
        noAds->Initialize();
    }
    // The menu is built at every entry; the carousel keeps one listener.
    if (engine::ui::Carousel* carousel = mapScrollRect.Get(); carousel && !listening) {
        carousel->onSelectionChanged.AddListener(this, &MapPanelViews::OnSelectionChange);
        listening = true;
    }
    UpdateMapVisual();
    SelectLastOpenedMap();
}

void MapPanelViews::TurnOffAds() {
    if (ButtonViewBase* noAds = noAdsButton.Get()) noAds->Owner().SetActive(false);
}

// Rebuilds the cards from scratch, so repeated calls do not pile up duplicates. Without a template
// or a container nothing is changed.
void MapPanelViews::UpdateMapVisual() {
    MapSinglePanelView* templ = mapTemplate.Get();
    engine::SceneObject* container = mapContainer.Get();
    if (!templ || !container) return;
    templ->Owner().SetActive(false);
    // The template may itself sit in the container, so it is spared: the clones below are made
    // from it.
    for (const auto& child : container->Children())
        if (child.get() != &templ->Owner()) engine::World::Current().Destroy(*child);
    std::vector<engine::ui::RectTransform*> pages;
    for (const rw::MapSettings& settings : MapSettings) {
        engine::SceneObject& clone = engine::World::Current().Instantiate(templ->Owner(), container, false);
        // The template was switched off above, so each clone is switched on explicitly.
        clone.SetActive(true);
        MapSinglePanelView* card = clone.GetComponent<MapSinglePanelView>();
        card->Initialize(settings);
        card->SetIsOpened(settings.IsOpened);
        CheckMapOpened(*card);
        pages.push_back(engine::ui::RectOf(clone));
    }
    if (engine::ui::Carousel* carousel = mapScrollRect.Get()) carousel->SetPages(pages);
}

void MapPanelViews::CheckMapOpened(MapSinglePanelView& card) {
    if (card.GetIsOpened())
        card.CloseLockImage();
    else
        card.OpenLockImage();
}

// An index outside the list, or a map with no names, leaves the old title standing. A language
// without its own name falls back to the first: with one name and language 1, names[0] is shown.
void MapPanelViews::ShowTitle(int index) {
    engine::ui::Label* title = mapTitleText.Get();
    if (!title || index < 0 || static_cast<size_t>(index) >= MapSettings.size()) return;
    const std::vector<std::string>& names = MapSettings[static_cast<size_t>(index)].MapNames;
    if (names.empty()) return;
    size_t language = static_cast<size_t>(std::max(0, TextViewBase::CurrentLanguage()));
    title->SetText(names[language < names.size() ? language : 0]);
}

// The title is set directly as well, so it is right even when there is no carousel to report a
// selection.
void MapPanelViews::SelectLastOpenedMap() {
    ShowTitle(0);
    if (engine::ui::Carousel* carousel = mapScrollRect.Get()) carousel->SelectPage(0);
}

void MapPanelViews::OnSelectionChange(int index) {
    int count = static_cast<int>(MapSettings.size());
    // An empty list stops here, since the remainders below would divide by zero.
    if (count == 0) return;
    currentIndex = index;
    // The neighbours wrap around: with 3 maps, index 0 has previous 2 and next 1, and index 2 has
    // next 0. Adding count first keeps the left side from going negative at index 0.
    previousIndex = (count + index - 1) % count;
    nextIndex = (index + 1) % count;
    ShowTitle(index);
    // The indexes wrap, but the back button is still hidden on the first card.
    if (engine::SceneObject* back = scrollBackButton.Get()) back->SetActive(index != 0);
    if (engine::SceneObject* forward = scrollForwardButton.Get()) forward->SetActive(index == 0 || index != count - 1);
    EventManager::InvokeEvent(EventTypes::OnSelectionChange);
}

} // namespace rw
