/*
 * Runs the heroes screen: a large carousel of live models, a strip of icons, the price buttons and
 * the description popup. Initialize builds both carousels from `characters`; each large page
 * announces its model copy by event, and AddCharacterToList gathers the copies in `rawCharacters`.
 * The large carousel's selection callback sets `currentIndex`, which then picks the hero from one
 * list and its model from the other, so the two must stay in the same order. CheckCharacterOpened
 * turns the hero, its worn costume and the saved unlocks into the offer on show.
 */
#include "menus/heroes/HeroePanelView.h"
#include "menus/shop/ShopTypeIcon.h"

#include "core/events/EventManager.h"
#include "core/events/SceneObjectArgs.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIAnimationManager.h"
#include "core/presentation/UIManager.h"
#include "engine/data/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/IconCache.h"
#include "interface/menu/CharacterInfoButtonView.h"
#include "interface/menu/DescriptionInfoButtonView.h"
#include "interface/menu/SkinSelectButtonView.h"
#include "interface/views/TextViewBase.h"
#include "menus/heroes/CharacterCardsOpenManager.h"
#include "menus/heroes/CharacterSinglePanelView.h"
#include "menus/heroes/CharacterSingleSmallPanelView.h"
#include "menus/heroes/CharacterStatPanel.h"
#include "menus/heroes/RawCharacterController.h"
#include "menus/heroes/SkinManager.h"
#include "menus/shop/OpenBuyPanelButtonView.h"

#include <algorithm>
#include <array>

namespace rw {

namespace {

constexpr int kPicturePixels = 512;

// Takes a bare pointer that may be null, such as the result of CurrentModel().
void Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T> void Show(engine::Ref<T>& part, bool shown) {
    if (!part) return;
    // A scene object is switched directly; for a component it is the object carrying it that is
    // switched.
    if constexpr (std::is_same_v<T, engine::SceneObject>)
        part->SetActive(shown);
    else
        part->Owner().SetActive(shown);
}

void Put(engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Picture(engine::Ref<engine::ui::Image>& image, const AssetRef& asset) {
    // An empty asset leaves the previous picture in place.
    if (image && !asset.empty()) image->sprite = engine::ui::IconCache::Get(asset, kPicturePixels);
}

// Every child of `container` but its template goes; the template is hidden.
void ClearBesideTemplate(engine::SceneObject& container, engine::SceneObject* templ) {
    if (templ) templ->SetActive(false);
    // Collected first and destroyed afterwards, so the child list is not changed while it is being
    // walked.
    std::vector<engine::SceneObject*> doomed;
    for (const auto& child : container.Children())
        if (child.get() != templ) doomed.push_back(child.get());
    for (engine::SceneObject* child : doomed)
        engine::World::Current().Destroy(*child);
}

engine::SceneObject& CopyTemplate(engine::SceneObject& templ, engine::SceneObject& container) {
    engine::SceneObject& copy = engine::World::Current().Instantiate(templ, &container, false);
    // ClearBesideTemplate has hidden the template, so the copy is switched on explicitly.
    copy.SetActive(true);
    return copy;
}

// A page without a RectTransform is left out, so carousel page numbers match hero indexes only
// while every page has one.
std::vector<engine::ui::RectTransform*> Rects(const std::vector<engine::SceneObject*>& pages) {
    std::vector<engine::ui::RectTransform*> rects;
    for (engine::SceneObject* page : pages)
        if (auto* rect = page->GetComponent<engine::ui::RectTransform>()) rects.push_back(rect);
    return rects;
}

// Null when there is no game manager or it has no skin manager, so callers must check.
SkinManager* Skins() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->SkinManager.Get() : nullptr;
}

CharacterCardsOpenManager* Unlocks() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->CharacterCardsOpenManager.Get() : nullptr;
}

} // namespace

// The Turkish names are picked by the enum's numeric value, so their order must follow ClassType.
// Any other language, or a value past the four names, gives the enum's own name.
std::string HeroePanelView::ClassName(ClassType type, int32_t language) {
    static const std::array<const char*, 4> turkish{"Elementalist", "Yakın Dövüşçü", "Menzilli", "Destek"};
    auto index = static_cast<size_t>(type);
    if (language == TextViewBase::kTurkish && index < turkish.size()) return turkish[index];
    return std::string(engine::EnumName(type));
}

