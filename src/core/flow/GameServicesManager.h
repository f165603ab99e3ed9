// The boot scene's services object, kept across scene loads. Only what the draft calls, until the
// class itself is built.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace rw {

class SaveManager;

class GameServicesManager : public engine::Component {
    RW_COMPONENT(GameServicesManager)
public:
    static inline engine::Ref<GameServicesManager> Instance;
    engine::Ref<::rw::SaveManager> SaveManager;

    void Awake() override { Instance = this; }
};

} // namespace rw
