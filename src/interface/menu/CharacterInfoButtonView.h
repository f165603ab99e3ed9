// The information button of each large hero page: asks the heroes screen for the hero's
// description popup.
#pragma once
#include "interface/menu/IconButtonView.h"

namespace rw {

class CharacterInfoButtonView : public IconButtonView {
    RW_COMPONENT(CharacterInfoButtonView)
protected:
    void OnClickButton() override;
};

} // namespace rw
