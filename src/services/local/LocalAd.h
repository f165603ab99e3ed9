// The local advertisement feature: a modal placeholder card with a countdown instead of an
// advertisement. Closing it after the countdown earns a rewarded ad's reward; closing early does not.
#pragma once
#include "services/local/LocalFeature.h"
#include "services/local/ServicesPresenter.h"

#include <optional>

namespace Trelmore {

class LocalAd final : public LocalFeature {
public:
    static constexpr float kCountdownSeconds = 3.0f;

    explicit LocalAd(LocalServices& services) : LocalFeature(services, "ad") {}

    void Tick(float seconds) override;
    void Close();
    bool CardUp() const { return card_.has_value(); }
    bool BannerShown() const { return bannerShown_; }
    int ShowCalls() const { return showCalls_; }

protected:
    NativeResult Handle(std::string_view method, std::span<const NativeArg> args) override;

private:
    void Open(const std::string& kind, const std::string& placement);
    void AnswerClosed(bool displayed, bool rewardEarned);

    bool initialized_ = false;
    bool bannerShown_ = false;
    int showCalls_ = 0;
    std::optional<AdCard> card_;
};

} // namespace Trelmore