// The casts choose between overloads: ClickCharacter() opens the popup on ClickedHero, while
// ClickCharacter(EventArgs&) only refreshes it on SelectedSkin. ClickedOnSkin has two handlers,
// one for the buy button and one that shows the model again.
void HeroePanelView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::ClickedHeroeButton, this, &HeroePanelView::SelectFirstCharacter);
    EventManager::RegisterEvent(EventTypes::ClickedHero, this,
                                static_cast<void (HeroePanelView::*)()>(&HeroePanelView::ClickCharacter));
    EventManager::RegisterEvent(EventTypes::ClickedOnSkin, this,
                                static_cast<void (HeroePanelView::*)()>(&HeroePanelView::BuySkinButtonEnable));
    EventManager::RegisterEvent(EventTypes::ClickedOnSkin, this, &HeroePanelView::OpenCharacter);
    EventManager::RegisterEvent(
        EventTypes::EarnSkin, this,
        static_cast<void (HeroePanelView::*)(EventArgs&)>(&HeroePanelView::BuySkinButtonEnable));
    EventManager::RegisterEvent(
        EventTypes::EarnCharacter, this,
        static_cast<void (HeroePanelView::*)(EventArgs&)>(&HeroePanelView::CheckCharacterOpened));
    EventManager::RegisterEvent(EventTypes::SelectedSkin, this,
                                static_cast<void (HeroePanelView::*)(EventArgs&)>(&HeroePanelView::ClickCharacter));
    EventManager::RegisterEvent(EventTypes::RawCharacterInstantiated, this, &HeroePanelView::AddCharacterToList);
    EventManager::RegisterEvent(EventTypes::CloseDescriptionPopup, this, &HeroePanelView::OpenCharacter);
}

// Mirrors OnEnable entry by entry; a handler added there needs its line here, with the same
// overload.
void HeroePanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::ClickedHeroeButton, this, &HeroePanelView::SelectFirstCharacter);
    EventManager::UnregisterEvent(EventTypes::ClickedHero, this,
                                  static_cast<void (HeroePanelView::*)()>(&HeroePanelView::ClickCharacter));
    EventManager::UnregisterEvent(EventTypes::ClickedOnSkin, this,
                                  static_cast<void (HeroePanelView::*)()>(&HeroePanelView::BuySkinButtonEnable));
    EventManager::UnregisterEvent(EventTypes::ClickedOnSkin, this, &HeroePanelView::OpenCharacter);
    EventManager::UnregisterEvent(
        EventTypes::EarnSkin, this,
        static_cast<void (HeroePanelView::*)(EventArgs&)>(&HeroePanelView::BuySkinButtonEnable));
    EventManager::UnregisterEvent(
        EventTypes::EarnCharacter, this,
        static_cast<void (HeroePanelView::*)(EventArgs&)>(&HeroePanelView::CheckCharacterOpened));
    EventManager::UnregisterEvent(EventTypes::SelectedSkin, this,
                                  static_cast<void (HeroePanelView::*)(EventArgs&)>(&HeroePanelView::ClickCharacter));
    EventManager::UnregisterEvent(EventTypes::RawCharacterInstantiated, this, &HeroePanelView::AddCharacterToList);
    EventManager::UnregisterEvent(EventTypes::CloseDescriptionPopup, this, &HeroePanelView::OpenCharacter);
}

void HeroePanelView::Initialize() {
    for (auto& highlight : selectImages)
        Show(highlight, false);
    for (OpenBuyPanelButtonView* pay : {payGoldButton.Get(), payDiamondButton.Get()})
        if (pay) pay->Initialize();
    // Added before the pages are built, so a selection reported while they are being set would
    // already reach OnSelectionChange.
    if (bigScrollRect) bigScrollRect->onSelectionChanged.AddListener(this, &HeroePanelView::OnSelectionChange);
    UpdateBigVisual();
    UpdateSmallVisual();
    // The popup's panel is active just while its close button is initialised, and is left hidden.
    Show(descriptionBlackPanel, true);
    if (closeButton) closeButton->Initialize();
    Show(descriptionBlackPanel, false);
    for (DescriptionInfoButtonView* page : {infoButton.Get(), skinButton.Get()})
        if (page) page->Initialize();
}

// Rebuilds one page per hero in the order of `characters`. Each page announces its model copy as
// it is initialised, which is what puts the models in hero order.
void HeroePanelView::UpdateBigVisual() {
    if (!bigContainer || !bigTemplate) return;
    ClearBesideTemplate(*bigContainer, bigTemplate.Get());
    std::vector<engine::SceneObject*> pages;
    for (SquadAndRawPlayer& hero : characters) {
        engine::SceneObject& page = CopyTemplate(*bigTemplate, *bigContainer);
        pages.push_back(&page);
        if (auto* single = page.GetComponent<CharacterSinglePanelView>(); single && hero.RawCharacter)
            single->Initialize(*hero.RawCharacter);
        if (auto* info = page.GetComponentInChildren<CharacterInfoButtonView>(true)) info->Initialize();
    }
    if (bigScrollRect) bigScrollRect->SetPages(Rects(pages));
}

