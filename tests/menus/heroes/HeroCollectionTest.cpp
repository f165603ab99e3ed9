// Hero unlocks and skins: stored rows fitted to the scene's heroes and skin lists, unlocks and
// purchases saved at once, and the model dressed in the chosen skin.
#include "core/support/CoreFixture.h"

#include "core/events/IntTypeArgs.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "menus/heroes/CharacterCardsOpenManager.h"
#include "menus/heroes/RawCharacterController.h"
#include "menus/heroes/SkinManager.h"

namespace {

using rw::EventManager;
using rw::EventTypes;
using rw::ObjectType;

// Each test fills the scene's lists and brings up both managers through Start, which can run again
// after a reboot to read back what an earlier run stored. The two pointers belong to the latest
// Start.
struct HeroCollectionTest : coretest::CoreFixture {
    rw::CharacterCardsOpenManager* cards = nullptr;
    rw::SkinManager* skins = nullptr;

    // An empty string leaves the preferences alone, which gives a new player's record. The stored
    // text has to be in place before the record boots, and the scene's lists before the managers'
    // Initialize, since the stored rows are fitted to those lists.
    void Start(const std::string& stored) {
        if (!stored.empty()) preferences.SetString("SaveData", stored);
        BootRecord();
        engine::SceneObject& managers = world->CreateObject("Managers");
        auto& game = managers.AddComponent<rw::GameManager>();
        cards = &managers.AddComponent<rw::CharacterCardsOpenManager>();
        skins = &managers.AddComponent<rw::SkinManager>();
        // The scene's heroes: Archer open from the start, Bomber and Tank locked.
        cards->Cards = {{"Archer", "", true}, {"Bomber", "", false}, {"Tank", "", false}};
        // Archer has three skins with the first one owned, Bomber has a single skin, and no other
        // hero has a record.
        skins->AllSkins = {{ObjectType::Archer, 0, {true, false, false}}, {ObjectType::Bomber, 0, {true}}};
        game.CharacterCardsOpenManager = *cards;
        game.SkinManager = *skins;
        cards->Initialize();
        skins->Initialize();
    }
};

TEST_F(HeroCollectionTest, StoredRowsAreFittedToTheScenesHeroesAndSkins) {
    // Two stored unlocks for three heroes, a fourth row past the list, a name that is not the
    // scene's, an Archer skin list too short and one too long, and worn indices out of range.
    Start(R"({"Cards":[{"Card":"Zeus","IsOpened":true},{"IsOpened":true},{},{"IsOpened":true}],)"
          R"("AllSkins":[{"PlayerType":0,"Index":7,"Locked":[true,true]},)"
          R"({"PlayerType":1,"Index":-2,"Locked":[true,true,true,true]}]})");
    ASSERT_EQ(cards->Cards.size(), 3u);
    EXPECT_EQ(cards->Cards[0].Card, "Archer") << "each position keeps the scene's card";
    EXPECT_TRUE(cards->Cards[1].IsOpened);
    EXPECT_FALSE(cards->Cards[2].IsOpened) << "a stored row past the list is dropped";
    const rw::AllSkins* archer = skins->Find(ObjectType::Archer);
    ASSERT_NE(archer, nullptr);
    // The two stored flags stay and the third comes from the scene's list, so {true, true} becomes
    // {true, true, false}. The worn index 7 is then pulled back to the last skin, 2.
    EXPECT_EQ(archer->Locked, (std::vector<bool>{true, true, false})) << "padded with the new player's flags";
    EXPECT_EQ(archer->Index, 2);
    // Four stored flags are cut to the Bomber's single skin, and the stored index -2 comes back as
    // 0.
    EXPECT_EQ(skins->Find(ObjectType::Bomber)->Locked.size(), 1u);
    EXPECT_EQ(skins->GetAllSkin(ObjectType::Bomber), 0);
    EXPECT_EQ(skins->GetAllSkin(ObjectType::Zeus), 0) << "no record: the default skin";
}

TEST_F(HeroCollectionTest, EarnedHeroAndSkinSurviveARestart) {
    Start("");
    EventManager::InvokeEvent(EventTypes::EarnCharacter, rw::PoolTypeArgs(ObjectType::Tank));
    EventManager::InvokeEvent(EventTypes::EarnSkin, rw::IntTypeArgs(2, ObjectType::Archer));
    EventManager::InvokeEvent(EventTypes::SelectedSkin, rw::IntTypeArgs(2, ObjectType::Archer));
    // The text is taken right after the events with no saving step between, so each change must
    // already be in the record.
    std::string stored = save->ToText();
    Reboot();
    Start(stored);
    EXPECT_TRUE(cards->IsOpened(ObjectType::Tank));
    // The Bomber was not earned, so this catches a restore that opens more than the stored heroes.
    EXPECT_FALSE(cards->IsOpened(ObjectType::Bomber));
    EXPECT_EQ(skins->GetAllSkin(ObjectType::Archer), 2);
    EXPECT_TRUE(skins->Find(ObjectType::Archer)->Locked[2]);
}

TEST_F(HeroCollectionTest, SkinIndicesOutsideTheHerosListChangeNothing) {
    Start("");
    // The Archer's valid indices are 0 to 2: -1 lies just below them, 3 is the first one past the
    // end and 40 is far outside.
    for (int index : {-1, 3, 40}) {
        EventManager::InvokeEvent(EventTypes::EarnSkin, rw::IntTypeArgs(index, ObjectType::Archer));
        EventManager::InvokeEvent(EventTypes::SelectedSkin, rw::IntTypeArgs(index, ObjectType::Archer));
    }
    EXPECT_EQ(skins->Find(ObjectType::Archer)->Locked, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(skins->GetAllSkin(ObjectType::Archer), 0);
}

TEST_F(HeroCollectionTest, ModelWearsTheChosenSkinAlone) {
    Start(R"({"AllSkins":[{"PlayerType":0,"Index":1,"Locked":[true,true,false]}]})");
    engine::SceneObject& model = world->CreateObject("Archer");
    auto& raw = model.AddComponent<rw::RawCharacterController>();
    for (int i = 0; i < 3; ++i)
        raw.Skins.push_back({{world->CreateObject("Costume" + std::to_string(i), &model)}, false});
    // This comes after the costumes are listed and the managers are up, because it puts on the
    // saved skin, here index 1.
    raw.Initialize();
    EXPECT_EQ(raw.WornCostume(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(raw.Skins[i].Skin[0]->ActiveSelf(), i == 1) << i;
    raw.ChangeCostume(9);
    EXPECT_EQ(raw.WornCostume(), 0) << "a skin the model lacks shows the default";
}

} // namespace
