// The map carousel's forward arrow: gives the click feedback; the scene steps the carousel on its press.
#pragma once
#include "interface/views/ButtonViewBase.h"

namespace rw {

class ScrollForwardButtonView : public ButtonViewBase {
    RW_COMPONENT(ScrollForwardButtonView)
};

} // namespace rw
