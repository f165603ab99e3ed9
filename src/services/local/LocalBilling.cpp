// The test store's sheet, owned purchases and their file.
#include "services/local/LocalBilling.h"

#include "engine/base/Log.h"
#include "engine/data/JsonDocument.h"
#include "services/bridge/Jsoner.h"
#include "services/local/AtomicFile.h"
#include "services/local/LocalServices.h"

#include <algorithm>

namespace Trelmore {
namespace {

// Answers billing requests from a list of owned purchases that is held in memory and mirrored to
// one file. A purchase request opens the sheet and waits in request_ until Buy or Cancel settles
// it with an OnPurchaseResult; consuming or acknowledging later finds the purchase by its token.
// Changes to the list are followed by Store, which writes the whole list out, and the constructor
// loads it through Restore. Unknown methods and wrong arguments throw instead of being answered.
constexpr std::string_view kPurchasesFile = "purchases.json";

// The purchase answer, the owned list and the file share this shape. Restore reads the same member
// names, so a name changed here must change there too, or stored values fall back to their
// defaults.
void WritePurchase(engine::JsonBuilder out, const LocalBilling::Owned& owned) {
    out.SetObject();
    out.Member("sku").SetString(owned.sku);
    out.Member("token").SetString(owned.token);
    out.Member("status").SetString(owned.status);
    out.Member("payload").SetString(owned.payload);
    out.Member("obfuscated_account_id").SetString(owned.accountId);
    out.Member("obfuscated_profile_id").SetString(owned.profileId);
}

void WritePurchases(engine::JsonBuilder out, const std::vector<LocalBilling::Owned>& owned) {
    // Made an array before the loop, so that an empty list is still written as an array, the one
    // root Restore accepts.
    out.SetArray();
    for (const auto& purchase : owned)
        WritePurchase(out.Append(), purchase);
}

// The answer of a list request: success "true" and the list that `fill` writes.
template <class Fill> std::string ListAnswer(Fill&& fill) {
    engine::JsonDocument document;
    engine::JsonBuilder answer = document.Root();
    answer.SetObject();
    answer.Member("success").SetString("true");
    fill(answer.Member("result"));
    return document.Dump();
}

// A text member of a stored purchase, or `fallback` when it is absent or not a text.
std::string TextOf(const engine::JsonValue& entry, std::string_view key, std::string_view fallback) {
    std::optional<engine::JsonValue> member = entry.Member(key);
    return std::string(member && member->IsString() ? member->String() : fallback);
}

// The details of every known product among the comma-joined ids, in their order.
void WriteDetails(engine::JsonBuilder list, const std::map<std::string, ServicesSettings::Product>& products,
                  const std::string& joinedIds) {
    list.SetArray();
    size_t start = 0;
    // For "a,b" the first pass takes "a" and moves start to 2, the second finds no comma, takes
    // "b" and stops. A trailing comma, as in "a,", leaves start equal to the size, where substr
    // still gives an empty id. Ids without a product are skipped, and a repeated id is listed
    // again.
    while (start <= joinedIds.size() && !joinedIds.empty()) {
        size_t comma = joinedIds.find(',', start);
        std::string id = joinedIds.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (auto product = products.find(id); product != products.end()) {
            const auto& p = product->second;
            engine::JsonBuilder detail = list.Append();
            detail.SetObject();
            detail.Member("sku").SetString(id);
            detail.Member("title").SetString(p.title);
            detail.Member("description").SetString(p.description);
            detail.Member("priceFormatted").SetString(p.priceFormatted);
            detail.Member("priceCurrency").SetString(p.priceCurrency);
            detail.Member("priceAmount").SetFloat(p.priceAmount);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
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
        // The arguments come in another order than the fields of Request: 0 is the sku, 1 autoAck,
        // 2 autoConsume, 3 the account, 4 the profile and 5 the payload.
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
    // One sheet at a time, and none before "initialize"; a refused request leaves the open one
    // untouched. The other methods do not check initialized_.
    if (request_ || !initialized_) {
        Answer("purchase", "OnPurchaseResult", std::string("{\"status\":\"failed\"}"));
        return;
    }
    const auto& products = services_.Settings().settings.products;
    auto product = products.find(request.sku);
    StoreSheet sheet;
    sheet.sku = request.sku;
    // A sku absent from the settings can still be bought: the sheet then shows the sku as its
    // title and an empty price.
    sheet.title = product != products.end() && !product->second.title.empty() ? product->second.title : request.sku;
    sheet.price = product != products.end() ? product->second.priceFormatted : "";
    // Moved only after the sheet has taken its texts from request, and set before ShowStore so
    // that Buy or Cancel finds it once the sheet is up.
    request_ = std::move(request);
    services_.Presenter().ShowStore(sheet);
}

void LocalBilling::Buy() {
    if (!request_) return;
    Request request = std::move(*request_);
    // Moving the value out leaves the optional engaged, so only this reset closes the request and
    // lets the next purchase in.
    request_.reset();
    services_.Presenter().HideStore();
    Owned owned{request.sku,     services_.NewToken(), request.autoAck ? "acked" : "purchased",
                request.payload, request.accountId,    request.profileId};
    // An auto-consumed purchase never enters the list or the file. Its answer still carries a
    // token, but consuming that token later is answered with success "false".
    if (!request.autoConsume) {
        owned_.push_back(owned);
        Store();
    }
    engine::JsonDocument answer;
    WritePurchase(answer.Root(), owned);
    Answer("purchase", "OnPurchaseResult", answer.Dump());
}

void LocalBilling::Cancel() {
    if (!request_) return;
    request_.reset();
    services_.Presenter().HideStore();
    Answer("purchase", "OnPurchaseResult", std::string("{\"status\":\"canceled\"}"));
}

// Settles a purchase by token and posts an answer whether or not the token is known. Consuming the
// same token twice gives "true", then "false", as the first call erased the entry; acknowledging
// twice gives "true" both times, as the entry stays.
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
    engine::JsonDocument answer;
    answer.Root().SetObject();
    answer.Root().Member("success").SetString(known ? "true" : "false");
    answer.Root().Member("token").SetString(token);
    Answer(method, "OnConsumeOrAcknowledgeResult", answer.Dump());
}

std::string LocalBilling::Details(const std::string& joinedIds) const {
    return ListAnswer(
        [&](engine::JsonBuilder list) { WriteDetails(list, services_.Settings().settings.products, joinedIds); });
}

std::string LocalBilling::OwnedList() const {
    return ListAnswer([&](engine::JsonBuilder list) { WritePurchases(list, owned_); });
}

void LocalBilling::Store() {
    engine::JsonDocument list;
    WritePurchases(list.Root(), owned_);
    // The path and the text are made now and owned by the job, so it never reads owned_ while a
    // later purchase changes it.
    services_.RunOnDisk([path = services_.Folder() / kPurchasesFile, text = list.Dump()] {
        if (!AtomicFile::Write(path, text)) engine::Log::Error("Local store: could not write the owned purchases");
    });
}

void LocalBilling::Restore() {
    AtomicFile::ReadResult read = AtomicFile::Read(services_.Folder() / kPurchasesFile);
    // Nothing has been stored yet, so the list starts empty and no error is logged.
    if (read.status == AtomicFile::ReadStatus::Missing) return;
    std::optional<engine::JsonDocument> list;
    if (read.status == AtomicFile::ReadStatus::Ok) {
        try {
            list = engine::JsonDocument::Parse(read.text);
        } catch (const engine::JsonError&) {
        }
    }
    // A failed read, text that does not parse and a root that is not an array all end here, with
    // the list left empty.
    if (!list || !list->Value().IsArray()) {
        // Kept aside rather than overwritten by the next purchase.
        std::error_code error;
        const auto path = services_.Folder() / kPurchasesFile;
        // The overload with an error code does not throw when the rename fails, which would
        // otherwise abort the constructor.
        std::filesystem::rename(path, path.string() + ".damaged", error);
        engine::Log::Error("Local store: the owned purchases could not be read; kept aside");
        return;
    }
    const engine::JsonValue entries = list->Value();
    for (size_t i = 0; i < entries.Size(); ++i) {
        const engine::JsonValue entry = entries.At(i);
        if (!entry.IsObject()) continue;
        Owned owned{TextOf(entry, "sku", ""),
                    TextOf(entry, "token", ""),
                    TextOf(entry, "status", "purchased"),
                    TextOf(entry, "payload", ""),
                    TextOf(entry, "obfuscated_account_id", ""),
                    TextOf(entry, "obfuscated_profile_id", "")};
        // Finish finds purchases by token alone, so an entry without one is left out, and the next
        // Store drops it from the file.
        if (!owned.token.empty()) owned_.push_back(std::move(owned));
    }
}

} // namespace Trelmore
