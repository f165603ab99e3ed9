// The local sharing feature: keeps what would be shared; nothing leaves the machine.
#pragma once
#include "services/local/LocalFeature.h"

#include <vector>

namespace Trelmore {

class LocalSharing final : public LocalFeature {
public:
    explicit LocalSharing(LocalServices& services) : LocalFeature(services, "sharing") {}
    const std::vector<std::string>& Shared() const { return shared_; }

protected:
    NativeResult Handle(std::string_view method, std::span<const NativeArg> args) override {
        if (method == "shareText")
            shared_.push_back(Text(args, 0));
        else if (method == "shareFile")
            shared_.push_back(Text(args, 1));
        else
            Unknown(method);
        return {};
    }

private:
    std::vector<std::string> shared_;
};

} // namespace Trelmore
