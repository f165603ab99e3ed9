// Store requests and their answers.
#include "services/billing/Billing.h"

#include "engine/base/Log.h"
#include "services/billing/ProxyBilling.h"
#include "services/bridge/Callbacks.h"
#include "services/bridge/Jsoner.h"

#include <algorithm>
#include <memory>

namespace Trelmore {
namespace {

// Carries store requests to the billing proxy and brings the answers back as typed callbacks. A
// purchase, finish or query first checks that the store is ready, then places a handler in its
// Callbacks slot and only then calls the proxy, so that a fast answer finds the handler waiting.
// The handler parses JSON into a result record and turns its text into a bool or status. A slot
// holds one handler, so a new request of the same kind replaces the one still waiting. If the
// proxy throws, the slot is emptied and the caller is told of the failure.
struct State {
    std::unique_ptr<ProxyBilling> proxyBilling;
    bool initialized = false;
    std::string androidCustomRsaKey;
};

State& Facade() {
    static State state;
    return state;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower needs a value in the unsigned char range; a negative plain char would be undefined
    // behaviour.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Success flags arrive as text, so "True" and "true" both count, and anything else, such as "1" or
// an empty string, is false.
bool IsTrue(std::string_view text) {
    return Lower(text) == "true";
}
const char* Flag(bool value) {
    return value ? "True" : "False";
}

// Every object of the list under `key`, each read by its own record.
template <class Record> std::vector<Record> ReadEach(const JsonReader& reader, std::string_view key) {
    std::vector<Record> records;
    for (const JsonReader& element : reader.Objects(key)) {
        // A fresh record per element keeps a value of one element from showing up in the next.
        Record record;
        record.Read(element);
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace

void Billing::Detail::Read(const JsonReader& reader) {
    reader.Read("sku", sku);
    reader.Read("title", title);
    reader.Read("description", description);
    reader.Read("priceFormatted", priceFormatted);
    reader.Read("priceCurrency", priceCurrency);
    reader.Read("priceAmount", priceAmount);
}

void Billing::InitializationResult::Read(const JsonReader& reader) {
    reader.Read("success", success);
}

void Billing::PurchaseResult::Read(const JsonReader& reader) {
    reader.Read("status", status);
    reader.Read("token", token);
    reader.Read("obfuscated_profile_id", obfuscated_profile_id);
    reader.Read("obfuscated_account_id", obfuscated_account_id);
    reader.Read("payload", payload);
}

void Billing::ConsumeOrAckResult::Read(const JsonReader& reader) {
    reader.Read("success", success);
    reader.Read("token", token);
}

void Billing::SkuDetailsResult::Read(const JsonReader& reader) {
    reader.Read("success", success);
    result = ReadEach<Detail>(reader, "result");
}

void Billing::HistoryResult::Item::Read(const JsonReader& reader) {
    reader.Read("sku", sku);
    reader.Read("token", token);
    reader.Read("status", status);
    reader.Read("payload", payload);
    reader.Read("obfuscated_account_id", obfuscated_account_id);
    reader.Read("obfuscated_profile_id", obfuscated_profile_id);
}

void Billing::RestorePurchaseResult::Read(const JsonReader& reader) {
    reader.Read("sku", sku);
    reader.Read("token", token);
}

void Billing::HistoryResult::Read(const JsonReader& reader) {
    reader.Read("success", success);
    result = ReadEach<Item>(reader, "result");
}

// Returning from here does not mean the store is ready: the flag turns true only when a successful
// answer arrives, and the callback tells when. Repeating the call after success answers true at
// once; after a failure it builds a new proxy and asks again.
void Billing::Initialize(std::function<void(bool)> callback) {
    State& state = Facade();
    if (state.initialized) {
        engine::Log::Info("{} Feature already initialized!", logName);
        if (callback) callback(true);
        return;
    }
    Callbacks::Slots().onBillingInitializationResult = [callback](const std::optional<std::string>& text) {
        auto result = Jsoner::FromJson(text, InitializationResult{});
        // Set before the callback runs, so code inside it already sees the new flag.
        Facade().initialized = IsTrue(result.success);
        if (callback) callback(Facade().initialized);
    };
    try {
        state.proxyBilling = std::make_unique<ProxyBilling>(std::string(kStoreName), std::string());
    } catch (const std::exception& e) {
        engine::Log::Exception("{} initialize failed: {}", logName, e.what());
        // Emptied so that a late answer cannot run the callback a second time after the false
        // below.
        Callbacks::Slots().onBillingInitializationResult = nullptr;
        if (callback) callback(false);
    }
}

void Billing::StartPurchase(const std::string& sku, std::function<void(PurchaseStatus, const std::string&)> callback,
                            const std::string& accountId, const std::string& profileId, bool autoAck,
                            bool autoConsume) {
    // A refusal is answered at once with Failed and an empty token, so the callback runs before
    // StartPurchase returns.
    if (IsNotInitialized()) {
        if (callback) callback(PurchaseStatus::Failed, "");
        return;
    }
    engine::Log::Info("{} Start purchase {} obfuscatedAccountId:{} obfuscatedProfiledId:{} autoAck:{} autoConsume:{}",
                      logName, sku, accountId, profileId, Flag(autoAck), Flag(autoConsume));
    Callbacks::Slots().onPurchaseResult = [callback](const std::optional<std::string>& text) {
        auto result = Jsoner::FromJson(text, PurchaseResult{});
        // The token is passed on whatever the status is, so a caller must look at the status
        // first.
        if (callback) callback(ConvertPurchaseStatus(result.status), result.token);
    };
    try {
        // The proxy takes the two flags before the two ids, the reverse of this function's own
        // order.
        Facade().proxyBilling->Purchase(sku, autoAck, autoConsume, accountId, profileId);
    } catch (const std::exception& e) {
        engine::Log::Exception("{} purchase failed: {}", logName, e.what());
        Callbacks::Slots().onPurchaseResult = nullptr;
        if (callback) callback(PurchaseStatus::Failed, "");
    }
}

void Billing::FinishPurchase(const std::string& token, std::function<void(bool, const std::string&)> callback,
                             bool isAndroidConsumable) {
    if (IsNotInitialized()) {
        if (callback) callback(false, "");
        return;
    }
    engine::Log::Info("{} ConsumeOrAcknowledgeOrFinishTransaction isAndroidConsumable:{} token:", logName,
                      Flag(isAndroidConsumable));
    // The token is tested before arming, so that an empty one cannot displace a pending finish.
    if (token.empty()) {
        if (callback) callback(false, "");
        return;
    }
    Callbacks::Slots().onConsumeOrAcknowledgeResult = [callback](const std::optional<std::string>& text) {
        auto result = Jsoner::FromJson(text, ConsumeOrAckResult{});
        if (callback) callback(IsTrue(result.success), result.token);
    };
    try {
        // On Google Play a consumed product can be bought again, while an acknowledged one stays
        // owned, so the choice must fit the product.
        if (isAndroidConsumable)
            Facade().proxyBilling->Consume(token);
        else
            Facade().proxyBilling->AcknowledgePurchase(token);
    } catch (const std::exception& e) {
        engine::Log::Exception("{} finish failed: {}", logName, e.what());
        Callbacks::Slots().onConsumeOrAcknowledgeResult = nullptr;
        if (callback) callback(false, "");
    }
}

void Billing::GetSkuDetails(std::function<void(bool, const std::vector<Detail>&)> callback,
                            const std::vector<std::string>& skus) {
    if (IsNotInitialized()) {
        if (callback) callback(false, {});
        return;
    }
    std::string joined;
    // The ids go out as one string: {"a", "b"} becomes "a,b", and an empty list is sent as an
    // empty string.
    for (size_t i = 0; i < skus.size(); ++i)
        joined += (i ? "," : "") + skus[i];
    engine::Log::Info("{} GetSkuDetails {}", logName, joined);
    Callbacks::Slots().onSkuDetailsResult = [callback](const std::optional<std::string>& text) {
        auto result = Jsoner::FromJson(text, SkuDetailsResult{});
        if (callback) callback(IsTrue(result.success), result.result);
    };
    try {
        Facade().proxyBilling->GetSkuDetails(joined);
    } catch (const std::exception& e) {
        engine::Log::Exception("{} product details failed: {}", logName, e.what());
        Callbacks::Slots().onSkuDetailsResult = nullptr;
        if (callback) callback(false, {});
    }
}

void Billing::GetPurchases(std::function<void(bool, const std::vector<History>&)> callback) {
    if (IsNotInitialized()) {
        if (callback) callback(false, {});
        return;
    }
    engine::Log::Info("{} GetPurchases", logName);
    Callbacks::Slots().onPurchaseHistoryResult = [callback](const std::optional<std::string>& text) {
        auto result = Jsoner::FromJson(text, HistoryResult{});
        std::vector<History> owned;
        const bool success = IsTrue(result.success);
        // Items are converted only on success; a failed answer gives the callback an empty list
        // even if it carried some.
        if (success)
            for (const auto& item : result.result)
                owned.push_back(ConvertHistory(item));
        if (callback) callback(success, owned);
    };
    try {
        Facade().proxyBilling->GetPurchases();
    } catch (const std::exception& e) {
        engine::Log::Exception("{} owned purchases failed: {}", logName, e.what());
        Callbacks::Slots().onPurchaseHistoryResult = nullptr;
        if (callback) callback(false, {});
    }
}

void Billing::SetRsaKey(const std::string& key) {
    Facade().androidCustomRsaKey = key;
}

bool Billing::IsNotInitialized() {
    // Neither test is enough alone: the pointer is set before the store has to answer, and an
    // answer that came while the proxy was being built would set the flag before the pointer.
    if (Facade().initialized && Facade().proxyBilling) return false;
    engine::Log::Info("{} Feature needs to be initialized first!", logName);
    return true;
}

// Case does not matter, so "PURCHASED" gives Purchased. Unknown or empty text becomes Failed and
// never None, so an unexpected status does not pass for a purchase.
Billing::PurchaseStatus Billing::ConvertPurchaseStatus(std::string_view status) {
    std::string lower = Lower(status);
    if (lower == "purchased") return PurchaseStatus::Purchased;
    if (lower == "pending") return PurchaseStatus::Pending;
    if (lower == "acked") return PurchaseStatus::Acked;
    return PurchaseStatus::Failed;
}

Billing::History Billing::ConvertHistory(const HistoryResult::Item& item) {
    // Filled by position in the member order of History, which is not that of Item. All but the
    // first are strings, so a reordering in the header would compile and silently mix them up.
    return {ConvertPurchaseStatus(item.status), item.sku, item.token, item.payload, item.obfuscated_account_id,
            item.obfuscated_profile_id};
}

const char* Billing::StatusName(PurchaseStatus status) {
    // Without a default case the compiler can warn when a new status has no name here.
    switch (status) {
    case PurchaseStatus::None:
        return "None";
    case PurchaseStatus::Purchased:
        return "Purchased";
    case PurchaseStatus::Pending:
        return "Pending";
    case PurchaseStatus::Failed:
        return "Failed";
    case PurchaseStatus::Acked:
        return "Acked";
    }
    // Reached only by a value outside the named ones, such as 9 cast to the type.
    return "None";
}

void Billing::ResetForNewProcess() {
    // Replacing the whole State drops the proxy and the flag together, so the store must be
    // initialized again before the next request.
    Facade() = State{};
}

} // namespace Trelmore
