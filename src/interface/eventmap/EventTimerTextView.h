// The event map's countdown label. Stand-in holding only what the battle panel reads, until the
// event-map screens land.
#pragma once
#include "interface/views/TextViewBase.h"

namespace rw {

class EventTimerTextView : public TextViewBase {
    RW_COMPONENT(EventTimerTextView)
public:
    // Seconds left.
    float chapterTimer = 0.0f;
};

} // namespace rw
