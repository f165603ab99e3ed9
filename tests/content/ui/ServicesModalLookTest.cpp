// The services' ad card and store sheet in the game's theme: rounded bevelled faces of the right
// colour for each button, touch targets, and nothing outside its card or on top of another piece.
#include "content/ui/ServicesModalLook.h"
#include "content/ui/Theme.h"
#include "services/ads/Ad.h"
#include "services/billing/Billing.h"
#include "services/local/ToolkitPresenter.h"

#include "services/ServicesFixture.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <vector>

using namespace Trelmore;

namespace {

// Puts up the services' ad card and store sheet on a 1080 by 1920 screen and measures the pieces
// they are made of. The fixture hands its own presenter to the services, restarts them and then
// binds the library to it. A test raises a card through the public Ad or Billing call, Shown runs
// frames and finds it, and ExpectThemed compares it with a list of expected pieces. Rects stay in
// screen pixels; only a button's height is turned into canvas units.
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;

struct ServicesModalLookTest : ServicesFixture {
    std::unique_ptr<ToolkitPresenter> modal;

    void SetUp() override {
        ServicesFixture::SetUp();
        world->Get<engine::Screen>().SetSize(kScreenWidth, kScreenHeight);
        world->Get<engine::ui::EventSystem>();
        modal = std::make_unique<ToolkitPresenter>(*world, rw::kit::servicesModalLook());
        // This is a bare pointer: modal keeps the ownership, so the presenter has to outlive
        // whatever uses presenterInUse.
        presenterInUse = modal.get();
        Restart();
        modal->Bind(*library);
    }
    void TearDown() override {
        // The base teardown goes first, while the presenter that presenterInUse points at still
        // exists.
        ServicesFixture::TearDown();
        modal.reset();
    }

    // Looks the card up by its path below the modal's root. ActiveInHierarchy also fails a card
    // that is active itself but sits under an inactive parent.
    engine::SceneObject& Shown(const char* path) {
        Frames(); // lays the modal out
        engine::SceneObject* found = modal->Root()->Find(path);
        EXPECT_TRUE(found && found->ActiveInHierarchy()) << path;
        return *found;
    }
};

struct Piece {
    const char* path;
    const rw::kit::SlicedSprite* face; // null: a text
};

void ExpectThemed(engine::SceneObject& card, const std::vector<Piece>& pieces) {
    const engine::ui::UiRect cardRect = engine::ui::RectOf(card)->ScreenRect();
    // Canvas units for one screen pixel. On a canvas twice as wide as the screen this is 2, and a
    // button 100 pixels high counts as 200 units.
    const float unitsPerPixel = rw::kit::Theme::kCanvasWidth / static_cast<float>(kScreenWidth);
    std::vector<engine::ui::UiRect> placed;
    for (const Piece& piece : pieces) {
        engine::SceneObject* object = card.Find(piece.path);
        ASSERT_NE(object, nullptr) << piece.path;
        const engine::ui::UiRect rect = engine::ui::RectOf(*object)->ScreenRect();
        // Two opposite corners are enough, because both rects are upright.
        EXPECT_TRUE(cardRect.Contains(rect.min) && cardRect.Contains(rect.max)) << piece.path;
        // Each piece is held against those before it, so each pair is compared once.
        for (const engine::ui::UiRect& other : placed)
            EXPECT_FALSE(rect.Overlaps(other)) << piece.path;
        placed.push_back(rect);
        // A text is done here; the sprite and the touch height are asked of buttons only.
        if (!piece.face) continue;
        EXPECT_EQ(object->GetComponent<engine::ui::Image>()->sprite, piece.face->image) << piece.path;
        EXPECT_GE(rect.Height() * unitsPerPixel, rw::kit::Theme::kMinTouch) << piece.path;
    }
}

TEST_F(ServicesModalLookTest, AdCardClosesOnARedThemedButton) {
    Ad::Initialize(Ad::Provider::Admob, "b", Ad::Provider::Admob, "i", Ad::Provider::Admob, "r");
    Ad::ShowRewarded({Ad::Type::Rewarded, "p"}, [](bool) {});
    const auto& theme = rw::kit::Theme::Default();
    ExpectThemed(Shown("AdCard"), {{"Header/Title", nullptr},
                                   {"Well/Notice", nullptr},
                                   {"Well/Detail", nullptr},
                                   {"Close", &theme.Button(rw::kit::ButtonRole::Close)}});
}

TEST_F(ServicesModalLookTest, StoreSheetBuysOnGreenAndCancelsOnRed) {
    bool ready = false;
    // The callback's own answer is stored, so a start that reports failure leaves ready false and
    // does not let the purchase begin.
    Billing::Initialize([&](bool ok) { ready = ok; });
    ASSERT_TRUE(FramesUntil([&] { return ready; }));
    Billing::StartPurchase(
        "gems_small", [](auto, const auto&) {}, "", "", false, false);
    const auto& theme = rw::kit::Theme::Default();
    ExpectThemed(Shown("StoreSheet"), {{"Header/Title", nullptr},
                                       {"Well/Notice", nullptr},
                                       {"Well/Detail", nullptr},
                                       {"Buy", &theme.Button(rw::kit::ButtonRole::Act)},
                                       {"Cancel", &theme.Button(rw::kit::ButtonRole::Close)}});
}

} // namespace
