// The battle tutorial played through by a stand-in player, and the faults a player could hit on
// the way: double taps on the pick, a hero near death, enemies that are not in play.
#include "../../characters/CharacterFixture.h"
#include "core/events/Vector2Args.h"
#include "core/input/InternetController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "interface/tutorial/TutorialCharacterPanel.h"
#include "interface/tutorial/TutorialManager.h"
#include "interface/tutorial/TutorialSquad.h"
#include "interface/tutorial/TutorialStartPanelView.h"

#include <glm/geometric.hpp>

namespace {

using rw::ObjectType;

// Assembles a small tutorial by hand and plays it frame by frame. A stage hook turns the joystick
// field into an input event each frame; PlayFrame decides the pick, the stick and the blow and
// then steps the world, and PlayUntil repeats that until a condition holds or time runs out. The
// tutorial's root starts inactive, so a case can either run the whole course through StartTutorial
// or call the manager, panel, squad or bar directly.
constexpr int kStagedEnemies = 13;
constexpr float kPlayerReach = 5.0f; // the stand-in player stops this close to an enemy

// Lets a case cut and restore the connection between frames.
struct SwitchedReachability final : engine::Reachability {
    bool online = true;
    bool IsOnline() const override { return online; }
};

struct TutorialFixture : chartest::CharacterFixture {
    rw::TutorialManager* tutorial = nullptr;
    rw::TutorialSquad* tutorialSquad = nullptr;
    rw::TutorialCharacterPanel* panel = nullptr;
    rw::TutorialStartPanelView* bar = nullptr;
    engine::ui::Slider* experience = nullptr;
    engine::ui::Label* hint = nullptr;
    engine::ui::Label* levelText = nullptr;
    engine::SceneObject* circle = nullptr;
    engine::SceneObject* portal = nullptr;
    glm::vec2 joystick{0.0f};
    int inputHook = -1;

    void SetUp() override {
        CharacterFixture::SetUp();
        // Both scenes are empty; they exist so that a scene change has a target whose name the
        // cases can check.
        world->RegisterScene("GAME", [](engine::Scene&) {});
        world->RegisterScene("LOAD", [](engine::Scene&) {});
        // Zero means the tutorial is still to be played. A finished run stores 1, and a start with
        // 1 goes to LOAD instead.
        save->TutorialCount = 0;
        game->isGameStart = false;
        BuildTutorial();
        // What the input manager raises each frame from the stick.
        inputHook = world->AddStageHook(engine::FrameStage::Input, [this](const engine::FrameTime&) {
            // A resting stick is reported too, as NoInput, so exactly one of the two events is
            // raised in each frame.
            if (joystick != glm::vec2(0.0f))
                rw::EventManager::InvokeEvent(rw::EventTypes::OnInputHold, rw::Vector2Args(joystick));
            else
                rw::EventManager::InvokeEvent(rw::EventTypes::NoInput, rw::Vector2Args(0.0f, 0.0f));
        });
    }
    void TearDown() override {
        // The hook captures this fixture, so it is removed before the base class tears down.
        world->RemoveStageHook(inputHook);
        CharacterFixture::TearDown();
    }

    // Spawns an object and switches it off at once: it exists and has a place, but NearestInPlay
    // skips it until the tutorial activates it.
    engine::SceneObject& Staged(ObjectType kind, glm::vec3 at) {
        engine::SceneObject* object = pool->SpawnFromPool(kind, at, glm::vec3(0.0f));
        object->SetActive(false);
        return *object;
    }

