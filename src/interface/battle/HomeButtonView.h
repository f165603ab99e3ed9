// Abandons the run and goes back to the menu, which then settles the run instead of offering it.
#pragma once
#include "engine/routines/Routine.h"
#include "interface/views/ButtonViewBase.h"

namespace rw {

class HomeButtonView : public ButtonViewBase {
    RW_COMPONENT(HomeButtonView)
public:
    static constexpr float kLeaveDelaySeconds = 0.1f;
    // The pause popup's copy has nobody to set it up, and a press needs its listener: it prepares itself.
    void Awake() override { Initialize(); }

protected:
    void OnClickButton() override;

private:
    engine::Routine LeaveRoutine();
};

} // namespace rw
