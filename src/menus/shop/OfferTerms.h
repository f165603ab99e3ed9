// What an offer asks and gives: its price (kind and amount), its store product and its goods, as the
// offer's button holds them and hands them on to the confirmation panel's pay button.
#pragma once
#include "core/enums/ShopType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

struct OfferTerms {
    ShopType spendType = ShopType::Money;
    int32_t spendCount = 0;
    std::string productId;
    // Up to three goods; an unused slot is inert (`Money`).
    std::vector<ShopType> earnType{ShopType::Money, ShopType::Money, ShopType::Money};
    std::vector<int32_t> earnCount{0, 0, 0};

    void SetSpendType(ShopType type, int32_t count);
    void SetProductId(std::string id) { productId = std::move(id); }
    const std::string& GetProductId() const { return productId; }
    // The first of the goods.
    void SetEarnType(ShopType type, int32_t count);
    // All of the goods; a missing amount counts 0.
    void SetEarnTypes(std::vector<ShopType> types, std::vector<int32_t> counts);
};

} // namespace rw
