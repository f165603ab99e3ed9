// What a test may make the local services library do with any call: fail it, leave its answer
// pending, answer garbage, or answer from another thread. Calls are named "feature.method"
// ("billing.purchase", "playServices.load", "trelmore.getAd", "trelmore.create").
#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Trelmore {

class ServiceControl {
public:
    enum class Behaviour { Normal, Fail, Pending, Garbage, OtherThread };
    // Opens the message of every failure made on purpose, so that a log line can be traced to it.
    static constexpr std::string_view kFailureMark = "failed by control: ";

    void Set(const std::string& call, Behaviour behaviour) {
        std::lock_guard guard(lock_);
        rules_[call] = behaviour;
    }
    Behaviour For(const std::string& call) const {
        std::lock_guard guard(lock_);
        auto found = rules_.find(call);
        return found == rules_.end() ? Behaviour::Normal : found->second;
    }
    void Clear() {
        std::lock_guard guard(lock_);
        rules_.clear();
    }

private:
    mutable std::mutex lock_;
    std::unordered_map<std::string, Behaviour> rules_;
};

} // namespace Trelmore
