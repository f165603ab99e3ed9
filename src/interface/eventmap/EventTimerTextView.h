// The event map's timer label: once the squad has walked into the arena it counts down three
// seconds before the start, then the ten-minute fight. Every full minute strengthens the enemies,
// the last ten seconds pulse red with a warning sound, and the end of the time wins the run.
#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "interface/views/TextViewBase.h"

#include <glm/vec4.hpp>
#include <string>

namespace rw {

class EventTimerTextView : public TextViewBase {
    RW_COMPONENT(EventTimerTextView)
public:
    static constexpr float kEventSeconds = 600.0f;
    static constexpr float kWarningSeconds = 10.0f;
    // Keeps a full minute's EnemyLevelUp from repeating within the same shown second.
    static constexpr float kLevelUpGuardSeconds = 5.0f;
    static constexpr float kPulseHalfSeconds = 0.5f;
    static constexpr float kPulseScale = 1.3f;
    static constexpr float kSettleSeconds = 1.0f;
    static constexpr glm::vec4 kWarningColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kRestColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr const char* kFrameRoutine = "EventTimerFrame";

    // --- scene data and state
    float chapterTimer = 0.0f;
    bool timeAnimationPlayed = false;
    float timer = 3.0f;
    float levelUpTimer = 0.0f;

    void Initialize() override;
    // In place of the base's: no language follow and no set-up when enabled.
    void OnEnable() override;
    void OnDisable() override;
    // The work of one frame.
    void Tick();

    // Win and Lose: the warning ends and the label rests.
    void GameEnd();
    void ResetText();

    // "mm:ss" of the seconds left, each part truncated after rounding to the millisecond.
    static std::string FormatRemaining(float seconds);

private:
    bool RunIsLive() const;
    void CountDown(float deltaSeconds);
    void FinishCountDown();
    void RunMainTimer(float deltaSeconds);
    void StartColourPulse();
    void StartScalePulse(bool growing);
    void SetText(std::string text);
    engine::Routine EveryFrame();

    bool countdownStarted_ = false;
};

} // namespace rw
