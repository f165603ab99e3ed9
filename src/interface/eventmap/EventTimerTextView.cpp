// The event map's timer label.
#include "interface/eventmap/EventTimerTextView.h"

#include "battlefield/waves/EventSpawnManager.h"
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/presentation/AudioManager.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <fmt/format.h>

namespace rw {

namespace {

constexpr int kSecondsPerMinute = 60;
#ifndef NDEBUG
// A developer's shortcut on a desktop keyboard: strengthen the enemies at once.
constexpr int kEnemyLevelUpKey = 'a';
#endif

} // namespace

// Time below zero reads 00:00. Rounding to milliseconds comes before truncation, so 94.9996 s
// becomes 95000 ms and reads 01:35, not 01:34.
std::string EventTimerTextView::FormatRemaining(float seconds) {
    int64_t millis = std::llround(std::max(seconds, 0.0f) * 1000.0f);
    int64_t whole = millis / 1000;
    return fmt::format("{:02}:{:02}", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

void EventTimerTextView::Initialize() {
    TextViewBase::Initialize();
    // Only the main time is refilled here; the short countdown in timer keeps the value it has.
    chapterTimer = kEventSeconds;
    SetText("");
}

// The label keeps its own time from when it is enabled; disabling ends the routine with it.
void EventTimerTextView::OnEnable() {
    StartRoutine(kFrameRoutine, EveryFrame());
    EventManager::RegisterEvent(EventTypes::Win, this, &EventTimerTextView::GameEnd);
    EventManager::RegisterEvent(EventTypes::Lose, this, &EventTimerTextView::GameEnd);
}

void EventTimerTextView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Win, this, &EventTimerTextView::GameEnd);
    EventManager::UnregisterEvent(EventTypes::Lose, this, &EventTimerTextView::GameEnd);
}

void EventTimerTextView::SetText(std::string text) {
    if (textLabel) textLabel->SetText(std::move(text));
}

// Neither phase of the timer moves until all three flags are set; without a game manager the
// answer is false.
bool EventTimerTextView::RunIsLive() const {
    GameManager* game = GameManager::Instance.Get();
    return game && game->isGameStart && game->IsSelectedPortal && game->EventMapStart;
}

engine::Routine EventTimerTextView::EveryFrame() {
    while (true) {
        // Waiting comes first, so the first Tick runs a frame after the label is enabled.
        co_await engine::NextFrame();
        Tick();
    }
}

void EventTimerTextView::Tick() {
#ifndef NDEBUG
    // Placed ahead of the RunIsLive test, so the key also works before the run starts.
    if (engine::World::Current().Get<engine::Input>().KeyPressedThisFrame(kEnemyLevelUpKey))
        EventManager::InvokeEvent(EventTypes::EnemyLevelUp);
#endif
    if (!RunIsLive()) return;
    float delta = engine::World::Current().Time().deltaTime;
    // The sign of timer picks the phase. Nothing in this class raises it again, so the step from
    // countdown to main timer is taken once.
    if (timer > 0.0f)
        CountDown(delta);
    else
        RunMainTimer(delta);
}

void EventTimerTextView::CountDown(float deltaSeconds) {
    if (!countdownStarted_) {
        countdownStarted_ = true;
        // Must be set before the pulse starts, because StartColourPulse repeats itself only while
        // this flag is true.
        timeAnimationPlayed = true;
        StartColourPulse();
    }
    // Written before the subtraction and truncated: 3.0 reads 3, 2.98 reads 2, and the last second
    // reads 0.
    SetText(fmt::format("{}", static_cast<int>(timer)));
    timer -= deltaSeconds;
    if (timer <= 0.0f) FinishCountDown();
}

// The label leaves its large start-up place for its seat in the top bar, and the enemies come.
void EventTimerTextView::FinishCountDown() {
    // Lets the running colour pulse finish its cycle and stop, and frees the flag for the
    // ten-second warning, which starts only while it is false.
    timeAnimationPlayed = false;
    engine::Tweens::Scale(Owner(), 1.0f, kSettleSeconds);
    if (auto* rect = Owner().GetComponent<engine::ui::RectTransform>()) {
        // The callbacks run on later frames, so each tests this reference before touching the
        // rectangle.
        engine::Ref<engine::ui::RectTransform> target = rect;
        engine::Tweens::To<float>(
            rect, [target] { return target ? target->anchoredPosition.y : 0.0f; },
            [target](const float& y) {
                if (target) target->anchoredPosition.y = y;
            },
            0.0f, kSettleSeconds);
    }
    GameManager* game = GameManager::Instance.Get();
    if (game && game->EventSpawnManager) game->EventSpawnManager->Initialize();
}

void EventTimerTextView::RunMainTimer(float deltaSeconds) {
    chapterTimer -= deltaSeconds;
    SetText(FormatRemaining(chapterTimer));
    levelUpTimer -= deltaSeconds;
    // Uses the same rounding as FormatRemaining, so the enemies grow stronger on the frame the
    // label turns to a full minute.
    int64_t shownSeconds = std::llround(std::max(chapterTimer, 0.0f) * 1000.0f) / 1000 % kSecondsPerMinute;
    // The second reads 00 for many frames, and the guard lets one through. At 540.9 s left the
    // label reads 09:00 and the event fires; the guard runs out near 535.9 s, when the second
    // reads 55, so the next event waits for 08:00.
    if (shownSeconds == 0 && levelUpTimer <= 0.0f) {
        levelUpTimer = kLevelUpGuardSeconds;
        EventManager::InvokeEvent(EventTypes::EnemyLevelUp);
    }
    if (chapterTimer <= 0.0f) {
        GameManager* game = GameManager::Instance.Get();
        // Without CanDone the win is held back and tried again each frame, with the label resting
        // at 00:00.
        if (game && game->CanDone) {
            EventManager::InvokeEvent(EventTypes::Win);
            ResetText();
        }
    } else if (chapterTimer <= kWarningSeconds && !timeAnimationPlayed) {
        // Set first, both to keep this branch from running again and to let the colour pulse
        // repeat.
        timeAnimationPlayed = true;
        StartColourPulse();
        StartScalePulse(true);
        EventManager::InvokeEvent(EventTypes::CriticalTime);
    }
}

// Red and back, again only while the warning lasts.
void EventTimerTextView::StartColourPulse() {
    if (!textLabel) return;
    engine::Ref<engine::ui::Label> label = textLabel;
    engine::Ref<EventTimerTextView> self = this;
    auto get = [label] { return label ? label->color : kRestColor; };
    auto set = [label](const glm::vec4& colour) {
        if (label) label->color = colour;
    };
    // One cycle is two chained tweens, half a second to red and half a second back. The flag is
    // tested only after the second, so clearing it lets the label end on its rest colour.
    engine::Tweens::Color(label.Get(), get, set, kWarningColor, kPulseHalfSeconds)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([self, label, get, set] {
            if (!label) return;
            engine::Tweens::Color(label.Get(), get, set, kRestColor, kPulseHalfSeconds)
                .SetEase(engine::Ease::InOutSine)
                .OnComplete([self] {
                    if (self && self->timeAnimationPlayed) self->StartColourPulse();
                });
        });
}

// Grows and shrinks until the reset kills it.
void EventTimerTextView::StartScalePulse(bool growing) {
    engine::Ref<EventTimerTextView> self = this;
    // Each half starts its opposite when done: up to 1.3, then down to 1, one second for the pair.
    // It tests no flag, so killing the owner's tweens is what stops it.
    engine::Tweens::Scale(Owner(), growing ? kPulseScale : 1.0f, kPulseHalfSeconds)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([self, growing] {
            if (self) self->StartScalePulse(!growing);
        });
}

void EventTimerTextView::GameEnd() {
    // Leaves chapterTimer alone, since the end panel works out the time played from what remains.
    ResetText();
}

void EventTimerTextView::ResetText() {
    if (textLabel) {
        // Tweens go before the values are restored, or a running pulse would write over the rest
        // colour and scale.
        engine::Tweens::Kill(*textLabel);
        textLabel->color = kRestColor;
    }
    engine::Tweens::Kill(Owner());
    Owner().SetLocalScale(glm::vec3(1.0f));
    timeAnimationPlayed = false;
    GameManager* game = GameManager::Instance.Get();
    if (game && game->AudioManager) game->AudioManager->StopCriticalSound();
}

} // namespace rw
