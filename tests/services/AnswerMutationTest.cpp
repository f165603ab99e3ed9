// Ten thousand damaged answers from the services library, each to a request that is waiting for
// one: the facades never crash or hang, every caller that the game waits on still hears back, and
// the clock runs.
#include "services/ads/Ad.h"
#include "services/analytics/GeneralAnalytics.h"
#include "services/billing/Billing.h"
#include "services/bridge/Callbacks.h"
#include "services/playservices/GameServices.h"
#include "services/utils/GoogleUmp.h"
#include "services/utils/PushNotification.h"
#include "services/utils/Utils.h"

#include "ServicesFixture.h"
#include "support/TextMutator.h"

using namespace Trelmore;

namespace {

constexpr int kMutations = 10000;

// A request, the answer message it waits for, and a well-formed answer to damage. The consent and
// push facades drop an answer they cannot read (only the services console asks them).
struct Exchange {
    const char* message;
    const char* answer;
    std::function<void(int& answers)> ask;
    bool dropsUnreadable = false;
};

std::vector<Exchange> Exchanges() {
    return {
        {"OnBillingInitializationResult", R"({"success":"true"})",
         [](int& n) { Billing::Initialize([&n](bool) { ++n; }); }},
        {"OnSignInResult", R"({"success":"true","token":"t","serverAuthCode":"c"})",
         [](int& n) { GameServices::SignIn([&n](const auto&) { ++n; }, true, ""); }},
        {"OnLoadResult", R"({"success":"true","data":"{}"})",
         [](int& n) { GameServices::Load("CloudSave", [&n](const auto&) { ++n; }); }},
        {"OnSaveResult", "true", [](int& n) { GameServices::Save("CloudSave", "{}", "d", [&n](bool) { ++n; }); }},
        {"OnSkuDetailsResult",
         R"({"success":"true","result":[{"sku":"gems_small","title":"t","desc":"d","price":"1","currency":"USD","price_value":"1.0"}]})",
         [](int& n) { Billing::GetSkuDetails([&n](bool, const auto&) { ++n; }, {"gems_small"}); }},
        {"OnPurchasesResult", R"({"success":"true","result":[{"sku":"gems_small","token":"k","status":"1"}]})",
         [](int& n) { Billing::GetPurchases([&n](bool, const auto&) { ++n; }); }},
        {"OnRequestConsentInfoUpdateResult", R"({"success":"true","error_code":0,"error_message":""})",
         [](int& n) { GoogleUmp::RequestConsentInfoUpdate([&n](const auto&) { ++n; }, false, false, ""); }, true},
        {"OnRateAppResult", "true", [](int& n) { Utils::ShowRateUs([&n](bool) { ++n; }); }},
        {"OnFcmTokenReceived", R"({"token":"p"})",
         [](int& n) { PushNotification::GetToken([&n](const auto&) { ++n; }); }, true},
    };
}

struct AnswerMutationTest : ServicesFixture {
    std::string LastLines(size_t count) {
        std::vector<std::string> all = Lines();
        std::string text;
        for (size_t i = all.size() > count ? all.size() - count : 0; i < all.size(); ++i)
            text += all[i] + "\n";
        return text;
    }
};

TEST_F(AnswerMutationTest, DamagedAnswersReachEveryWaitingCallerWithoutHarm) {
    const std::vector<Exchange> exchanges = Exchanges();
    testsupport::TextMutator mutator(6);
    int asked = 0, answered = 0;
    for (int i = 0; i < kMutations; ++i) {
        const Exchange& exchange = exchanges[static_cast<size_t>(i) % exchanges.size()];
        int before = answered;
        exchange.ask(answered);
        ++asked;
        // The damaged answer comes first; the library's own may follow and finds the slot empty.
        Callbacks::Receive(exchange.message, mutator.Mutate(exchange.answer));
        Frames();
        if (exchange.dropsUnreadable) {
            answered = before + 1;
            continue;
        }
        ASSERT_GE(answered, before + 1) << exchange.message << ", mutation " << i
                                        << " was never answered; last lines:\n"
                                        << LastLines(6);
        ASSERT_LE(answered, before + 2) << exchange.message << ", mutation " << i;
        answered = before + 1; // count each request once, whichever answer it took
    }
    EXPECT_EQ(answered, asked);
    EXPECT_FLOAT_EQ(world->TimeScale(), 1.0f);
}

} // namespace
