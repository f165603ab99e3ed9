/*
 * Builds the level-up popup: three hero cards in a row above a reroll button, handed back hidden
 * with one view on its root. Each card is assembled from the kit's card plus badges, level pips
 * and a glow, and the parts the view needs are gathered in a slot struct that is pushed into that
 * view.
 */
#include "content/screens/battle/BattlePieces.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "interface/battle/CharacterSelectPanelView.h"
#include "interface/battle/HeroRerollButtonView.h"
#include "interface/battle/SquadCardButtonView.h"

namespace rw::battlescreen {

namespace {
constexpr glm::vec2 kCardSize{700.0f, 1350.0f};
constexpr float kBadgeSize = 170.0f;
constexpr float kPipSize = 60.0f;
constexpr int kMaxPips = 7;
constexpr glm::vec4 kPipColour{1.0f};

// Sits 70 units in from the card's top-left corner. A card's three badges all share this spot, so
// they cover one another when more than one is active.
engine::SceneObject& badge(RectTransform& card, const std::string& name, const std::string& iconName) {
    engine::ui::Image& image = kit::icon(card, name, iconName, kBadgeSize);
    engine::ui::RectOf(image.Owner())->Place({0.0f, 1.0f}, glm::vec2(kBadgeSize), {70.0f, -70.0f});
    return image.Owner();
}

// Builds the full set of pips and returns them in the order they join the row. The row is 620
// wide, and seven pips take 7 * 60 + 6 * 16 = 516; a tenth of a card more would not fit: nine pips
// need 668.
std::vector<engine::Ref<engine::ui::Image>> levelPips(RectTransform& card) {
    RectTransform& row = kit::node(card, "Levels", {kCardSize.x - 80.0f, kPipSize});
    row.Place({0.5f, 0.0f}, {kCardSize.x - 80.0f, kPipSize}, {0.0f, kCardSize.y * 0.55f});
    auto& layout = row.Owner().AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = 16.0f;
    layout.childAlignment = engine::ui::ChildAlignment::MiddleCenter;
    std::vector<engine::Ref<engine::ui::Image>> pips;
    for (int i = 0; i < kMaxPips; ++i) {
        RectTransform& pip = kit::node(row, "Pip", glm::vec2(kPipSize));
        auto* image = &pip.Owner().AddComponent<engine::ui::Image>();
        image->sprite = kit::Theme::Default().Button(kit::ButtonRole::Battle).image;
        image->color = kPipColour;
        image->raycastTarget = false;
        pips.emplace_back(image);
    }
    return pips;
}

// `id` names the card's object and is stored as `ButtonID`. Title and caption start empty and are
// handed over in the slot for the view to fill.
CharacterSelectPanelView::CardButton cardSlot(RectTransform& row, int id) {
    kit::CardParts card = kit::card(row, "Card" + std::to_string(id), "hero", "", "", kCardSize);
    // Name above, the description in the lower third, wrapped and shrunk only a little.
    engine::ui::RectOf(card.title.Owner())->anchoredPosition.y = kCardSize.y * 0.36f;
    RectTransform& captionRect = *engine::ui::RectOf(card.caption.Owner());
    captionRect.sizeDelta.y = kCardSize.y * 0.31f;
    captionRect.anchoredPosition.y = kCardSize.y * 0.04f;
    card.caption.autoSize = true;
    card.caption.wrap = true;
    card.caption.minSize = card.caption.maxSize * 0.75f;
    card.rect.Owner().AddComponent<engine::ui::Button>();
    CharacterSelectPanelView::CardButton slot;
    slot.ButtonID = id;
    slot.IconImage = &card.icon;
    slot.NameText = &card.title;
    slot.DescriptionText = &card.caption;
    slot.Button = &card.rect.Owner().AddComponent<SquadCardButtonView>();
    slot.Button->buttonType = ButtonType::CharacterButton;
    slot.CharacterIcon = &badge(card.rect, "HeroBadge", "hero");
    slot.SkillIcon = &badge(card.rect, "SkillBadge", "badge_skill");
    slot.SpecificIcon = &badge(card.rect, "UpgradeBadge", "upgrade");
    slot.LevelPips = levelPips(card.rect);
    RectTransform& glow = kit::node(card.rect, "Selected");
    // A negative inset grows the glow 30 units past the card on each side, so it shows as a rim.
    glow.Stretch(-30.0f);
    auto& highlight = glow.Owner().AddComponent<engine::ui::Image>();
    highlight.sprite = kit::Theme::Default().Button(kit::ButtonRole::Battle).image;
    highlight.type = engine::ui::ImageType::Sliced;
    // Starts transparent rather than inactive, so raising the alpha is enough to show it.
    highlight.color.a = 0.0f;
    highlight.raycastTarget = false;
    // Created last, the glow would draw over the icon, texts and badges; as first sibling it goes
    // beneath them.
    glow.Owner().SetAsFirstSibling();
    slot.SelectedImages = {&highlight};
    return slot;
}
} // namespace

CharacterSelectPanelView& cardPick(RectTransform& parent) {
    kit::PopupParts popup = kit::popup(parent, "CardPick", "Level Up!", {2500.0f, 2300.0f});
    bilingualCaption(popup.title, "Level Up!", "Seviye Atladın!");
    withoutClose(popup);
    RectTransform& row = kit::node(popup.content, "Cards");
    row.Stretch();
    // The stretched row loses 420 units of height and moves up by half of that, 210, so its top
    // edge stays put and a 420-unit strip is free below for the 360-unit reroll button.
    row.sizeDelta.y = -420.0f;
    row.anchoredPosition.y = 210.0f;
    auto& layout = row.Owner().AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = kit::Theme::Default().spacing;
    layout.childAlignment = engine::ui::ChildAlignment::MiddleCenter;
    auto& view = popup.root.Owner().AddComponent<CharacterSelectPanelView>();
    // Ids run from 0 in push order, so a card's `ButtonID` equals its index in `CardButtons`.
    for (int id = 0; id < 3; ++id)
        view.CardButtons.push_back(cardSlot(row, id));
    kit::PriceButtonParts reroll =
        kit::priceButton(popup.content, "Reroll", "ad", "New cards", kit::ButtonRole::Act, {1300.0f, 360.0f});
    reroll.rect.Place({0.5f, 0.0f}, {1300.0f, 360.0f}, {0.0f, 0.0f});
    bilingualCaption(reroll.amount, "New cards", "Yeni kartlar");
    view.rerollbutton = &reroll.rect.Owner().AddComponent<HeroRerollButtonView>();
    popup.root.Owner().SetActive(false);
    return view;
}

} // namespace rw::battlescreen
