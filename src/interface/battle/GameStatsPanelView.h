// The top bar of the battle screen: countdown, level, gold, kills, chapter, settings and the bar.
#pragma once
#include "interface/views/ButtonViewBase.h"
#include "interface/views/PanelViewBase.h"
#include "interface/views/SliderViewBase.h"
#include "interface/views/TextViewBase.h"

namespace rw {

class GameStatsPanelView : public PanelViewBase {
    RW_COMPONENT(GameStatsPanelView)
public:
    engine::Ref<TextViewBase> timerTextView;
    engine::Ref<TextViewBase> levelTextView;
    engine::Ref<TextViewBase> goldTextView;
    engine::Ref<TextViewBase> killTextView;
    engine::Ref<TextViewBase> chapterTextView;
    engine::Ref<ButtonViewBase> settingsOpenView;
    engine::Ref<SliderViewBase> levelSliderView;

    void Initialize() override;
    // The event map's countdown, seconds left; 0 where the timer label is the chapter countdown.
    float GetEventTimer() const;
};

} // namespace rw
