// The local rating feature: there is no store page to rate here, so the dialog counts as shown.
#pragma once
#include "services/local/LocalFeature.h"

namespace Trelmore {

class LocalRateApp final : public LocalFeature {
public:
    explicit LocalRateApp(LocalServices& services) : LocalFeature(services, "rateApp") {}

protected:
    NativeResult Handle(std::string_view method, std::span<const NativeArg>) override {
        if (method != "show") Unknown(method);
        Answer(method, "OnRateAppResult", std::string("true"));
        return {};
    }
};

} // namespace Trelmore
