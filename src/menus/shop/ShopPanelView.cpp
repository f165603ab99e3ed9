// ShopPanelView: every section is rebuilt whole, so a rebuild never leaves a stale cell behind.
#include "menus/shop/ShopPanelView.h"

#include "core/events/EventManager.h"
#include "interface/battle/RowCloner.h"
#include "menus/shop/ShopChestPanelView.h"
#include "menus/shop/ShopSlotPanelView.h"
#include "menus/shop/ShopTransitionPanelView.h"
#include "menus/shop/SkinShopPanelView.h"

#include <string>

namespace rw {

namespace {

// Hides the template, clears the other cells and clones one filled cell per record, each named
// after its record (its identifier, or its place in the list when it has none).
template <class Cell, class Record, class Fill, class Name>
void BuildSection(engine::Ref<engine::SceneObject>& container, engine::Ref<Cell>& cellTemplate,
                  const std::vector<Record>& records, Fill fill, Name name) {
    // A section without its container or template is skipped, and the other sections are still
    // built.
    if (!container || !cellTemplate) return;
    engine::SceneObject& templ = cellTemplate->Owner();
    templ.SetActive(false);
    // The template is passed so that it survives the clearing, because every clone below, and
    // those of the next rebuild, are made from it. With no records the section simply ends up
    // empty.
    DestroyClones(*container, &templ);
    for (size_t i = 0; i < records.size(); ++i) {
        engine::SceneObject& row = CloneRow(templ, *container);
        row.SetName(name(records[i], i));
        if (Cell* cell = row.GetComponent<Cell>()) fill(*cell, records[i]);
    }
}

// Counts from zero, so the first unnamed record becomes Offer0.
std::string ByPlace(size_t place) {
    return "Offer" + std::to_string(place);
}

// The handler form of the skin rebuild, told apart from the plain one.
constexpr void (ShopPanelView::*kOnEarnSkin)(EventArgs&) = &ShopPanelView::CreateSkinPackage;

} // namespace

// The same constant serves to register and to unregister, so both name the same overload. A skin
// earned while the shop is disabled is not heard here; it shows up when Initialize next rebuilds
// the sections.
void ShopPanelView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::EarnSkin, this, kOnEarnSkin);
}

void ShopPanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::EarnSkin, this, kOnEarnSkin);
}

// Can run again and again, since each section clears its old clones before it adds new ones. No
// section reads what another has built.
void ShopPanelView::Initialize() {
    CreateChestPackage();
    CreateShopPackage();
    CreateEnergyPackage();
    CreateTranslatePackage();
    CreateSkinPackage();
}

void ShopPanelView::CreateChestPackage() {
    // Starts the count anew, or a second opening would go on from the old total. With three chests
    // the cells receive 0, 1 and 2, and the field ends at 3.
    index = 0;
    BuildSection(
        chestContainer, chestOrderTemplate, chestShopSettings,
        [this](ShopChestPanelView& cell, const ChestShopSettings& chest) {
            cell.Initialize(chest, *this, index);
            ++index;
        },
        [](const ChestShopSettings& chest, size_t) { return chest.id; });
}

// Uses the same cell and record types as the energy section; only the container, template and list
// differ, so a change to ShopSlotPanelView affects both.
void ShopPanelView::CreateShopPackage() {
    BuildSection(
        shopContainer, shopOrderTemplate, shopSettings,
        [this](ShopSlotPanelView& cell, const BuyShopSettings& pack) { cell.Initialize(pack, *this); },
        [](const BuyShopSettings& pack, size_t) { return pack.Id; });
}

void ShopPanelView::CreateEnergyPackage() {
    BuildSection(
        energyContainer, energyOrderTemplate, energySettings,
        [this](ShopSlotPanelView& cell, const BuyShopSettings& pack) { cell.Initialize(pack, *this); },
        [](const BuyShopSettings& pack, size_t) { return pack.Id; });
}

void ShopPanelView::CreateTranslatePackage() {
    BuildSection(
        translateContainer, translateTemplate, translateSettings,
        [this](ShopTransitionPanelView& cell, const TranslateShopSettings& offer) { cell.Initialize(offer, *this); },
        [](const TranslateShopSettings&, size_t place) { return ByPlace(place); });
}

// Each cell reads its ownership again while it is filled, so a full rebuild is enough to turn an
// offer into an owned marker. Terms already handed to the pay button are its own copy and outlive
// the cells destroyed here.
void ShopPanelView::CreateSkinPackage() {
    BuildSection(
        skinContainer, skinTemplate, skinShopSettings,
        [this](SkinShopPanelView& cell, const SkinShopSettings& skin) {
            // Comes before SetProduct because it initializes the offer button whose terms
            // SetProduct then writes.
            cell.Initialize();
            cell.SetProduct(skin, *this);
        },
        [](const SkinShopSettings& skin, size_t place) {
            return skin.SkinName.empty() ? ByPlace(place) : skin.SkinName;
        });
}

// The event's arguments are not needed, as the rebuild reads every skin's state afresh.
void ShopPanelView::CreateSkinPackage(EventArgs&) {
    CreateSkinPackage();
}

} // namespace rw
