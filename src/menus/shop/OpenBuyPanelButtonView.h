// The offer button of a menu purchase: holds the price and the goods of one offer for the purchase
// confirmation.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/enums/ShopType.h"
#include "interface/views/ButtonViewBase.h"

#include <array>
#include <cstdint>
#include <string>

namespace rw {

class OpenBuyPanelButtonView : public ButtonViewBase {
    RW_COMPONENT(OpenBuyPanelButtonView)
public:
    static constexpr size_t kSlots = 3;

    ShopType spendType = ShopType::Money;
    int32_t spendCount = 0;
    std::string productId;
    std::array<ShopType, kSlots> earnType{ShopType::Money, ShopType::Money, ShopType::Money};
    std::array<int32_t, kSlots> earnCount{};
    ObjectType squadCardType = ObjectType::Archer;

    void SetSpendType(ShopType type, int32_t count) {
        spendType = type;
        spendCount = count;
    }
    void SetEarnType(ShopType type, int32_t count) {
        earnType[0] = type;
        earnCount[0] = count;
    }
    void SetCardType(ObjectType type) { squadCardType = type; }
};

} // namespace rw
