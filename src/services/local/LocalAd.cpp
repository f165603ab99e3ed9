// The placeholder advertisement card.
#include "services/local/LocalAd.h"

#include "engine/platform/Host.h"
#include "services/local/LocalServices.h"

#include <algorithm>

namespace Trelmore {

// Acts on advertisement calls by method name, keeping at most one card and a separate banner flag.
// A "show" for a card leads through Open to the presenter, Tick runs its countdown, and Close
// takes it down and posts OnAdClosed. A banner only flips its flag and posts no answer.
NativeResult LocalAd::Handle(std::string_view method, std::span<const NativeArg> args) {
    if (method == "initialize") {
        initialized_ = true;
        return {};
    }
    if (method == "isOnline") {
        const auto* reachability = services_.Settings().reachability;
        // With no reachability source in the settings the feature counts as online.
        return !reachability || reachability->IsOnline();
    }
    if (method == "isReady") return initialized_ && !card_;
    if (method == "show") {
        ++showCalls_;
        const std::string& kind = Text(args, 0);
        if (kind == "banner")
            bannerShown_ = true;
        else
            Open(kind, Text(args, 1));
        return {};
    }
    if (method == "hide") {
        if (Text(args, 0) == "banner") bannerShown_ = false;
        return {};
    }
    if (method == "showAdMobDebugger" || method == "showMaxDebugger") return {};
    Unknown(method);
}

void LocalAd::Open(const std::string& kind, const std::string& placement) {
    if (card_ || (kind != "interstitial" && kind != "rewarded")) {
        AnswerClosed(false, false); // one card at a time; unknown kinds show nothing
        return;
    }
    card_ = AdCard{kind, placement, kCountdownSeconds};
    services_.Presenter().ShowAd(*card_);
}

void LocalAd::Tick(float seconds) {
    if (!card_) return;
    // Stops at zero, which Close tests for: with 0.2 seconds left, a step of 0.5 gives 0, not
    // -0.3.
    card_->secondsLeft = std::max(0.0f, card_->secondsLeft - seconds);
    services_.Presenter().UpdateAd(*card_);
}

void LocalAd::Close() {
    if (!card_) return;
    // Worked out before the reset below destroys the card. A rewarded card closed after 2 of its 3
    // seconds still has 1 left and earns nothing; an interstitial never earns a reward.
    const bool rewarded = card_->kind == "rewarded" && card_->secondsLeft <= 0.0f;
    card_.reset();
    services_.Presenter().HideAd();
    AnswerClosed(true, rewarded);
}

void LocalAd::AnswerClosed(bool displayed, bool rewardEarned) {
    // The flags travel as the quoted texts "true" and "false", not as JSON booleans.
    auto text = [](bool flag) { return flag ? "\"true\"" : "\"false\""; };
    Answer("show", "OnAdClosed",
           std::string("{\"displayed\":") + text(displayed) + ",\"reward_earned\":" + text(rewardEarned) + "}");
}

} // namespace Trelmore
