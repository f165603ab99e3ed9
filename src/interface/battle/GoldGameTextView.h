// The run gold of the top bar and of the item shop.
#pragma once
#include "interface/views/TextViewBase.h"

namespace rw {

class GoldGameTextView : public TextViewBase {
    RW_COMPONENT(GoldGameTextView)
public:
    void Initialize() override;
    void ShowGold();
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace rw
