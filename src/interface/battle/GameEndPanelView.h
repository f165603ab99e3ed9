// The game-end screen's buttons: continue, and the revive that one rewarded advertisement per run buys
// once a chapter has been won.
#pragma once
#include "interface/views/ButtonViewBase.h"
#include "interface/views/PanelViewBase.h"

namespace rw {

class GameEndPanelView : public PanelViewBase {
    RW_COMPONENT(GameEndPanelView)
public:
    engine::Ref<ButtonViewBase> continueButton;
    engine::Ref<ButtonViewBase> reviveButton;

    void Initialize() override;
};

} // namespace rw
