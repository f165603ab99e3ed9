// The shared enumerations: counts, numbers, names and the hero pairs.
#include "core/enums/EventTypes.h"
#include "core/enums/ItemCardType.h"
#include "core/enums/MissionTypes.h"
#include "core/enums/ObjectType.h"
#include "core/enums/SceneTypes.h"

#include <gtest/gtest.h>

using namespace rw;

// Pins the counts, numbers and names of the shared enumerations, so that a value put in, taken out
// or moved shows up here. Where the last value is checked too, it is one less than the count, as
// with NecroSkeleton at 84 of 85. The other two tests walk ObjectType by plain number.
TEST(Enums, CountsAndSpotNumbersAreFixed) {
    EXPECT_EQ(engine::EnumCount<EventTypes>(), 111);
    EXPECT_EQ(engine::EnumCount<ObjectType>(), 85);
    EXPECT_EQ(engine::EnumCount<ItemCardType>(), 81);
    EXPECT_EQ(engine::EnumCount<MissionTypes>(), 16);
    EXPECT_EQ(static_cast<int>(EventTypes::ClickAnyButton), 47);
    EXPECT_EQ(static_cast<int>(EventTypes::ClickedMapButton), 110);
    EXPECT_EQ(static_cast<int>(ObjectType::NecroSkeleton), 84);
    EXPECT_EQ(static_cast<int>(ItemCardType::SwissKnife), 80);
    EXPECT_EQ(engine::EnumName(MissionTypes::completedChapterCount), "completedChapterCount");
    EXPECT_EQ(engine::EnumName(static_cast<SceneTypes>(2)), "TUTORIAL");
}

// Goes from number to name and back. Two values sharing a name would fail, as one of them would
// come back as the other.
TEST(Enums, EveryObjectTypeNameRoundTrips) {
    for (int i = 0; i < engine::EnumCount<ObjectType>(); ++i) {
        auto type = static_cast<ObjectType>(i);
        EXPECT_EQ(engine::EnumFromName<ObjectType>(engine::EnumName(type)), type) << i;
    }
}

TEST(Enums, HeroPairsAreNamedPlainAndBig) {
    std::vector<int> plains;
    // Twelve pairs stand at the front, the plain hero on the even number and the big one right
    // after it: 0 and 1, up to 22 and 23.
    for (int i = 0; i <= 22; i += 2)
        plains.push_back(i);
    // Three later pairs do not follow the even numbers: 73 and 74, 76 and 77, 79 and 80.
    plains.insert(plains.end(), {73, 76, 79});
    for (int plain : plains) {
        std::string name(engine::EnumName(static_cast<ObjectType>(plain)));
        EXPECT_EQ(engine::EnumName(static_cast<ObjectType>(plain + 1)), name + "Big") << name;
    }
}
