// The heads-up display: the countdown's pace, its text, and the experience bar's level-ups.
#include "BattleFixture.h"
#include "interface/battle/LevelSliderView.h"
#include "interface/battle/TimerTextView.h"

namespace rw::test {
namespace {

class HudTest : public BattleFixture {};

TEST_F(HudTest, TwoResumesInARowDoNotDoubleTheCountdownsPace) {
    engine::SceneObject& object = world->CreateObject("Timer");
    object.AddComponent<engine::ui::Label>();
    auto& timer = object.AddComponent<TimerTextView>();
    timer.Initialize();
    world->Step(kFrame); // the managers' start hooks run first
    game->isGameStart = true;
    EventManager::InvokeEvent(EventTypes::Resume);
    EventManager::InvokeEvent(EventTypes::Resume);
    world->Step(kFrame);
    EventManager::InvokeEvent(EventTypes::Always);
    EXPECT_NEAR(timer.chapterTimer, 60.0f - kFrame, 1e-4f);
    EventManager::InvokeEvent(EventTypes::Pause);
    EventManager::InvokeEvent(EventTypes::Always);
    EXPECT_NEAR(timer.chapterTimer, 60.0f - kFrame, 1e-4f);
}

TEST_F(HudTest, CountdownShowsWholeMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (Case c : {Case{59.9f, "00:59"}, Case{61.0f, "01:01"}, Case{600.0f, "10:00"}, Case{0.0004f, "00:00"},
                   Case{3599.9995f, "00:00"}})
        EXPECT_EQ(TimerTextView::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(HudTest, ExperiencePastTheThresholdLevelsUpOnceAndTheSurplusIsLost) {
    engine::SceneObject& object = world->CreateObject("Bar");
    object.AddComponent<engine::ui::RectTransform>();
    object.AddComponent<engine::ui::Slider>();
    auto& bar = object.AddComponent<LevelSliderView>();
    game->LevelUpExps = {0, 10, 20};
    record->squadLevel = 1;
    bar.GameStart();
    EventManager::InvokeEvent(EventTypes::EarnExp, IntArgs(25));
    EXPECT_EQ((*events)[EventTypes::LevelUp], 1);
    EXPECT_EQ((*events)[EventTypes::Pause], 1);
    EXPECT_EQ(bar.exp, 0);
    // Past the table's end the last threshold repeats.
    record->squadLevel = 7;
    bar.GameStart();
    EventManager::InvokeEvent(EventTypes::EarnExp, IntArgs(19));
    EXPECT_EQ((*events)[EventTypes::LevelUp], 1);
    EventManager::InvokeEvent(EventTypes::EarnExp, IntArgs(1));
    EXPECT_EQ((*events)[EventTypes::LevelUp], 2);
    EXPECT_FLOAT_EQ(bar.slider->maxValue, 20.0f);
}

} // namespace
} // namespace rw::test
