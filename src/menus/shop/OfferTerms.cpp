// OfferTerms: the setters an offer's cell fills its button with.
#include "menus/shop/OfferTerms.h"

#include <algorithm>

namespace rw {

void OfferTerms::SetSpendType(ShopType type, int32_t count) {
    spendType = type;
    spendCount = count;
}

void OfferTerms::SetEarnType(ShopType type, int32_t count) {
    earnType.resize(std::max<size_t>(earnType.size(), 1));
    earnCount.resize(earnType.size());
    earnType[0] = type;
    earnCount[0] = count;
}

void OfferTerms::SetEarnTypes(std::vector<ShopType> types, std::vector<int32_t> counts) {
    counts.resize(types.size());
    earnType = std::move(types);
    earnCount = std::move(counts);
}

} // namespace rw