    void BuildTutorial() {
        engine::SceneObject& root = world->CreateObject("Tutorial");
        // Stays inactive while the links below are filled in; StartTutorial switches it on once
        // they are complete.
        root.SetActive(false);
        tutorial = &root.AddComponent<rw::TutorialManager>();
        tutorial->ClampValue = 20;
        circle = &world->CreateObject("TutorialCircle");
        tutorialSquad = &circle->AddComponent<rw::TutorialSquad>();
        tutorialSquad->TutorialManager = tutorial;
        tutorialSquad->circle = circle;
        for (int slot = 0; slot < 3; ++slot) {
            auto& stop = world->CreateObject("Slot", circle);
            // The three slots lie side by side behind the circle, at x -1, 0 and 1.
            stop.SetLocalPosition({static_cast<float>(slot) - 1.0f, 0.0f, -1.0f});
            tutorialSquad->stopPositions.emplace_back(&stop);
        }
        // Only this mushroom starts active and in the squad. Those in tutorial->Mushrooms stay
        // switched off, waiting for the picks.
        engine::SceneObject& first = Staged(ObjectType::Mushroom, {0, 0, -1});
        first.SetActive(true);
        tutorialSquad->Players.emplace_back(first.GetComponent<rw::PlayerController>());
        for (size_t i = 0; i < tutorial->Mushrooms.size(); ++i)
            tutorial->Mushrooms[i] = Staged(ObjectType::Mushroom, {1, 0, -1}).GetComponent<rw::PlayerController>();
        for (int i = 0; i < kStagedEnemies; ++i) {
            // Spreads the enemies over four rows and three columns: number 5 gets z 12 + 3 * 1 =
            // 15 and x 2 * 2 - 2 = 2. Even the nearest row, at 12, is beyond kPlayerReach, so the
            // player has to walk.
            float z = 12.0f + 3.0f * static_cast<float>(i % 4);
            auto& enemy = Staged(ObjectType::Dog, {static_cast<float>(i % 3) * 2.0f - 2.0f, 0.0f, z});
            registry->enemies.emplace_back(enemy.GetComponent<rw::EnemyController>());
        }
        engine::SceneObject& ui = world->CreateObject("TutorialUi");
        hint = &world->CreateObject("Hint", &ui).AddComponent<engine::ui::Label>();
        levelText = &world->CreateObject("Level", &ui).AddComponent<engine::ui::Label>();
        experience = &world->CreateObject("Experience", &ui).AddComponent<engine::ui::Slider>();
        engine::SceneObject& popup = world->CreateObject("Pick", &ui);
        popup.AddComponent<engine::ui::RectTransform>();
        popup.AddComponent<engine::ui::Image>();
        world->CreateObject("Body", &popup).AddComponent<engine::ui::RectTransform>();
        panel = &popup.AddComponent<rw::TutorialCharacterPanel>();
        panel->TutorialManager = tutorial;
        panel->Button = world->CreateObject("PickButton", &popup).AddComponent<engine::ui::Button>();
        panel->Settings.push_back({nullptr, "Mushroom"});
        // With the mushroom first, the list holds seven entries. Each opening uses up two decoys,
        // so six are just enough for three openings.
        for (int decoy = 0; decoy < 6; ++decoy)
            panel->Settings.push_back({nullptr, "Decoy"});
        popup.SetActive(false);
        bar = &world->CreateObject("Bar", &ui).AddComponent<rw::TutorialStartPanelView>();
        bar->loadingSlider = world->CreateObject("Loading", &ui).AddComponent<engine::ui::Slider>();
        bar->loadingSpeed = 200.0f;
        portal = &world->CreateObject("Portal");
        portal->SetPosition({0, 8, 25});
        portal->SetActive(false);
        tutorial->Text = hint;
        tutorial->LevelText = levelText;
        tutorial->Slider = experience;
        // The manager has two fields for the squad, and both get the same component.
        tutorial->Squad = tutorialSquad;
        tutorial->tutorialSquad = tutorialSquad;
        tutorial->Enemy = registry;
        tutorial->CharacterPanelView = panel;
        tutorial->Portal = portal;
        tutorial->Circle = circle;
        tutorial->StartPanelView = bar;
    }

    void StartTutorial() { tutorial->Owner().SetActive(true); }

