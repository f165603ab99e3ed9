// Keeps at most one of its toggles on (tabs, language choice); with switching off disallowed, the
// one that is on stays on when clicked.
#pragma once
#include "engine/scene/Component.h"

#include <vector>

namespace engine::ui {

class Toggle;

class ToggleGroup final : public Component {
    RW_COMPONENT(ToggleGroup)

public:
    bool allowSwitchOff = false;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Called by a toggle that turned on: the others turn off.
    void NotifyOn(Toggle& toggle);
    Toggle* FirstOn() const;

private:
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine::ui
