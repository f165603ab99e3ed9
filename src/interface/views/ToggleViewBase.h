// The base of on/off switches: takes the switch of its object and hears each change of its state
// through exactly one listener, however often it is prepared.
#pragma once
#include "engine/ui/Toggle.h"
#include "interface/views/ViewBase.h"

namespace rw {

class ToggleViewBase : public ViewBase {
    RW_COMPONENT(ToggleViewBase)
public:
    engine::Ref<engine::ui::Toggle> toggle;

    void Initialize() override;

protected:
    virtual void OnClickToggle(bool) {}
};

} // namespace rw
