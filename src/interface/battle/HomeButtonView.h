// Abandons the run and goes back to the menu, which then settles the run instead of offering it.
#pragma once
#include "engine/routines/Routine.h"
#include "interface/views/ButtonViewBase.h"

namespace rw {

class HomeButtonView : public ButtonViewBase {
    RW_COMPONENT(HomeButtonView)
public:
    static constexpr float kLeaveDelaySeconds = 0.1f;

protected:
    void OnClickButton() override;

private:
    engine::Routine LeaveRoutine();
};

} // namespace rw