void HeroePanelView::UpdateSmallVisual() {
    if (!smallContainer || !smallTemplate) return;
    ClearBesideTemplate(*smallContainer, smallTemplate.Get());
    // These refer to the cells just destroyed; the list is refilled below for RefreshLocks.
    smallCells.clear();
    std::vector<engine::SceneObject*> cells;
    for (size_t i = 0; i < characters.size(); ++i) {
        engine::SceneObject& cell = CopyTemplate(*smallTemplate, *smallContainer);
        cells.push_back(&cell);
        auto* view = cell.GetComponent<CharacterSingleSmallPanelView>();
        if (!view) continue;
        const SquadCardSettings& card = characters[i].Card;
        CharacterCardsOpenManager* unlocks = Unlocks();
        // The cell's index is the hero's place in `characters`, the same number the large carousel
        // uses. Without an unlock manager the hero counts as locked.
        view->Initialize(card, static_cast<int32_t>(i), unlocks && unlocks->IsOpened(card.SquadCardType));
        smallCells.emplace_back(view);
    }
    if (smallScrollRect) smallScrollRect->SetPages(Rects(cells));
}

// Reads every lock afresh from the unlock records, which covers heroes earned while the cells were
// not listening.
void HeroePanelView::RefreshLocks() {
    CharacterCardsOpenManager* unlocks = Unlocks();
    for (auto& cell : smallCells)
        if (cell) cell->SetOpened(unlocks && unlocks->IsOpened(cell->type));
}

// Null for a negative index or one past the end, which also covers an empty hero list.
SquadAndRawPlayer* HeroePanelView::Current() {
    if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= characters.size()) return nullptr;
    return &characters[static_cast<size_t>(currentIndex)];
}

// Checked against `rawCharacters` itself, so the result is null as long as no model has been
// announced for this index.
engine::SceneObject* HeroePanelView::CurrentModel() const {
    if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= rawCharacters.size()) return nullptr;
    return rawCharacters[static_cast<size_t>(currentIndex)].Get();
}

// Called by the large carousel. The index is stored first because Current() and the offer check
// read it; an index without a hero leaves the labels as they were. The event goes out last, when
// the texts, the strip and the offer already match the new hero.
void HeroePanelView::OnSelectionChange(int element) {
    currentIndex = element;
    SquadAndRawPlayer* hero = Current();
    if (!hero) return;
    Put(titleText, hero->Card.Name);
    Put(classText, ClassName(hero->Card.ClassType, TextViewBase::CurrentLanguage()));
    Put(diamondText, std::to_string(hero->Card.Diamond));
    Put(goldText, std::to_string(hero->Card.Gold));
    if (smallScrollRect) smallScrollRect->SelectPage(currentIndex);
    CheckCharacterOpened();
    EventManager::InvokeEvent(EventTypes::OnSelectionChange);
}

// For a previewed skin that has no product: no price or text may remain from the hero or skin
// shown before.
void HeroePanelView::HideOffers() {
    Show(payGoldButton, false);
    Show(payDiamondButton, false);
    Show(buySkinButton, false);
    Show(avaliableText, false);
}

// Prices and text exclude each other: a locked hero shows both pay buttons, an opened one only the
// text.
void HeroePanelView::ShowUnlockOffer(const SquadCardSettings& card, bool opened) {
    Show(payGoldButton, !opened);
    Show(payDiamondButton, !opened);
    Show(avaliableText, opened);
    if (opened) return;
    // Both buttons sell the same thing, one character of this kind, and differ only in currency
    // and price.
    if (payDiamondButton) {
        payDiamondButton->SetCardType(card.SquadCardType);
        payDiamondButton->SetSpendType(ShopType::Diamond, card.Diamond);
        payDiamondButton->SetEarnType(ShopType::Character, 1);
    }
    if (payGoldButton) {
        payGoldButton->SetCardType(card.SquadCardType);
        payGoldButton->SetSpendType(ShopType::Gold, card.Gold);
        payGoldButton->SetEarnType(ShopType::Character, 1);
    }
}

