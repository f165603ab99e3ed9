// The terms popup's accept button: a click announces AcceptedTerms, and it can be pressed only while
// the terms switch is on. Nobody prepares it, so it prepares itself when created.
#pragma once
#include "core/events/EventArgs.h"
#include "interface/views/ButtonViewBase.h"

namespace rw {

class TermsButtonView : public ButtonViewBase {
    RW_COMPONENT(TermsButtonView)
public:
    void Awake() override { Initialize(); }
    // TermsToggleChange (BoolArgs): the switch's state decides whether the button can be pressed.
    void ChangeInteractableState(EventArgs& args);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnClickButton() override;
};

} // namespace rw
