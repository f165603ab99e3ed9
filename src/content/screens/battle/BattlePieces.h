// The battle display's pieces, each built from the interface theme's kit: the edge tint, the top bar,
// the health rows, the inventory, the pause popup, the card pick, the item shop, the game-end screen,
// the loading curtain and the pooled damage number. BattleScreen puts them together.
#pragma once
#include "content/ui/Kit.h"

#include <string>

namespace rw {
class DamagePanelView;
class GameStatsPanelView;
class HeartPanelView;
class InventoryPanelView;
class PausePanelView;
class CharacterSelectPanelView;
class ItemPanelView;
class LoadingPanelView;
class GamePanelView;
} // namespace rw

namespace rw::battlescreen {

using kit::RectTransform;

// Later pieces draw over earlier ones: build them in this order.
DamagePanelView& edgeTint(RectTransform& parent);
GameStatsPanelView& topBar(RectTransform& parent);
HeartPanelView& healthRows(RectTransform& parent);
InventoryPanelView& inventory(RectTransform& parent);
PausePanelView& pausePopup(RectTransform& parent);
CharacterSelectPanelView& cardPick(RectTransform& parent);
ItemPanelView& itemShop(RectTransform& parent);
// Fills the battle panel's game-end fields.
void gameEnd(RectTransform& parent, GamePanelView& panel);
LoadingPanelView& loadingCurtain(RectTransform& parent);
// The pooled damage number: a world-space label pair that faces the camera. Built inactive.
engine::SceneObject& damageNumber(engine::SceneObject* parent);

// --- small shared pieces
// A label that shows one text per language (English, Turkish).
engine::ui::Label& bilingualLabel(RectTransform& parent, const std::string& name, const std::string& english,
                                  const std::string& turkish, kit::TextStyle style);
// A button's bilingual caption.
void bilingualCaption(engine::ui::Label& label, const std::string& english, const std::string& turkish);
// Lets a one-line label shrink to fit its rectangle.
void shrinkToFit(engine::ui::Label& label);
// Hides a popup's close button where the popup is left another way.
void withoutClose(kit::PopupParts& popup);

// A summary cell's template: a frame of `size` that fades in with the card's icon as its child 0,
// both transparent at start, carrying `View`; hidden, and shrunk to the scale it pops in from.
inline constexpr float kSummaryCellStartScale = 0.6f;
template <class View> View& summaryCell(RectTransform& parent, glm::vec2 size, const std::string& iconName) {
    constexpr float kIconShare = 0.7f; // of the cell's width
    RectTransform& cell = kit::panel(parent, "Cell", kit::PanelTone::Header);
    cell.sizeDelta = size;
    cell.Owner().GetComponent<engine::ui::Image>()->color.a = 0.0f;
    engine::ui::Image& icon = kit::icon(cell, "Icon", iconName, size.x * kIconShare);
    icon.color.a = 0.0f;
    View& view = cell.Owner().AddComponent<View>();
    view.productIcon = &icon;
    cell.Owner().SetLocalScale(kSummaryCellStartScale);
    cell.Owner().SetActive(false);
    return view;
}

} // namespace rw::battlescreen
