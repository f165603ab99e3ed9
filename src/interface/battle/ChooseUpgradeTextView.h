// The picks left on the event map: 11 minus the squad level, the current pick included.
#pragma once
#include "interface/views/TextViewBase.h"

namespace rw {

class ChooseUpgradeTextView : public TextViewBase {
    RW_COMPONENT(ChooseUpgradeTextView)
public:
    static constexpr int kPicksPlusOne = 11;
    void OnEnable() override;
};

} // namespace rw
