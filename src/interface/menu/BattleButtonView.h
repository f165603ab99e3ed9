// The map tab's battle button: starts a run for its energy price, or, while energy is short, asks
// for a rewarded advertisement that pays for the run instead.
#pragma once
#include "engine/ui/Label.h"
#include "interface/views/ButtonViewBase.h"

#include <cstdint>
#include <string>

namespace rw {

struct EventArgs;

class BattleButtonView : public ButtonViewBase {
    RW_COMPONENT(BattleButtonView)
public:
    static constexpr const char* kAdLabel = "Battle";
    static constexpr const char* kAdProduct = "battlead";

    engine::Ref<engine::ui::Label> energyText;
    engine::Ref<engine::SceneObject> rewardedImage;
    engine::Ref<engine::SceneObject> energyImage;
    std::string productId;
    int32_t energyCost = 0;
    engine::Ref<engine::SceneObject> rawCamera;

    void Initialize() override;
    void SetEnergyCost(int32_t cost) { energyCost = cost; }
    // Price or advertisement mark, by the energy now held.
    void UpdateVisual();
    // EarnEnergy: the look follows the new energy.
    void EnergyEarned(EventArgs&) { UpdateVisual(); }
    // RewardedDone (StringArgs): the battle's advertisement was watched.
    void RewardedDone(EventArgs& args);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnClickButton() override;

private:
    void StartRun();
    bool AdvertisementShown() const;

    bool runStarted = false; // set once this menu entry's run is paid for
};

} // namespace rw
