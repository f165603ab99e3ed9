// The end panel's way out of the event map: back to the menu, which pays out the collected gold.
// Unlike the battle's home button it leaves the run flags alone, so a stored normal run stays.
#pragma once
#include "interface/views/ButtonViewBase.h"

namespace rw {

class GoldDravHomeButtonView : public ButtonViewBase {
    RW_COMPONENT(GoldDravHomeButtonView)
protected:
    void OnClickButton() override;
};

} // namespace rw
