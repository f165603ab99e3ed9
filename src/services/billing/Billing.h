// The store facade: initializes the store, starts a purchase, finishes it by consuming or
// acknowledging, and reads product details and the player's owned purchases.
#pragma once
#include "services/bridge/JsonReader.h"

#include <functional>
#include <string>
#include <vector>

namespace Trelmore {

// Declares the store calls as static functions, with the record types their answers are read into.
// The records named Result mirror the JSON text and keep success and status as strings, which are
// converted to a bool or the enum before a callback sees them. Initialize comes first; a purchase
// then yields a token, which FinishPurchase needs.
class Billing {
public:
    static constexpr std::string_view logName = "[Billing]";
    static constexpr std::string_view kStoreName = "GooglePlay";

    // Failed is also where unrecognized status text ends up, while None is the starting value of a
    // History.
    enum class PurchaseStatus { None = 0, Purchased = 1, Pending = 2, Failed = 3, Acked = 4 };

    struct History {
        PurchaseStatus status = PurchaseStatus::None;
        std::string sku, token, payload, obfuscated_account_id, obfuscated_profile_id;
    };
    struct Detail {
        std::string sku, title, description, priceFormatted, priceCurrency;
        // A float is approximate, 9.99 being held as about 9.9899998, so priceFormatted is the one
        // to show to the player.
        float priceAmount = 0.0f;
        void Read(const JsonReader& reader);
    };
    struct InitializationResult {
        // Text and not a bool; left empty it reads as not successful.
        std::string success;
        void Read(const JsonReader& reader);
    };
    struct PurchaseResult {
        std::string status, token, obfuscated_profile_id, obfuscated_account_id, payload;
        void Read(const JsonReader& reader);
    };
    struct ConsumeOrAckResult {
        std::string success, token;
        void Read(const JsonReader& reader);
    };
    struct SkuDetailsResult {
        std::string success;
        std::vector<Detail> result;
        void Read(const JsonReader& reader);
    };
    struct HistoryResult {
        // The raw form of an owned purchase; ConvertHistory makes a History of it, with the status
        // text mapped to the enum.
        struct Item {
            std::string sku, token, status, payload, obfuscated_account_id, obfuscated_profile_id;
            void Read(const JsonReader& reader);
        };
        std::string success;
        std::vector<Item> result;
        void Read(const JsonReader& reader);
    };
    // The answer shape of a restored purchase; no answer of the store carries it yet.
    struct RestorePurchaseResult {
        std::string sku, token;
        void Read(const JsonReader& reader);
    };

    static void Initialize(std::function<void(bool)> callback);
    static void StartPurchase(const std::string& sku, std::function<void(PurchaseStatus, const std::string&)> callback,
                              const std::string& androidObfuscatedAccountId,
                              const std::string& androidObfuscatedProfiledId, bool androidAutoAck,
                              bool androidAutoConsume);
    // The token comes from the purchase callback or from a History entry; an empty one is answered
    // with false.
    static void FinishPurchase(const std::string& tokenOrTransactionId,
                               std::function<void(bool, const std::string&)> callback, bool isAndroidConsumable);
    static void GetSkuDetails(std::function<void(bool, const std::vector<Detail>&)> callback,
                              const std::vector<std::string>& skus);
    static void GetPurchases(std::function<void(bool, const std::vector<History>&)> callback);
    static void SetRsaKey(const std::string& key);
    static bool IsNotInitialized();
    static PurchaseStatus ConvertPurchaseStatus(std::string_view status);
    static History ConvertHistory(const HistoryResult::Item& item);
    static const char* StatusName(PurchaseStatus status);

    static void ResetForNewProcess();
};

} // namespace Trelmore
