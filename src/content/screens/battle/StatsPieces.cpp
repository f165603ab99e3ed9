// The pause popup's statistics page and the skills summary's stat labels.
#include "content/screens/battle/StatsPieces.h"

#include "content/screens/battle/BattlePieces.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "interface/battle/PausePanelView.h"
#include "interface/menu/SettingsPanelButtonView.h"
#include "interface/stats/ArmorTextView.h"
#include "interface/stats/AttackSpeedTextView.h"
#include "interface/stats/AttackTextView.h"
#include "interface/stats/CritTextView.h"
#include "interface/stats/DodgeTextView.h"
#include "interface/stats/ElementalistTextView.h"
#include "interface/stats/HPRegenTextView.h"
#include "interface/stats/HarvestingTextView.h"
#include "interface/stats/HealthTextView.h"
#include "interface/stats/LifeStealTextView.h"
#include "interface/stats/MeleeTextView.h"
#include "interface/stats/MoveSpeedTextView.h"
#include "interface/stats/RangeTextView.h"
#include "interface/stats/SkillPowerTextView.h"
#include "interface/stats/SkillSpeedTextView.h"
#include "interface/stats/StatsPanelOpenView.h"
#include "interface/stats/StatsTemplateViewBase.h"
#include "interface/stats/UltiPowerTextView.h"
#include "interface/stats/UltiSpeedTextView.h"

#include <algorithm>
#include <string>