void HeroePanelView::ShowSkinOffer(const SkinShopSettings& product, ObjectType hero) {
    Show(payGoldButton, false);
    Show(payDiamondButton, false);
    Show(avaliableText, false);
    Show(buySkinButton, true);
    if (buySkinButton) {
        buySkinButton->SetSpendType(product.SpendType, product.SpendCount);
        // SkinCount is the costume's number here, not a quantity: CheckCharacterOpened and
        // SkinNames both compare it with a costume index.
        buySkinButton->SetEarnType(product.SkinType, product.SkinCount);
        buySkinButton->SetCardType(hero);
        // Initialised again for each offer, after its values are set, whereas the pay buttons are
        // initialised once in Initialize.
        buySkinButton->Initialize();
    }
    Put(skinBuyText, std::to_string(product.SpendCount));
}

// Chooses the offer for the current hero. The default costume or an owned one leads to the hero's
// own unlock offer; a costume not owned leads to its shop product, or to no offer if none matches.
// For example, costume 2 with Locked holding true, true, false is not owned, so the product with
// this hero's type and SkinCount 2 is offered.
void HeroePanelView::CheckCharacterOpened() {
    // ShowUnlockOffer does not touch this button, so it is hidden before the case is chosen.
    Show(buySkinButton, false);
    SquadAndRawPlayer* hero = Current();
    if (!hero) return;
    ObjectType type = hero->Card.SquadCardType;
    engine::SceneObject* model = CurrentModel();
    RawCharacterController* dress = model ? model->GetComponent<RawCharacterController>() : nullptr;
    int worn = dress ? dress->WornCostume() : 0;
    // A hero without a skin record wears its default skin, which every player owns.
    SkinManager* skins = Skins();
    const AllSkins* record = skins ? skins->Find(type) : nullptr;
    // A true entry in Locked counts as owned, whatever the name suggests. A costume number past
    // the end of the list counts as not owned.
    bool owned = !record || worn == 0 ||
                 (static_cast<size_t>(worn) < record->Locked.size() && record->Locked[static_cast<size_t>(worn)]);
    if (owned) {
        CharacterCardsOpenManager* unlocks = Unlocks();
        ShowUnlockOffer(hero->Card, unlocks && unlocks->IsOpened(type));
        return;
    }
    // The offer is the product of the previewed skin; a skin without one is not for sale.
    auto product = std::find_if(skinShopSettings.begin(), skinShopSettings.end(),
                                [&](const SkinShopSettings& p) { return p.PlayerType == type && p.SkinCount == worn; });
    if (product == skinShopSettings.end()) {
        HideOffers();
        return;
    }
    ShowSkinOffer(*product, type);
}

// Answers ClickedHeroeButton by returning both carousels to the first hero and bringing models,
// locks and offer up to date.
void HeroePanelView::SelectFirstCharacter() {
    if (!characters.empty()) Put(titleText, characters.front().Card.Name);
    if (bigScrollRect) bigScrollRect->SelectPage(0);
    if (smallScrollRect) smallScrollRect->SelectPage(0);
    for (auto& model : rawCharacters)
        if (model && !model->ActiveSelf()) model->SetActive(true);
    UpdateCharacterVisual();
    RefreshLocks();
    // Must follow UpdateCharacterVisual, because the offer depends on the costume each model wears
    // after being dressed again.
    CheckCharacterOpened();
}

void HeroePanelView::UpdateCharacterVisual() {
    for (SquadAndRawPlayer& hero : characters)
        if (hero.RawCharacter) hero.RawCharacter->Initialize();
    // The shown models are copies: they are dressed too, so they wear the saved skin.
    for (auto& model : rawCharacters)
        if (model)
            if (auto* dress = model->GetComponent<RawCharacterController>()) dress->Initialize();
}

// Undoes the hiding done by ClickCharacter(), once a skin is clicked or the popup closes; without
// a current model it does nothing.
void HeroePanelView::OpenCharacter() {
    Show(CurrentModel(), true);
}

// The order of arrival becomes the index that CurrentModel() uses. The cast is unchecked, so the
// event must carry SceneObjectArgs.
void HeroePanelView::AddCharacterToList(EventArgs& args) {
    rawCharacters.push_back(static_cast<SceneObjectArgs&>(args).sceneObject);
}

// Opens the popup for the current hero and hides its live model until OpenCharacter shows it
// again.
void HeroePanelView::ClickCharacter() {
    if (descriptionBlackPanel && descriptionBG)
        UIAnimationManager::ScaleAnimation(*descriptionBlackPanel, *descriptionBG, true, kPopupFade, kPopupSeconds);
    FillDescription(true);
    Show(CurrentModel(), false);
}

void HeroePanelView::ClickCharacter(EventArgs&) {
    FillDescription(false);
}

