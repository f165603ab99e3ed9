// The item shop between chapters: three offer slots with lock and price, the reroll and the way on.
#include "content/screens/battle/BattlePieces.h"
#include "content/ui/RoundedSprite.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "interface/battle/GoldGameTextView.h"
#include "interface/battle/ItemButtonView.h"
#include "interface/battle/ItemPanelView.h"
#include "interface/battle/LockButtonView.h"
#include "interface/battle/NextWaveButtonView.h"
#include "interface/battle/RerollButtonView.h"
#include "interface/battle/RerollTextView.h"

namespace rw::battlescreen {

namespace {
constexpr int kSlots = 3;
constexpr glm::vec2 kSlotSize{2300.0f, 640.0f};
constexpr glm::vec2 kBuySize{560.0f, 360.0f};
constexpr float kIconSize = 380.0f;
constexpr float kMarkHeight = 260.0f; // an emptied slot's mark

// The slot frames of the three tiers: common blue, rare purple, epic gold.
std::vector<std::shared_ptr<const engine::Image>> tierFrames() {
    const glm::vec4 tops[] = {{0.35f, 0.62f, 1.0f, 1.0f}, {0.72f, 0.42f, 1.0f, 1.0f}, {1.0f, 0.78f, 0.22f, 1.0f}};
    std::vector<std::shared_ptr<const engine::Image>> frames;
    for (glm::vec4 top : tops) {
        kit::BevelColours colours{top, top * 0.7f, top * 0.5f, {0.07f, 0.09f, 0.22f, 1.0f}};
        colours.bottom.a = colours.lip.a = 1.0f;
        frames.push_back(kit::PaintRounded(kit::RoundedShape{}, colours));
    }
    return frames;
}

// Gathers a price button's coin and amount into one mark, so that both hide together when the
// price is not in gold.
engine::SceneObject& goldMark(kit::PriceButtonParts& price) {
    RectTransform& row = *engine::ui::RectOf(*price.icon.Owner().Parent());
    RectTransform& mark = kit::node(row, "Gold", {kit::Theme::Default().iconSize, kit::Theme::Default().iconSize});
    mark.Owner().SetSiblingIndex(0);
    auto& layout = mark.Owner().AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.childAlignment = engine::ui::ChildAlignment::MiddleCenter;
    layout.spacing = kit::Theme::Default().spacing * 0.5f;
    mark.Owner().AddComponent<engine::ui::ContentSizeFitter>().horizontalFit = engine::ui::FitMode::PreferredSize;
    price.icon.Owner().SetParent(&mark.Owner(), false);
    price.amount.Owner().SetParent(&mark.Owner(), false);
    return mark.Owner();
}

// What an emptied slot shows across its middle, hidden while the slot offers a card.
engine::SceneObject& emptiedMark(RectTransform& inner, const std::string& name, const char* icon,
                                 const std::string& english, const std::string& turkish) {
    RectTransform& mark = kit::node(inner, name, {kSlotSize.x, kMarkHeight});
    mark.Place({0.5f, 0.5f}, {kSlotSize.x, kMarkHeight});
    auto& row = mark.Owner().AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.childAlignment = engine::ui::ChildAlignment::MiddleCenter;
    row.spacing = kit::Theme::Default().spacing;
    if (icon) kit::icon(mark, "Icon", icon, kMarkHeight);
    engine::ui::Label& text = bilingualLabel(mark, "Text", english, turkish, kit::TextStyle::Title);
    engine::ui::RectOf(text.Owner())->sizeDelta = {0.0f, kMarkHeight};
    text.wrap = false;
    // The text hugs its words, so that the tick stands right beside them.
    text.Owner().AddComponent<engine::ui::ContentSizeFitter>().horizontalFit = engine::ui::FitMode::PreferredSize;
    mark.Owner().SetActive(false);
    return mark.Owner();
}

ItemPanelView::ItemButton offerSlot(RectTransform& column, int index) {
    ItemPanelView::ItemButton slot;
    slot.ItemCount = index;
    RectTransform& root = kit::node(column, "Offer" + std::to_string(index), kSlotSize);
    // The glow stands behind the slot while the offer is affordable.
    RectTransform& glow = kit::node(root, "Glow");
    glow.Stretch(-24.0f);
    auto& glowImage = glow.Owner().AddComponent<engine::ui::Image>();
    glowImage.sprite = kit::Theme::Default().Button(kit::ButtonRole::Battle).image;
    glowImage.type = engine::ui::ImageType::Sliced;
    glowImage.raycastTarget = false;
    slot.GlowBorder = &glowImage;
    RectTransform& inner = kit::panel(root, "Inner", kit::PanelTone::Inset);
    inner.Stretch();
    slot.InnerBG = inner.Owner().GetComponent<engine::ui::Image>();
    slot.BoughtMark = emptiedMark(inner, "Bought", "tick", "Bought", "Satın alındı");
    slot.SoldOutMark = emptiedMark(inner, "SoldOut", nullptr, "Sold out", "Tükendi");

    RectTransform& buy = kit::node(inner, "Buy", kSlotSize);
    buy.Stretch();
    // The whole slot is the buy button's tap target; an image takes the pointer even when transparent.
    buy.Owner().AddComponent<engine::ui::Image>().color.a = 0.0f;
    buy.Owner().AddComponent<engine::ui::Button>();
    slot.Button = &buy.Owner().AddComponent<ItemButtonView>();
    RectTransform& frame = kit::node(buy, "Tier", glm::vec2(kIconSize + 60.0f));
    frame.Place({0.0f, 0.5f}, glm::vec2(kIconSize + 60.0f), {40.0f, 0.0f});
    slot.TierImage = &frame.Owner().AddComponent<engine::ui::Image>();
    slot.TierImage->type = engine::ui::ImageType::Sliced;
    slot.TierImage->raycastTarget = false;
    slot.IconImage = &kit::icon(frame, "Icon", "gift", kIconSize);
    engine::ui::Label& name = kit::label(buy, "Name", "", kit::TextStyle::Button);
    engine::ui::RectOf(name.Owner())->Place({0.0f, 1.0f}, {1150.0f, 170.0f}, {520.0f, -30.0f});
    name.alignment = engine::ui::TextAlign::Left;
    name.autoSize = true;
    slot.NameText = &name;
    engine::ui::Label& description = kit::label(buy, "Description", "", kit::TextStyle::Small);
    engine::ui::RectOf(description.Owner())->Place({0.0f, 0.0f}, {760.0f, 380.0f}, {520.0f, 30.0f});
    description.alignment = engine::ui::TextAlign::TopLeft;
    description.autoSize = true;
    slot.DesriptionText = &description;
    kit::PriceButtonParts price = kit::priceButton(buy, "Price", "coin", "0", kit::ButtonRole::Act, kBuySize);
    price.rect.Place({1.0f, 0.0f}, kBuySize, {-40.0f, 30.0f});
    // The price is a button of its own so that it dims like every price the gold cannot cover; the
    // slot's buy button passes it its state and takes its taps.
    slot.Button->priceTag = &price.button;
    slot.GoldText = &price.amount;

    // The lock sits under the buy button, so that a bought slot has no lock to tap.
    kit::ButtonParts lock = kit::iconButton(buy, "Lock", "unlock", kit::ButtonRole::Neutral);
    lock.rect.Place({1.0f, 0.0f}, glm::vec2(kit::Theme::Default().closeSize), {-kBuySize.x - 80.0f, 30.0f});
    auto& lockView = lock.rect.Owner().AddComponent<LockButtonView>();
    lockView.unlockObj = &lock.icon->Owner();
    lockView.lockObj = &kit::icon(lock.rect, "Locked", "lock", kit::Theme::Default().closeSize * 0.62f).Owner();
    slot.LockButton = &lockView;
    return slot;
}
} // namespace

ItemPanelView& itemShop(RectTransform& parent) {
    kit::PopupParts popup = kit::popup(parent, "ItemShop", "Shop", {2500.0f, 3300.0f});
    bilingualCaption(popup.title, "Shop", "Mağaza");
    withoutClose(popup);
    auto& view = popup.root.Owner().AddComponent<ItemPanelView>();
    view.TierSprites = tierFrames();

    kit::IconLabelParts gold = kit::iconLabel(popup.content, "Gold", "coin", "0");
    gold.rect.Place({0.0f, 1.0f}, {600.0f, 180.0f}, {40.0f, -40.0f});
    view.GoldGameText = &gold.label.Owner().AddComponent<GoldGameTextView>();

    RectTransform& offers = kit::node(popup.content, "Offers");
    offers.Stretch();
    offers.sizeDelta.y = -700.0f;
    auto& column = offers.Owner().AddComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = kit::Theme::Default().spacing;
    column.childAlignment = engine::ui::ChildAlignment::MiddleCenter;
    for (int i = 0; i < kSlots; ++i)
        view.ItemButtons.push_back(offerSlot(offers, i));

    kit::PriceButtonParts reroll =
        kit::priceButton(popup.content, "Reroll", "coin", "0", kit::ButtonRole::Neutral, {900.0f, 360.0f});
    reroll.rect.Place({0.0f, 0.0f}, {900.0f, 360.0f}, {40.0f, 0.0f});
    view.RerollButton = &reroll.rect.Owner().AddComponent<RerollButtonView>();
    RectTransform& marks = *engine::ui::RectOf(*reroll.icon.Owner().Parent());
    view.RerollButton->goldImage = &goldMark(reroll);
    // A reroll paid by advertisement shows the advertisement mark alone, in the gold mark's place.
    engine::ui::Image& ad = kit::icon(marks, "Ad", "ad", kit::Theme::Default().iconSize);
    view.RerollButton->adImage = &ad.Owner();
    view.RerollCostText = &reroll.amount.Owner().AddComponent<RerollTextView>();

    kit::ButtonParts next =
        kit::button(popup.content, "Next", "Next chapter", kit::ButtonRole::Battle, {1300.0f, 360.0f});
    next.rect.Place({1.0f, 0.0f}, {1300.0f, 360.0f}, {-40.0f, 0.0f});
    bilingualCaption(*next.label, "Next chapter", "Sonraki bölüm");
    view.NextWaveButton = &next.rect.Owner().AddComponent<NextWaveButtonView>();
    view.NextWaveButton->buttonType = ButtonType::BattleButton;
    popup.root.Owner().SetActive(false);
    return view;
}

} // namespace rw::battlescreen
