// The squad level of the top bar.
#pragma once
#include "interface/views/TextViewBase.h"

namespace rw {

class LevelTextView : public TextViewBase {
    RW_COMPONENT(LevelTextView)
public:
    void ShowLevel();
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace rw
