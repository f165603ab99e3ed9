// The knowledge track: a scrolling column of level rows, each with its level badge, the bar through
// that level, its reward cells and a gift button; rows and cells are clones of hidden templates.
#include "content/screens/battle/BattlePieces.h"
#include "content/screens/menus/MenuPieces.h"
#include "engine/tweens/TweenPlayer.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/IconCache.h"
#include "interface/labels/KnowledgeSliderView.h"
#include "menus/knowledge/KnowledgeExpPanelView.h"
#include "menus/knowledge/KnowledgePanelView.h"
#include "menus/knowledge/KnowledgeRewardButtonView.h"
#include "menus/knowledge/KnowledgeRewardPanelView.h"
#include "menus/knowledge/RewardParentPanelView.h"

namespace rw::menuscreen {
namespace {

// Builds the knowledge track's scene objects and hands them to the views that run it. One call to
// knowledgeTrack gives the panel view its reward icons, makes the scroll list and then builds a
// single template row inside it. The row builder calls the badge, cell and gift builders in turn,
// and each one stores its widgets in a view component on the object it made. The same panel view
// is passed down to the reward cell and the gift, so both point back to it. Row and cell are
// switched off only after they are fully wired.
constexpr glm::vec2 kRowSize{2300.0f, 440.0f};
constexpr float kBadgeSize = 300.0f;
constexpr float kEdge = 40.0f;
constexpr glm::vec2 kBarSize{1340.0f, 70.0f};
constexpr glm::vec2 kCellsSize{1340.0f, 250.0f};
constexpr glm::vec2 kCellSize{400.0f, 250.0f};
// The cell's icon sits 30 from the left edge and so ends at 180, while the 200 wide amount starts
// at 400 - 20 - 200 = 180. Widening either one makes them overlap.
constexpr float kCellIconSize = 150.0f;
constexpr float kMarkSize = 110.0f;
constexpr float kGiftSize = 360.0f; // a finger's width on the narrowest screens
// Left edge of the bar and the cells: 40 + 300 + 60 = 400. At 1340 wide they end at 1740, and the
// gift starts at 2300 - 40 - 360 = 1900, so changes to these widths have to keep that gap of 160.
constexpr float kMiddleLeft = kEdge + kBadgeSize + 60.0f;
constexpr int kIconPixels = 128;
constexpr glm::vec4 kFrameGlow{1.0f, 0.93f, 0.45f, 0.9f};
// The glow's side is 360 * 1.45 = 522, and about 600 at the peak of its pulse. That reaches some
// 120 past the gift on each side, to about 1780 on the left, still short of the cells' end at
// 1740.
constexpr float kGiftGlowShare = 1.45f;  // the glow's side against the gift's
constexpr float kGiftGlowPulse = 1.15f;  // the glow's breath, as a scale
constexpr float kGiftGlowSeconds = 0.8f; // one way of it
constexpr float kGiftTickShare = 0.7f;
constexpr float kGiftLockShare = 0.55f;
constexpr float kGiftLockInset = 20.0f; // the padlock hangs a little over the gift's corner
constexpr glm::vec2 kGiftCaptionSize{kGiftSize, 110.0f};

// Returns the view with its three backgrounds already set, so a level's state can be shown by
// swapping the image on one plate. The plate starts with the same Neutral art as
// willOpenBackground. The glow is created before the plate so that it lies behind it and shows
// only around the rim, being 405 wide against 300.
RewardParentPanelView& levelBadge(RectTransform& row) {
    RectTransform& badge = kit::node(row, "Header", glm::vec2(kBadgeSize));
    badge.Place({0.0f, 0.5f}, glm::vec2(kBadgeSize), {kEdge, 0.0f});
    badge.pivot = {0.0f, 0.5f};
    auto& header = badge.Owner().AddComponent<RewardParentPanelView>();
    engine::ui::Image& glow = kit::icon(badge, "LightFrame", "glow", kBadgeSize * 1.35f);
    glow.color = kFrameGlow;
    RectTransform& plate = kit::node(badge, "Plate");
    plate.Stretch();
    engine::ui::Image& face = kit::sliced(plate, kit::Theme::Default().Button(kit::ButtonRole::Neutral));
    engine::ui::Label& number = kit::label(plate, "Level", "1", kit::TextStyle::Title);
    battlescreen::shrinkToFit(number);
    const kit::Theme& theme = kit::Theme::Default();
    header.background = face;
    header.lightFrame = glow;
    header.levelText = number;
    header.enableBackground = theme.Button(kit::ButtonRole::Battle).image;
    header.disableBackground = theme.Button(kit::ButtonRole::Act).image;
    header.willOpenBackground = theme.Button(kit::ButtonRole::Neutral).image;
    return header;
}

engine::SceneObject& rewardCell(RectTransform& cells, KnowledgePanelView& track) {
    RectTransform& cell = kit::panel(cells, "Reward", kit::PanelTone::Inset);
    cell.sizeDelta = kCellSize;
    auto& view = cell.Owner().AddComponent<KnowledgeRewardPanelView>();
    view.knowledgePanel = track;
    engine::ui::Image& icon = kit::icon(cell, "Icon", "coin", kCellIconSize);
    kit::RectTransform& iconRect = *engine::ui::RectOf(icon.Owner());
    iconRect.Place({0.0f, 0.5f}, glm::vec2(kCellIconSize), {30.0f, 0.0f});
    // With the pivot on the same side as the anchor, the 30 is the gap from the cell's edge to the
    // icon's edge and not to its middle.
    iconRect.pivot = {0.0f, 0.5f};
    view.rewardIcon = icon;
    engine::ui::Label& amount = kit::label(cell, "Amount", "0", kit::TextStyle::Amount);
    engine::ui::RectOf(amount.Owner())->Place({1.0f, 0.5f}, {200.0f, 150.0f}, {-20.0f, 0.0f});
    engine::ui::RectOf(amount.Owner())->pivot = {1.0f, 0.5f};
    battlescreen::shrinkToFit(amount);
    view.rewardText = amount;
    engine::ui::Image& lock = kit::icon(cell, "Lock", "lock", kMarkSize);
    engine::ui::RectOf(lock.Owner())->Place({1.0f, 1.0f}, glm::vec2(kMarkSize), {10.0f, 10.0f});
    view.locked = lock;
    engine::ui::Image& tick = kit::icon(cell, "Tick", "tick", kMarkSize);
    engine::ui::RectOf(tick.Owner())->Place({1.0f, 1.0f}, glm::vec2(kMarkSize), {10.0f, 10.0f});
    view.tick = tick;
    // The coin and the "0" are placeholders, so the template must not be seen itself.
    cell.Owner().SetActive(false);
    return cell.Owner();
}

// A mark that only shows: it never takes a tap meant for the gift beneath.
engine::ui::Image& giftMark(RectTransform& parent, const char* name, const char* iconName, float size) {
    engine::ui::Image& mark = kit::icon(parent, name, iconName, size);
    // The marks made after the gift lie over it and would otherwise catch the tap first.
    mark.raycastTarget = false;
    return mark;
}

// The glow behind a gift that waits to be claimed, breathing to draw the eye.
engine::SceneObject& readyMark(RectTransform& area) {
    engine::ui::Image& glow = giftMark(area, "Ready", "glow", kGiftSize * kGiftGlowShare);
    glow.color = kFrameGlow;
    auto& pulse = glow.Owner().AddComponent<engine::TweenPlayer>();
    // The recipe captures nothing and works on the object it is handed, so it is not tied to this
    // particular glow.
    pulse.recipe = [](engine::SceneObject& o, float seconds) {
        return engine::Tweens::Scale(o, kGiftGlowPulse, seconds);
    };
    pulse.duration = kGiftGlowSeconds;
    return glow.Owner();
}

// A big tick over a collected gift, and the word for it along the gift's foot.
engine::SceneObject& claimedMark(RectTransform& area) {
    RectTransform& mark = kit::node(area, "Claimed", glm::vec2(kGiftSize));
    mark.Stretch();
    giftMark(mark, "Tick", "tick", kGiftSize * kGiftTickShare);
    engine::ui::Label& word = battlescreen::bilingualLabel(mark, "Text", "Claimed", "Alındı", kit::TextStyle::Body);
    engine::ui::RectOf(word.Owner())->Place({0.5f, 0.0f}, kGiftCaptionSize);
    battlescreen::shrinkToFit(word);
    return mark.Owner();
}

// A padlock on the corner of the gift of a level not reached yet.
engine::SceneObject& lockedMark(RectTransform& area) {
    engine::ui::Image& lock = giftMark(area, "Locked", "lock", kGiftSize * kGiftLockShare);
    RectTransform& rect = *engine::ui::RectOf(lock.Owner());
    // The padlock is 360 * 0.55 = 198 wide. Its corner goes 20 beyond the gift's area to the right
    // and below, which stays inside the row because the area has a margin of 40 on both sides.
    rect.Place({1.0f, 0.0f}, glm::vec2(kGiftSize * kGiftLockShare), {kGiftLockInset, -kGiftLockInset});
    rect.pivot = {1.0f, 0.0f};
    return lock.Owner();
}

KnowledgeRewardButtonView& giftButton(RectTransform& row, KnowledgePanelView& track) {
    // The gift covers its own square area at the row's end.
    RectTransform& area = kit::node(row, "GiftArea", glm::vec2(kGiftSize));
    area.Place({1.0f, 0.5f}, glm::vec2(kGiftSize), {-kEdge, 0.0f});
    area.pivot = {1.0f, 0.5f};
    // Order matters here: the glow comes before the gift to lie behind it, while the tick and the
    // padlock come after it to lie on top.
    engine::SceneObject& ready = readyMark(area);
    kit::ButtonParts gift = kit::iconButton(area, "Gift", "gift", kit::ButtonRole::Act, kGiftSize);
    gift.rect.Owner().AddComponent<engine::ui::CanvasGroup>();
    auto& view = gift.rect.Owner().AddComponent<KnowledgeRewardButtonView>();
    view.container = area;
    view.knowledgePanel = track;
    view.buttonType = ButtonType::RewardButton;
    view.readyMark = ready;
    view.claimedMark = claimedMark(area);
    view.lockedMark = lockedMark(area);
    return view;
}

engine::SceneObject& trackRow(RectTransform& list, KnowledgePanelView& track) {
    RectTransform& row = kit::panel(list, "Level", kit::PanelTone::Body);
    row.sizeDelta = kRowSize;
    auto& view = row.Owner().AddComponent<KnowledgeExpPanelView>();
    view.rewardParent = levelBadge(row);
    kit::ProgressBarParts bar = kit::progressBar(row, "Bar", kBarSize);
    bar.rect.Place({0.0f, 1.0f}, kBarSize, {kMiddleLeft, -50.0f});
    bar.rect.pivot = {0.0f, 1.0f};
    // The bar only displays progress, so the player must not be able to drag it.
    bar.slider.interactable = false;
    view.expSlider = bar.rect.Owner().AddComponent<KnowledgeSliderView>();
    RectTransform& cells = kit::node(row, "Rewards", kCellsSize);
    // The cells take up 40 to 290 from the row's foot, and the bar 320 to 390, which leaves 30
    // between them. Three cells need 1200 of the 1340 width plus two spacings; a fourth would not
    // fit.
    cells.Place({0.0f, 0.0f}, kCellsSize, {kMiddleLeft, 40.0f});
    cells.pivot = {0.0f, 0.0f};
    auto& layout = cells.Owner().AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = kit::Theme::Default().spacing;
    layout.childAlignment = engine::ui::ChildAlignment::MiddleLeft;
    view.container = cells.Owner();
    // The template is a child of the very container it serves, so code that empties or counts the
    // container's children has to allow for it.
    view.rewardTemplate = rewardCell(cells, track);
    view.buttonView = giftButton(row, track);
    row.Owner().SetActive(false);
    return row.Owner();
}

} // namespace

void knowledgeTrack(RectTransform& content, KnowledgePanelView& track) {
    track.moneyIcon = engine::ui::IconCache::Get("money", kIconPixels);
    track.energyIcon = engine::ui::IconCache::Get("energy", kIconPixels);
    track.diamondIcon = engine::ui::IconCache::Get("diamond", kIconPixels);
    track.goldIcon = engine::ui::IconCache::Get("coin", kIconPixels);
    track.adIcon = engine::ui::IconCache::Get("ad", kIconPixels);
    // The height of 100 is only a starting value, since Stretch then fits the view to its parent.
    kit::ScrollListParts list = kit::scrollList(content, "Track", {kRowSize.x, 100.0f});
    list.view.Stretch();
    track.container = list.content.Owner();
    // As with the cells, the template row lives inside the container handed to the view.
    track.rowTemplate = trackRow(list.content, track);
}

} // namespace rw::menuscreen
