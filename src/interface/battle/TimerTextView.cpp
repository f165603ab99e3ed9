/*
 * Runs the countdown from events: Resume hooks a handler to the per-frame Always event, and Pause
 * or disabling unhooks it. Each frame tests for the warning first, then takes the frame's time off
 * chapterTimer and raises Win once it is used up. Win and Lose reload the time from the settings
 * of the current wave and clear the warning, except after the last chapter.
 */
#include "interface/battle/TimerTextView.h"
#include "core/events/EventManager.h"
#include "engine/scene/World.h"

#include "interface/battle/BattleRefs.h"
#include "interface/battle/ViewTweens.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace rw {

namespace {
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr int64_t kMillisPerSecond = 1000;
constexpr int64_t kSecondsPerMinute = 60;

// The sign is written apart from the padded absolute value, so -5 gives "-05" and 5 gives "05".
std::string TwoDigits(int64_t value) {
    return fmt::format("{}{:02}", value < 0 ? "-" : "", std::llabs(value));
}
} // namespace

std::string TimerTextView::FormatTime(float seconds) {
    // Rounding to milliseconds first absorbs float error: 59.9996 s becomes 60000 ms and reads
    // 01:00, while 59.9 s reads 00:59.
    int64_t millis = std::llround(static_cast<double>(seconds) * kMillisPerSecond);
    int64_t wholeSeconds = millis / kMillisPerSecond;
    return TwoDigits((wholeSeconds / kSecondsPerMinute) % kSecondsPerMinute) + ":" +
           TwoDigits(wholeSeconds % kSecondsPerMinute);
}

float TimerTextView::CurrentChapterTime() const {
    // The wave count is used as an index, so a missing manager or a count outside the array gives
    // 0 instead of a read.
    WaveManager* waves = battle::Waves();
    if (!waves || waves->WaveCount < 0 || waves->WaveCount >= static_cast<int>(waves->WaveSettingsArray.size()))
        return 0.0f;
    return waves->WaveSettingsArray[static_cast<size_t>(waves->WaveCount)].ChapterTime;
}

void TimerTextView::Initialize() {
    TextViewBase::Initialize();
    chapterTimer = CurrentChapterTime();
}

void TimerTextView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::Resume, this, &TimerTextView::StartCounting);
    EventManager::RegisterEvent(EventTypes::Pause, this, &TimerTextView::StopCounting);
    EventManager::RegisterEvent(EventTypes::Win, this, &TimerTextView::GameEnd);
    EventManager::RegisterEvent(EventTypes::Lose, this, &TimerTextView::GameEnd);
}

void TimerTextView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Resume, this, &TimerTextView::StartCounting);
    EventManager::UnregisterEvent(EventTypes::Pause, this, &TimerTextView::StopCounting);
    EventManager::UnregisterEvent(EventTypes::Win, this, &TimerTextView::GameEnd);
    EventManager::UnregisterEvent(EventTypes::Lose, this, &TimerTextView::GameEnd);
    // The frame handler is registered apart from the four above and must go too. After enabling
    // again, counting waits for the next Resume.
    StopCounting();
}

// The bus keeps duplicates, so a second Resume in a row must not add a second frame handler.
void TimerTextView::StartCounting() {
    StopCounting();
    EventManager::RegisterEvent(EventTypes::Always, this, &TimerTextView::UpdateTextVisual);
}

void TimerTextView::StopCounting() {
    EventManager::UnregisterEvent(EventTypes::Always, this, &TimerTextView::UpdateTextVisual);
}

void TimerTextView::UpdateTextVisual() {
    // Tests the time left by the previous frame, so the warning comes one frame after the timer
    // reaches ten seconds. The flag keeps it to once until ResetText clears it.
    if (chapterTimer <= kWarningSeconds && !timeAnimationPlayed) {
        StartWarningTextColor();
        StartWarningTextScale();
        EventManager::InvokeEvent(EventTypes::CriticalTime);
        timeAnimationPlayed = true;
    }
    UpdateText();
}

void TimerTextView::UpdateText() {
    GameManager* game = battle::Game();
    if (!game || !game->isGameStart || !game->IsSelectedPortal) return;
    WaveManager* waves = battle::Waves();
    int wave = battle::WaveCount();
    if (waves && wave >= 0 && wave < static_cast<int>(waves->WaveSettingsArray.size()) &&
        waves->WaveSettingsArray[static_cast<size_t>(wave)].BossWave) {
        if (textLabel) textLabel->SetText(kBossText);
        // Leaves before the subtraction: in a boss chapter the time stands still and cannot raise
        // Win here.
        return;
    }
    chapterTimer -= engine::World::Current().Time().deltaTime;
    if (textLabel) textLabel->SetText(FormatTime(chapterTimer));
    // While CanDone is false the timer runs on below zero and the test is repeated each frame.
    if (chapterTimer <= 0.0f && game->CanDone) {
        EventManager::InvokeEvent(EventTypes::Win);
        // Needed besides GameEnd, which returns early after the last chapter and would leave the
        // warning pulsing.
        ResetText();
    }
}

void TimerTextView::GameEnd() {
    // After the last chapter there is no countdown to load.
    if (battle::WaveCount() == battle::ChapterCount()) return;
    chapterTimer = CurrentChapterTime();
    ResetText();
}

void TimerTextView::ResetText() {
    if (textLabel) {
        // The pulses loop without end, so they are killed before colour and scale are restored; a
        // live tween would write over both.
        engine::Tweens::Kill(*textLabel);
        textLabel->color = kWhite;
    }
    engine::Tweens::Kill(Owner());
    Owner().SetLocalScale(1.0f);
    timeAnimationPlayed = false;
    if (AudioManager* audio = battle::Audio()) audio->StopCriticalSound();
}

void TimerTextView::StartWarningTextColor() {
    if (!textLabel) return;
    // Yoyo plays every second loop backwards: half a second to red, half a second back.
    TintGraphic(*textLabel, kRed, kPulseSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::TweenCore::kInfiniteLoops, engine::LoopType::Yoyo);
}

void TimerTextView::StartWarningTextScale() {
    engine::Tweens::Scale(Owner(), kPulseScale, kPulseSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::TweenCore::kInfiniteLoops, engine::LoopType::Yoyo);
}

} // namespace rw
