// The shop tab: a scrolling column of five sections (chests, gem and gold packs, energy packs,
// exchange, and the skins as a row of hero pages turned one at a time), each a hidden cell template
// and the container its clones go in; the shop's
// confirmation popup; the top bar's shortcuts into the shop and the map tab's chest shortcuts with
// their cool-down bars.
#include "content/screens/battle/BattlePieces.h"
#include "content/screens/menus/MenuPieces.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/IconCache.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "interface/menu/OpenChestAreaButtonView.h"
#include "interface/menu/OpenDiamondAreaButtonView.h"
#include "interface/menu/OpenEnergyAreaButtonView.h"
#include "interface/menu/OpenExchangeAreaButtonView.h"
#include "interface/menu/SurePanelCancelButtonView.h"
#include "interface/scroll/SwipeHeroePanelView.h"
#include "menus/frame/BottomPanelView.h"
#include "menus/frame/MenuPanelView.h"
#include "menus/frame/TopPanelView.h"
#include "menus/shop/AdButtonView.h"
#include "menus/shop/BuyButtonView.h"
#include "menus/shop/ChestSliderView.h"
#include "menus/shop/ChestTimerManager.h"
#include "menus/shop/OpenBuyPanelButtonView.h"
#include "menus/shop/ShopChestPanelView.h"
#include "menus/shop/ShopManager.h"
#include "menus/shop/ShopPanelView.h"
#include "menus/shop/ShopSlotPanelView.h"
#include "menus/shop/ShopTransitionPanelView.h"
#include "menus/shop/ShopValuePanelView.h"
#include "menus/shop/SkinShopPanelView.h"

#include <algorithm>
#include <cmath>

