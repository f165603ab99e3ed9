// The local remote configuration: the values of the settings file, "fetched" on the next frame.
#pragma once
#include "services/local/LocalFeature.h"
#include "services/local/LocalServices.h"

namespace Trelmore {

// Serves configuration values straight from the loaded settings. A fetch posts only the key names,
// joined by commas ("a,b" for two keys, an empty string for none), while a value is returned
// directly from the call.
class LocalRemoteConfig final : public LocalFeature {
public:
    explicit LocalRemoteConfig(LocalServices& services) : LocalFeature(services, "remoteConfig") {}

protected:
    NativeResult Handle(std::string_view method, std::span<const NativeArg> args) override {
        const auto& values = services_.Settings().settings.remoteConfig;
        if (method == "fetchRemoteConfig") {
            std::string keys;
            for (const auto& [key, value] : values)
                keys += (keys.empty() ? "" : ",") + key;
            Answer(method, "OnRemoteConfigFetched", keys);
            return {};
        }
        if (method == "getRemoteConfigValue") {
            auto found = values.find(Text(args, 0));
            // A key missing from the settings gives the caller's own default, the second argument.
            return std::optional<std::string>(found != values.end() ? found->second : Text(args, 1));
        }
        // Accepted without effect, since there is no fetch to space out.
        if (method == "setRemoteConfigMinimumFetchInterval") return {};
        Unknown(method);
    }
};

} // namespace Trelmore
