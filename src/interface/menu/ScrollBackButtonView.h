// The map carousel's back arrow: gives the click feedback; the scene steps the carousel on its press.
#pragma once
#include "interface/views/ButtonViewBase.h"

namespace rw {

class ScrollBackButtonView : public ButtonViewBase {
    RW_COMPONENT(ScrollBackButtonView)
public:
    // Nobody else sets this button up, and a press needs its rectangle: it prepares itself.
    void Awake() override { Initialize(); }
};

} // namespace rw
