// The services layer's settings, read from assets/services: advertisement units, the test store's
// products, the local remote configuration and the game-analytics keys.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Trelmore {

struct ServicesSettings {
    struct AdUnits {
        std::string provider = "admob";
        std::optional<std::string> banner, interstitial, rewarded;
    };
    struct Product {
        std::string title;
        std::string description;
        std::string priceFormatted;
        std::string priceCurrency;
        float priceAmount = 0.0f;
    };

    AdUnits ads;
    std::map<std::string, Product> products;
    std::map<std::string, std::string> remoteConfig;
    std::string gameKey;
    std::string secretKey;

    // Reads ads.json, store.json, remote_config.json and game_analytics.json from `folder`. A missing
    // file keeps its defaults; a malformed one is logged with its file and field.
    static ServicesSettings Load(const std::filesystem::path& folder);
};

} // namespace Trelmore
