// The chapter countdown of the top bar: counts down while the run is neither paused nor between
// chapters, warns in the last ten seconds and raises Win when the time is up. Boss chapters show
// "Defeat Boss" and end when the boss falls.
#pragma once
#include "interface/views/TextViewBase.h"

#include <string>

namespace rw {

class TimerTextView : public TextViewBase {
    RW_COMPONENT(TimerTextView)
public:
    static constexpr float kWarningSeconds = 10.0f;
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr float kPulseScale = 1.3f;
    static constexpr const char* kBossText = "Defeat Boss";

    float chapterTimer = 0.0f;
    bool timeAnimationPlayed = false;

    void Initialize() override;
    // "mm:ss" of the whole minutes and seconds left (to the nearest millisecond, each truncated).
    static std::string FormatTime(float seconds);

    // --- handlers
    void UpdateTextVisual();
    void StartCounting();
    void StopCounting();
    void GameEnd();

    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateText();
    void ResetText();
    void StartWarningTextColor();
    void StartWarningTextScale();
    float CurrentChapterTime() const;
};

} // namespace rw
