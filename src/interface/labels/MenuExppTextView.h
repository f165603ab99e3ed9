// The top bar's progress toward the next menu level as a percentage that counts up at each refresh.
#pragma once
#include "interface/labels/MenuLabel.h"

namespace rw {

class MenuExppTextView : public MenuLabel {
    RW_COMPONENT(MenuExppTextView)
public:
    static constexpr float kCountSeconds = 0.5f;

    void UpdateVisual() override;
    // The shown text of a percentage: the nearest whole number, halves to the even one.
    static std::string Percent(float percent);

protected:
    EventTypes VisualEvent() const override { return EventTypes::UpdateMenuExpVisual; }

private:
    float displayed = 0.0f;
};

} // namespace rw
