// The local analytics feature: events, revenue and user properties stay on the machine, in a journal.
#pragma once
#include "services/local/LocalFeature.h"

#include <vector>

namespace Trelmore {

// Appends events, user properties and revenue to an in-memory list in call order and posts no
// answers. Journal returns a reference to that live list, so a later call can invalidate iterators
// into it.
class LocalAnalytics final : public LocalFeature {
public:
    struct Entry {
        std::string method, providers, name, payload;
    };
    explicit LocalAnalytics(LocalServices& services) : LocalFeature(services, "analytics") {}
    const std::vector<Entry>& Journal() const { return journal_; }

protected:
    NativeResult Handle(std::string_view method, std::span<const NativeArg> args) override {
        if (method == "logEvent" || method == "setUserProperty") {
            // Text throws on an absent or non-string argument before push_back runs, so a refused
            // call leaves no partial entry.
            journal_.push_back({std::string(method), Text(args, 0), Text(args, 1), Text(args, 2)});
            return {};
        }
        if (method == "trackRevenue") {
            // The payload of a revenue call is argument 3; argument 2 is passed over without a
            // check.
            journal_.push_back({std::string(method), Text(args, 0), Text(args, 1), Text(args, 3)});
            return {};
        }
        if (method == "getAppsFlyerUID") return std::optional<std::string>(std::string());
        Unknown(method);
    }

private:
    std::vector<Entry> journal_;
};

} // namespace Trelmore
