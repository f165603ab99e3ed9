// The terms popup's check box: each change announces TermsToggleChange with its state.
#pragma once
#include "interface/views/ToggleViewBase.h"

namespace rw {

class TermsToggleView : public ToggleViewBase {
    RW_COMPONENT(TermsToggleView)
public:
    void Awake() override { Initialize(); }

protected:
    void OnClickToggle(bool isOn) override;
};

} // namespace rw
