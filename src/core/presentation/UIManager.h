// The switchboard of the game scene's screens. Only the battle display that the draft hands its
// offers to, until the class itself is built.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include <cstdint>

namespace rw {

class GamePanelView;

class UIManager : public engine::Component {
    RW_COMPONENT(UIManager)
public:
    engine::Ref<GamePanelView> GamePanel;
    // 1 Turkish, any other value English.
    int32_t LanguageCount = 0;
};

} // namespace rw
