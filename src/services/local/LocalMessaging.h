// The local push messaging: a token made on this machine, and messages posted locally.
#pragma once
#include "services/bridge/Jsoner.h"
#include "services/local/LocalFeature.h"
#include "services/local/LocalServices.h"

namespace Trelmore {

class LocalMessaging final : public LocalFeature {
public:
    explicit LocalMessaging(LocalServices& services) : LocalFeature(services, "messaging") {}

    // A push message as if it came from outside.
    void Post(const std::string& title, const std::string& body) {
        Answer("message", "OnFcmMessageReceived",
               "{\"title\":" + Jsoner::Quote(title) + ",\"body\":" + Jsoner::Quote(body) + "}");
    }

protected:
    NativeResult Handle(std::string_view method, std::span<const NativeArg>) override {
        if (method != "getToken") Unknown(method);
        if (token_.empty()) token_ = services_.NewToken();
        Answer(method, "OnFcmTokenReceived", "{\"success\":\"true\",\"token\":" + Jsoner::Quote(token_) + "}");
        return {};
    }

private:
    std::string token_;
};

} // namespace Trelmore
