// The quit button, the terms button's gate and the missions marker's pulse.
#include "core/support/CoreFixture.h"

#include "core/events/BoolArgs.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "interface/menu/MissionPopupButtonView.h"
#include "interface/menu/QuitGameButtonView.h"
#include "interface/settings/TermsButtonView.h"

namespace {

using rw::EventTypes;

// Presses buttons and raises events directly, then reads the quit request, the heard events or the
// marker's pose. The local Button helper adds the view last, when the rect and the button it sits
// beside already exist. The quit and terms cases rely on that, since they press without calling
// Initialize.
struct MenuSmallButtonsTest : coretest::CoreFixture {
    template <class T> T& Button(const std::string& name) {
        engine::SceneObject& object = world->CreateObject(name);
        object.AddComponent<engine::ui::RectTransform>();
        object.AddComponent<engine::ui::Button>();
        return object.AddComponent<T>();
    }
};

TEST_F(MenuSmallButtonsTest, QuitClosesTheGameWithoutTheClickFeedback) {
    events->Watch({EventTypes::ClickAnyButton});
    auto& quit = Button<rw::QuitGameButtonView>("Quit");
    quit.Owner().GetComponent<engine::ui::Button>()->Press(); // prepared when created
    EXPECT_TRUE(world->QuitRequested());
    EXPECT_FALSE(events->Heard("ClickAnyButton"));
}

TEST_F(MenuSmallButtonsTest, TheTermsButtonCanBePressedOnlyWhileTheSwitchIsOn) {
    auto& accept = Button<rw::TermsButtonView>("Accept");
    events->Watch({EventTypes::AcceptedTerms});
    rw::EventManager::InvokeEvent(EventTypes::TermsToggleChange, rw::BoolArgs(false));
    accept.Owner().GetComponent<engine::ui::Button>()->Press();
    EXPECT_FALSE(events->Heard("AcceptedTerms"));
    // The same button is pressed before and after the switch turns on, so a final count of 1
    // belongs to the second press alone.
    rw::EventManager::InvokeEvent(EventTypes::TermsToggleChange, rw::BoolArgs(true));
    accept.Owner().GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(events->Count("AcceptedTerms"), 1);
}

TEST_F(MenuSmallButtonsTest, AHiddenMissionsMarkerRestsInItsFirstPose) {
    auto& missions = Button<rw::MissionPopupButtonView>("Missions");
    engine::SceneObject& marker = world->CreateObject("Marker", &missions.Owner());
    auto& pulse = marker.AddComponent<engine::TweenPlayer>();
    pulse.recipe = [](engine::SceneObject& o, float seconds) { return engine::Tweens::Scale(o, 2.0f, seconds); };
    // With automatic play off, the pulse has to be started by ChangeNotification.
    pulse.autoPlay = false;
    missions.notificationObject = marker;
    missions.markerTween = pulse;
    missions.ChangeNotification(true);
    Step(20);
    EXPECT_TRUE(marker.ActiveSelf());
    EXPECT_GT(marker.LocalScale().x, 1.0f) << "the marker pulses";
    missions.ChangeNotification(false);
    EXPECT_FALSE(marker.ActiveSelf());
    // The tween scales toward 2, so hiding it midway would leave some size above 1. Hiding must
    // both stop the tween and restore the scale to 1, or the next showing would begin from the
    // interrupted pose.
    EXPECT_FLOAT_EQ(marker.LocalScale().x, 1.0f);
    EXPECT_FALSE(pulse.IsPlaying());
}

} // namespace
