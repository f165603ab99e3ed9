// The item shop's reroll price label.
#pragma once
#include "interface/views/TextViewBase.h"

#include <string>

namespace rw {

class RerollTextView : public TextViewBase {
    RW_COMPONENT(RerollTextView)
public:
    void SetText(int value) {
        if (textLabel) textLabel->SetText(std::to_string(value));
    }
};

} // namespace rw