namespace rw::battlescreen {
namespace {

constexpr float kTabHeight = 360.0f; // a whole touch target
constexpr float kTabGap = 30.0f;
constexpr glm::vec2 kRowSize{1800.0f, 120.0f};
constexpr float kRowGap = 10.0f;                // tight, so that every stat shows at once with no scrolling
// Feeds just the height sum in fitAllRows. A list with more rows than this would run past the
// page's edge.
constexpr int kStatRows = 18;                   // the squad stats the page lists
constexpr glm::vec2 kLabelCell{680.0f, 110.0f}; // three to a line
// Of the 680 units, 421.6 go to the name and 258.4 to the value.
constexpr float kNameShare = 0.62f;             // of a label cell, the rest holds the value

// The two faces of one tab, stacked on the same spot, so one of them has to be inactive at any
// time. statsPage sets the starting pair.
struct Tab {
    engine::SceneObject& on;
    kit::ButtonParts off;
};

// A page tab: its lit plate while its page shows, else a button to show it.
Tab pageTab(RectTransform& strip, const std::string& name, const std::string& english, const std::string& turkish,
            float side) {
    // Half the strip less one gap. On a strip 1800 wide a tab is 870 wide and the centres lie at
    // -450 and 450, which leaves 30 between the tabs and 15 free at either end.
    const glm::vec2 size{strip.sizeDelta.x * 0.5f - kTabGap, kTabHeight};
    // side is -1 for the left tab and 1 for the right one.
    const glm::vec2 at{side * (size.x + kTabGap) * 0.5f, 0.0f};
    kit::ButtonParts on = kit::button(strip, name + "On", english, kit::ButtonRole::Battle, size);
    on.rect.anchoredPosition = at;
    on.button.SetEnabled(false); // a plate, not a button, while its page shows
    bilingualCaption(*on.label, english, turkish);
    kit::ButtonParts off = kit::button(strip, name + "Tab", english, kit::ButtonRole::Neutral, size);
    off.rect.anchoredPosition = at;
    bilingualCaption(*off.label, english, turkish);
    // The first member refers to the scene object, not to the local parts, so it stays valid after
    // the return.
    return {on.rect.Owner(), off};
}

// Builds the one pattern row of the list. Both labels start empty, and the view on the row holds
// them so that their texts can be set later.
engine::SceneObject& statRow(RectTransform& list) {
    RectTransform& row = kit::node(list, "Stat", kRowSize);
    auto& view = row.Owner().AddComponent<StatsTemplateViewBase>();
    engine::ui::Label& name = kit::label(row, "Name", "", kit::TextStyle::Body);
    name.alignment = engine::ui::TextAlign::Left;
    // 0.66 and 0.32 of 1800 give the name 1188 units and the values 576, so 36 stay free between
    // them.
    engine::ui::RectOf(name.Owner())->Place({0.0f, 0.5f}, {kRowSize.x * 0.66f, kRowSize.y});
    // With the pivot on the same edge as the anchor, the label extends inward from the row's edge
    // instead of straddling it.
    engine::ui::RectOf(name.Owner())->pivot = {0.0f, 0.5f};
    shrinkToFit(name);
    engine::ui::Label& values = kit::label(row, "Value", "", kit::TextStyle::Body);
    values.alignment = engine::ui::TextAlign::Right;
    engine::ui::RectOf(values.Owner())->Place({1.0f, 0.5f}, {kRowSize.x * 0.32f, kRowSize.y});
    engine::ui::RectOf(values.Owner())->pivot = {1.0f, 0.5f};
    shrinkToFit(values);
    view.name = name;
    view.values = values;
    // A pattern, not a stat to show: statsPage passes it on as statsTemplate.
    row.Owner().SetActive(false);
    return row.Owner();
}

// A page that hid some stats below its edge would give no hint that it scrolls: the popup's body
// grows until the page, which stretches with it, holds every row.
void fitAllRows(RectTransform& body, const RectTransform& page) {
    const float rows = static_cast<float>(kStatRows);
    const float listPadding = 2.0f * kit::Theme::Default().spacing;
    // 18 rows of 120 and 17 gaps of 10 make 2160 + 170 = 2330, plus the theme's spacing twice. The
    // gap must be the one the list really uses, which is why statsPage overrides the list's
    // spacing.
    const float needed = rows * kRowSize.y + (rows - 1.0f) * kRowGap + listPadding;
    // For a stretched rect sizeDelta is the difference to its parent, negative for an inset, so
    // the sum is the page's real height.
    const float shown = body.sizeDelta.y + page.sizeDelta.y; // the page stretches over the body
    // Growing the body by the shortfall grows the page by the same amount. The max keeps a body
    // that is already tall enough from shrinking.
    body.sizeDelta.y += std::max(0.0f, needed - shown);
}

// Adds one name and value pair to the grid. Stat can be any view with the fields names, nameText
// and valueText; it sits on the name label's object but drives both labels. The English text also
// serves as the cell's node name.
template <class Stat> void statLabel(RectTransform& grid, const std::string& english, const std::string& turkish) {
    RectTransform& cell = kit::node(grid, english, kLabelCell);
    engine::ui::Label& name = kit::label(cell, "Name", english, kit::TextStyle::Small);
    name.alignment = engine::ui::TextAlign::Left;
    engine::ui::RectOf(name.Owner())->Place({0.0f, 0.5f}, {kLabelCell.x * kNameShare, kLabelCell.y});
    engine::ui::RectOf(name.Owner())->pivot = {0.0f, 0.5f};
    shrinkToFit(name);
    engine::ui::Label& value = kit::label(cell, "Value", "", kit::TextStyle::Small);
    value.alignment = engine::ui::TextAlign::Right;
    engine::ui::RectOf(value.Owner())->Place({1.0f, 0.5f}, {kLabelCell.x * (1.0f - kNameShare), kLabelCell.y});
    engine::ui::RectOf(value.Owner())->pivot = {1.0f, 0.5f};
    shrinkToFit(value);
    auto& view = name.Owner().AddComponent<Stat>();
    view.names = {english, turkish};
    view.nameText = name;
    view.valueText = value;
}

} // namespace

// Turns the popup's existing contents into the settings page and lays a second page over the same
// area. The order matters: the settings page is shortened first, the body then grows to fit, and
// the statistics page copies the settings page's finished rect.
void statsPage(PausePanelView& view, const kit::PopupParts& popup) {
    RectTransform& settings = popup.content;
    // The tabs take the top of the contents' area; both pages share the rest.
    const kit::Theme& theme = kit::Theme::Default();
    RectTransform& strip = kit::node(popup.body, "Tabs");
    const float top = theme.titleHeight + theme.padding * 1.5f;
    // Hung from the body's top edge, so the strip keeps its distance to the title when fitAllRows
    // makes the body taller.
    strip.Place({0.5f, 1.0f}, {popup.body.sizeDelta.x - 2.0f * theme.padding, kTabHeight}, {0.0f, -top});
    strip.pivot = {0.5f, 1.0f};
    settings.sizeDelta.y -= kTabHeight + kTabGap;
    // Losing 360 + 30 = 390 units of height pulls both edges of a centred rect in by 195. Moving
    // it down 195 puts the bottom edge back and frees the full 390 at the top for the tabs.
    settings.anchoredPosition.y -= (kTabHeight + kTabGap) * 0.5f;
    fitAllRows(popup.body, settings);

    RectTransform& stats = kit::node(popup.body, "StatsPage");
    stats.SetAnchors(settings.anchorMin, settings.anchorMax);
    stats.sizeDelta = settings.sizeDelta;
    stats.anchoredPosition = settings.anchoredPosition;
    kit::ScrollListParts list = kit::scrollList(stats, "List", {kRowSize.x, 100.0f});
    list.view.Stretch();
    // Relies on scrollList having put a VerticalLayoutGroup on its content.
    list.content.Owner().GetComponent<engine::ui::VerticalLayoutGroup>()->spacing = kRowGap;
    engine::SceneObject& row = statRow(list.content);
    stats.Owner().SetActive(false);

    Tab settingsTab = pageTab(strip, "Settings", "Settings", "Ayarlar", -1.0f);
    Tab statsTab = pageTab(strip, "Stats", "Stats", "İstatistikler", 1.0f);
    // The views go on the unlit faces, since those are the ones to press while the other page
    // shows. Each view is given the other tab's button; its own is the object it sits on.
    auto& toSettings = settingsTab.off.rect.Owner().AddComponent<SettingsPanelButtonView>();
    auto& toStats = statsTab.off.rect.Owner().AddComponent<StatsPanelOpenView>();
    toSettings.statsOn = statsTab.on;
    toSettings.statsOff = statsTab.off.rect.Owner();
    toSettings.settingsOn = settingsTab.on;
    toSettings.settingsPanel = settings.Owner();
    toSettings.statsPanel = stats.Owner();
    toStats.statsOn = statsTab.on;
    toStats.settingsOff = settingsTab.off.rect.Owner();
    toStats.settingsOn = settingsTab.on;
    toStats.settingsPanel = settings.Owner();
    toStats.statsPanel = stats.Owner();
    toStats.statsContainer = list.content.Owner();
    toStats.statsTemplate = row;
    // The popup shows its settings page first.
    settingsTab.off.rect.Owner().SetActive(false);
    // Leaves the lit Settings plate and the Stats button active, in step with the hidden
    // statistics page.
    statsTab.on.SetActive(false);
    view.settingsPanelOpenButton = toSettings;
    view.statsPanelOpenButton = toStats;
}

void statLabels(RectTransform& body, RectTransform& content, float height) {
    content.sizeDelta.y -= height;
    // Raising the content by half of what it lost keeps its top edge in place, so the whole height
    // comes free at the bottom.
    content.anchoredPosition.y += height * 0.5f;
    RectTransform& block = kit::panel(body, "Stats", kit::PanelTone::Inset);
    block.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    block.pivot = {0.5f, 0.0f};
    const float padding = kit::Theme::Default().padding;
    // Shorter by one padding and raised by one padding, so the block and its lower margin together
    // take exactly height.
    block.sizeDelta = {-2.0f * padding, height - padding};
    block.anchoredPosition = {0.0f, padding};
    auto& grid = block.Owner().AddComponent<engine::ui::GridLayoutGroup>();
    // Seventeen cells at three to a line make six lines, the last with two cells: 6 * 110 = 660
    // units, as there is no vertical spacing. height less the padding has to cover that.
    grid.cellSize = kLabelCell;
    grid.spacing = {kit::Theme::Default().spacing, 0.0f};
    grid.childAlignment = engine::ui::ChildAlignment::MiddleCenter;
    // The order of these calls is the order of the cells in the grid.
    statLabel<AttackTextView>(block, "Damage", "Hasar");
    statLabel<HealthTextView>(block, "Health", "Sağlık");
    statLabel<ArmorTextView>(block, "Armor", "Zırh");
    statLabel<CritTextView>(block, "Crit", "Kritik");
    statLabel<LifeStealTextView>(block, "Life Steal", "Can Çalma");
    statLabel<HPRegenTextView>(block, "HP Regen", "Can Yenileme");
    statLabel<DodgeTextView>(block, "Dodge", "Kaçınma");
    statLabel<HarvestingTextView>(block, "Harvest", "Hasat");
    statLabel<AttackSpeedTextView>(block, "Atk Speed", "Sal. Hızı");
    statLabel<MoveSpeedTextView>(block, "Speed", "Hız");
    statLabel<UltiPowerTextView>(block, "Ulti Power", "Ulti Gücü");
    statLabel<UltiSpeedTextView>(block, "Ulti Timer", "Ulti Süresi");
    statLabel<SkillPowerTextView>(block, "Skill Power", "Yet. Gücü");
    statLabel<SkillSpeedTextView>(block, "Skill Speed", "Yet. Hızı");
    statLabel<MeleeTextView>(block, "Melee", "Yakın");
    statLabel<RangeTextView>(block, "Ranged", "Menzilli");
    statLabel<ElementalistTextView>(block, "Elemental", "Element");
}

} // namespace rw::battlescreen
