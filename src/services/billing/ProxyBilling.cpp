// Store wire calls.
#include "services/billing/ProxyBilling.h"

#include "engine/base/Log.h"
#include "services/bridge/Jsoner.h"

namespace Trelmore {
namespace {
const char* Flag(bool value) {
    return value ? "True" : "False";
}
} // namespace

ProxyBilling::ProxyBilling(const std::string& storeName, const std::string& storeKey)
    : objectBilling(GetAndroidObject("getBilling")) {
    if (!objectBilling) {
        engine::Log::Warning("{} objectBilling is null!", logName);
        return;
    }
    Jsoner::Add("storeName", storeName);
    Jsoner::Add("storeKey", storeKey);
    Send(objectBilling, "initialize", {Jsoner::GetJsonAndClear()});
    engine::Log::Info("{} Called initialization", logName);
}

void ProxyBilling::Purchase(const std::string& sku, bool autoAck, bool autoConsume,
                            const std::string& obfuscatedAccountId, const std::string& obfuscatedProfiledId) {
    engine::Log::Info("{} Purchase sku:{} autoAck:{} autoConsume:{} obfuscatedAccountId:{} obfuscatedProfiledId:{}",
                      logName, sku, Flag(autoAck), Flag(autoConsume), obfuscatedAccountId, obfuscatedProfiledId);
    Send(objectBilling, "purchase",
         {sku, autoAck, autoConsume, obfuscatedAccountId, obfuscatedProfiledId, std::string()});
}

void ProxyBilling::Purchase(const std::string& sku, const std::string& payload) {
    engine::Log::Info("{} Purchase {} Payload {}", logName, sku, payload);
    Send(objectBilling, "purchase", {sku, false, false, std::string(), std::string(), payload});
}

void ProxyBilling::Consume(const std::string& token) {
    engine::Log::Info("{} Consume token:", logName);
    Send(objectBilling, "consume", {token});
}

void ProxyBilling::AcknowledgePurchase(const std::string& token) {
    engine::Log::Info("{} AcknowledgePurchase token:", logName);
    Send(objectBilling, "acknowledgePurchase", {token});
}

void ProxyBilling::GetSkuDetails(const std::string& joinedIds) {
    engine::Log::Info("{} GetSkuDetails {}", logName, joinedIds);
    Send(objectBilling, "getSkuDetails", {joinedIds});
}

void ProxyBilling::GetPurchases() {
    engine::Log::Info("{} GetPurchases", logName);
    Send(objectBilling, "getPurchases");
}

} // namespace Trelmore
