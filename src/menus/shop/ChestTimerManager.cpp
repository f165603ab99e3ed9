// ChestTimerManager: the chests' cool-downs across frames, advertisements and restarts.
#include "menus/shop/ChestTimerManager.h"

#include "core/events/EventManager.h"
#include "core/events/StringArgs.h"

namespace rw {

// Keeps the timers in step with the save record and the clock: starts are read in on enabling,
// times are recalculated every frame through the Always event, and starts are written back on
// disabling. RewardedDone restarts one chest, matched by its identifier.
void ChestTimerManager::OnEnable() {
    for (ChestTimer& chest : chestTimers)
        chest.Initialize();
    EventManager::RegisterEvent(EventTypes::Always, this, &ChestTimerManager::UpdateTimers);
    EventManager::RegisterEvent(EventTypes::RewardedDone, this, &ChestTimerManager::OnAdWatched);
}

void ChestTimerManager::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Always, this, &ChestTimerManager::UpdateTimers);
    EventManager::UnregisterEvent(EventTypes::RewardedDone, this, &ChestTimerManager::OnAdWatched);
    SaveTimers();
}

void ChestTimerManager::SetChests(const std::vector<ChestShopSettings>& chests) {
    chestTimers.assign(chests.size(), ChestTimer{});
    for (size_t i = 0; i < chests.size(); ++i) {
        // Settings come first: Initialize uses ChestType to pick the save field and Timer to work
        // out the time left.
        chestTimers[i].settings = chests[i];
        chestTimers[i].Initialize();
    }
}

void ChestTimerManager::UpdateTimers() {
    for (ChestTimer& chest : chestTimers)
        chest.UpdateTimer();
}

void ChestTimerManager::SaveTimers() {
    // Each call also saves the whole record, so two chests mean two saves.
    for (ChestTimer& chest : chestTimers)
        chest.SaveLastAdTime();
}

void ChestTimerManager::OnAdWatched(EventArgs& args) {
    const std::string& id = dynamic_cast<StringArgs&>(args).value;
    for (ChestTimer& chest : chestTimers) {
        if (chest.settings.id != id) continue;
        // Stores the new start at once, without waiting for OnDisable.
        chest.ResetTimer();
        UpdateTimers();
        return;
    }
}

const ChestTimer* ChestTimerManager::Find(ObjectType chestType) const {
    // The pointer leads into chestTimers, so it must not be kept across SetChests, which refills
    // the list.
    for (const ChestTimer& chest : chestTimers)
        if (chest.settings.ChestType == chestType) return &chest;
    return nullptr;
}

} // namespace rw
