#include "content/screens/battle/BattlePieces.h"
#include "content/screens/battle/StatsPieces.h"
#include "engine/ui/GridLayoutGroup.h"
#include "interface/battle/InventoryOpenButtonView.h"
#include "interface/battle/InventoryPanelView.h"
#include "interface/battle/SettingsCloseButtonView.h"
#include "interface/battle/SingleSkillView.h"

namespace rw::battlescreen {

namespace {
constexpr glm::vec2 kCellSize{420.0f, 420.0f};
constexpr float kStatsHeight = 760.0f;  // the squad's stat labels under the skills
constexpr float kNoticeMargin = 120.0f; // the notice's inset from the skills area's sides
constexpr float kNoticeBadgeSize = 320.0f;
constexpr float kNoticeBadgeAlpha = 0.55f;
constexpr float kNoticeTextHeight = 300.0f;
// The popup stands this far below the screen's middle, so that its close button is clear of the
// button that opens it: a quick second tap on the cross must not open the inventory again.
constexpr float kBelowOpenButton = 360.0f;

// Stands where the skill cells would, over the same area, until the run has a skill: the skill
// badge, dimmed, over a line that says how one is had.
engine::SceneObject& emptyNotice(RectTransform& body, const RectTransform& content) {
    RectTransform& notice = kit::node(body, "NoSkills");
    notice.SetAnchors(content.anchorMin, content.anchorMax);
    notice.pivot = content.pivot;
    notice.sizeDelta = content.sizeDelta - glm::vec2(2.0f * kNoticeMargin, 0.0f);
    notice.anchoredPosition = content.anchoredPosition;
    engine::ui::Image& badge = kit::icon(notice, "Badge", "badge_skill", kNoticeBadgeSize);
    badge.color.a = kNoticeBadgeAlpha;
    badge.raycastTarget = false;
    engine::ui::RectOf(badge.Owner())
        ->Place({0.5f, 0.5f}, glm::vec2(kNoticeBadgeSize), {0.0f, kNoticeBadgeSize * 0.5f});
    engine::ui::Label& line =
        bilingualLabel(notice, "Text", "No skills yet. Pick a skill card when you level up!",
                       "Henüz yeteneğin yok. Seviye atlayınca bir yetenek kartı seç!", kit::TextStyle::Body);
    RectTransform& lineRect = *engine::ui::RectOf(line.Owner());
    lineRect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    lineRect.pivot = {0.5f, 1.0f};
    lineRect.sizeDelta = {0.0f, kNoticeTextHeight};
    lineRect.anchoredPosition = {0.0f, -kit::Theme::Default().spacing};
    line.wrap = true;
    line.raycastTarget = false;
    return notice.Owner();
}
} // namespace

// A skill's summary cell (the end screen shows its heroes in it too), whose frame turns red once
// the skill is at its highest level.
engine::SceneObject& skillCell(RectTransform& parent) {
    auto& view = summaryCell<SingleSkillView>(parent, kCellSize, "hero");
    view.RedFrame = kit::Theme::Default().Button(kit::ButtonRole::Close).image;
    return view.Owner();
}

InventoryPanelView& inventory(RectTransform& parent) {
    kit::ButtonParts open = kit::iconButton(parent, "InventoryButton", "skills", kit::ButtonRole::Neutral);
    open.rect.Place({1.0f, 1.0f}, glm::vec2(kit::Theme::Default().closeSize), {-40.0f, -760.0f});
    open.rect.Owner().AddComponent<InventoryOpenButtonView>();

    kit::PopupParts popup = kit::popup(parent, "Inventory", "Skills", {2300.0f, 1900.0f + kStatsHeight});
    bilingualCaption(popup.title, "Skills", "Yetenekler");
    popup.body.anchoredPosition.y = -kBelowOpenButton;
    popup.close.Owner().AddComponent<SettingsCloseButtonView>().buttonType = ButtonType::CloseButton;
    auto& grid = popup.content.Owner().AddComponent<engine::ui::GridLayoutGroup>();
    grid.cellSize = kCellSize;
    grid.spacing = glm::vec2(kit::Theme::Default().spacing);
    statLabels(popup.body, popup.content, kStatsHeight);
    auto& view = popup.root.Owner().AddComponent<InventoryPanelView>();
    view.itemContainer = &popup.content.Owner();
    view.itemOrderTemplate = &skillCell(popup.content);
    view.emptyNotice = &emptyNotice(popup.body, popup.content);
    popup.root.Owner().SetActive(false);
    return view;
}

} // namespace rw::battlescreen