// `opening` is true for a freshly opened popup. After a skin choice it is false: texts and skin
// buttons are renewed, while the pictures and the stat box are left alone.
void HeroePanelView::FillDescription(bool opening) {
    SquadAndRawPlayer* hero = Current();
    if (!hero) return;
    const SquadCardSettings& card = hero->Card;
    // The text in the player's language, also after a skin is chosen.
    auto language = static_cast<size_t>(std::max(TextViewBase::CurrentLanguage(), 0));
    // Descriptions is indexed by language number; with two entries, language 2 falls back to the
    // card's single Description. Raising a negative number to 0 above keeps the cast from turning
    // it into a huge index.
    Put(descriptionText, language < card.Descriptions.size() ? card.Descriptions[language] : card.Description);
    Put(descNameText, card.Name);
    if (opening && !card.Skins.empty()) {
        Picture(descImage, card.Skins.front().DescIcon);
        Picture(descBanner, card.Skins.front().Banner);
    }
    if (opening && characterStatPanel) characterStatPanel->Initialize(hero->PlayerSettings);
    RebuildSkinButtons();
}

// Makes one button per skin of the current hero. The position j is the costume number throughout:
// it is the button's ID and also selects its product data and names.
void HeroePanelView::RebuildSkinButtons() {
    SquadAndRawPlayer* hero = Current();
    if (!hero || !skinContainer || !skinTemplate) return;
    ClearBesideTemplate(*skinContainer, skinTemplate.Get());
    engine::SceneObject* model = CurrentModel();
    RawCharacterController* dress = model ? model->GetComponent<RawCharacterController>() : nullptr;
    for (size_t j = 0; j < hero->Card.Skins.size(); ++j) {
        engine::SceneObject& copy = CopyTemplate(*skinTemplate, *skinContainer);
        auto* skin = copy.GetComponent<SkinSelectButtonView>();
        if (!skin) continue;
        skin->SetID(static_cast<int32_t>(j));
        skin->SetType(hero->Card.SquadCardType);
        // The button gets the displayed copy, not the source character held in `characters`.
        if (dress) skin->SetRawCharacter(*dress);
        skin->Initialize();
        skin->SetProduct(hero->Card.Skins[j]);
        skin->SetName(SkinNames(hero->Card.SquadCardType, static_cast<int32_t>(j)));
    }
}

// Costume 0 is the default skin and takes its fixed names; any other takes those of the first
// product matching hero and costume. An empty list means there is no such product.
std::vector<std::string> HeroePanelView::SkinNames(ObjectType hero, int32_t skin) const {
    if (skin == 0) return {std::begin(kDefaultSkinNames), std::end(kDefaultSkinNames)};
    for (const SkinShopSettings& product : skinShopSettings)
        if (product.PlayerType == hero && product.SkinCount == skin) return product.SkinNames;
    return {};
}

std::shared_ptr<const engine::Image> HeroePanelView::GetIconForShopType(ShopType shopType) const {
    // The icons are passed by position, so their order must match what IconForShopType takes.
    return IconForShopType(shopType, {moneyIcon, energyIcon, diamondIcon, goldIcon, adIcon});
}

void HeroePanelView::FadeSelectionImage() {
    for (auto& highlight : selectImages) {
        engine::ui::Image* image = highlight.Get();
        if (!image) continue;
        // An image with any alpha left dips to transparent and comes back: with a fadeDuration of
        // 0.4, 0.2 seconds down and 0.4 back up.
        if (image->color.a != 0.0f) {
            image->Owner().SetActive(true);
            engine::Ref<engine::ui::Image> ref(image);
            float back = fadeDuration;
            // Runs when the first fade ends, by which time the image may be gone, so it captures a
            // Ref and a copy of the duration rather than `this`.
            UIAnimationManager::FadeTo(*image, 0.0f, fadeDuration * 0.5f).OnComplete([ref, back] {
                if (engine::ui::Image* again = ref.Get()) UIAnimationManager::FadeTo(*again, 1.0f, back);
            });
        } else {
            UIAnimationManager::FadeTo(*image, 1.0f, fadeDuration);
        }
    }
}

// Fades each highlight out in half of fadeDuration and switches its object off only at the end,
// since doing so earlier would cut the fade short.
void HeroePanelView::NonFadeSelectionImage() {
    for (auto& highlight : selectImages) {
        engine::ui::Image* image = highlight.Get();
        if (!image) continue;
        engine::Ref<engine::ui::Image> ref(image);
        UIAnimationManager::FadeTo(*image, 0.0f, fadeDuration * 0.5f).OnComplete([ref] {
            if (engine::ui::Image* gone = ref.Get()) gone->Owner().SetActive(false);
        });
    }
}

} // namespace rw
