// Holds the shop chests' cool-downs: ticks them every frame, restarts one when its rewarded
// advertisement was watched, and stores them when disabled. Lives on an always-active object.
#pragma once
#include "core/events/EventArgs.h"
#include "engine/scene/Component.h"
#include "menus/shop/ChestTimer.h"

#include <vector>

namespace rw {

class ChestTimerManager : public engine::Component {
    RW_COMPONENT(ChestTimerManager)
public:
    std::vector<ChestTimer> chestTimers;

    // One timer per chest, started from the save record at once (the manager may already be enabled).
    void SetChests(const std::vector<ChestShopSettings>& chests);
    void UpdateTimers();
    void SaveTimers();
    // RewardedDone (StringArgs): the chest of that identifier starts its cool-down.
    void OnAdWatched(EventArgs& args);
    // The first timer of the chest kind, or none.
    const ChestTimer* Find(ObjectType chestType) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace rw
