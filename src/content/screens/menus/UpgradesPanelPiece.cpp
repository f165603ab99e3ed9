// The upgrade screen: a scrolling column of upgrade rows, each with a coloured icon, its title, a
// level bar and a gold price button; rows are clones of one hidden template.
#include "content/screens/battle/BattlePieces.h"
#include "content/screens/menus/MenuPieces.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "menus/upgrades/UpgradeItemCardButtonView.h"
#include "menus/upgrades/UpgradePanelView.h"

namespace rw::menuscreen {
namespace {

// Builds the upgrade page: a root with the panel view, a scrolling list inside it and one inactive
// row inside the list's content. The row is a button whose view holds references to the frame,
// icon, title, level bar and price, so a clone can be filled through its view without searching by
// name. The cards, hues and animation time are handed to the panel view; no row for an actual card
// is made here. Unlike the popups, the page's root is left active.
constexpr glm::vec2 kListSize{2300.0f, 3600.0f};
constexpr glm::vec2 kRowSize{2240.0f, 380.0f};
constexpr float kIconBackSize = 300.0f;
constexpr float kIconSize = 220.0f;
constexpr glm::vec2 kTitleSize{1100.0f, 150.0f};
constexpr glm::vec2 kBarSize{1100.0f, 100.0f};
constexpr glm::vec2 kPriceSize{560.0f, 200.0f};
constexpr float kEdge = 50.0f;
constexpr float kMiddleLeft = 420.0f;
constexpr float kAnimationSeconds = 0.4f;
// One hue per card, in screen order, each readable behind a white icon.
constexpr glm::vec4 kRowColours[] = {
    {0.86f, 0.25f, 0.3f, 1.0f}, {0.9f, 0.45f, 0.15f, 1.0f}, {0.95f, 0.7f, 0.1f, 1.0f}, {0.45f, 0.55f, 0.7f, 1.0f},
    {0.75f, 0.3f, 0.85f, 1.0f}, {0.2f, 0.7f, 0.6f, 1.0f},   {0.3f, 0.8f, 0.35f, 1.0f}, {0.7f, 0.15f, 0.35f, 1.0f},
    {0.25f, 0.5f, 0.95f, 1.0f}, {0.85f, 0.65f, 0.2f, 1.0f}, {0.3f, 0.75f, 0.9f, 1.0f},
};

engine::SceneObject& upgradeRow(RectTransform& list) {
    kit::ButtonParts face = kit::button(list, "Upgrade", "", kit::ButtonRole::Neutral, kRowSize);
    face.rect.sizeDelta = kRowSize;
    // The button may come without a label. When it has one it is switched off, because the title
    // and price below carry the row's text.
    if (face.label) face.label->Owner().SetActive(false);
    auto& view = face.rect.Owner().AddComponent<UpgradeItemCardButtonView>();

    RectTransform& frame = kit::panel(face.rect, "Frame", kit::PanelTone::Header);
    frame.Stretch(-12.0f);
    view.frameImage = frame.Owner().GetComponent<engine::ui::Image>();
    // The frame lies across the whole button, so it must let pointer input through or it could
    // take the row's clicks.
    view.frameImage->raycastTarget = false;

    RectTransform& back = kit::panel(face.rect, "IconBack", kit::PanelTone::Inset);
    back.Place({0.0f, 0.5f}, glm::vec2(kIconBackSize), {kEdge, 0.0f});
    // A light plate, so that the row's hue shows through its tint.
    engine::ui::Image& plate = *back.Owner().GetComponent<engine::ui::Image>();
    const kit::SlicedSprite& light = kit::Theme::Default().Bar();
    // Sprite and border change together: the border describes how this particular image is sliced,
    // and the panel's old border would stretch the new picture wrongly.
    plate.sprite = light.image;
    plate.border = glm::vec4(light.border);
    view.itemIconBG = plate;
    view.itemIcon = kit::icon(back, "Icon", "upgrade", kIconSize);

    engine::ui::Label& title = kit::label(face.rect, "Title", "", kit::TextStyle::Body);
    // Across the 2240 wide row the icon plate ends at 50 + 300 = 350, the middle column runs from
    // 420 to 1520, and the price starts at 2240 - 50 - 560 = 1630. Widening the title or the bar
    // by more than 110 would run into the price.
    title.Owner().GetComponent<RectTransform>()->Place({0.0f, 0.5f}, kTitleSize, {kMiddleLeft, 70.0f});
    battlescreen::shrinkToFit(title);
    view.itemTitle = title;
    kit::ProgressBarParts bar = kit::progressBar(face.rect, "Level", kBarSize);
    bar.rect.Place({0.0f, 0.5f}, kBarSize, {kMiddleLeft, -90.0f});
    // The bar displays a level and is not an input, so it can't be dragged; whole numbers keep it
    // on exact levels.
    bar.slider.interactable = false;
    bar.slider.wholeNumbers = true;
    view.slider = bar.slider;
    view.levelText = bar.text;

    kit::IconLabelParts price = kit::iconLabel(face.rect, "Price", "coin", "0");
    price.rect.Place({1.0f, 0.5f}, kPriceSize, {-kEdge, 0.0f});
    view.itemPrice = price.label;
    view.priceIcon = price.icon;
    face.rect.Owner().SetActive(false);
    return face.rect.Owner();
}

} // namespace

UpgradePanelView& upgradesPanel(RectTransform& parent, const std::vector<ItemCardSettings>& cards) {
    RectTransform& root = kit::node(parent, "UpgradePanel", kListSize);
    root.Stretch(); // the rows scroll within the page, under its title
    auto& view = root.Owner().AddComponent<UpgradePanelView>();
    view.ItemCardSettings = cards;
    view.animationDuration = kAnimationSeconds;
    // Eleven hues are copied however many cards are passed in, so a twelfth card needs a twelfth
    // entry in kRowColours.
    view.colors.assign(std::begin(kRowColours), std::end(kRowColours));
    kit::ScrollListParts list = kit::scrollList(root, "List", kListSize);
    // Replaces the fixed size given at creation, so the list follows the root, which itself
    // follows the page.
    list.view.Stretch();
    list.content.Owner().GetComponent<engine::ui::VerticalLayoutGroup>()->spacing = kit::Theme::Default().spacing;
    view.container = list.content.Owner();
    view.rowTemplate = upgradeRow(list.content);
    return view;
}

} // namespace rw::menuscreen
