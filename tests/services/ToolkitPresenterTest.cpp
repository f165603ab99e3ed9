// The visual ad card and store sheet, pressed by a finger through the interface's hit test.
#include "services/local/ToolkitPresenter.h"
#include "services/ads/Ad.h"
#include "services/billing/Billing.h"
#include "services/local/LocalAd.h"
#include "services/local/LocalBilling.h"

#include "ServicesFixture.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

using namespace Trelmore;

namespace {

// Swaps the base fixture's plain presenter for the visual one. Each test then opens a card or
// sheet through the public call, presses a button by its path under the modal's root, and runs
// frames until the callback has answered.
struct ToolkitPresenterTest : ServicesFixture {
    std::unique_ptr<ToolkitPresenter> modal;

    void SetUp() override {
        ServicesFixture::SetUp();
        world->Get<engine::Screen>().SetSize(1300, 2600);
        world->Get<engine::ui::EventSystem>();
        modal = std::make_unique<ToolkitPresenter>(*world);
        presenterInUse = modal.get();
        // The base SetUp has already built a library around the plain presenter. Boot reads
        // presenterInUse only while building one, so the new pointer takes effect through this
        // restart. Bind and Initialize come after it, because it replaces the library and resets
        // the layer.
        Restart();
        modal->Bind(*library);
        Ad::Initialize(Ad::Provider::Admob, "b", Ad::Provider::Admob, "i", Ad::Provider::Admob, "r");
    }
    void TearDown() override {
        // The library was built with the modal's address, so the base shuts it down while the
        // modal still exists.
        ServicesFixture::TearDown();
        modal.reset();
    }
    void Press(const char* path) {
        Frames(); // lays the modal out
        engine::SceneObject* button = modal->Root()->Find(path);
        // A failed assertion returns from this helper only; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(button && button->ActiveInHierarchy()) << path;
        glm::vec2 at = engine::ui::RectOf(*button)->ScreenRect().Center();
        // Down and up are given separate frames, so the interface sees the finger held before it
        // lifts.
        world->Get<engine::Input>().PointerDown(at);
        Frames();
        world->Get<engine::Input>().PointerUp(at);
        Frames();
    }
};

TEST_F(ToolkitPresenterTest, CloseOnTheCardAnswersTheRewardOnlyAfterTheCountdown) {
    for (bool wait : {false, true}) {
        std::optional<bool> earned;
        Ad::ShowRewarded({Ad::Type::Rewarded, "p"}, [&](bool e) { earned = e; });
        ASSERT_TRUE(modal->Root() && modal->Root()->ActiveInHierarchy());
        // Fixture frames last 1/60 s, so this is the whole countdown plus five spare frames: a 5 s
        // countdown would take 305.
        if (wait) Frames(static_cast<int>(LocalAd::kCountdownSeconds * 60.0f) + 5);
        Press("AdCard/Close");
        ASSERT_TRUE(FramesUntil([&] { return earned.has_value(); }));
        EXPECT_EQ(*earned, wait);
        EXPECT_FALSE(modal->Root()->ActiveInHierarchy());
    }
}

TEST_F(ToolkitPresenterTest, SheetBuysOrCancels) {
    bool ready = false;
    Billing::Initialize([&](bool ok) { ready = ok; });
    ASSERT_TRUE(FramesUntil([&] { return ready; }));
    for (const char* choice : {"StoreSheet/Cancel", "StoreSheet/Buy"}) {
        std::optional<Billing::PurchaseStatus> status;
        Billing::StartPurchase(
            "gems_small", [&](auto s, const auto&) { status = s; }, "", "", false, false);
        Press(choice);
        ASSERT_TRUE(FramesUntil([&] { return status.has_value(); }));
        EXPECT_EQ(*status == Billing::PurchaseStatus::Purchased, std::string(choice).ends_with("Buy")) << choice;
    }
    // Cancel and Buy asked for the same product, so a count of one shows that the cancelled round
    // left no purchase behind.
    EXPECT_EQ(library->Store().OwnedPurchases().size(), 1u);
}

} // namespace

#include "services/LocalServicesSession.h"
#include "services/playservices/GameServices.h"

#include <thread>

namespace {

// A game run on a host, killed and started again on the same data folder.
TEST(LocalServicesSessionTest, SavedGameOutlivesTheSession) {
    engine::Log::SetEchoToStderr(false);
    engine::Host host;
    host.dataDir = std::filesystem::temp_directory_path() / ("rw-session-" + std::to_string(::getpid()));
    std::filesystem::remove_all(host.dataDir);
    // World and session live for one call, the session being destroyed first. The second call can
    // therefore find the save only through the host and its folder.
    auto run = [&](const std::function<bool(engine::World&)>& body) {
        engine::World world(host);
        world.RegisterScene("A", [](engine::Scene&) {});
        world.LoadSceneNow("A");
        Trelmore::LocalServicesSession session(world, host);
        return body(world);
    };
    auto until = [](engine::World& world, const std::function<bool()>& done) {
        // Gives up after 600 frames, ten seconds of game time, so a lost answer fails the test
        // instead of hanging it.
        for (int i = 0; i < 600 && !done(); ++i) {
            world.Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // the disk answers in real time
        }
        return done();
    };
    EXPECT_TRUE(run([&](engine::World& world) {
        bool saved = false, signedIn = false;
        Trelmore::GameServices::SignIn([&](const auto& r) { signedIn = r.success; }, true, "");
        if (!until(world, [&] { return signedIn; })) return false;
        Trelmore::GameServices::Save("CloudSave", "{\"gold\":7}", "", [&](bool ok) { saved = ok; });
        return until(world, [&] { return saved; });
    }));
    EXPECT_TRUE(run([&](engine::World& world) {
        bool signedIn = false;
        std::optional<std::string> text;
        Trelmore::GameServices::SignIn([&](const auto& r) { signedIn = r.success; }, false, "");
        if (!until(world, [&] { return signedIn; })) return false;
        // A missing save becomes "absent", so the wait ends on that answer and the comparison
        // fails.
        Trelmore::GameServices::Load("CloudSave", [&](const auto& t) { text = t.value_or("absent"); });
        return until(world, [&] { return text.has_value(); }) && *text == "{\"gold\":7}";
    }));
    std::filesystem::remove_all(host.dataDir);
    engine::Log::SetEchoToStderr(true);
}

} // namespace
