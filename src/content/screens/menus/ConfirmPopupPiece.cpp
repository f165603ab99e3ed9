// The confirmation popup a menu offer opens before anything is paid: its title, the pay button that
// buys and the cancel and close buttons that leave it, all closing the popup again.
#include "content/screens/battle/BattlePieces.h"
#include "content/screens/menus/MenuPieces.h"
#include "interface/menu/SurePanelCancelButtonView.h"
#include "menus/shop/BuyButtonView.h"

namespace rw::menuscreen {

using battlescreen::bilingualCaption;

ConfirmPopupParts confirmPopup(RectTransform& canvas, const std::string& name, glm::vec2 bodySize, glm::vec2 buttonSize,
                               float edge) {
    kit::PopupParts popup = kit::popup(canvas, name, "Confirm purchase", bodySize);
    bilingualCaption(popup.title, "Confirm purchase", "Satın almayı onayla");
    kit::PriceButtonParts pay =
        kit::priceButton(popup.content, "Pay", "coin", "Pay 0", kit::ButtonRole::Act, buttonSize);
    pay.rect.Place({0.0f, 0.5f}, buttonSize, {edge, 0.0f});
    pay.rect.pivot = {0.0f, 0.5f};
    auto& buy = pay.rect.Owner().AddComponent<BuyButtonView>();
    buy.spendText = pay.amount;
    buy.spendIcon = pay.icon;
    buy.background = popup.dim;
    buy.surePanel = popup.body;
    kit::ButtonParts cancel = kit::button(popup.content, "Cancel", "Cancel", kit::ButtonRole::Close, buttonSize);
    cancel.rect.Place({1.0f, 0.5f}, buttonSize, {-edge, 0.0f});
    cancel.rect.pivot = {1.0f, 0.5f};
    bilingualCaption(*cancel.label, "Cancel", "Vazgeç");
    SurePanelCancelButtonView* first = nullptr;
    for (engine::SceneObject* closer : {&cancel.rect.Owner(), &popup.close.Owner()}) {
        auto& view = closer->AddComponent<SurePanelCancelButtonView>();
        view.background = popup.dim;
        view.surePanel = popup.body;
        if (!first) first = &view;
    }
    popup.root.Owner().SetActive(false);
    return {popup.dim, popup.body, buy, *first};
}

} // namespace rw::menuscreen
