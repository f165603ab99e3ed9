// The bottom bar's heroes tab: the heroes screen opens on its first hero.
#pragma once
#include "interface/menu/BottomTabButtonView.h"

namespace rw {

class HeroesButtonView : public BottomTabButtonView {
    RW_COMPONENT(HeroesButtonView)
protected:
    void AfterSelect() override;
};

} // namespace rw
