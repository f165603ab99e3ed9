// The menu's heroes tab: the large carousel of live hero models filmed into a picture over it, the
// strip of hero icons with their locks, the hero's name and class with its unlock or skin offer,
// the hero's description popup with its stat box and skin buttons, and the confirmation popup
// the offers open. The heroes are those the battle can field, in the unlock record's order.
#include "characters/draft/DraftTuning.h"
#include "characters/heroes/PlayerVariables.h"
#include "content/characters/FigureLookSync.h"
#include "content/kit/MeshBuilder.h"
#include "content/scenes/HeroRoster.h"
#include "content/screens/battle/BattlePieces.h"
#include "content/screens/menus/MenuPieces.h"
#include "core/pool/ObjectPool.h"
#include "engine/animation/Animator.h"
#include "engine/data/Reflect.h"
#include "engine/data/TuningLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/IconCache.h"
#include "engine/ui/RawImage.h"
#include "interface/menu/CharacterInfoButtonView.h"
#include "interface/menu/CharacterSelectButtonView.h"
#include "interface/menu/DescriptionCloseButtonView.h"
#include "interface/menu/DescriptionInfoButtonView.h"
#include "interface/menu/SkinSelectButtonView.h"
#include "interface/menu/SurePanelCancelButtonView.h"
#include "interface/scroll/ScrollRectSync.h"
#include "interface/views/TextViewBase.h"
#include "menus/frame/MenuPanelView.h"
#include "menus/heroes/CharacterSinglePanelView.h"
#include "menus/heroes/CharacterSingleSmallPanelView.h"
#include "menus/heroes/CharacterStatPanel.h"
#include "menus/heroes/HeroModelStage.h"
#include "menus/heroes/HeroePanelView.h"
#include "menus/heroes/RawCharacterController.h"
#include "menus/shop/BuyButtonView.h"
#include "menus/shop/OpenBuyPanelButtonView.h"
#include "menus/shop/ShopPanelView.h"

#include <string>
#include <vector>

