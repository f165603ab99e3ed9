// The local game-analytics feature: answers its initialization on the next frame and keeps events in a journal.
#pragma once
#include "services/local/LocalFeature.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace Trelmore {

class LocalGameAnalytics final : public LocalFeature {
public:
    explicit LocalGameAnalytics(LocalServices& services) : LocalFeature(services, "gameAnalytics") {}
    // Error events come from whichever thread wrote the log line, hence the lock.
    std::vector<std::string> Journal() const {
        std::lock_guard guard(lock_);
        return journal_;
    }
    const std::string& Configuration() const { return configuration_; }

protected:
    NativeResult Handle(std::string_view method, std::span<const NativeArg> args) override {
        if (method == "initialize") {
            configuration_ = Text(args, 0);
            initialized_ = true;
            Answer(method, "OnGameAnalyticsInitialized", std::nullopt);
            return {};
        }
        if (method == "isRemoteConfigsReady") return initialized_.load();
        if (method == "getRemoteConfigsValueAsString") return std::optional<std::string>(Text(args, 1));
        if (method == "getABTestingId" || method == "getABTestingVariantId")
            return std::optional<std::string>(std::string());
        if (method.starts_with("add") || method.starts_with("setCustomDimension")) {
            std::lock_guard guard(lock_);
            journal_.push_back(std::string(method));
            return {};
        }
        Unknown(method);
    }

private:
    mutable std::mutex lock_;
    std::atomic<bool> initialized_{false};
    std::string configuration_;
    std::vector<std::string> journal_;
};

} // namespace Trelmore
