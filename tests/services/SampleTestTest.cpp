// The services console: its skin sizes follow the screen, its purchase lines keep tokens out of the
// log while its buttons keep them, and its start-up hook logs push messages with no console placed.
#include "services/console/SampleTest.h"
#include "engine/base/Log.h"
#include "playtest/driver/Driver.h"
#include "services/local/LocalBilling.h"
#include "services/local/LocalMessaging.h"
#include "services/local/LocalServices.h"

#include <gtest/gtest.h>

namespace {

using Trelmore::SampleTest;

// Every log line while it lives.
struct LogLines {
    std::vector<std::string> lines;
    // The listener holds `this`, so the object must stay where it was made. `lines` is declared
    // first so that it exists before a message can arrive, and the destructor removes the listener
    // before `lines` is destroyed.
    int id = engine::Log::AddListener([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    ~LogLines() { engine::Log::RemoveListener(id); }
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    bool Mentions(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.find(text) != l.npos; });
    }
};

TEST(SampleTestTest, SkinFollowsTheScreen) {
    struct Case {
        int width, height, font;
        float margin, padding;
    };
    // The font follows the width and the other two the height. The fonts fit 0.035 of the width:
    // 1100 gives 38.5, which becomes 38. The margins fit 0.014 of the height, so 960 gives 13.44
    // and then 13.
    const Case cases[] = {
        {1080, 1920, 38, 27.0f, 38.0f}, // 37.8 rounds up
        {540, 960, 19, 13.0f, 19.0f},   // 18.9
        {1100, 2000, 38, 28.0f, 40.0f}, // 38.5: halves go to the even one
    };
    for (const Case& c : cases) {
        SampleTest::Skin skin = SampleTest::SkinFor(c.width, c.height);
        EXPECT_EQ(skin.fontSize, c.font) << c.width;
        EXPECT_EQ(skin.buttonMargin, c.margin) << c.height;
        EXPECT_EQ(skin.buttonPadding, c.padding) << c.height;
        EXPECT_FLOAT_EQ(skin.scrollbarWidth, c.width * 0.03f);
    }
}

TEST(SampleTestTest, FinishButtonShowsTheTokensFirstTwelveCharacters) {
    const std::string prefix = "ConsumeOrAcknowledge\nOrFinishTransaction\ntoken:";
    EXPECT_EQ(SampleTest::FinishLabel("short"), prefix + "short...");
    // The 16 characters are cut to the first 12. The dots are added in both cases, even when the
    // token is short enough to be shown whole.
    EXPECT_EQ(SampleTest::FinishLabel("0123456789abcdef"), prefix + "0123456789ab...");
}

TEST(SampleTestTest, PushMessagesAreLoggedWithNoConsoleInAnyScene) {
    playtest::Driver driver;
    driver.Boot();
    LogLines log;
    driver.Services().Messaging().Post("Hello", "Your energy is full");
    driver.Step(2);
    EXPECT_TRUE(log.Has("[Test] New push received: title:Hello body:Your energy is full"));
}

TEST(SampleTestTest, PurchaseAndFinishKeepTheTokenForTheButtonButNotInTheLog) {
    playtest::Driver driver;
    driver.Boot();
    auto& console = driver.World().CreateObject("Console").AddComponent<SampleTest>();
    // The listener starts before the first billing call, so the search for the token at the end
    // covers the whole exchange.
    LogLines log;
    console.BillingInitialize();
    driver.Step(2);
    console.BillingPurchase("gold_pack");
    driver.Step(2);
    driver.Services().Buy();
    driver.Step(2);
    ASSERT_EQ(driver.Services().Store().OwnedPurchases().size(), 1u);
    const std::string token = driver.Services().Store().OwnedPurchases().front().token;
    EXPECT_EQ(console.marketModel.purchased, std::vector<std::string>{token});
    // Has compares whole lines, so a match means that nothing follows "token:". The real token is
    // still in the model, where the finish button needs it.
    EXPECT_TRUE(log.Has("[Test] Billing GooglePlay Purchase result:Purchased token:"));

    console.BillingGetPurchases();
    driver.Step(2);
    EXPECT_EQ(console.marketModel.purchased.size(), 1u) << "an owned purchase already gathered is not added twice";
    // A successful finish must also drop the token from the model, or the console would go on
    // offering a purchase that is already consumed.
    console.BillingFinish(token);
    driver.Step(2);
    EXPECT_TRUE(log.Has("[Test] Billing GooglePlay Finish result:True token:"));
    EXPECT_TRUE(console.marketModel.purchased.empty());
    EXPECT_FALSE(log.Mentions(token));
    EXPECT_EQ(driver.Errors(), 0);
}

} // namespace
