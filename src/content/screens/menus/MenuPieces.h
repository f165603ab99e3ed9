// The menu's economy and progression popups, each built under a given parent, hidden, with its view.
#pragma once
#include "content/ui/Kit.h"
#include "menus/statistics/AchievementTextSettings.h"

#include <vector>

namespace rw {
class MissionPopupPanelView;
class MapStatsPopUpPanelView;
} // namespace rw

namespace rw::menuscreen {

using kit::RectTransform;

// The missions popup: a scrolling list of mission rows with their claim buttons.
MissionPopupPanelView& missionsPopup(RectTransform& parent);
// The lifetime statistics popup: one line per statistic.
MapStatsPopUpPanelView& statisticsPopup(RectTransform& parent);
// The seventeen statistics lines' halves in English and Turkish, in the statistics' order.
std::vector<AchievementTextSettings> statisticsTexts();

} // namespace rw::menuscreen
