// The menu's economy and progression popups, each built under a given parent, hidden, with its view.
#pragma once
#include "content/ui/Kit.h"
#include "core/tuning/ChestShopSettings.h"
#include "core/tuning/ItemCardSettings.h"
#include "core/tuning/ShopOffers.h"
#include "core/tuning/WeeklyRewardsSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/tweens/TweenPlayer.h"
#include "menus/statistics/AchievementTextSettings.h"

#include <string>
#include <vector>

namespace rw {
class HeroePanelView;
class ObjectPool;
class MissionPopupPanelView;
class MapStatsPopUpPanelView;
class WeeklyRewardsPanelView;
class UpgradePanelView;
class ShopPanelView;
class MenuPanelView;
class ChestTimerManager;
class KnowledgePanelView;
class RewardPileView;
class LastPlayedRewardsPanelView;
class BuyButtonView;
class SurePanelCancelButtonView;
class PopupButtonView;
} // namespace rw

namespace rw::menuscreen {

using kit::RectTransform;

// A popup of one scrolling list under its bilingual title, as the missions and the statistics show
// theirs: the popup's parts, its close button's view (made by `closeView` on the close button and
// wired to close the popup), and the list, its rows spaced by the theme. The caller hides it.
struct ListPopupParts {
    kit::PopupParts popup;
    PopupButtonView& close;
    kit::ScrollListParts list;
};
using CloseViewMaker = PopupButtonView& (*)(engine::SceneObject& button);
ListPopupParts listPopup(RectTransform& parent, const std::string& name, const std::string& english,
                         const std::string& turkish, CloseViewMaker closeView);
template <class Close> PopupButtonView& closeView(engine::SceneObject& button) {
    return button.AddComponent<Close>();
}

// The missions popup: a scrolling list of mission rows with their claim buttons.
MissionPopupPanelView& missionsPopup(RectTransform& parent);
// The lifetime statistics popup: one line per statistic.
MapStatsPopUpPanelView& statisticsPopup(RectTransform& parent);
// The seven-day login calendar with its cells, drawing from `settings`.
WeeklyRewardsPanelView& weeklyRewardsPopup(RectTransform& parent, const WeeklyRewardsSettings& settings);
// The upgrade screen's rows for `cards`, filling a tab's page (shown by the tab itself).
UpgradePanelView& upgradesPanel(RectTransform& parent, const std::vector<ItemCardSettings>& cards);
// The shop tab's page in the menu's shop panel, its confirmation popup under `canvas`, and the
// shortcuts into it: over the top bar's counters and, for the chests, on the map tab.
ShopPanelView& shopTab(RectTransform& canvas, MenuPanelView& host, ChestTimerManager& timers,
                       const std::vector<ChestShopSettings>& chestList, const ShopOffers& offers);
// The knowledge track's rows for `track`'s level table, filling a tab's page.
void knowledgeTrack(RectTransform& content, KnowledgePanelView& track);

// A purchase's confirmation popup under `canvas`, hidden: its dimmed background, its body, the pay
// button that buys, and the cancel button's view (the close button has one of its own).
struct ConfirmPopupParts {
    engine::ui::Image& background;
    RectTransform& body;
    BuyButtonView& pay;
    SurePanelCancelButtonView& cancel;
};
ConfirmPopupParts confirmPopup(RectTransform& canvas, const std::string& name, glm::vec2 bodySize, glm::vec2 buttonSize,
                               float edge);

// The counters the reward icons fly into.
struct PileDestinations {
    RectTransform* gold = nullptr;
    RectTransform* xp = nullptr;
    RectTransform* diamond = nullptr;
    RectTransform* energy = nullptr;
};
// The reward fly-in overlay over the whole of `canvas`; build it after every popup it flies over.
RewardPileView& rewardPile(RectTransform& canvas, const PileDestinations& destinations);
// The last run's payout shown again, gold then experience, each collected with its flight.
LastPlayedRewardsPanelView& lastRunPopup(RectTransform& parent, const PileDestinations& destinations);

// A button's notification marker, hidden, with its pulse.
struct Marker {
    engine::SceneObject& object;
    engine::TweenPlayer& pulse;
};
Marker notificationMarker(RectTransform& button);
// The settings popup's quit button, `y` below the top of its contents.
void quitButton(RectTransform& content, float y);
// A corner button one step below `below` that opens the last-run popup.
void lastRunButton(RectTransform& below, LastPlayedRewardsPanelView& popup);
// The heroes tab inside the menu's heroes panel, from the heroes the pool can field, offering the
// skins of the shop's list; its description and confirmation popups go under `canvas`, and
// `previewCamera` films its models.
HeroePanelView& heroesTab(RectTransform& canvas, MenuPanelView& host, const ObjectPool& pool,
                          const std::vector<SkinShopSettings>& skins, engine::SceneObject& previewCamera);
// The seventeen statistics lines' halves in English and Turkish, in the statistics' order.
std::vector<AchievementTextSettings> statisticsTexts();

} // namespace rw::menuscreen
