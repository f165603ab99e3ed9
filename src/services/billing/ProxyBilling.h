// The bridge proxy of the store.
#pragma once
#include "services/bridge/Proxy.h"

namespace Trelmore {

class ProxyBilling : public Proxy {
public:
    static constexpr std::string_view logName = "[Trelmore] [Billing]";
    ProxyBilling(const std::string& storeName, const std::string& storeKey);

    void Purchase(const std::string& sku, bool autoAck, bool autoConsume, const std::string& obfuscatedAccountId,
                  const std::string& obfuscatedProfiledId);
    void Purchase(const std::string& sku, const std::string& payload);
    // Purchase tokens never reach the log.
    void Consume(const std::string& token);
    void AcknowledgePurchase(const std::string& token);
    void GetSkuDetails(const std::string& joinedIds);
    void GetPurchases();

private:
    NativeHandle objectBilling;
};

} // namespace Trelmore
