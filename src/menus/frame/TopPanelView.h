// The menu's top bar: currency labels, the menu level bar and its percentage, and the shortcut
// buttons into the shop, the gold draw and the weekly rewards.
#pragma once
#include "interface/views/ButtonViewBase.h"
#include "interface/views/PanelViewBase.h"
#include "interface/views/SliderViewBase.h"
#include "interface/views/TextViewBase.h"

namespace rw {

class TopPanelView : public PanelViewBase {
    RW_COMPONENT(TopPanelView)
public:
    engine::Ref<TextViewBase> energyText;
    engine::Ref<TextViewBase> diamondText;
    engine::Ref<TextViewBase> goldText;
    engine::Ref<SliderViewBase> levelSlider;
    engine::Ref<TextViewBase> expText;
    engine::Ref<ButtonViewBase> energyButton;
    engine::Ref<ButtonViewBase> diamondButton;
    engine::Ref<ButtonViewBase> goldButton;
    engine::Ref<ButtonViewBase> silverChestButton;
    engine::Ref<ButtonViewBase> goldChestButton;
    engine::Ref<ButtonViewBase> goldDravButton;
    engine::Ref<ButtonViewBase> weeklyRewardsButton;

    // Its views in field order; an absent one is skipped.
    void Initialize() override;
};

} // namespace rw
