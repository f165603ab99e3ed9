// Each test starts with a clean error count, so that a test which checks for "no error logged"
// is not failed by the deliberate errors of an earlier test.
#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

class ResetLogErrors : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::Log::ResetErrorCount(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetLogErrors);
    return true;
}();

} // namespace
