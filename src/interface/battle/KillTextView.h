// The run's kills on the top bar.
#pragma once
#include "interface/views/TextViewBase.h"

namespace rw {

class KillTextView : public TextViewBase {
    RW_COMPONENT(KillTextView)
public:
    void Initialize() override;
    void ShowKills();
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace rw
