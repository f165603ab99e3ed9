// The save record: its JSON form, its local and cloud loads with damaged texts, and when it writes.
#include "core/support/CoreFixture.h"

#include "core/events/BoolArgs.h"
#include "engine/data/Json.h"
#include "engine/data/JsonDocument.h"

namespace {

using coretest::CoreFixture;

// Checks the record's JSON text first, then drives a SaveManager by hand against in-memory
// preferences. A Save does nothing until a load has finished, and the load that ran decides where
// it writes: LoadLocal leads to the device, LoadCloud to the cloud service. The tests add their
// own SaveManager instead of booting the usual record, so that each load and save can be looked at
// on its own. Fields set before a load show what the load leaves alone.
struct SaveManagerTest : CoreFixture {};

TEST_F(SaveManagerTest, RecordHasItsHundredAndThreeKeysInTableOrder) {
    rw::SaveRecord record;
    std::vector<std::string> keys;
    engine::ForEachField(record, [&](std::string_view name, const auto&) { keys.emplace_back(name); });
    ASSERT_EQ(keys.size(), 103u);
    // A few positions stand for the whole order: a key added, removed or moved ahead of one of
    // them shifts it and fails the check.
    EXPECT_EQ(keys.front(), "IsLocal");
    EXPECT_EQ(keys[20], "Cards");
    EXPECT_EQ(keys[43], "MusicOn");
    EXPECT_EQ(keys[71], "mapType");
    EXPECT_EQ(keys[92], "L2Cards");
    EXPECT_EQ(keys.back(), "LastSessionTime");
    std::string text = engine::ToJson(record);
    // Position 0 is the opening brace.
    EXPECT_EQ(text.find("\"IsLocal\""), 1u) << "the first key opens the object";
}

TEST_F(SaveManagerTest, WrittenRecordReadsBackWithRowsEnumerationsAndExactFloats) {
    rw::SaveRecord record;
    record.AllSkins.push_back({rw::ObjectType::Archer, 2, {true, false, true}});
    record.Missions.push_back(
        {{"Kill", "Öldür"}, rw::MissionTypes::completedChapterCount, {{10, true, {rw::ShopType::Gold, 50}}}});
    record.MyCharacters.push_back({true, 3, "Mushroom"});
    // Neither 0.1f nor a third has a short exact form in binary, so they come back equal only if
    // enough digits are written.
    record.L2Cards.push_back({rw::ObjectType::Archer, "ArcherUpgrade", 1, {0.1f, 1.0f / 3.0f}, true});
    record.ChosenRewards.push_back({rw::ShopType::Diamond, 5, "", "", ""});
    record.mapType = rw::MapType::Purple;
    record.IceMage_UltiLevel = 0.1f;
    record.LastSessionTime = "1803891600";
    std::string text = engine::ToJson(record);
    EXPECT_NE(text.find("\"mapType\":3"), std::string::npos) << "enumerations as their numbers";
    rw::SaveRecord back = engine::FromJson<rw::SaveRecord>(text);
    // Comparing the two texts covers all fields at once, but a field lost in writing would be
    // missing from both. The checks on single values below close that gap.
    EXPECT_EQ(engine::ToJson(back), text);
    EXPECT_EQ(back.L2Cards[0].Values[1], 1.0f / 3.0f);
    EXPECT_EQ(back.AllSkins[0].Locked, (std::vector<bool>{true, false, true}));
}

TEST_F(SaveManagerTest, SaveBeforeLoadWritesNothing) {
    engine::SceneObject& object = world->CreateObject("Record");
    auto& record = object.AddComponent<rw::SaveManager>();
    // Chosen as local so that storage is settled and the missing load is the one reason left for
    // writing nothing.
    record.IsLocal = true;
    record.Save();
    EXPECT_FALSE(preferences.HasKey("SaveData"));
}

TEST_F(SaveManagerTest, LocalLoadKeepsMissingFieldsIgnoresUnknownKeysAndStaysLocal) {
    preferences.SetString("SaveData", R"({"IsLocal":false,"currentGold":77,"someday":1})");
    engine::SceneObject& object = world->CreateObject("Record");
    auto& record = object.AddComponent<rw::SaveManager>();
    // The stored text has no key for this field, so 9 must survive the load.
    record.currentDiamond = 9;
    events->Watch({rw::EventTypes::OnDataLoadCompleted, rw::EventTypes::OnDataSaveBegin});
    record.LoadLocal();
    EXPECT_EQ(record.currentGold, 77);
    EXPECT_EQ(record.currentDiamond, 9) << "a field without a key keeps its value";
    EXPECT_TRUE(record.IsLocal) << "the stored key does not choose the storage";
    record.Save();
    EXPECT_EQ(events->names, (std::vector<std::string>{"OnDataLoadCompleted"})) << "a local save raises nothing";
    auto stored = engine::FromJson<rw::SaveRecord>(preferences.GetString("SaveData", ""));
    EXPECT_TRUE(stored.IsLocal) << "the key is still written";
    EXPECT_EQ(stored.currentGold, 77);
}

TEST_F(SaveManagerTest, DamagedLocalTextIsSetAsideAndBootGoesOnWithAFreshRecord) {
    // Four kinds of damage: an object cut off before its end, text that is no JSON, a string where
    // a number belongs, and a wrong type deep inside a list. The first still holds a readable gold
    // value of 12, which must not be taken either.
    const std::string damaged[] = {R"({"currentGold":12)", "garbage", R"({"currentGold":"12"})",
                                   R"({"AllSkins":[{"Locked":[1]}]})"};
    for (const std::string& text : damaged) {
        preferences.SetString("SaveData", text);
        // Removed so that the copy found below was made in this pass and not left by the one
        // before.
        preferences.DeleteKey("SaveData.damaged");
        engine::SceneObject& object = world->CreateObject("Record");
        auto& record = object.AddComponent<rw::SaveManager>();
        record.currentGold = 500;
        record.LoadLocal();
        EXPECT_TRUE(record.IsLoaded()) << text;
        EXPECT_EQ(record.currentGold, 500) << "nothing of a damaged text is taken: " << text;
        EXPECT_EQ(preferences.GetString("SaveData.damaged", ""), text);
        // Saving works again after the damage and replaces the text under the main key, while the
        // set-aside copy has its own key.
        record.Save();
        EXPECT_EQ(engine::FromJson<rw::SaveRecord>(preferences.GetString("SaveData", "")).currentGold, 500);
        // Leaves one SaveManager at a time in the world for the next text.
        world->Destroy(object);
    }
}

TEST_F(SaveManagerTest, EmptyCloudFileStartsFreshAndAllowsSaving) {
    engine::SceneObject& object = world->CreateObject("Record");
    auto& record = object.AddComponent<rw::SaveManager>();
    events->Watch({rw::EventTypes::OnDataSaveBegin, rw::EventTypes::OnDataSaveCompleted});
    record.LoadCloud(); // this device's services answer with an empty file
    EXPECT_TRUE(record.IsLoaded());
    EXPECT_FALSE(record.IsLocal);
    int failures = 0;
    // A failed save reports here, once per attempt, instead of raising OnDataSaveCompleted; the
    // begin event has gone out by then because the outcome is not yet known when it is raised.
    record.onCloudSaveFailed.AddListener(events, "count", [&] { ++failures; });
    record.Save();
    EXPECT_EQ(events->names, (std::vector<std::string>{"OnDataSaveBegin"})) << "a failed cloud save completes nothing";
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(preferences.HasKey("SaveData")) << "a cloud player's record never goes to the device";
}

} // namespace
