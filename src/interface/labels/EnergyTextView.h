// The menu's energy label. Only what the game core relies on, until the class itself is built:
// while it is enabled it steps energy regeneration on every Always.
#pragma once
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "interface/views/TextViewBase.h"

namespace rw {

class EnergyTextView : public TextViewBase {
    RW_COMPONENT(EnergyTextView)
public:
    void OnEnable() override { EventManager::RegisterEvent(EventTypes::Always, this, &EnergyTextView::UpdateEnergy); }
    void OnDisable() override {
        EventManager::UnregisterEvent(EventTypes::Always, this, &EnergyTextView::UpdateEnergy);
    }

private:
    void UpdateEnergy() {
        if (GameManager* game = GameManager::Instance.Get()) game->UpdateEnergy();
    }
};

} // namespace rw
