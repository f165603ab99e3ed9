// The missions popup: each row shows a league badge, the description, a progress bar, the reward and
// a claim button; rows are clones of one hidden template.
#include "content/screens/battle/BattlePieces.h"
#include "content/screens/menus/MenuPieces.h"
#include "interface/menu/MissionPanelCloseButtonView.h"
#include "menus/missions/MissionClaimButtonView.h"
#include "menus/missions/MissionPanelView.h"
#include "menus/missions/MissionPopupPanelView.h"

namespace rw::menuscreen {
namespace {

constexpr glm::vec2 kRowSize{2200.0f, 600.0f};
constexpr float kBadgeSize = 280.0f;
// Pieces are placed by their edge at the anchor (the pivot follows the anchor).
constexpr float kBadgeLeft = 60.0f;   // from the row's left edge
constexpr float kMiddleLeft = 380.0f; // from the row's left edge
constexpr float kRightEdge = -60.0f;  // from the row's right edge
constexpr float kRewardIconSize = 150.0f;
constexpr glm::vec2 kDescriptionSize{1240.0f, 200.0f};
constexpr glm::vec2 kBarSize{1240.0f, 110.0f};
constexpr glm::vec2 kClaimSize{440.0f, 360.0f}; // a finger's width high on the narrowest screens
// The reward sits over the claim button at the row's right end.
constexpr float kRewardLift = 190.0f;
constexpr float kClaimDrop = 100.0f;
// League badges: bronze, silver, gold.
constexpr glm::vec4 kLeagueTints[] = {
    {0.85f, 0.55f, 0.3f, 1.0f}, {0.82f, 0.86f, 0.92f, 1.0f}, {1.0f, 0.82f, 0.2f, 1.0f}};
constexpr const char* kRewardIcons[] = {"coin", "diamond", "energy", "tick"};

void leagueBadges(RectTransform& row, MissionPanelView& view) {
    RectTransform& holder = kit::node(row, "Badges", glm::vec2(kBadgeSize));
    holder.Place({0.0f, 0.5f}, glm::vec2(kBadgeSize), {kBadgeLeft, 0.0f});
    for (const glm::vec4& tint : kLeagueTints) {
        engine::ui::Image& badge = kit::icon(holder, "League", "trophy", kBadgeSize);
        badge.color = tint;
        view.leagueImages.emplace_back(badge.Owner());
    }
}

void progress(RectTransform& row, MissionPanelView& view) {
    engine::ui::Label& description = kit::label(row, "Description", "", kit::TextStyle::Body);
    description.Owner().GetComponent<RectTransform>()->Place({0.0f, 0.5f}, kDescriptionSize, {kMiddleLeft, 100.0f});
    battlescreen::shrinkToFit(description);
    view.descriptionText = &description;
    kit::ProgressBarParts bar = kit::progressBar(row, "Progress", kBarSize);
    bar.rect.Place({0.0f, 0.5f}, kBarSize, {kMiddleLeft, -130.0f});
    bar.slider.interactable = false;
    view.completionSlider = &bar.slider;
    view.sliderText = &bar.text;
}

void reward(RectTransform& row, MissionPanelView& view) {
    RectTransform& holder = kit::node(row, "Reward", {kClaimSize.x, 180.0f});
    holder.Place({1.0f, 0.5f}, {kClaimSize.x, 180.0f}, {kRightEdge, kRewardLift});
    for (const char* name : kRewardIcons) {
        engine::ui::Image& image = kit::icon(holder, "RewardImage", name, kRewardIconSize);
        image.Owner().GetComponent<RectTransform>()->anchoredPosition = {-110.0f, 0.0f};
        view.rewardImages.emplace_back(image.Owner());
    }
    engine::ui::Label& amount = kit::label(holder, "Amount", "", kit::TextStyle::Amount);
    amount.Owner().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {240.0f, 150.0f}, {90.0f, 0.0f});
    view.rewardText = &amount;

    kit::ButtonParts claim = kit::button(row, "Claim", "CLAIM", kit::ButtonRole::Act, kClaimSize);
    claim.rect.Place({1.0f, 0.5f}, kClaimSize, {kRightEdge, -kClaimDrop});
    battlescreen::bilingualCaption(*claim.label, "CLAIM", "ÖDÜL AL");
    battlescreen::shrinkToFit(*claim.label);
    auto& button = claim.rect.Owner().AddComponent<MissionClaimButtonView>();
    button.panelView = view;
    view.claimButton = button;
}

engine::SceneObject& missionRow(RectTransform& list) {
    RectTransform& row = kit::panel(list, "Mission", kit::PanelTone::Inset);
    row.sizeDelta = kRowSize;
    auto& view = row.Owner().AddComponent<MissionPanelView>();
    leagueBadges(row, view);
    progress(row, view);
    reward(row, view);
    row.Owner().SetActive(false);
    return row.Owner();
}

} // namespace

MissionPopupPanelView& missionsPopup(RectTransform& parent) {
    ListPopupParts parts =
        listPopup(parent, "MissionsPopup", "Missions", "Görevler", closeView<MissionPanelCloseButtonView>);
    auto& view = parts.popup.root.Owner().AddComponent<MissionPopupPanelView>();
    view.missionContainer = parts.list.content.Owner();
    view.missionOrderTemplate = missionRow(parts.list.content);
    view.descriptionCloseButton = parts.close;
    parts.popup.root.Owner().SetActive(false);
    return view;
}

} // namespace rw::menuscreen
