// The confirmation panel's pay button: spends the offer's price and grants its goods once, and is
// interactable only while the balance covers the price.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/enums/ShopType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/views/ButtonViewBase.h"
#include "menus/shop/OfferTerms.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

class HeroePanelView;
class ShopPanelView;

// Its terms are a copy of the opened offer's, so that a grant which rebuilds the offer's cell leaves
// them intact.
class BuyButtonView : public ButtonViewBase, public OfferTerms {
    RW_COMPONENT(BuyButtonView)
public:
    static constexpr float kCloseSeconds = 0.25f;

    ObjectType cardType = ObjectType::Archer;
    engine::Ref<engine::ui::Label> spendText;
    engine::Ref<engine::ui::Image> spendIcon;
    engine::Ref<ShopPanelView> shopPanel;
    engine::Ref<HeroePanelView> heroePanel;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::RectTransform> surePanel;

    void SetCardType(ObjectType type) { cardType = type; }
    // "Pay 50" / "Öde 50" and the spend kind's icon from the shop or, when it is hidden, the heroes screen.
    void SetImageText(ShopType type, int32_t count);
    // Interactable exactly when the balance covers a game-currency price; never for an advertisement price.
    void CheckIfCanBuy();

    // Binds the click anew for the offer being opened; the panel may be paid once more.
    void Initialize() override;
    void OnClickButton() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SpendWhatYouClick();
    void EarnWhatYouBuy();
    void SetInteractable(bool value);
    // Whether the balance covers the price now; no for an advertisement price or another kind.
    bool CanAfford() const;

    bool paid = false; // this opening of the panel was paid: later taps buy nothing
};

} // namespace rw
