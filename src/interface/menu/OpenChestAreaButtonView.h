// The top bar's shortcut to a chest of the shop: it answers only while its chest is ready, and
// gives no click sound or haptic tap while the chest cools down.
#pragma once
#include "core/enums/ObjectType.h"
#include "interface/menu/ShopAreaButtonView.h"

namespace rw {

class ChestTimerManager;

class OpenChestAreaButtonView : public ShopAreaButtonView {
    RW_COMPONENT(OpenChestAreaButtonView)
public:
    OpenChestAreaButtonView() {
        // The scene gives the chest area's place and pace; there is no default of its own.
        targetPosition = 0.0f;
        scrollDuration = 0.0f;
    }

    engine::Ref<rw::ChestTimerManager> ChestTimerManager;
    ObjectType objectType = ObjectType::SilverChest; // SilverChest or GoldChest

    // Ready when the chest's cool-down has run out, or when no chest of the kind cools down.
    bool IsChestReady() const;

protected:
    void OnClickButton() override;
};

} // namespace rw
