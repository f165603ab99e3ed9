// The statistics popup: a scrolling column of lines, each a beginning, the value in yellow and an end.
#include "content/screens/battle/BattlePieces.h"
#include "content/screens/menus/MenuPieces.h"
#include "interface/menu/StatsPopupCloseButtonView.h"
#include "menus/statistics/MapStatsPopUpPanelView.h"

namespace rw::menuscreen {
namespace {

// Builds the statistics popup in a hidden state and gives its view the pieces for filling the list
// later. One inactive line is made inside the scrolling content as the template, and that same
// content is the container, so the container already has one child before a real line is added.
// The wording comes separately from statisticsTexts, in English and Turkish, and carries no
// values.
constexpr glm::vec2 kLineSize{2200.0f, 180.0f};

engine::SceneObject& statisticsLine(RectTransform& list) {
    RectTransform& line = kit::panel(list, "Statistic", kit::PanelTone::Inset);
    line.sizeDelta = kLineSize;
    engine::ui::Label& text = kit::label(line, "Text", "", kit::TextStyle::Body);
    text.Owner().GetComponent<RectTransform>()->Stretch(30.0f);
    battlescreen::shrinkToFit(text);
    line.Owner().SetActive(false);
    return line.Owner();
}

} // namespace

// An entry holds texts but no key, so its position is all that identifies it: keep the order in
// step with whatever supplies the values. The first six read like "Enemies 12 defeated" in English
// but "Yenilen düşman: 12" in Turkish, which is why their Turkish end is blank.
std::vector<AchievementTextSettings> statisticsTexts() {
    return {
        {{"Enemies", "Yenilen düşman:"}, {"defeated", ""}},
        {{"Heroes", "Kaybedilen kahraman:"}, {"lost", ""}},
        {{"Elementalists", "Çağrılan büyücü:"}, {"summoned", ""}},
        {{"Melee heroes", "Çağrılan yakın dövüşçü:"}, {"summoned", ""}},
        {{"Ranged heroes", "Çağrılan menzilli kahraman:"}, {"summoned", ""}},
        {{"Support heroes", "Çağrılan destek kahramanı:"}, {"summoned", ""}},
        {{"Health stolen:", "Çalınan can:"}, {"", ""}},
        {{"Health regenerated:", "Yenilenen can:"}, {"", ""}},
        {{"Health from items:", "Eşyalardan gelen can:"}, {"", ""}},
        {{"Heroes unlocked:", "Açılan kahraman:"}, {"", ""}},
        {{"Upgrade levels:", "Geliştirme seviyesi:"}, {"", ""}},
        {{"Gold spent:", "Harcanan altın:"}, {"", ""}},
        {{"Green portals:", "Yeşil portal:"}, {"", ""}},
        {{"Red portals:", "Kırmızı portal:"}, {"", ""}},
        {{"Blue portals:", "Mavi portal:"}, {"", ""}},
        {{"Purple portals:", "Mor portal:"}, {"", ""}},
        {{"Yellow portals:", "Sarı portal:"}, {"", ""}},
    };
}

MapStatsPopUpPanelView& statisticsPopup(RectTransform& parent) {
    ListPopupParts parts =
        listPopup(parent, "StatisticsPopup", "Statistics", "İstatistikler", closeView<StatsPopupCloseButtonView>);
    auto& view = parts.popup.root.Owner().AddComponent<MapStatsPopUpPanelView>();
    view.mapStatsContainer = parts.list.content.Owner();
    view.mapStatsOrderTemplate = statisticsLine(parts.list.content);
    // Hidden once the view and its references are in place; the popup stays unseen until its root
    // is activated.
    parts.popup.root.Owner().SetActive(false);
    return view;
}

} // namespace rw::menuscreen
