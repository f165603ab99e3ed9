// The game as the test driver runs it has the local services library: answers come within the step,
// and an interactive sign-in is remembered across a killed process.
#include "playtest/driver/Driver.h"
#include "services/playservices/GameServices.h"

#include <gtest/gtest.h>

namespace {

std::optional<bool> SignInAndStep(playtest::Driver& driver, bool interactive) {
    std::optional<bool> result;
    Trelmore::GameServices::SignIn([&](const auto& r) { result = r.success; }, interactive, "");
    driver.Step(3);
    return result;
}

TEST(DriverServicesTest, SignInIsRememberedAcrossAKill) {
    playtest::Driver driver;
    driver.Boot();
    driver.Step(3); // the boot scene's own sign-in is answered first
    EXPECT_EQ(SignInAndStep(driver, false), std::optional<bool>(false));
    EXPECT_EQ(SignInAndStep(driver, true), std::optional<bool>(true));
    driver.Kill();
    driver.Boot();
    EXPECT_FALSE(Trelmore::GameServices::IsSignedIn()); // a new process starts signed out
    driver.Step(3);
    EXPECT_EQ(SignInAndStep(driver, false), std::optional<bool>(true));
}

} // namespace
