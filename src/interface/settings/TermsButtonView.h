// The terms popup's accept button: a click announces AcceptedTerms. Nobody prepares it, so it
// prepares itself when created.
#pragma once
#include "interface/views/ButtonViewBase.h"

namespace rw {

class TermsButtonView : public ButtonViewBase {
    RW_COMPONENT(TermsButtonView)
public:
    void Awake() override { Initialize(); }

protected:
    void OnClickButton() override;
};

} // namespace rw
