// The game-end screen's revive: a rewarded advertisement reloads the game scene and continues the run
// from its last checkpoint.
#pragma once
#include "core/events/StringArgs.h"
#include "interface/views/ButtonViewBase.h"

#include <string>

namespace rw {

class AdThenContinue : public ButtonViewBase {
    RW_COMPONENT(AdThenContinue)
public:
    static constexpr const char* kProductId = "revivead";
    static constexpr const char* kAnalyticsLabel = "Revive";
    std::string productId;

    void RewardedDone(EventArgs& payload);
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnClickButton() override;
};

} // namespace rw
