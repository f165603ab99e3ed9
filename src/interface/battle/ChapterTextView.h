// The chapter label of the top bar: "Chapter n" in the chosen language.
#pragma once
#include "interface/views/TextViewBase.h"

namespace rw {

class ChapterTextView : public TextViewBase {
    RW_COMPONENT(ChapterTextView)
public:
    void TextEvent();
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace rw
