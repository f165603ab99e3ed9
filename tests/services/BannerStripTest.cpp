// The banner's strip drawn for real in an off-screen GL context: it covers the bottom of the screen
// while the banner shows, and goes again when the banner is hidden.
#include "ServicesFixture.h"

#include "engine/platform/DesktopApp.h"
#include "engine/platform/Screen.h"
#include "services/ads/Ad.h"
#include "services/ads/AdMono.h"

namespace {

using Trelmore::Ad;
using Trelmore::AdMono;

constexpr int kWidth = 60;
constexpr int kHeight = 200;
constexpr int kPollFrames = 7; // a little over the banner poll's 0.1 s

struct BannerStripTest : ServicesFixture {
    static inline std::unique_ptr<engine::DesktopApp> app;

    static void SetUpTestSuite() { app = engine::DesktopApp::OpenHeadless(kWidth, kHeight); }
    static void TearDownTestSuite() { app.reset(); }

    void SetUp() override {
        if (!app) GTEST_SKIP() << "no off-screen GL ES 3 context on this machine";
        ServicesFixture::SetUp();
        world->Get<engine::Screen>().SetSize(kWidth, kHeight);
        Ad::Initialize(Ad::Provider::Admob, "b", Ad::Provider::Admob, "i", Ad::Provider::Admob, "r");
        Frames();
    }

    // The colour of the pixel (x, y), counted from the top left.
    glm::ivec3 At(int x, int y) {
        engine::Image image = app->Screenshot(*world, kWidth, kHeight);
        glm::u8vec4 p = image.At(x, y);
        return {p.r, p.g, p.b};
    }
};

TEST_F(BannerStripTest, StripCoversTheBottomWhileTheBannerShows) {
    const glm::ivec3 strip(AdMono::kStripColour.r, AdMono::kStripColour.g, AdMono::kStripColour.b);
    const int stripHeight = AdMono::BannerStrip(kWidth, kHeight).w;
    EXPECT_NE(At(kWidth / 2, kHeight - 1), strip);

    Ad::Banner = true;
    Frames(kPollFrames);
    ASSERT_TRUE(Ad::BannerVisible());
    EXPECT_EQ(At(kWidth / 2, kHeight - 1), strip);
    EXPECT_EQ(At(1, kHeight - stripHeight + 1), strip);
    EXPECT_NE(At(kWidth / 2, kHeight - stripHeight - 2), strip); // only the strip, not above it

    Ad::Banner = false;
    Frames(kPollFrames);
    EXPECT_NE(At(kWidth / 2, kHeight - 1), strip);
}

} // namespace
