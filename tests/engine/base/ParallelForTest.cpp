// The parallel loop: every index once, results as a plain loop gives them, errors reach the caller.
#include "engine/base/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <stdexcept>
#include <vector>

using namespace engine;

// Checks the loop's promises to its caller: it returns only when the work is done, it passes on an
// exception, and it can be nested. Bodies write to separate slots without locks, so a repeated
// index would show up as a wrong count.
TEST(ParallelForTest, EachIndexRunsOnceAndWritesItsOwnSlot) {
    // 63, 64 and 65 straddle the batch size; 65 leaves a last batch of one.
    for (size_t count : {0u, 1u, 63u, 64u, 65u, 10000u}) {
        std::vector<int> visits(count, 0);
        std::vector<double> out(count, 0.0);
        ParallelFor(count, 64, [&](size_t i) {
            ++visits[i];
            out[i] = static_cast<double>(i) * 0.5;
        });
        for (size_t i = 0; i < count; ++i) {
            ASSERT_EQ(visits[i], 1) << "count " << count << " index " << i;
            ASSERT_EQ(out[i], static_cast<double>(i) * 0.5);
        }
    }
}

TEST(ParallelForTest, FirstExceptionReachesTheCallerAfterAllBatches) {
    std::atomic<int> ran{0};
    EXPECT_THROW(ParallelFor(1000, 10,
                             [&](size_t i) {
                                 ++ran;
                                 // 500 opens a batch of ten, so 501 to 509 are skipped: 1000 - 9 =
                                 // 991, the throwing call included.
                                 if (i == 500) throw std::runtime_error("bad slot");
                             }),
                 std::runtime_error);
    // The throwing batch stops at its throw; every other batch runs whole.
    EXPECT_GE(ran.load(), 991);
}

// Outer bodies wait on inner loops; if waiting used up the needed threads, this would hang.
TEST(ParallelForTest, LoopInsideALoopCompletes) {
    std::vector<int> sums(16, 0);
    ParallelFor(sums.size(), 1, [&](size_t i) {
        std::vector<int> inner(100, 0);
        ParallelFor(inner.size(), 8, [&](size_t j) { inner[j] = static_cast<int>(i + j); });
        sums[i] = std::accumulate(inner.begin(), inner.end(), 0);
    });
    for (size_t i = 0; i < sums.size(); ++i)
        EXPECT_EQ(sums[i], static_cast<int>(100 * i + 4950));
}