    // A player by touch: picks whenever the popup can be tapped, walks toward the nearest enemy in
    // play and stands still near it; the heroes' blows are played by felling what stands close.
    void PlayFrame() {
        // Both conditions matter: during the closing animation the popup is still active but its
        // button no longer takes taps.
        if (panel->Owner().ActiveSelf() && panel->Button->interactable) panel->SelectMushroom();
        rw::EnemyController* target = NearestInPlay();
        if (!target) {
            // With no enemy in play the player walks forward in the first steps, up to level 1,
            // and stands still in later ones.
            joystick = tutorial->TutorialLevel <= 1 ? glm::vec2(0.0f, 1.0f) : glm::vec2(0.0f);
        } else {
            glm::vec3 to = target->Owner().Position() - circle->Position();
            float distance = glm::length(glm::vec2(to.x, to.z));
            // Height is ignored, as the stick moves only over the ground. The vector is normalized
            // only when longer than 5, so a zero length never gets there.
            joystick = distance > kPlayerReach ? glm::normalize(glm::vec2(to.x, to.z)) : glm::vec2(0.0f);
            // An enemy within reach that has not finished spawning is left alone; the player waits
            // beside it.
            if (distance <= kPlayerReach && target->isSpawned)
                target->ReceiveDamage(1000.0f, rw::AttackType::Default, 0.0f, 0, false);
        }
        // The step comes last so that the input hook sends the stick chosen in this same frame.
        world->Step(chartest::kFrame);
    }

    rw::EnemyController* NearestInPlay() const {
        rw::EnemyController* best = nullptr;
        for (auto& entry : registry->enemies) {
            rw::EnemyController* enemy = entry.Get();
            // A felled enemy may still be active, so being alive is tested separately from being
            // in play.
            if (!enemy || !enemy->Owner().ActiveInHierarchy() || !enemy->IsAlive()) continue;
            if (!best || glm::distance(enemy->Owner().Position(), circle->Position()) <
                             glm::distance(best->Owner().Position(), circle->Position()))
                best = enemy;
        }
        return best;
    }

    bool PlayUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // test after the loop catches one met by the very last frame. The limit counts game time,
        // not real time.
        for (float t = 0.0f; t < seconds; t += chartest::kFrame) {
            if (done()) return true;
            PlayFrame();
        }
        return done();
    }
};

TEST_F(TutorialFixture, APlayerByTouchGoesThroughEveryStepToTheGameScene) {
    engine::SceneObject* merged = &tutorial->Mushrooms[2]->Owner();
    StartTutorial();
    // Each wait builds on the step before it, so a failed one ends the case.
    ASSERT_TRUE(PlayUntil([&] { return tutorial->TutorialLevel >= 2; }, 5.0f));
    EXPECT_TRUE(registry->enemies[0]->Owner().ActiveSelf());
    ASSERT_TRUE(PlayUntil([&] { return hint->text == "Stop moving to attack"; }, 10.0f));
    ASSERT_TRUE(PlayUntil([&] { return tutorial->mushroomCount == 1; }, 20.0f));
    EXPECT_EQ(tutorial->Level, 1);
    // The text shows Level plus one: level 1 reads "2".
    EXPECT_EQ(levelText->text, "2");
    ASSERT_TRUE(PlayUntil([&] { return tutorial->mushroomCount == 3; }, 60.0f));
    ASSERT_TRUE(PlayUntil([&] { return tutorial->TutorialLevel >= 16; }, 5.0f));
    ASSERT_TRUE(PlayUntil([&] { return tutorial->Wait && hint->text == "Well done"; }, 20.0f));
    EXPECT_EQ(tutorial->Level, 3);
    // The squad component is gone from the circle by now, so tutorialSquad must not be used after
    // this point.
    EXPECT_FALSE(circle->GetComponent<rw::TutorialSquad>());
    ASSERT_TRUE(tutorial->p1 && tutorial->p2);
    EXPECT_EQ(tutorial->p2.Get(), merged); // the third mushroom stands for the merged hero
    // The finished tutorial is noted in the record before the wait for the game scene begins.
    ASSERT_TRUE(PlayUntil([&] { return save->TutorialCount == 1; }, 5.0f));
    ASSERT_TRUE(PlayUntil([&] { return world->ActiveScene()->Name() == "GAME"; }, 5.0f));
}

TEST_F(TutorialFixture, ADoneTutorialReturnsToTheBootSceneAtOnce) {
    save->TutorialCount = 1;
    StartTutorial();
    for (int frame = 0; frame < 3; ++frame)
        world->Step(chartest::kFrame);
    EXPECT_EQ(world->ActiveScene()->Name(), "LOAD");
}

