// The reward pile's tap-to-continue button: each tap flies the shown reward in and shows the next;
// it stays unusable until the next reward is on show, so a double tap flies one reward only.
#pragma once
#include "interface/views/ButtonViewBase.h"

namespace rw {

class RewardPileView;

class RewardsPanelButtonView : public ButtonViewBase {
    RW_COMPONENT(RewardsPanelButtonView)
public:
    engine::Ref<RewardPileView> parentPanel;

protected:
    void OnClickButton() override;
};

} // namespace rw