namespace rw::menuscreen {
namespace {

using battlescreen::bilingualCaption;
using battlescreen::bilingualLabel;

constexpr float kNameTop = 0.0f;
constexpr glm::vec2 kNameSize{2200.0f, 230.0f};
constexpr glm::vec2 kClassSize{2200.0f, 150.0f};
// The two lines above end at 0 + 230 + 150 = 380, which leaves 40 free.
constexpr float kCarouselTop = 420.0f;     // below the name and class lines
// The strip's top edge is at 580 + 400 = 980, which leaves 20 free.
constexpr float kCarouselBottom = 1000.0f; // above the strip and the offers
constexpr glm::vec2 kPageSize{2600.0f, 1800.0f};
constexpr float kInfoButtonSize = 360.0f;
constexpr float kSpotlightSize = 1900.0f;
constexpr glm::vec4 kSpotlight{0.5f, 0.68f, 1.0f, 0.28f};
constexpr float kEdge = 80.0f;
constexpr glm::vec2 kStripSize{2600.0f, 400.0f};
// The offers end at 160 + 360 = 520, so 60 stay free under the strip.
constexpr float kStripLift = 580.0f;
constexpr glm::vec2 kCellSize{360.0f, 360.0f};
constexpr float kCellIcon = 260.0f;
constexpr float kLockIcon = 130.0f;
constexpr glm::vec2 kOfferSize{1050.0f, 360.0f};
constexpr float kOfferLift = 160.0f;
constexpr float kOfferGap = 60.0f;
constexpr glm::vec2 kDescriptionBody{2400.0f, 3300.0f};
constexpr glm::vec2 kPageButtonSize{1000.0f, 360.0f};
// The tabs' centres are 0.46 of the width apart and the buttons 1000 wide, so they stay clear of
// each other while the popup's content is at least about 2174 wide.
constexpr float kInfoTabX = 0.27f; // the page buttons' places across the popup
constexpr float kSkinTabX = 0.73f;
constexpr float kTabMarkShare = 0.8f; // of a page button's width
constexpr float kTabMarkHeight = 40.0f;
constexpr float kPictureSize = 700.0f;
constexpr glm::vec2 kBannerSize{2000.0f, 800.0f}; // the banners' own 5:2
constexpr glm::vec2 kStatRowSize{2000.0f, 150.0f};
// A hero's looks fill the page as large pictures: the shop sells one skin a hero, so the classic look
// and the skin stand side by side across the page's middle.
constexpr glm::vec2 kSkinCellSize{860.0f, 860.0f};
constexpr float kSkinBadge = 280.0f;                                   // the lock or tick in a skin cell's corner
constexpr float kSkinGap = 120.0f;                                     // between two skin cells
// One cell and one gap wide, 980 units: the names of neighbouring cells can meet but not overlap.
constexpr glm::vec2 kSkinNameSize{kSkinCellSize.x + kSkinGap, 260.0f}; // two lines under a cell
constexpr float kSkinNameDrop = 24.0f;
constexpr float kSkinNameShrink = 0.6f; // of the text's size, for the longest names
constexpr glm::vec2 kSureBody{2200.0f, 1300.0f};
constexpr glm::vec2 kSureButton{900.0f, 360.0f};
constexpr int kPricePixels = 96;

// A node centred under the parent's top edge. fromTop counts downward as a positive number, and it
// is negated because y points up.
RectTransform& TopBand(RectTransform& parent, const std::string& name, glm::vec2 size, float fromTop) {
    RectTransform& rect = kit::node(parent, name, size);
    rect.Place({0.5f, 1.0f}, size, {0.0f, -fromTop});
    rect.pivot = {0.5f, 1.0f};
    return rect;
}

// --- the live models

// Every part of a figure lands on the preview layer and casts no ground shadow.
void OnPreviewLayer(engine::SceneObject& object) {
    // Layer and shadow are set object by object down the tree, so a child added after this call
    // would miss both. PreviewModel therefore adds the plinth first.
    object.layer = HeroModelStage::kLayer;
    for (engine::MeshRenderer* renderer : object.GetComponents<engine::MeshRenderer>())
        renderer->blobShadow = false;
    for (const auto& child : object.Children())
        OnPreviewLayer(*child);
}

// Only the look stays switched on: the fighting, the agent and the overhead bars never wake.
void KeepOnlyTheLook(engine::SceneObject& object) {
    for (const auto& component : object.Components()) {
        engine::Component* c = component.get();
        // A list of what may stay on: any other component type is switched off, so a new component
        // that takes part in a figure's look has to be added here.
        bool look = dynamic_cast<engine::MeshRenderer*>(c) || dynamic_cast<engine::Animator*>(c) ||
                    dynamic_cast<CharacterRenderer*>(c) || dynamic_cast<FigureLookSync*>(c);
        // Switched off, not removed, so PreviewModel can still read the copy's PlayerVariables
        // afterwards.
        if (!look) c->SetEnabled(false);
    }
    for (const auto& child : object.Children())
        KeepOnlyTheLook(*child);
}

// The plinth a previewed hero stands on, in the figure's own metres: blue stone on a gold lip, its
// top just under the feet, so that the model stands somewhere rather than floating in the tab.
constexpr float kPlinthRadius = 0.95f;
constexpr float kPlinthHeight = 0.3f;
constexpr int kPlinthSegments = 20;
constexpr glm::vec4 kPlinthStone{0.27f, 0.33f, 0.6f, 1.0f};
constexpr glm::vec4 kPlinthTop{0.43f, 0.48f, 0.74f, 1.0f};
constexpr glm::vec4 kPlinthGold{0.94f, 0.78f, 0.35f, 1.0f};

// Hangs the plinth under the model as a child, so it moves and hides with the hero.
void AddPlinth(engine::SceneObject& model) {
    // Built on the first call and shared by the plinths of all heroes.
    static const engine::MeshPtr mesh = [] {
        content::MeshBuilder b;
        // With the cylinders centred on their places, the gold lip spans -0.36 to -0.28, the stone
        // -0.31 to -0.01, and the top disc lies at -0.005. The small offsets keep flat faces from
        // sharing a height, where they would flicker, and keep everything below the feet at 0.
        b.Cylinder(kPlinthRadius * 1.06f, 0.08f, kPlinthGold, content::Place({0, -kPlinthHeight - 0.02f, 0}),
                   kPlinthSegments);
        b.Cylinder(kPlinthRadius, kPlinthHeight, kPlinthStone, content::Place({0, -kPlinthHeight * 0.5f - 0.01f, 0}),
                   kPlinthSegments);
        b.Disc(kPlinthRadius * 0.88f, kPlinthTop, content::Place({0, -0.005f, 0}), kPlinthSegments);
        return b.Build();
    }();
    engine::SceneObject& plinth = engine::World::Current().CreateObject("Plinth", &model);
    plinth.AddComponent<engine::MeshRenderer>(mesh, engine::Material(glm::vec4(1.0f)));
}

// A hero's model for the screen: the battle figure's look, dressed by its costumes.
RawCharacterController& PreviewModel(const engine::SceneObject& figure, engine::SceneObject& shelf, ObjectType kind) {
    engine::World& world = engine::World::Current();
    engine::SceneObject& model = world.Instantiate(figure, &shelf, false);
    // The copy has to be off while its battle components are still enabled; the next steps strip
    // them before it is shown.
    model.SetActive(false);
    model.SetName(std::string(engine::EnumName(kind)) + "Preview");
    // Must come before the dress component is added: RawCharacterController is not among the types
    // KeepOnlyTheLook spares and would be switched off with the rest.
    KeepOnlyTheLook(model);
    AddPlinth(model);
    OnPreviewLayer(model);
    auto& dress = model.AddComponent<RawCharacterController>();
    dress.ObjectType = kind;
    // Carries over the costume list with its selected marks. A figure without PlayerVariables gets
    // a model with no skins.
    if (auto* variables = model.GetComponent<PlayerVariables>())
        for (const CharacterSkins& skin : variables->CharacterSkins)
            dress.Skins.push_back({skin.Skin, skin.Selected});
    return dress;
}

// Finds the first pool entry of this kind that has a template and a size above zero, or null if
// there is none. An entry of size 0 counts as absent, so its hero is left out of the tab. The
// pointer is to the pool's own template; PreviewModel copies it and leaves it unchanged.
const engine::SceneObject* BattleFigure(const ObjectPool& pool, ObjectType kind) {
    for (const ObjectPool::Pool& entry : pool.Pools)
        if (entry.Type == kind && entry.Template && entry.Size > 0) return entry.Template.Get();
    return nullptr;
}

// The heroes the battle can field, in the unlock record's order, each with its card and model.
std::vector<SquadAndRawPlayer> Heroes(const ObjectPool& pool, engine::SceneObject& shelf) {
    // The unlock rows give the order, the draft's cards give the hero's kind, and the pool gives
    // the figure.
    const DraftTuning draft = DraftTuning::Load(engine::TuningLoader());
    std::vector<SquadAndRawPlayer> heroes;
    for (const CharacterCards& row : content::HeroUnlocks()) {
        auto card = draft.SquadCards.find(row.Card);
        // A row without a squad card is passed over. Skipped rows leave no hole, so a place in the
        // result is not a row number: if the second of three rows is skipped, the third becomes
        // entry 1.
        if (card == draft.SquadCards.end()) continue;
        const engine::SceneObject* figure = BattleFigure(pool, card->second.SquadCardType);
        if (!figure) continue; // a hero still to come to the battlefield is not shown yet
        SquadAndRawPlayer hero;
        hero.Card = card->second;
        // Made after both checks, so a skipped hero leaves no stray model on the shelf.
        hero.RawCharacter = PreviewModel(*figure, shelf, hero.Card.SquadCardType);
        // The settings come from the pool's figure, not from the preview copy.
        if (auto* variables = figure->GetComponent<PlayerVariables>()) hero.PlayerSettings = variables->PlayerSettings;
        heroes.push_back(std::move(hero));
    }
    return heroes;
}

// --- the tab

void Carousels(HeroePanelView& view, RectTransform& content) {
    // The big carousel, the picture of the models and the small strip are built in this order, as
    // the later ones copy the first one's rect or refer to its parts.
    kit::CarouselParts big = kit::carousel(content, "Heroes", kPageSize);
    big.view.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The rect spans the whole content, so it is cut by 420 + 1000 = 1420 and shifted up by (1000
    // - 420) / 2 = 290. In a content 4000 high the window is 2580 high, from 1000 above the bottom
    // to 420 below the top.
    big.view.sizeDelta = {0.0f, -(kCarouselTop + kCarouselBottom)};
    big.view.anchoredPosition = {0.0f, (kCarouselBottom - kCarouselTop) * 0.5f};
    RectTransform& page = kit::node(big.content, "Page", kPageSize);
    // A soft cool light behind the hero, under the film of the models.
    engine::ui::Image& spotlight = kit::icon(page, "Spotlight", "glow", kSpotlightSize);
    spotlight.color = kSpotlight;
    spotlight.raycastTarget = false;
    page.Owner().AddComponent<CharacterSinglePanelView>();
    kit::ButtonParts info = kit::iconButton(page, "Info", "info", kit::ButtonRole::Neutral, kInfoButtonSize);
    info.rect.Place({1.0f, 1.0f}, glm::vec2(kInfoButtonSize), {-kEdge, -kEdge});
    // The pivot in the same corner as the anchor puts the button's own corner 80 in from both
    // edges.
    info.rect.pivot = {1.0f, 1.0f};
    info.rect.Owner().AddComponent<CharacterInfoButtonView>();
    view.bigContainer = big.content.Owner();
    // The page and the strip's cell are handed over as templates with their containers; no page
    // per hero is made here.
    view.bigTemplate = page.Owner();
    view.bigScrollRect = big.carousel;

    // The film of the models lies over the pages and lets every touch through to them.
    RectTransform& film = kit::node(content, "Models");
    // The picture takes the window's rect so that the models line up with the pages. The window's
    // final size must be set before these copies.
    film.SetAnchors(big.view.anchorMin, big.view.anchorMax);
    film.sizeDelta = big.view.sizeDelta;
    film.anchoredPosition = big.view.anchoredPosition;
    auto& picture = film.Owner().AddComponent<engine::ui::RawImage>();
    picture.raycastTarget = false;
    // Sits on the panel's own object, where heroesTab looks it up later to give it the camera.
    auto& stage = view.Owner().AddComponent<HeroModelStage>();
    stage.window = big.view;
    stage.pages = big.content.Owner();
    stage.picture = picture;

    kit::CarouselParts strip = kit::carousel(content, "Strip", kStripSize);
    strip.view.Place({0.5f, 0.0f}, kStripSize, {0.0f, kStripLift});
    strip.view.pivot = {0.5f, 0.0f};
    kit::ButtonParts cell = kit::iconButton(strip.content, "Cell", "hero", kit::ButtonRole::Neutral, kCellSize.x);
    auto& small = cell.rect.Owner().AddComponent<CharacterSingleSmallPanelView>();
    small.icon = cell.icon;
    engine::ui::Image& lock = kit::icon(cell.rect, "Lock", "lock", kLockIcon);
    engine::ui::RectOf(lock.Owner())->Place({1.0f, 0.0f}, glm::vec2(kLockIcon));
    engine::ui::RectOf(lock.Owner())->pivot = {1.0f, 0.0f};
    // Lets a press on the lock reach the cell's button beneath it.
    lock.raycastTarget = false;
    small.lockIcon = lock;
    // The button is 360 wide and its icon is set to 260, so 50 stay free on either side.
    engine::ui::RectOf(cell.icon->Owner())->sizeDelta = glm::vec2(kCellIcon);
    auto& select = cell.rect.Owner().AddComponent<CharacterSelectButtonView>();
    // The select button holds both carousels, since a choice in the strip concerns the large pages
    // too.
    select.bigScrollRect = big.carousel;
    select.smallScrollRect = strip.carousel;
    small.selectButton = select;
    view.smallContainer = strip.content.Owner();
    view.smallTemplate = cell.rect.Owner();
    view.smallScrollRect = strip.carousel;
    // Joins the two carousels, so it needs both of them built; it sits on the content they share.
    auto& sync = content.Owner().AddComponent<ScrollRectSync>();
    sync.bigScroll = big.carousel;
    sync.smallScroll = strip.carousel;
}

void NameLines(HeroePanelView& view, RectTransform& content) {
    RectTransform& name = TopBand(content, "Name", kNameSize, kNameTop);
    // Both lines start empty; the view keeps the labels so that the hero's name and class can be
    // written into them.
    view.titleText = kit::label(name, "Label", "", kit::TextStyle::Title);
    engine::ui::RectOf(view.titleText->Owner())->Stretch();
    RectTransform& kind = TopBand(content, "Class", kClassSize, kNameTop + kNameSize.y);
    view.classText = kit::label(kind, "Label", "", kit::TextStyle::Body);
    engine::ui::RectOf(view.classText->Owner())->Stretch();
}

// Builds one offer at the bottom of the tab. x is a share of the content's width, not a distance.
// The price label comes back through amount, while the return value is the view that opens the
// confirmation popup.
OpenBuyPanelButtonView& OfferButton(RectTransform& content, const std::string& name, const std::string& icon, float x,
                                    engine::Ref<engine::ui::Label>& amount) {
    kit::PriceButtonParts price = kit::priceButton(content, name, icon, "0", kit::ButtonRole::Act, kOfferSize);
    price.rect.Place({x, 0.0f}, kOfferSize, {0.0f, kOfferLift});
    price.rect.pivot = {0.5f, 0.0f};
    amount = price.amount;
    return price.rect.Owner().AddComponent<OpenBuyPanelButtonView>();
}

void Offers(HeroePanelView& view, RectTransform& content) {
    // Half the distance between the two centres as a share of a width of 2600: (1050 + 60) / 2 /
    // 2600 is about 0.213, so the buttons sit at 0.287 and 0.713, 60 apart. The gap scales with
    // the real width, and below about 2460 the buttons would overlap.
    const float half = (kOfferSize.x + kOfferGap) * 0.5f / 2600.0f;
    view.payGoldButton = OfferButton(content, "PayGold", "coin", 0.5f - half, view.goldText);
    view.payDiamondButton = OfferButton(content, "PayDiamond", "diamond", 0.5f + half, view.diamondText);
    // The skin offer and the text below take the middle and so overlap the pair above. Nothing is
    // hidden here; the panel view holds all four and has to show those that suit the hero.
    view.buySkinButton = OfferButton(content, "BuySkin", "diamond", 0.5f, view.skinBuyText);
    engine::ui::Label& available = bilingualLabel(content, "Available", "Unlocked", "Açık", kit::TextStyle::Title);
    engine::ui::RectOf(available.Owner())->Place({0.5f, 0.0f}, kOfferSize, {0.0f, kOfferLift});
    engine::ui::RectOf(available.Owner())->pivot = {0.5f, 0.0f};
    view.avaliableText = available.Owner();
}

void CurrencyIcons(HeroePanelView& view) {
    view.moneyIcon = engine::ui::IconCache::Get("money", kPricePixels);
    view.energyIcon = engine::ui::IconCache::Get("energy", kPricePixels);
    view.diamondIcon = engine::ui::IconCache::Get("diamond", kPricePixels);
    // The gold icon goes by the name "coin", the same one the gold offer uses.
    view.goldIcon = engine::ui::IconCache::Get("coin", kPricePixels);
    view.adIcon = engine::ui::IconCache::Get("ad", kPricePixels);
}

// --- the description popup

engine::ui::Label& StatRow(RectTransform& page, const std::string& name, const std::string& english,
                           const std::string& turkish, float y) {
    // y is the offset from the page's top edge and so is negative further down.
    RectTransform& row = kit::node(page, name, kStatRowSize);
    row.Place({0.5f, 1.0f}, kStatRowSize, {0.0f, y});
    engine::ui::Label& caption = bilingualLabel(row, "Caption", english, turkish, kit::TextStyle::Body);
    caption.alignment = engine::ui::TextAlign::Left;
    // The caption takes 0.6 of the row's 2000 units, 1200, and the value the other 800. With a
    // sizeDelta of 0 both fill their shares exactly and meet without overlapping.
    engine::ui::RectOf(caption.Owner())->SetAnchors({0.0f, 0.0f}, {0.6f, 1.0f});
    engine::ui::RectOf(caption.Owner())->sizeDelta = glm::vec2(0.0f);
    engine::ui::Label& value = kit::label(row, "Value", "", kit::TextStyle::Amount);
    value.alignment = engine::ui::TextAlign::Right;
    engine::ui::RectOf(value.Owner())->SetAnchors({0.6f, 0.0f}, {1.0f, 1.0f});
    engine::ui::RectOf(value.Owner())->sizeDelta = glm::vec2(0.0f);
    return value;
}

// Makes one page of the popup below the tab buttons. Both pages get the same rect, so one of them
// has to be hidden.
RectTransform& PopupPage(RectTransform& content, const std::string& name) {
    RectTransform& page = kit::node(content, name);
    page.Stretch();
    // The page gives up 360 + 80 = 440 units. Moving it down by half, 220, puts its bottom edge
    // back on the content's and leaves all 440 free at the top.
    page.sizeDelta.y = -kPageButtonSize.y - kEdge;
    page.anchoredPosition.y = -(kPageButtonSize.y + kEdge) * 0.5f;
    return page;
}

// The skin's banner spans the page's head behind the portrait.
void DescriptionBanner(HeroePanelView& view, RectTransform& page) {
    RectTransform& banner = kit::node(page, "Banner", kBannerSize);
    banner.Place({0.5f, 1.0f}, kBannerSize);
    banner.pivot = {0.5f, 1.0f};
    view.descBanner = banner.Owner().AddComponent<engine::ui::Image>();
    view.descBanner->raycastTarget = false;
    // A banner picture of another shape is fitted inside the 2000 by 800 area instead of being
    // stretched to it.
    view.descBanner->preserveAspect = true;
}

void InfoPage(HeroePanelView& view, RectTransform& page) {
    // Comes before the picture because later siblings are drawn over earlier ones.
    DescriptionBanner(view, page);
    RectTransform& picture = kit::node(page, "Picture", glm::vec2(kPictureSize));
    picture.Place({0.5f, 1.0f}, glm::vec2(kPictureSize));
    picture.pivot = {0.5f, 1.0f};
    view.descImage = picture.Owner().AddComponent<engine::ui::Image>();
    view.descImage->raycastTarget = false;
    engine::ui::Label& text = kit::label(page, "Description", "", kit::TextStyle::Body);
    // Starts 100 under the portrait and is 420 high, so it covers -800 to -1220 from the page's
    // top.
    engine::ui::RectOf(text.Owner())->Place({0.5f, 1.0f}, {kStatRowSize.x, 420.0f}, {0.0f, -kPictureSize - 100.0f});
    engine::ui::RectOf(text.Owner())->pivot = {0.5f, 1.0f};
    text.wrap = true;
    text.autoSize = true;
    view.descriptionText = text;
    auto& stats = page.Owner().AddComponent<CharacterStatPanel>();
    // The first stat row is placed at -1260, 40 below the end of the description. With a step of
    // 150 + 20 = 170 the sixth lands at -1260 - 5 * 170 = -2110.
    float y = -kPictureSize - 560.0f;
    const float step = kStatRowSize.y + 20.0f;
    stats.power = StatRow(page, "Power", "Power", "Güç", y);
    // y is lowered inside the argument before it is passed, so the order of these lines is the
    // order on the page, and a row taken out closes its own gap.
    stats.health = StatRow(page, "Health", "Health", "Can", y -= step);
    stats.classType = StatRow(page, "ClassType", "Class", "Sınıf", y -= step);
    stats.attackSpeed = StatRow(page, "AttackSpeed", "Attack speed", "Saldırı hızı", y -= step);
    stats.ultiTime = StatRow(page, "UltiTime", "Ultimate", "Ulti", y -= step);
    stats.range = StatRow(page, "Range", "Range", "Menzil", y -= step);
    view.characterStatPanel = stats;
}

// The skin's name, under its cell.
void SkinName(SkinSelectButtonView& skin, RectTransform& cell) {
    // The captions are empty, but bilingualLabel is still needed: it adds the TextViewBase that
    // the last line of this function fetches and stores without a check.
    engine::ui::Label& name = bilingualLabel(cell, "Name", "", "", kit::TextStyle::Button);
    RectTransform& rect = *engine::ui::RectOf(name.Owner());
    rect.Place({0.5f, 0.0f}, kSkinNameSize, {0.0f, -kSkinNameDrop});
    // The pivot is at the top, so the name hangs from 24 below the cell and a second line grows
    // downward, away from the picture.
    rect.pivot = {0.5f, 1.0f};
    name.alignment = engine::ui::TextAlign::Top;
    name.wrap = true;
    name.autoSize = true;
    // The label may shrink to 0.6 of its normal size but does not grow past it.
    name.maxSize = name.fontSize;
    name.minSize = name.fontSize * kSkinNameShrink;
    skin.nameText = *name.Owner().GetComponent<TextViewBase>();
}

// Builds a centred row with a single cell, which serves as the template for the hero's skins.
void SkinPage(HeroePanelView& view, RectTransform& page) {
    RectTransform& row = kit::node(page, "Skins");
    row.Stretch();
    auto& layout = row.Owner().AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = kSkinGap;
    // Centring keeps the row balanced for any number of cells. Two of them take 2 * 860 + 120 =
    // 1840 units.
    layout.childAlignment = engine::ui::ChildAlignment::MiddleCenter;
    kit::ButtonParts cell = kit::iconButton(row, "Skin", "hero", kit::ButtonRole::Neutral, kSkinCellSize.x);
    auto& skin = cell.rect.Owner().AddComponent<SkinSelectButtonView>();
    skin.icon = cell.icon;
    skin.image = cell.face;
    engine::ui::Image& lock = kit::icon(cell.rect, "Lock", "lock", kSkinBadge);
    engine::ui::RectOf(lock.Owner())->Place({1.0f, 0.0f}, glm::vec2(kSkinBadge));
    engine::ui::RectOf(lock.Owner())->pivot = {1.0f, 0.0f};
    lock.raycastTarget = false;
    // The lock is stored as a scene object, the tick further down as an image.
    skin.lockImage = lock.Owner();
    engine::ui::Image& tick = kit::icon(cell.rect, "Tick", "tick", kSkinBadge);
    engine::ui::RectOf(tick.Owner())->Place({0.0f, 0.0f}, glm::vec2(kSkinBadge));
    engine::ui::RectOf(tick.Owner())->pivot = {0.0f, 0.0f};
    tick.raycastTarget = false;
    // The template starts with its lock shown and its tick hidden.
    tick.Owner().SetActive(false);
    skin.tickImage = tick;
    SkinName(skin, cell.rect);
    view.skinContainer = row.Owner();
    view.skinTemplate = cell.rect.Owner();
}

// A bright bar under the tab of the page shown: a child of the page, it shows and hides with it.
void TabMark(RectTransform& page, float tabX) {
    // 0.8 of 1000 makes the bar 800 wide, a little narrower than the button above it.
    const glm::vec2 size{kPageButtonSize.x * kTabMarkShare, kTabMarkHeight};
    RectTransform& mark = kit::node(page, "TabMark", size);
    // The page is as wide as the content that holds the buttons, so the same share of the width
    // lands under the button's centre. The offset of 40 puts the bar into the 80 units between
    // button and page.
    mark.Place({tabX, 1.0f}, size, {0.0f, kEdge * 0.5f});
    kit::sliced(mark, kit::Theme::Default().Button(kit::ButtonRole::Battle)).raycastTarget = false;
}

// Builds one tab button and returns its view, with the index set but the two pages still to be
// filled in by the caller.
DescriptionInfoButtonView& PageButton(RectTransform& content, const std::string& name, const std::string& english,
                                      const std::string& turkish, float x, int32_t index) {
    kit::ButtonParts button = kit::button(content, name, english, kit::ButtonRole::Neutral, kPageButtonSize);
    button.rect.Place({x, 1.0f}, kPageButtonSize);
    button.rect.pivot = {0.5f, 1.0f};
    bilingualCaption(*button.label, english, turkish);
    auto& page = button.rect.Owner().AddComponent<DescriptionInfoButtonView>();
    page.index = index;
    return page;
}

// Builds the description popup and fills in the panel view's fields for it as it goes. The pages
// come first, as the tab buttons and the close button refer to them or to each other.
void DescriptionPopup(HeroePanelView& view, RectTransform& canvas) {
    kit::PopupParts popup = kit::popup(canvas, "HeroDescription", "", kDescriptionBody);
    view.descNameText = popup.title;
    view.descriptionBlackPanel = popup.dim;
    view.descriptionBG = popup.body;
    RectTransform& info = PopupPage(popup.content, "InfoPage");
    RectTransform& skins = PopupPage(popup.content, "SkinPage");
    InfoPage(view, info);
    SkinPage(view, skins);
    // The popup starts on the info page; hiding the skin page hides the tab mark added to it below
    // as well.
    skins.Owner().SetActive(false);
    TabMark(info, kInfoTabX);
    TabMark(skins, kSkinTabX);
    for (DescriptionInfoButtonView* page :
         {&PageButton(popup.content, "InfoTab", "Hero", "Kahraman", kInfoTabX, 0),
          &PageButton(popup.content, "SkinTab", "Skins", "Kostümler", kSkinTabX, 1)}) {
        // Both buttons get both pages, since pressing one has to show its own page and hide the
        // other.
        page->infoParent = info.Owner();
        page->skinParent = skins.Owner();
        (page->index == DescriptionInfoButtonView::kInfoPage ? view.infoButton : view.skinButton) = *page;
    }
    auto& close = popup.close.Owner().AddComponent<DescriptionCloseButtonView>();
    close.descriptionPanel = popup.dim;
    close.descriptionBG = popup.body;
    // Copied from the view, so this has to stay after the loop that fills view.infoButton.
    close.infoButton = view.infoButton;
    view.closeButton = close;
    popup.root.Owner().SetActive(false);
}

// --- the confirmation popup the offers open

void SurePopup(HeroePanelView& view, MenuPanelView& host, RectTransform& canvas) {
    // One popup serves all three offers. Offers must have run before, because its buttons are used
    // below without a null check.
    ConfirmPopupParts sure = confirmPopup(canvas, "HeroSurePanel", kSureBody, kSureButton, kEdge);
    // The cast gives null if the host's shop panel is not set or is of another type, and the pay
    // button then has no shop panel.
    sure.pay.shopPanel = dynamic_cast<ShopPanelView*>(host.shopPanel.Get());
    sure.pay.heroePanel = view;
    // Keeps a cancel button that is already registered and fills the field just when it is empty.
    if (!host.secondSureCancelButton) host.secondSureCancelButton = sure.cancel;
    for (OpenBuyPanelButtonView* offer :
         {view.payGoldButton.Get(), view.payDiamondButton.Get(), view.buySkinButton.Get()}) {
        // The offers share one background, body and pay button, so what the popup sells depends on
        // the offer that opened it.
        offer->background = sure.background;
        offer->surePanel = sure.body;
        offer->payButton = sure.pay;
    }
}

} // namespace

// Fills the heroes tab that the menu frame has already made. host.heroePanel must be a
// HeroePanelView, and its object must have at least two children, the second being the content
// area; neither is checked here.
HeroePanelView& heroesTab(RectTransform& canvas, MenuPanelView& host, const ObjectPool& pool,
                          const std::vector<SkinShopSettings>& skins, engine::SceneObject& previewCamera) {
    auto& view = *dynamic_cast<HeroePanelView*>(host.heroePanel.Get());
    RectTransform& tab = *engine::ui::RectOf(view.Owner());
    RectTransform& content = *engine::ui::RectOf(tab.Owner().Child(1));
    engine::SceneObject& shelf = engine::World::Current().CreateObject("HeroPreviews");
    // Switched off before Heroes puts the copied battle figures on it, so that they do not start
    // running while they are being stripped.
    shelf.SetActive(false);
    view.characters = Heroes(pool, shelf);
    view.skinShopSettings = skins;
    NameLines(view, content);
    // Must run before the camera is set below, because it adds the HeroModelStage found there, and
    // before SurePopup comes Offers for the same reason.
    Carousels(view, content);
    Offers(view, content);
    CurrencyIcons(view);
    DescriptionPopup(view, canvas);
    SurePopup(view, host, canvas);
    // Uses the camera already on the object, if there is one, and otherwise adds one.
    auto& lens = previewCamera.GetComponent<engine::Camera>() ? *previewCamera.GetComponent<engine::Camera>()
                                                              : previewCamera.AddComponent<engine::Camera>();
    // Left off here and passed to the stage, so the camera does not draw the scene on its own
    // account as soon as the menu is built.
    lens.SetEnabled(false);
    view.Owner().GetComponent<HeroModelStage>()->camera = lens;
    // The models announce themselves to the panel while the menu frame sets it up, so it is shown
    // then; the bottom bar hides it again behind the map tab.
    view.Owner().SetActive(true);
    return view;
}

} // namespace rw::menuscreen
