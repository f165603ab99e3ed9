// The continue panel's give-up button: the saved run is abandoned, its gold and experience paid as
// after any run.
#pragma once
#include "interface/views/ButtonViewBase.h"

namespace rw {

class ResetGameButtonView : public ButtonViewBase {
    RW_COMPONENT(ResetGameButtonView)
protected:
    void OnClickButton() override;
};

} // namespace rw
