// The local services object: its ten getters answer the feature objects.
#pragma once
#include "services/local/LocalFeature.h"

#include <map>

namespace Trelmore {

class LocalTrelmore final : public LocalFeature {
public:
    LocalTrelmore(LocalServices& services, std::map<std::string, NativeHandle, std::less<>> getters)
        : LocalFeature(services, "trelmore"), getters_(std::move(getters)) {}

protected:
    NativeResult Handle(std::string_view method, std::span<const NativeArg>) override {
        auto found = getters_.find(method);
        if (found == getters_.end()) Unknown(method);
        return found->second;
    }

private:
    std::map<std::string, NativeHandle, std::less<>> getters_;
};

} // namespace Trelmore
