// A chest's advertisement button: rolls the chest, asks for a rewarded advertisement and grants the
// roll only when the advertisement of its own chest was watched.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/enums/ShopType.h"
#include "core/events/EventArgs.h"
#include "interface/views/ButtonViewBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

class AdButtonView : public ButtonViewBase {
    RW_COMPONENT(AdButtonView)
public:
    ObjectType ChestType = ObjectType::Archer;
    std::string productId;
    ShopType spendType = ShopType::Ad;
    std::vector<ShopType> earnType{ShopType::Gold, ShopType::Energy, ShopType::Diamond};
    std::vector<int32_t> earnCount{0, 0, 0};

    void SetSpendType(ShopType type, int32_t) { spendType = type; }
    void SetProductId(std::string id) { productId = std::move(id); }
    const std::string& GetProductId() const { return productId; }
    // RewardedDone (StringArgs): grants the roll when the text is this chest's identifier.
    void RewardedDone(EventArgs& args);

    // Skips the common click: an advertisement button plays no click sound or haptic tap.
    void OnClickButton() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void EarnWhatYouBuy();
};

} // namespace rw
