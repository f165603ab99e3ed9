// Reading the services settings files.
#include "services/ServicesSettings.h"

#include "engine/base/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace Trelmore {
namespace {

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("{}: not a JSON object", path.string());
        return std::nullopt;
    }
    return json;
}

template <class T> void Field(const nlohmann::json& json, const char* key, T& out, const std::filesystem::path& file) {
    auto found = json.find(key);
    if (found == json.end() || found->is_null()) return;
    try {
        out = found->get<T>();
    } catch (const std::exception&) {
        engine::Log::Error("{}: field {} has the wrong type", file.string(), key);
    }
}

void OptionalText(const nlohmann::json& json, const char* key, std::optional<std::string>& out,
                  const std::filesystem::path& file) {
    std::string text;
    Field(json, key, text, file);
    if (!text.empty()) out = text;
}

} // namespace

ServicesSettings ServicesSettings::Load(const std::filesystem::path& folder) {
    ServicesSettings settings;
    const auto adsFile = folder / "ads.json";
    if (auto json = ReadJson(adsFile)) {
        Field(*json, "provider", settings.ads.provider, adsFile);
        OptionalText(*json, "bannerUnitId", settings.ads.banner, adsFile);
        OptionalText(*json, "interstitialUnitId", settings.ads.interstitial, adsFile);
        OptionalText(*json, "rewardedUnitId", settings.ads.rewarded, adsFile);
    }
    const auto storeFile = folder / "store.json";
    if (auto json = ReadJson(storeFile); json && json->contains("products") && (*json)["products"].is_array()) {
        for (const auto& entry : (*json)["products"]) {
            std::string id;
            Product product;
            Field(entry, "id", id, storeFile);
            Field(entry, "title", product.title, storeFile);
            Field(entry, "description", product.description, storeFile);
            Field(entry, "priceFormatted", product.priceFormatted, storeFile);
            Field(entry, "priceCurrency", product.priceCurrency, storeFile);
            Field(entry, "priceAmount", product.priceAmount, storeFile);
            if (id.empty())
                engine::Log::Error("{}: a product has no id", storeFile.string());
            else
                settings.products[id] = product;
        }
    }
    const auto remoteFile = folder / "remote_config.json";
    if (auto json = ReadJson(remoteFile)) Field(*json, "values", settings.remoteConfig, remoteFile);
    const auto gaFile = folder / "game_analytics.json";
    if (auto json = ReadJson(gaFile)) {
        Field(*json, "gameKey", settings.gameKey, gaFile);
        Field(*json, "secretKey", settings.secretKey, gaFile);
    }
    return settings;
}

} // namespace Trelmore
