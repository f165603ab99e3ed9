// The boot screen: its bar moves only online, the load result opens the next scene even when the
// terms were accepted first, a failed cloud read falls back to the device, and a second boot scene
// goes straight on.
#include "core/support/CoreFixture.h"

#include "core/events/BoolArgs.h"
#include "core/flow/StartLoadingScreen.h"
#include "core/input/InternetController.h"
#include "engine/ui/Slider.h"
#include "playtest/driver/Driver.h"

namespace {

using rw::EventManager;
using rw::EventTypes;

constexpr const char* kTermsPopup = "Canvas/StartLoadingScreen/Terms/Body";

struct StartLoadingScreenTest : coretest::CoreFixture {
    rw::StartLoadingScreen* screen = nullptr;
    engine::ui::Slider* slider = nullptr;
    engine::ui::Label* percent = nullptr;
    engine::ui::Label* result = nullptr;
    std::string shownPercent, shownResult;

    engine::ui::Label& AddLabel(engine::SceneObject& parent, const char* name) {
        return world->CreateObject(name, &parent).AddComponent<engine::ui::Label>();
    }
    // The boot screen with its bar and labels, and no terms popup.
    void MakeScreen() {
        engine::SceneObject& object = world->CreateObject("Screen");
        object.SetActive(false);
        screen = &object.AddComponent<rw::StartLoadingScreen>();
        slider = &world->CreateObject("Bar", &object).AddComponent<engine::ui::Slider>();
        slider->SetRange(0.0f, 100.0f);
        percent = &AddLabel(object, "Percent");
        result = &AddLabel(object, "Result");
        screen->loadingSlider = *slider;
        screen->sliderText = *percent;
        screen->debugText = *result;
        screen->loadingSpeed = 50.0f;
        engine::SceneObject& watchObject = world->CreateObject("Watch");
        screen->InternetController = watchObject.AddComponent<rw::InternetController>();
        object.SetActive(true);
    }
};

TEST_F(StartLoadingScreenTest, BarMovesOnlyOnlineAndShowsFullOnceLoaded) {
    MakeScreen();
    network.SetOnline(false);
    Step();
    screen->Initialize();
    Step(30);
    EXPECT_EQ(slider->Value(), 0.0f) << "offline the bar stands still";
    network.SetOnline(true);
    Step(31);
    EXPECT_NEAR(slider->Value(), 25.0f, 1.5f);
    EXPECT_EQ(percent->text.front(), '%');
    preferences.SetString("SaveData", R"({"TutorialCount":2,"AcceptTerm":true})");
    // Read what the screen shows right after it heard the load (the next scene replaces it then).
    struct Probe : engine::Component {
        RW_COMPONENT(Probe)
        StartLoadingScreenTest* test = nullptr;
        void Heard(rw::EventArgs&) {
            test->shownPercent = test->percent->text;
            test->shownResult = test->result->text;
        }
    };
    auto& probe = world->CreateObject("Probe").AddComponent<Probe>();
    probe.test = this;
    EventManager::RegisterEvent(EventTypes::OnDataLoadCompleted, &probe, &Probe::Heard);
    BootRecord();
    EventManager::UnregisterEvent(EventTypes::OnDataLoadCompleted, &probe, &Probe::Heard);
    EXPECT_EQ(shownPercent, "%100");
    EXPECT_EQ(shownResult, "Load: True");
    EXPECT_EQ(world->ActiveScene()->Name(), "GAME");
}

TEST_F(StartLoadingScreenTest, TermsAcceptedBeforeTheLoadEndsStillOpenTheNextScene) {
    MakeScreen();
    EventManager::InvokeEvent(EventTypes::AcceptedTerms);
    screen->Owner().SetActive(false); // the popup's fade ends by hiding the screen
    BootRecord();
    EXPECT_EQ(world->ActiveScene()->Name(), "TUTORIAL");
}

TEST_F(StartLoadingScreenTest, FailedCloudReadFallsBackToTheDevicesRecord) {
    MakeScreen();
    preferences.SetString("SaveData", R"({"TutorialCount":2,"AcceptTerm":true})");
    engine::SceneObject& object = world->CreateObject("GameServices");
    object.SetActive(false);
    auto& record = object.AddComponent<rw::SaveManager>();
    auto& services = object.AddComponent<rw::GameServicesManager>();
    services.SaveManager = record;
    object.SetActive(true); // no frame yet: sign-in has not been asked
    EventManager::InvokeEvent(EventTypes::OnDataLoadCompleted, rw::BoolArgs(false));
    EXPECT_TRUE(record.IsLoaded());
    EXPECT_TRUE(record.IsLocal);
    EXPECT_EQ(record.TutorialCount, 2);
    Step();
    EXPECT_EQ(world->ActiveScene()->Name(), "GAME");
}

TEST(FirstBoot, BarStaysFullWhileTheTermsWaitAfterTheLocalLoad) {
    // Without sign-in the record is read inside the sign-in answer, before the bar is started.
    playtest::Driver driver;
    driver.Boot();
    ASSERT_TRUE(driver.RunUntil(
        [&] { return driver.Find(kTermsPopup) && driver.Find(kTermsPopup)->ActiveInHierarchy(); }, 2.0f));
    auto* screen = driver.World().FindObjectOfType<rw::StartLoadingScreen>();
    ASSERT_NE(screen, nullptr);
    for (int second = 0; second < 3; ++second) {
        driver.RunFor(1.0f);
        EXPECT_EQ(screen->sliderText->text, "%100");
        EXPECT_EQ(screen->loadingSlider->Value(), 100.0f);
    }
    EXPECT_EQ(driver.SceneName(), "LOAD");
    EXPECT_EQ(driver.Errors(), 0);
}

TEST(BootAgain, SecondBootSceneDiscardsItsCopiesAndGoesOnToTheGame) {
    playtest::Driver driver;
    driver.Boot();
    driver.Preferences().SetString("SaveData", R"({"TutorialCount":2,"AcceptTerm":true})");
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, 3.0f));
    rw::GameServicesManager* first = rw::GameServicesManager::Instance.Get();
    driver.World().LoadScene("LOAD"); // the tutorial's way back when it is already done
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "LOAD"; }, 1.0f));
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, 3.0f));
    EXPECT_EQ(rw::GameServicesManager::Instance.Get(), first);
    EXPECT_EQ(driver.World().FindObjectsOfType<rw::SaveManager>().size(), 1u);
    EXPECT_EQ(driver.World().FindObjectsOfType<rw::InternetController>().size(), 1u);
    EXPECT_EQ(driver.Errors(), 0);
}

} // namespace