TEST_F(TutorialFixture, FourKillsFillTheBarAndAFifthStartsItAgain) {
    // Each kill adds a quarter. The fourth fills the bar, which raises the level and empties it,
    // so the fifth shows 0.25 again.
    for (int kill = 0; kill < 4; ++kill)
        tutorial->KillEnemy();
    EXPECT_FLOAT_EQ(experience->Value(), 0.0f);
    EXPECT_EQ(tutorial->Level, 1);
    EXPECT_EQ(levelText->text, "2");
    tutorial->KillEnemy();
    EXPECT_FLOAT_EQ(experience->Value(), 0.25f);
}

TEST_F(TutorialFixture, EachOpeningTakesOnePickAndTheThirdMerges) {
    panel->OpenPanel();
    panel->SelectMushroom();
    panel->SelectMushroom(); // a second tap during the closing animation
    EXPECT_EQ(tutorial->mushroomCount, 1);
    EXPECT_FALSE(panel->Button->interactable);
    panel->OpenPanel();
    panel->SelectMushroom();
    panel->OpenPanel();
    panel->SelectMushroom();
    // Forcing the button on shows that a fourth pick is refused by something other than the
    // button's state: the count stays at 3.
    panel->Button->interactable = true; // the third pick's step keeps the button live
    panel->SelectMushroom();
    EXPECT_EQ(tutorial->mushroomCount, 3);
    // The first hero and the third mushroom remain, the latter standing for the merged hero, while
    // the two picked earlier are hidden.
    ASSERT_EQ(tutorialSquad->Players.size(), 2u);
    EXPECT_EQ(tutorialSquad->Players[1].Get(), tutorial->Mushrooms[2].Get());
    EXPECT_FALSE(tutorial->Mushrooms[0]->Owner().ActiveSelf());
    EXPECT_FALSE(tutorial->Mushrooms[1]->Owner().ActiveSelf());
    // Seven entries less two for each of three openings leaves one.
    EXPECT_EQ(panel->Settings.size(), 1u); // three openings drew all six decoys
}

TEST_F(TutorialFixture, TheEnemyListHoldsOnlyNearEnemiesInPlay) {
    // Puts only enemy 0 into play; enemy 1 stays switched off, so its closeness alone must not get
    // it listed.
    tutorial->CreateEnemyMetod(0);
    rw::EnemyController& placed = *registry->enemies[0];
    rw::EnemyController& staged = *registry->enemies[1];
    placed.Owner().SetPosition({0, 0, 3});
    staged.Owner().SetPosition({1, 0, 3}); // near but never placed
    tutorialSquad->CheckList();
    ASSERT_EQ(tutorialSquad->enemies.size(), 1u);
    EXPECT_EQ(tutorialSquad->enemies[0].Get(), &placed.Owner());
    placed.Owner().SetPosition({0, 0, 3}); // felled where it stands
    // The object stays active and near, so only its lack of health can take it off the list.
    placed.health = 0.0f;
    tutorialSquad->CheckList();
    EXPECT_TRUE(tutorialSquad->enemies.empty());
}

TEST_F(TutorialFixture, ATutorialHeroCannotFall) {
    rw::PlayerController& hero = *tutorialSquad->Players[0];
    hero.Initialize(0);
    hero.ReceiveDamage(100000.0f, rw::AttackType::Default, 0.0f, 0, false);
    EXPECT_TRUE(hero.IsAlive());
    // However large the blow, a tutorial hero keeps 1 health.
    EXPECT_FLOAT_EQ(hero.GetHealth(), 1.0f);
}

TEST_F(TutorialFixture, TheLoadingBarHoldsWhileOfflineAndShowsThePercentFirst) {
    SwitchedReachability network;
    // The host keeps a pointer to this local object, so it has to be cleared before the case ends.
    host.reachability = &network;
    world->CreateObject("Internet").AddComponent<rw::InternetController>();
    network.online = false;
    bar->Initialize();
    for (int frame = 0; frame < 30; ++frame)
        world->Step(chartest::kFrame);
    // Thirty frames offline must not move the bar, while three online ones are enough to.
    EXPECT_FLOAT_EQ(bar->loadingSlider->Value(), 0.0f);
    network.online = true;
    for (int frame = 0; frame < 3; ++frame)
        world->Step(chartest::kFrame);
    EXPECT_GT(bar->loadingSlider->Value(), 0.0f);

    // Instance is static and would outlast this case's world, still pointing at its controller.
    rw::InternetController::Instance = nullptr;
    host.reachability = nullptr;
}

} // namespace
