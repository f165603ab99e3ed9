// The boot scene's services object that survives every scene change and holds the one save record.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class SaveManager;

class GameServicesManager : public engine::Component {
    RW_COMPONENT(GameServicesManager)
public:
    inline static engine::Ref<GameServicesManager> Instance;

    engine::Ref<::rw::SaveManager> SaveManager;

    void Awake() override {
        if (!Instance) Instance = this;
    }
};

} // namespace rw
