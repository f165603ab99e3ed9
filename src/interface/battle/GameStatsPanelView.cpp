/*
 * Sets up the labels, settings button and level bar that are assigned, and reads the countdown
 * from the timer label's own object.
 */
#include "interface/battle/GameStatsPanelView.h"

#include "interface/eventmap/EventTimerTextView.h"

namespace rw {

void GameStatsPanelView::Initialize() {
    PanelViewBase::Initialize();
    for (TextViewBase* label :
         {timerTextView.Get(), levelTextView.Get(), goldTextView.Get(), killTextView.Get(), chapterTextView.Get()})
        if (label) label->Initialize();
    if (settingsOpenView) settingsOpenView->Initialize();
    if (levelSliderView) levelSliderView->Initialize();
}

float GameStatsPanelView::GetEventTimer() const {
    if (!timerTextView) return 0.0f;
    // The countdown is a further component beside the label, so a label without it reads as 0.
    auto* eventTimer = timerTextView->Owner().GetComponent<EventTimerTextView>();
    return eventTimer ? eventTimer->chapterTimer : 0.0f;
}

} // namespace rw
