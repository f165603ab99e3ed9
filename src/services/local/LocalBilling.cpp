// The test store's sheet, owned purchases and their file.
#include "services/local/LocalBilling.h"

#include "engine/base/Log.h"
#include "services/bridge/Jsoner.h"
#include "services/local/AtomicFile.h"
#include "services/local/LocalServices.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Trelmore {
namespace {

constexpr std::string_view kPurchasesFile = "purchases.json";

nlohmann::ordered_json PurchaseJson(const LocalBilling::Owned& owned) {
    return {{"sku", owned.sku},
            {"token", owned.token},
            {"status", owned.status},
            {"payload", owned.payload},
            {"obfuscated_account_id", owned.accountId},
            {"obfuscated_profile_id", owned.profileId}};
}

} // namespace

LocalBilling::LocalBilling(LocalServices& services) : LocalFeature(services, "billing") {
    Restore();
}

NativeResult LocalBilling::Handle(std::string_view method, std::span<const NativeArg> args) {
    if (method == "initialize") {
        initialized_ = true;
        Answer("initialize", "OnBillingInitializationResult", std::string("{\"success\":\"true\"}"));
    } else if (method == "purchase") {
        Purchase({Text(args, 0), Text(args, 5), Text(args, 3), Text(args, 4), Flag(args, 1), Flag(args, 2)});
    } else if (method == "consume") {
        Finish("consume", Text(args, 0), true);
    } else if (method == "acknowledgePurchase") {
        Finish("acknowledgePurchase", Text(args, 0), false);
    } else if (method == "getSkuDetails") {
        Answer("getSkuDetails", "OnSkuDetailsResult", Details(Text(args, 0)));
    } else if (method == "getPurchases") {
        Answer("getPurchases", "OnPurchasesResult", OwnedList());
    } else {
        Unknown(method);
    }
    return {};
}

void LocalBilling::Purchase(Request request) {
    if (request_ || !initialized_) {
        Answer("purchase", "OnPurchaseResult", std::string("{\"status\":\"failed\"}"));
        return;
    }
    const auto& products = services_.Settings().settings.products;
    auto product = products.find(request.sku);
    StoreSheet sheet;
    sheet.sku = request.sku;
    sheet.title = product != products.end() && !product->second.title.empty() ? product->second.title : request.sku;
    sheet.price = product != products.end() ? product->second.priceFormatted : "";
    request_ = std::move(request);
    services_.Presenter().ShowStore(sheet);
}

void LocalBilling::Buy() {
    if (!request_) return;
    Request request = std::move(*request_);
    request_.reset();
    services_.Presenter().HideStore();
    Owned owned{request.sku,     services_.NewToken(), request.autoAck ? "acked" : "purchased",
                request.payload, request.accountId,    request.profileId};
    if (!request.autoConsume) {
        owned_.push_back(owned);
        Store();
    }
    Answer("purchase", "OnPurchaseResult", PurchaseJson(owned).dump());
}

void LocalBilling::Cancel() {
    if (!request_) return;
    request_.reset();
    services_.Presenter().HideStore();
    Answer("purchase", "OnPurchaseResult", std::string("{\"status\":\"canceled\"}"));
}

void LocalBilling::Finish(const std::string& method, const std::string& token, bool consume) {
    auto found = std::find_if(owned_.begin(), owned_.end(), [&](const Owned& o) { return o.token == token; });
    const bool known = found != owned_.end();
    if (known) {
        if (consume)
            owned_.erase(found);
        else
            found->status = "acked";
        Store();
    }
    nlohmann::ordered_json answer = {{"success", known ? "true" : "false"}, {"token", token}};
    Answer(method, "OnConsumeOrAcknowledgeResult", answer.dump());
}

std::string LocalBilling::Details(const std::string& joinedIds) const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    const auto& products = services_.Settings().settings.products;
    size_t start = 0;
    while (start <= joinedIds.size() && !joinedIds.empty()) {
        size_t comma = joinedIds.find(',', start);
        std::string id = joinedIds.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (auto product = products.find(id); product != products.end()) {
            const auto& p = product->second;
            list.push_back({{"sku", id},
                            {"title", p.title},
                            {"description", p.description},
                            {"priceFormatted", p.priceFormatted},
                            {"priceCurrency", p.priceCurrency},
                            {"priceAmount", p.priceAmount}});
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return nlohmann::ordered_json{{"success", "true"}, {"result", list}}.dump();
}

std::string LocalBilling::OwnedList() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& owned : owned_)
        list.push_back(PurchaseJson(owned));
    return nlohmann::ordered_json{{"success", "true"}, {"result", list}}.dump();
}

void LocalBilling::Store() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& owned : owned_)
        list.push_back(PurchaseJson(owned));
    services_.RunOnDisk([path = services_.Folder() / kPurchasesFile, text = list.dump()] {
        if (!AtomicFile::Write(path, text)) engine::Log::Error("Local store: could not write the owned purchases");
    });
}

void LocalBilling::Restore() {
    AtomicFile::ReadResult read = AtomicFile::Read(services_.Folder() / kPurchasesFile);
    if (read.status == AtomicFile::ReadStatus::Missing) return;
    auto list = nlohmann::json::parse(read.text, nullptr, false);
    if (read.status == AtomicFile::ReadStatus::Failed || !list.is_array()) {
        // Kept aside rather than overwritten by the next purchase.
        std::error_code error;
        const auto path = services_.Folder() / kPurchasesFile;
        std::filesystem::rename(path, path.string() + ".damaged", error);
        engine::Log::Error("Local store: the owned purchases could not be read; kept aside");
        return;
    }
    for (const auto& entry : list) {
        if (!entry.is_object()) continue;
        Owned owned{entry.value("sku", ""),
                    entry.value("token", ""),
                    entry.value("status", "purchased"),
                    entry.value("payload", ""),
                    entry.value("obfuscated_account_id", ""),
                    entry.value("obfuscated_profile_id", "")};
        if (!owned.token.empty()) owned_.push_back(std::move(owned));
    }
}

} // namespace Trelmore
