// The registry's lists keep enable order through any run of additions and removals: a removal leaves
// a gap that readers skip, a second addition of one item changes nothing, and a re-added item goes
// to the end, as a newly enabled one does.
#include "engine/render/RenderRegistry.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <vector>

using engine::RenderRegistry;

namespace {

std::vector<int> Present(const RenderRegistry::List<int>& list) {
    std::vector<int> out;
    for (const int* item : list.Items())
        if (item) out.push_back(*item);
    return out;
}

TEST(RenderRegistryList, KeepsEnableOrderThroughRemovalsAndReadditions) {
    int values[12];
    for (int i = 0; i < 12; ++i)
        values[i] = i;
    RenderRegistry::List<int> list;
    std::vector<int> expected;
    auto add = [&](int i) {
        list.Add(&values[i]);
        if (std::find(expected.begin(), expected.end(), i) == expected.end()) expected.push_back(i);
    };
    auto remove = [&](int i) {
        list.Remove(&values[i]);
        std::erase(expected, i);
    };
    for (int i = 0; i < 12; ++i)
        add(i);
    add(3); // already there
    // Enough removals to close the gaps more than once, with re-additions between them.
    for (int i : {1, 5, 7, 2})
        remove(i);
    EXPECT_EQ(Present(list), expected);
    add(5);
    remove(9);
    remove(9); // already gone
    for (int i : {0, 3, 4, 6, 8})
        remove(i);
    add(1);
    EXPECT_EQ(Present(list), expected);
    EXPECT_EQ(expected, (std::vector<int>{10, 11, 5, 1}));
    EXPECT_LE(list.Items().size(), 6u); // the gaps were closed
}

} // namespace