namespace rw::menuscreen {
namespace {

using battlescreen::bilingualCaption;
using battlescreen::bilingualLabel;
using battlescreen::shrinkToFit;

// The chest grid fills this width exactly: 2 cells of 1120 and one gap of 60 make 2300. Three pack
// cells take 3 * 720 + 2 * 60 = 2280, so they also fit. A wider cell, a larger gap or another
// column needs this sum checked again.
constexpr float kColumnWidth = 2300.0f;
constexpr float kHeaderHeight = 200.0f;
constexpr float kGap = 60.0f;
constexpr glm::vec2 kChestCell{1120.0f, 1560.0f};
// Height budget of a pack: the picture and its margins use 430 units, two rows of goods 300, and
// the button with its foot margin 420, which is 1150 of the 1260.
constexpr glm::vec2 kPackCell{720.0f, 1260.0f};
constexpr glm::vec2 kExchangeCell{kColumnWidth, 420.0f};
constexpr int kChestColumns = 2;
constexpr int kPackColumns = 3;
// The skins' row: one hero in the skin on each page, its neighbours showing at the sides.
constexpr glm::vec2 kSkinPage{1240.0f, 1300.0f};
constexpr float kSkinIconSize = 600.0f;
constexpr float kPageBarHeight = 350.0f; // a finger's width on the narrowest screens
constexpr float kChestIconSize = 420.0f;
constexpr float kPackIconSize = 340.0f;
constexpr float kGoodHeight = 150.0f;
constexpr float kCellButtonHeight = 360.0f;
constexpr float kExchangeIconSize = 240.0f;
constexpr float kLittleIconSize = 110.0f;
constexpr glm::vec2 kSureBodySize{2000.0f, 1100.0f};
constexpr glm::vec2 kSureButtonSize{820.0f, 360.0f};
constexpr int kCurrencyIconPixels = 128;

// The shortcuts' areas, as normalised scroll positions (1 the top). They are worked out for the
// shortest supported screen (9:16): there each area's header lands at the top of the view; a taller
// screen shows the area lower in the view.
constexpr float kTopBarHeight = 560.0f;
// These bar and title heights serve both ScrollTarget and the placing of the chest panel, so they
// must agree with the real sizes of the menu's bars and tab title.
constexpr float kBottomBarHeight = 420.0f;
constexpr float kTabTitleHeight = 380.0f;
// About 4622 units: a canvas 2600 wide at 9:16.
constexpr float kShortestCanvasHeight = 2600.0f * 16.0f / 9.0f;
constexpr float kShopScrollSeconds = 0.4f;

// --- the top bar's and the map tab's shortcuts
constexpr glm::vec2 kShortcutSize{760.0f, 360.0f};
constexpr float kShortcutTop = 20.0f;
constexpr float kPlusSize = 130.0f;
constexpr float kChestButtonSize = 360.0f;
constexpr float kChestButtonsTop = 640.0f + 380.0f; // under the weekly rewards button of the map tab
// Top-to-top distance of two chest buttons: 360 for the button leaves 60 between them, into which
// the cool-down bar may hang.
constexpr float kChestButtonStep = 420.0f;
constexpr float kEdge = 80.0f;
constexpr glm::vec2 kChestBarSize{300.0f, 90.0f};

// The zero height is just a start value; the size fitter that Grid adds sets the real height from
// the rows.
RectTransform& Column(RectTransform& parent, const std::string& name) {
    RectTransform& column = kit::node(parent, name, {kColumnWidth, 0.0f});
    return column;
}

void SectionHeader(RectTransform& list, const std::string& name, const std::string& english,
                   const std::string& turkish) {
    // MeasureShop counts exactly this height for a header, so a header of another size would shift
    // the shortcuts' scroll targets.
    RectTransform& header = kit::node(list, name, {kColumnWidth, kHeaderHeight});
    engine::ui::Label& title = bilingualLabel(header, "Title", english, turkish, kit::TextStyle::Title);
    engine::ui::RectOf(title.Owner())->Stretch(0.0f);
    title.alignment = engine::ui::TextAlign::Left;
    shrinkToFit(title);
}

// A section's container: a grid of equal cells that grows with its rows.
RectTransform& Grid(RectTransform& list, const std::string& name, glm::vec2 cell, int columns) {
    // The fitter drives the height alone, so the width stays at kColumnWidth and UpperCenter
    // centres a grid narrower than that, such as the 2280 units of the packs. GridHeight repeats
    // this arithmetic with kGap; change the spacing in both places.
    RectTransform& grid = Column(list, name);
    auto& layout = grid.Owner().AddComponent<engine::ui::GridLayoutGroup>();
    layout.cellSize = cell;
    layout.spacing = {kGap, kGap};
    layout.constraint = engine::ui::GridConstraint::FixedColumnCount;
    layout.constraintCount = columns;
    layout.childAlignment = engine::ui::ChildAlignment::UpperCenter;
    grid.Owner().AddComponent<engine::ui::ContentSizeFitter>().verticalFit = engine::ui::FitMode::PreferredSize;
    return grid;
}

RectTransform& Cell(RectTransform& grid, const std::string& name, glm::vec2 size) {
    RectTransform& cell = kit::panel(grid, name, kit::PanelTone::Inset);
    cell.sizeDelta = size;
    return cell;
}

// The offer button of a cell: its price's icon and amount, opening the confirmation popup.
struct Offer {
    // Refers to a component owned by the cell's scene object, so an Offer is for use while the
    // cell is being built and must not outlive it.
    OpenBuyPanelButtonView& view;
    kit::PriceButtonParts parts;
};

// Across the cell's foot, its bottom `lift` units above the cell's.
Offer OfferButton(RectTransform& cell, glm::vec2 size, float lift, const ConfirmPopupParts& sure) {
    // The coin and the zero are placeholders. The caller passes parts.icon and parts.amount to its
    // cell's view, which is how the view reaches them.
    kit::PriceButtonParts price = kit::priceButton(cell, "Buy", "coin", "0", kit::ButtonRole::Act, size);
    auto& view = price.rect.Owner().AddComponent<OpenBuyPanelButtonView>();
    // The chest, pack and skin offers share the single popup of `sure`; what is wired here is its
    // background, its body and its pay button. ExchangeTemplate repeats these three assignments
    // for its own button, so a new popup link has to be added there too.
    view.background = sure.background;
    view.surePanel = sure.body;
    view.payButton = sure.pay;
    price.rect.Place({0.5f, 0.0f}, size, {0.0f, lift});
    // With the pivot on the lower edge, `lift` is the clear distance between the cell's foot and
    // the button's foot, whatever the button's height.
    price.rect.pivot = {0.5f, 0.0f};
    return {view, price};
}

// Builds the hidden cell for one chest: picture, timer text, price button and advertisement
// button, each handed to the view. The timers object is the same one the map tab's chest shortcuts
// get, so both places follow the same cool-downs.
ShopChestPanelView& ChestTemplate(RectTransform& grid, ChestTimerManager& timers, const ConfirmPopupParts& sure) {
    RectTransform& cell = Cell(grid, "ChestTemplate", kChestCell);
    auto& view = cell.Owner().AddComponent<ShopChestPanelView>();
    view.ChestTimerManager = timers;
    view.chestIcon = kit::icon(cell, "Chest", "chest", kChestIconSize);
    engine::ui::RectOf(view.chestIcon->Owner())->Place({0.5f, 1.0f}, glm::vec2(kChestIconSize), {0.0f, -kGap});
    engine::ui::Label& timer = kit::label(cell, "Timer", "", kit::TextStyle::Amount);
    // The offset is 60 above the picture, its 420, and 30 of air: 510 from the cell's top. With
    // its height of 170 the text ends at 680, and the price button starts at 1560 - 840 = 720.
    engine::ui::RectOf(timer.Owner())
        ->Place({0.5f, 1.0f}, {kChestCell.x - 2 * kGap, 170.0f}, {0.0f, -kChestIconSize - 1.5f * kGap});
    shrinkToFit(timer);
    view.timerText = timer;
    // The price above, the advertisement below, each across the cell.
    const glm::vec2 button{kChestCell.x - 2 * kGap, kCellButtonHeight};
    // The advertisement button covers 60 to 420 above the cell's foot, so a lift of 2 * 60 + 360 =
    // 480 leaves one gap of 60 between the two buttons.
    Offer buy = OfferButton(cell, button, 2 * kGap + kCellButtonHeight, sure);
    // A chest holds gold, energy and diamonds, in the slots its roll fills.
    buy.view.earnType = {ShopType::Gold, ShopType::Energy, ShopType::Diamond};
    view.payButton = buy.view;
    view.firstSpendIcon = buy.parts.icon;
    view.firstSpendText = buy.parts.amount;
    kit::PriceButtonParts ad = kit::priceButton(cell, "Ad", "ad", "", kit::ButtonRole::Battle, button);
    ad.rect.Place({0.5f, 0.0f}, button, {0.0f, kGap});
    ad.rect.pivot = {0.5f, 0.0f};
    // This button shows a fixed word in place of a price, which is why the view gets a second icon
    // below but no second amount text.
    bilingualCaption(ad.amount, "Free", "Bedava");
    view.AdButton = ad.rect.Owner().AddComponent<AdButtonView>();
    view.secondSpendIcon = ad.icon;
    cell.Owner().SetActive(false);
    return view;
}

// Serves two sections, the gem and gold packs and the energy packs; only the object's name and the
// parent grid differ. Each section still needs its own template, because the template sits inside
// that section's grid.
ShopSlotPanelView& PackTemplate(RectTransform& grid, const std::string& name, const ConfirmPopupParts& sure) {
    RectTransform& cell = Cell(grid, name, kPackCell);
    auto& view = cell.Owner().AddComponent<ShopSlotPanelView>();
    view.mainIcon = kit::icon(cell, "Picture", "coin", kPackIconSize);
    engine::ui::RectOf(view.mainIcon->Owner())->Place({0.5f, 1.0f}, glm::vec2(kPackIconSize), {0.0f, -kGap});
    // Room for two rows of goods, 2 * 150 = 300 units high, starting 340 + 90 = 430 below the
    // cell's top. The button begins 840 below the top, so up to 410 units are free before the
    // goods would reach it.
    RectTransform& goods = kit::node(cell, "Goods", {kPackCell.x - kGap, 2 * kGoodHeight});
    goods.Place({0.5f, 1.0f}, goods.sizeDelta, {0.0f, -kPackIconSize - 1.5f * kGap});
    goods.pivot = {0.5f, 1.0f};
    auto& column = goods.Owner().AddComponent<engine::ui::VerticalLayoutGroup>();
    column.childAlignment = engine::ui::ChildAlignment::UpperCenter;
    // A template inside a template: the pack cell carries a hidden row of its own, and the view
    // gets both that row and the container, so that a pack can list several goods.
    kit::IconLabelParts good = kit::iconLabel(goods, "GoodTemplate", "coin", "0");
    auto& value = good.rect.Owner().AddComponent<ShopValuePanelView>();
    value.icon = good.icon;
    value.text = good.label;
    good.rect.Owner().SetActive(false);
    view.container = goods.Owner();
    view.template_ = value;
    const glm::vec2 button{kPackCell.x - 2 * kGap, kCellButtonHeight};
    Offer buy = OfferButton(cell, button, kGap, sure);
    view.payButton = buy.view;
    view.SpendIcon = buy.parts.icon;
    view.spendText = buy.parts.amount;
    cell.Owner().SetActive(false);
    return view;
}

// An exchange amount beside its currency's picture, which already names the currency: no second icon.
engine::ui::Label& Amount(RectTransform& row, const std::string& name) {
    // Wrapping is off and the fitter sets the width from the text, so the 100 units given to Place
    // are a start value. The trade row can then put the next icon right after the number, however
    // many digits it has.
    engine::ui::Label& amount = kit::label(row, name, "0", kit::TextStyle::Amount);
    amount.alignment = engine::ui::TextAlign::Left;
    amount.wrap = false;
    engine::ui::RectOf(amount.Owner())->Place({0.5f, 0.5f}, {100.0f, kExchangeIconSize});
    amount.Owner().AddComponent<engine::ui::ContentSizeFitter>().horizontalFit = engine::ui::FitMode::PreferredSize;
    return amount;
}

// Unlike the other cells this one has no price on its button: what is paid and what is received
// stand in the row at the left, and the button at the right says only that the swap is made.
ShopTransitionPanelView& ExchangeTemplate(RectTransform& grid, const ConfirmPopupParts& sure) {
    RectTransform& cell = Cell(grid, "ExchangeTemplate", kExchangeCell);
    auto& view = cell.Owner().AddComponent<ShopTransitionPanelView>();
    // The row is 2300 - 900 = 1400 wide and starts at 60, so it ends at 1460. The button is 700
    // wide with 60 to its right, so it starts at 2300 - 760 = 1540, which leaves 80 between them.
    RectTransform& row = kit::node(cell, "Trade", {kExchangeCell.x - 900.0f, kExchangeCell.y});
    row.Place({0.0f, 0.5f}, row.sizeDelta, {kGap, 0.0f});
    row.pivot = {0.0f, 0.5f};
    auto& layout = row.Owner().AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.childAlignment = engine::ui::ChildAlignment::MiddleLeft;
    layout.spacing = kGap * 0.5f;
    view.spendIcon = kit::icon(row, "Pay", "diamond", kExchangeIconSize);
    view.spendText = Amount(row, "PayAmount");
    // The arrow is the same for each exchange, so the view gets no handle to it.
    kit::icon(row, "Arrow", "play", kLittleIconSize);
    view.translateIcon = kit::icon(row, "Get", "coin", kExchangeIconSize);
    view.translateText = Amount(row, "GetAmount");
    const glm::vec2 button{700.0f, kCellButtonHeight};
    kit::ButtonParts swap = kit::button(cell, "Swap", "Swap", kit::ButtonRole::Act, button);
    swap.rect.Place({1.0f, 0.5f}, button, {-kGap, 0.0f});
    swap.rect.pivot = {1.0f, 0.5f};
    bilingualCaption(*swap.label, "Swap", "Takas et");
    // A plain button carries no price parts, so OfferButton cannot build it and the popup is
    // connected here by hand, with the same three links.
    auto& offer = swap.rect.Owner().AddComponent<OpenBuyPanelButtonView>();
    offer.background = sure.background;
    offer.surePanel = sure.body;
    offer.payButton = sure.pay;
    view.payButton = offer;
    cell.Owner().SetActive(false);
    return view;
}

// The skin page template; it waits beside the row's pages, so that only the skins on offer are pages.
SkinShopPanelView& SkinTemplate(RectTransform& shelf, const ConfirmPopupParts& sure) {
    RectTransform& cell = Cell(shelf, "SkinTemplate", kSkinPage);
    auto& view = cell.Owner().AddComponent<SkinShopPanelView>();
    view.skinIcon = kit::icon(cell, "Picture", "mushroom", kSkinIconSize);
    engine::ui::RectOf(view.skinIcon->Owner())->Place({0.5f, 1.0f}, glm::vec2(kSkinIconSize), {0.0f, -kGap});
    engine::ui::Label& name = bilingualLabel(cell, "Name", "", "", kit::TextStyle::Body);
    engine::ui::RectOf(name.Owner())
        ->Place({0.5f, 1.0f}, {kSkinPage.x - 2 * kGap, 2 * kGoodHeight}, {0.0f, -kSkinIconSize - 1.5f * kGap});
    shrinkToFit(name);
    view.skinName = name;
    const glm::vec2 button{kSkinPage.x - 4 * kGap, kCellButtonHeight};
    Offer buy = OfferButton(cell, button, kGap, sure);
    view.openBuyPanelButton = buy.view;
    view.SpendIcon = buy.parts.icon;
    view.spendText = buy.parts.amount;
    // The label takes the same size and lift as the buy button and would lie over it. Both are
    // left active here and the view gets both, so whoever fills the page has to show just one of
    // them.
    engine::ui::Label& owned = bilingualLabel(cell, "Owned", "Owned", "Sende", kit::TextStyle::Amount);
    engine::ui::RectOf(owned.Owner())->Place({0.5f, 0.0f}, button, {0.0f, kGap});
    engine::ui::RectOf(owned.Owner())->pivot = {0.5f, 0.0f};
    view.ownedText = owned.Owner();
    cell.Owner().SetActive(false);
    return view;
}

// The skins' row: swiped or dragged by its bar, it turns one page and wraps at its ends.
kit::PagedRowParts SkinPages(RectTransform& column) {
    // The page size, the row's width and the bar's height fix how tall this section becomes;
    // MeasureShop uses the same kSkinPage.y and kPageBarHeight.
    kit::PagedRowParts row = kit::pagedRow(column, "Skins", kSkinPage, kColumnWidth, kPageBarHeight);
    auto& pages = row.content.Owner().AddComponent<SwipeHeroePanelView>();
    pages.scrollbar = row.bar.Owner();
    return row;
}

// Builds the one confirmation popup of the shop. It has to exist before the cell templates, since
// their buttons are wired to its parts.
ConfirmPopupParts BuildSurePopup(RectTransform& canvas, ShopPanelView& shop, MenuPanelView& host) {
    ConfirmPopupParts sure = confirmPopup(canvas, "ShopSurePanel", kSureBodySize, kSureButtonSize, kGap);
    sure.pay.shopPanel = shop;
    // The host has one slot for a first cancel button. It is filled only while empty, so a popup
    // that registered earlier keeps its place.
    if (!host.firstSureCancelButton) host.firstSureCancelButton = sure.cancel;
    return sure;
}

// Division rounded up: 7 packs in 3 columns give (7 + 2) / 3 = 3 rows, 6 give 2, and 0 give 0. The
// column count must be above zero.
int Rows(size_t count, int columns) {
    return static_cast<int>((count + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns));
}

float GridHeight(size_t count, int columns, float cellHeight) {
    // There is one gap fewer than there are rows: 4 packs make 2 rows, 2 * 1260 + 60 = 2580. No
    // rows is a case of its own, as the formula would give -60.
    const int rows = Rows(count, columns);
    return rows == 0 ? 0.0f : static_cast<float>(rows) * cellHeight + static_cast<float>(rows - 1) * kGap;
}

// Where each area's header starts, from the top of the column, and the column's whole height.
struct ShopExtent {
    // The chests and the skins have no entry: the chest shortcuts go straight to the top, and no
    // shortcut leads to the skins.
    float currency = 0.0f, energy = 0.0f, exchange = 0.0f, total = 0.0f;
};

// Works out the column's layout from the number of offers instead of reading it from the
// rectangles, because at this point the grids hold only their hidden templates. The calls below
// must keep the order in which shopTab adds its sections, and `spacing` must be what the scroll
// list uses as padding and between its children.
ShopExtent MeasureShop(const ShopPanelView& shop, float spacing) {
    ShopExtent at;
    float y = spacing; // the column's top padding
    // Returns where the section's header starts, then moves y past it. The first spacing lies
    // between header and grid, the second after the grid. With a spacing of 50 and two chests, the
    // chest section takes 200 + 50 + 1560 + 50 = 1860, so the currency header starts at 50 + 1860
    // = 1910.
    auto section = [&](float gridHeight) {
        const float top = y;
        y += kHeaderHeight + spacing + gridHeight + spacing;
        return top;
    };
    // The call matters for moving y, so its result is dropped; without it the later areas would
    // start too high.
    section(GridHeight(shop.chestShopSettings.size(), kChestColumns, kChestCell.y));
    at.currency = section(GridHeight(shop.shopSettings.size(), kPackColumns, kPackCell.y));
    at.energy = section(GridHeight(shop.energySettings.size(), kPackColumns, kPackCell.y));
    at.exchange = section(GridHeight(shop.translateSettings.size(), 1, kExchangeCell.y));
    // The skins are one row of pages, so their height doesn't depend on how many there are: a
    // page, a spacing and the page bar, or nothing when no skin is on offer.
    section(shop.skinShopSettings.empty() ? 0.0f : kSkinPage.y + spacing + kPageBarHeight);
    at.total = y;
    return at;
}

// Turns a distance from the column's top into a normalised position, where 1 is the top and 0 the
// end. Only the part that doesn't fit the view can be scrolled: for a column of 10000 the range is
// 10000 - 3262 = 6738, and a header at 1910 gives 1 - 1910 / 6738, about 0.72.
float ScrollTarget(float top, const ShopExtent& extent) {
    // 4622 - 560 - 420 - 380, about 3262 units, is what the shortest screen shows of the column.
    const float view = kShortestCanvasHeight - kTopBarHeight - kBottomBarHeight - kTabTitleHeight;
    const float range = extent.total - view;
    // A column that fits the view has nothing to scroll and would divide by zero or a negative
    // range, so it stays at the top. A header lying beyond the range is clamped to 0, the end of
    // the column.
    return range <= 0.0f ? 1.0f : std::clamp(1.0f - top / range, 0.0f, 1.0f);
}

void SetIcons(ShopPanelView& shop) {
    // "money" and "coin" are two different pictures: the first goes to moneyIcon, the second to
    // goldIcon.
    shop.moneyIcon = engine::ui::IconCache::Get("money", kCurrencyIconPixels);
    shop.energyIcon = engine::ui::IconCache::Get("energy", kCurrencyIconPixels);
    shop.diamondIcon = engine::ui::IconCache::Get("diamond", kCurrencyIconPixels);
    shop.goldIcon = engine::ui::IconCache::Get("coin", kCurrencyIconPixels);
    shop.adIcon = engine::ui::IconCache::Get("ad", kCurrencyIconPixels);
}

// A transparent touch area over the top-bar counter `counter`, whose row ends in a plus sign, scrolling
// the shop to `target`.
template <class Shortcut>
Shortcut& CounterShortcut(RectTransform& bar, const std::string& counter, const std::string& name, float x,
                          engine::ui::ScrollRect& scroll, float target) {
    RectTransform& area = kit::node(bar, name, kShortcutSize);
    // `x` is a fraction of the bar's width, so the area keeps to its counter on a bar of any
    // width. It covers 20 to 380 units below the bar's top.
    area.Place({x, 1.0f}, kShortcutSize, {0.0f, -kShortcutTop});
    area.pivot = {0.5f, 1.0f};
    // The image is invisible, yet it has to be there: it gives the button a surface that can be
    // touched.
    area.Owner().AddComponent<engine::ui::Image>().color.a = 0.0f;
    area.Owner().AddComponent<engine::ui::Button>();
    // The plus sign follows the amount in the counter's row, so a long amount never runs under it.
    engine::SceneObject* row = bar.Owner().Find(counter);
    // `counter` must be the name of a row in the top bar. If none is found, the plus sign goes
    // into the touch area itself, so the shortcut still shows one.
    engine::ui::Image& plus = kit::icon(row ? *engine::ui::RectOf(*row) : area, "Plus", "plus", kPlusSize);
    plus.raycastTarget = false;
    auto& view = area.Owner().AddComponent<Shortcut>();
    // The view's icon is the plus sign, which usually belongs to the counter's row and not to this
    // object's own children.
    view.icon = engine::ui::RectOf(plus.Owner());
    view.scrollRect = scroll;
    view.targetPosition = target;
    view.scrollDuration = kShopScrollSeconds;
    return view;
}

OpenChestAreaButtonView& ChestShortcut(RectTransform& panel, const ChestShopSettings& chest, int row,
                                       ChestTimerManager& timers, engine::ui::ScrollRect& scroll) {
    // A chest without a picture name of its own falls back to the general chest icon.
    const std::string icon = chest.ChestIcon.empty() ? "chest" : chest.ChestIcon;
    kit::ButtonParts button = kit::iconButton(panel, chest.id, icon, kit::ButtonRole::Neutral, kChestButtonSize);
    button.rect.pivot = {0.0f, 1.0f};
    // Row 0 starts 1020 below the panel's top and row 1 at 1440. These are distances within the
    // chest panel, which itself begins under the top bar.
    button.rect.Place({0.0f, 1.0f}, glm::vec2(kChestButtonSize),
                      {kEdge, -kChestButtonsTop - kChestButtonStep * static_cast<float>(row)});
    // The glow lies behind the chest and shows while the chest is ready.
    engine::ui::Image& glow = kit::icon(button.rect, "Glow", "glow", kChestButtonSize * 1.3f);
    glow.raycastTarget = false;
    // A new icon comes last among its siblings and would be drawn over the chest, so the glow is
    // moved to the front of the list.
    glow.Owner().SetSiblingIndex(0);
    kit::ProgressBarParts bar = kit::progressBar(button.rect, "Bar", kChestBarSize);
    bar.rect.Place({0.5f, 0.0f}, kChestBarSize, {0.0f, -kChestBarSize.y * 0.5f});
    // The bar only displays the cool-down; with both flags off a finger on it can't change its
    // value.
    bar.slider.interactable = false;
    bar.slider.draggable = false;
    engine::ui::Image& dot = kit::icon(button.rect, "Marker", "dot", 110.0f);
    engine::ui::RectOf(dot.Owner())->Place({1.0f, 1.0f}, glm::vec2(110.0f), {-10.0f, -10.0f});
    dot.raycastTarget = false;
    auto& shortcut = button.rect.Owner().AddComponent<OpenChestAreaButtonView>();
    shortcut.ChestTimerManager = timers;
    shortcut.objectType = chest.ChestType;
    shortcut.icon = engine::ui::RectOf(button.icon->Owner());
    shortcut.scrollRect = scroll;
    shortcut.targetPosition = 1.0f; // the chests open the shop
    shortcut.scrollDuration = kShopScrollSeconds;
    // Two components share the button's object: the one above answers the tap and scrolls the
    // shop, while this one holds the bar's side with the marker and the glow. Both get the same
    // timers.
    auto& progress = button.rect.Owner().AddComponent<ChestSliderView>();
    progress.ChestTimerManager = timers;
    progress.chestShopSettings = chest;
    progress.notificationObject = dot.Owner();
    progress.glowObject = glow.Owner();
    return shortcut;
}

// Needs the shop's settings lists already filled and the menu's top and bottom panels already set,
// because the scroll targets come from the former and the buttons are registered in the latter.
void BuildShortcuts(MenuPanelView& host, ShopPanelView& shop, engine::ui::ScrollRect& scroll,
                    ChestTimerManager& timers) {
    // The host keeps its panels under a more general type. If either is absent or of another kind,
    // no shortcut is built at all, rather than half of them.
    auto* top = dynamic_cast<TopPanelView*>(host.topPanel.Get());
    auto* bottom = dynamic_cast<BottomPanelView*>(host.bottomPanel.Get());
    if (!top || !bottom) return;
    // Measured once, while building: if the number of offers changed later, the stored targets
    // would no longer match the headers.
    const ShopExtent extent = MeasureShop(shop, kit::Theme::Default().spacing);
    RectTransform& bar = *engine::ui::RectOf(top->Owner());
    // Over the energy, diamond and gold counters, in the bar's order.
    top->energyButton = CounterShortcut<OpenEnergyAreaButtonView>(bar, "Energy", "EnergyShortcut", 0.17f, scroll,
                                                                  ScrollTarget(extent.energy, extent));
    // The diamond counter leads to the packs section, the gold counter below to the exchange.
    top->diamondButton = CounterShortcut<OpenDiamondAreaButtonView>(bar, "Diamonds", "DiamondShortcut", 0.5f, scroll,
                                                                    ScrollTarget(extent.currency, extent));
    top->goldButton = CounterShortcut<OpenExchangeAreaButtonView>(bar, "Gold", "GoldShortcut", 0.83f, scroll,
                                                                  ScrollTarget(extent.exchange, extent));
    // The chest shortcuts stand on the map tab, under its weekly rewards button.
    RectTransform& menu = *engine::ui::RectOf(host.Owner());
    RectTransform& chests = kit::node(menu, "ChestPanel");
    chests.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The anchors span the whole menu, so a negative size trims it: 420 + 560 = 980 off the
    // height. The trim is split evenly, hence the shift of (420 - 560) / 2 = -70, which puts the
    // lower edge 420 above the menu's foot and the upper edge 560 below its top.
    chests.sizeDelta = {0.0f, -(kBottomBarHeight + kTopBarHeight)};
    chests.anchoredPosition = {0.0f, (kBottomBarHeight - kTopBarHeight) * 0.5f};
    bottom->chestPanel = chests.Owner();
    int row = 0;
    for (const ChestShopSettings& chest : shop.chestShopSettings) {
        OpenChestAreaButtonView& shortcut = ChestShortcut(chests, chest, row++, timers, scroll);
        // There are two slots, and a chest of any type but SilverChest takes the gold one. The
        // list should hold one chest for each slot, since a second would replace the first as the
        // registered button.
        if (chest.ChestType == ObjectType::SilverChest)
            top->silverChestButton = shortcut;
        else
            top->goldChestButton = shortcut;
    }
}

} // namespace

// Fills the shop tab. The order matters: settings first, then the popup that the buttons point to,
// then the sections with their templates, and last the shortcuts, which need both the settings and
// the scroll view. host.shopPanel must be set beforehand, as it is used without a check.
ShopPanelView& shopTab(RectTransform& canvas, MenuPanelView& host, ChestTimerManager& timers,
                       const std::vector<ChestShopSettings>& chestList, const ShopOffers& offers) {
    ShopPanelView& shop = *host.shopPanel;
    shop.Owner().AddComponent<ShopManager>();
    shop.chestShopSettings = chestList;
    shop.shopSettings = offers.currencyPacks;
    shop.energySettings = offers.energyPacks;
    shop.translateSettings = offers.exchanges;
    shop.skinShopSettings = offers.skins;
    SetIcons(shop);
    ConfirmPopupParts sure = BuildSurePopup(canvas, shop, host);

    // Relies on the tab having at least two children with the content area second; a new child put
    // before it would send the list into the wrong object.
    RectTransform& page = *engine::ui::RectOf(shop.Owner().Child(1)); // the tab's content area
    kit::ScrollListParts list = kit::scrollList(page, "List", {kColumnWidth, 0.0f});
    list.view.Stretch(0.0f);
    list.scroll.horizontal = false;
    RectTransform& column = list.content;
    // Sections appear in the order they are added here, each header followed by its container. A
    // section added, removed or moved must be changed in MeasureShop as well.
    SectionHeader(column, "ChestsHeader", "Chests", "Sandıklar");
    RectTransform& chests = Grid(column, "Chests", kChestCell, kChestColumns);
    SectionHeader(column, "PacksHeader", "Gems & Gold", "Elmas ve Altın");
    RectTransform& packs = Grid(column, "Packs", kPackCell, kPackColumns);
    SectionHeader(column, "EnergyHeader", "Energy", "Enerji");
    RectTransform& energy = Grid(column, "EnergyPacks", kPackCell, kPackColumns);
    SectionHeader(column, "ExchangeHeader", "Exchange", "Takas");
    RectTransform& exchange = Grid(column, "Exchange", kExchangeCell, 1);
    SectionHeader(column, "SkinsHeader", "Skins", "Kostümler");
    kit::PagedRowParts skins = SkinPages(column);

    shop.chestContainer = chests.Owner();
    // The grid templates are children of the very containers their clones go in; the skin template
    // below is the exception and gets the row's outer rectangle.
    shop.chestOrderTemplate = ChestTemplate(chests, timers, sure);
    shop.shopContainer = packs.Owner();
    shop.shopOrderTemplate = PackTemplate(packs, "PackTemplate", sure);
    shop.energyContainer = energy.Owner();
    shop.energyOrderTemplate = PackTemplate(energy, "EnergyTemplate", sure);
    shop.translateContainer = exchange.Owner();
    shop.translateTemplate = ExchangeTemplate(exchange, sure);
    shop.skinContainer = skins.content.Owner();
    shop.skinTemplate = SkinTemplate(skins.rect, sure);
    BuildShortcuts(host, shop, list.scroll, timers);
    return shop;
}

} // namespace rw::menuscreen
