// The claim button of a weekly-rewards cell: switches itself off and announces the claim number.
#pragma once
#include "interface/views/ButtonViewBase.h"

#include <cstdint>

namespace rw {

class WeeklyRewardsButtonView : public ButtonViewBase {
    RW_COMPONENT(WeeklyRewardsButtonView)
public:
    // The claim number sent: the cell index, or 7 for a chest row.
    int32_t number = 0;

    using ButtonViewBase::Initialize;
    void Initialize(int32_t claimNumber);

protected:
    void OnClickButton() override;
};

} // namespace rw
