// Reading the services settings files.
#include "services/ServicesSettings.h"

#include "engine/base/Log.h"
#include "engine/data/JsonDocument.h"

#include <fstream>
#include <sstream>

namespace Trelmore {
namespace {

// Reads four JSON files from one folder into a single settings object, each on its own, so a
// missing or broken file leaves its part at the defaults. ReadJson yields a document or nothing;
// Load hands its root to the Field overloads, which write to their target only when the key is
// present with the right type. A wrong type met there is logged with file and key, and reading
// goes on.
std::optional<engine::JsonDocument> ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    // A file that cannot be opened is passed over without a log line; only one that opens and
    // fails below is reported.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // A parse error leaves through the empty handler and meets the same log line as a valid
    // document whose root is something else, such as [1, 2].
    try {
        engine::JsonDocument document = engine::JsonDocument::Parse(text.str());
        if (document.Value().IsObject()) return document;
    } catch (const engine::JsonError&) {
    }
    engine::Log::Error("{}: not a JSON object", path.string());
    return std::nullopt;
}

void WrongType(const std::filesystem::path& file, const char* key) {
    engine::Log::Error("{}: field {} has the wrong type", file.string(), key);
}

// The member `key` of an object, or nothing when it is absent or null.
std::optional<engine::JsonValue> Member(const engine::JsonValue& json, const char* key) {
    std::optional<engine::JsonValue> found = json.Member(key);
    if (!found || found->IsNull()) return std::nullopt;
    return found;
}

void Field(const engine::JsonValue& json, const char* key, std::string& out, const std::filesystem::path& file) {
    if (auto found = Member(json, key)) {
        if (found->IsString())
            out = std::string(found->String());
        else
            WrongType(file, key);
    }
}

void Field(const engine::JsonValue& json, const char* key, float& out, const std::filesystem::path& file) {
    if (auto found = Member(json, key)) {
        // The number is read as a double and narrowed, so 4.99 is kept as the nearest float.
        if (found->IsNumber())
            out = static_cast<float>(found->Double());
        else
            WrongType(file, key);
    }
}

void Field(const engine::JsonValue& json, const char* key, std::map<std::string, std::string>& out,
           const std::filesystem::path& file) {
    auto found = Member(json, key);
    if (!found) return;
    if (!found->IsObject()) return WrongType(file, key);
    // Collected apart so that the result is all or nothing: {"a": "1", "b": 2} logs the key and
    // leaves `out` untouched, without "a" in it. A good object replaces the whole map and is not
    // merged into it.
    std::map<std::string, std::string> values;
    for (const auto& [name, value] : found->Members()) {
        if (!value.IsString()) return WrongType(file, key);
        values[std::string(name)] = std::string(value.String());
    }
    out = std::move(values);
}

void OptionalText(const engine::JsonValue& json, const char* key, std::optional<std::string>& out,
                  const std::filesystem::path& file) {
    std::string text;
    Field(json, key, text, file);
    // An empty text in the file counts as an absent key: `out` keeps what it had.
    if (!text.empty()) out = text;
}

void ReadProducts(const engine::JsonValue& json, std::map<std::string, ServicesSettings::Product>& products,
                  const std::filesystem::path& file) {
    auto list = Member(json, "products");
    if (!list || !list->IsArray()) return;
    for (size_t i = 0; i < list->Size(); ++i) {
        const engine::JsonValue entry = list->At(i);
        if (!entry.IsObject()) {
            WrongType(file, "products");
            // One bad entry costs only itself; the products after it are still read.
            continue;
        }
        std::string id;
        ServicesSettings::Product product;
        // The type of the target picks the Field overload, and with it the JSON type that is
        // accepted.
        Field(entry, "id", id, file);
        Field(entry, "title", product.title, file);
        Field(entry, "description", product.description, file);
        Field(entry, "priceFormatted", product.priceFormatted, file);
        Field(entry, "priceCurrency", product.priceCurrency, file);
        Field(entry, "priceAmount", product.priceAmount, file);
        // The id is the map key, so an entry where it is absent, empty or not a string is dropped.
        // When two entries share an id, the later one replaces the earlier.
        if (id.empty())
            engine::Log::Error("{}: a product has no id", file.string());
        else
            products[id] = product;
    }
}

} // namespace

ServicesSettings ServicesSettings::Load(const std::filesystem::path& folder) {
    ServicesSettings settings;
    const auto adsFile = folder / "ads.json";
    if (auto json = ReadJson(adsFile)) {
        Field(json->Value(), "provider", settings.ads.provider, adsFile);
        OptionalText(json->Value(), "bannerUnitId", settings.ads.banner, adsFile);
        OptionalText(json->Value(), "interstitialUnitId", settings.ads.interstitial, adsFile);
        OptionalText(json->Value(), "rewardedUnitId", settings.ads.rewarded, adsFile);
    }
    const auto storeFile = folder / "store.json";
    if (auto json = ReadJson(storeFile)) ReadProducts(json->Value(), settings.products, storeFile);
    const auto remoteFile = folder / "remote_config.json";
    // Only the object under "values" is taken; other members of the root are not looked at.
    if (auto json = ReadJson(remoteFile)) Field(json->Value(), "values", settings.remoteConfig, remoteFile);
    const auto gaFile = folder / "game_analytics.json";
    if (auto json = ReadJson(gaFile)) {
        Field(json->Value(), "gameKey", settings.gameKey, gaFile);
        Field(json->Value(), "secretKey", settings.secretKey, gaFile);
    }
    return settings;
}

} // namespace Trelmore
