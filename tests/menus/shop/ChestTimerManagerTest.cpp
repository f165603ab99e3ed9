// The chests' cool-downs: ready for a new player, restarted only by their own watched advertisement,
// and counted on the wall clock, in the background and across a restart.
#include "core/support/CoreFixture.h"

#include "core/events/StringArgs.h"
#include "menus/shop/ChestTimerManager.h"

namespace {

using rw::EventManager;
using rw::EventTypes;
using rw::ObjectType;

constexpr float kSilverSeconds = 600.0f;
constexpr float kGoldSeconds = 3600.0f;

struct ChestTimerManagerTest : coretest::CoreFixture {
    rw::ChestTimerManager* manager = nullptr;

    // Creates the manager with a silver and a gold chest. The settings are filled in while the
    // object is off, so that enabling it finds both chests and can work out their timers from the
    // record.
    rw::ChestTimerManager& Manager() {
        // A test may boot the record first and write start times into it. Booting again here would
        // lose them.
        if (!save) BootRecord();
        auto& object = world->CreateObject("Chests");
        object.SetActive(false);
        manager = &object.AddComponent<rw::ChestTimerManager>();
        manager->chestTimers.resize(2);
        manager->chestTimers[0].settings = {
            {}, "low_chest", kSilverSeconds, 100, rw::ShopType::Gold, rw::ShopType::Ad, ObjectType::SilverChest};
        manager->chestTimers[1].settings = {
            {}, "mid_chest", kGoldSeconds, 50, rw::ShopType::Diamond, rw::ShopType::Ad, ObjectType::GoldChest};
        // Must follow the settings above: timers are set from the stored starts at this point,
        // before any frame runs.
        object.SetActive(true);
        return *manager;
    }
    // Raises the event of a finished advertisement. The id is compared with the name in a chest's
    // settings, such as low_chest.
    static void Watched(const std::string& id) {
        EventManager::InvokeEvent(EventTypes::RewardedDone, rw::StringArgs(id));
    }
    // One frame as the run manager raises it.
    static void Frame() { EventManager::InvokeEvent(EventTypes::Always); }
    // Find's result is used without a check, so the chest asked for must be among those the
    // manager was given.
    float Left(ObjectType chest) const { return manager->Find(chest)->timer; }
};

TEST_F(ChestTimerManagerTest, NewPlayerFindsBothChestsReady) {
    Manager();
    Frame();
    EXPECT_TRUE(manager->Find(ObjectType::SilverChest)->IsReady());
    EXPECT_TRUE(manager->Find(ObjectType::GoldChest)->IsReady());
}

TEST_F(ChestTimerManagerTest, OnlyTheWatchedChestCoolsDownAndItsStartIsStored) {
    Manager();
    // An id that belongs to no chest must start no cool-down.
    Watched("some_other_reward");
    EXPECT_TRUE(manager->Find(ObjectType::SilverChest)->IsReady());
    Watched("low_chest");
    clock.Advance(1);
    Frame();
    EXPECT_FLOAT_EQ(Left(ObjectType::SilverChest), kSilverSeconds - 1.0f);
    EXPECT_TRUE(manager->Find(ObjectType::GoldChest)->IsReady());
    // The record keeps the moment the advertisement ended, as text in Unix seconds, and not the
    // time left. The clock has moved on by one second since, hence the minus one.
    EXPECT_EQ(save->SilverChestTimer, std::to_string(clock.UnixSeconds() - 1));
    EXPECT_EQ(save->GoldChestTimer, "");
}

TEST_F(ChestTimerManagerTest, TimeWithoutFramesStillCounts) {
    Manager();
    Watched("mid_chest");
    clock.Advance(1000); // the game in the background: no frames run
    Frame();
    // A single frame after the gap catches up in full, 3600 - 1000 = 2600 s, because the timer is
    // worked out from the clock and not summed up from frame times.
    EXPECT_FLOAT_EQ(Left(ObjectType::GoldChest), kGoldSeconds - 1000.0f);
}

TEST_F(ChestTimerManagerTest, CoolDownRunsOnWhileTheGameIsClosed) {
    Manager();
    Watched("low_chest");
    Frame();
    manager->Owner().SetActive(false); // stores the timers
    // Copied once before the loop, since Reboot starts from fresh preferences and both cases must
    // begin with the same stored data.
    playtest::MemoryPreferences stored = preferences;
    // After 100 s away, 500 of the 600 remain. After 700 s the cool-down is over, and the timer
    // stops at 0 instead of going negative.
    for (auto [away, left] : {std::pair{100, kSilverSeconds - 100.0f}, {700, 0.0f}}) {
        const int64_t closedAt = clock.UnixSeconds();
        Reboot();
        preferences = stored;
        clock.Set(closedAt + away);
        // With the pointer cleared, Manager() boots a new record, which then loads from the
        // preferences restored above.
        save = nullptr;
        Manager();
        EXPECT_FLOAT_EQ(Left(ObjectType::SilverChest), left) << away;
        // Turns the clock back to the closing time, so that the next case measures its absence
        // from the same moment.
        clock.Set(closedAt);
    }
}

TEST_F(ChestTimerManagerTest, ChestsSetOnAnEnabledManagerStartFromTheRecord) {
    BootRecord();
    save->SilverChestTimer = std::to_string(clock.UnixSeconds() - 100);
    // This manager is enabled before it has any chests, so SetChests itself has to read the stored
    // starts.
    auto& chests = world->CreateObject("Managers").AddComponent<rw::ChestTimerManager>();
    chests.SetChests(
        {{{}, "low_chest", kSilverSeconds, 100, rw::ShopType::Gold, rw::ShopType::Ad, ObjectType::SilverChest}});
    // Started 100 s ago, so 500 s are left, and no frame was needed to work that out.
    EXPECT_FLOAT_EQ(chests.Find(ObjectType::SilverChest)->timer, kSilverSeconds - 100.0f);
}

TEST_F(ChestTimerManagerTest, AnUnreadableStartRunsTheFullCoolDownAndAFutureOneCountsDown) {
    BootRecord();
    // This text is no number. The chest then waits the whole 600 s instead of counting as ready.
    save->SilverChestTimer = "yesterday";
    save->GoldChestTimer = std::to_string(clock.UnixSeconds() + 100);
    Manager();
    EXPECT_FLOAT_EQ(Left(ObjectType::SilverChest), kSilverSeconds);
    // A start 100 s ahead of the clock gives 3600 + 100 = 3700 s, so the time left is not capped
    // at the length of the cool-down.
    EXPECT_FLOAT_EQ(Left(ObjectType::GoldChest), kGoldSeconds + 100.0f);
}

} // namespace
