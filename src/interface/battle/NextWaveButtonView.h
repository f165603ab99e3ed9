// The item shop's way out: starts the way to the next chapter and resumes the run, once per opening
// of the shop however often it is tapped while the shop closes.
#pragma once
#include "interface/views/ButtonViewBase.h"

namespace rw {

class NextWaveButtonView : public ButtonViewBase {
    RW_COMPONENT(NextWaveButtonView)
public:
    void Initialize() override;
    void OnEnable() override;

protected:
    void OnClickButton() override;

private:
    void Arm(bool armed);
    bool used_ = false;
};

} // namespace rw
