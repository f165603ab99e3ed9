// The battle tutorial's step machine: nineteen steps that call in the staged heroes and enemies,
// show the hint line and the experience bar, and end with the jump into the exit portal.
#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

#include <array>
#include <string>

namespace rw {

class EnemyManager;
class PlayerController;
class TutorialCharacterPanel;
class TutorialSquad;
class TutorialStartPanelView;

class TutorialManager : public engine::Component {
    RW_COMPONENT(TutorialManager)
public:
    static constexpr int kLastStep = 18;
    static constexpr float kKillExperience = 0.25f; // of the bar; four kills make a level-up
    static constexpr float kNearRadius = 7.0f;      // world units from the circle
    static constexpr float kMoveStartDistance = 1.0f;
    static constexpr float kPortalGrowSeconds = 2.0f;
    static constexpr float kJumpHeight = 10.0f;
    static constexpr float kJumpSeconds = 2.0f;
    static constexpr float kPortalSink = 8.0f; // the heroes land this far below the portal's centre

    int TutorialLevel = 0;
    bool Wait = false;
    engine::Ref<engine::ui::Label> Text;
    engine::Ref<engine::ui::Slider> Slider;
    engine::Ref<engine::ui::Label> LevelText;
    int Level = 0;
    int ClampValue = 0;
    engine::Ref<TutorialSquad> Squad;
    engine::Ref<EnemyManager> Enemy;
    engine::Ref<TutorialCharacterPanel> CharacterPanelView;
    std::array<engine::Ref<PlayerController>, 3> Mushrooms;
    int mushroomCount = 0;
    engine::Ref<engine::SceneObject> Portal;
    engine::Ref<engine::SceneObject> Circle;
    engine::Ref<TutorialStartPanelView> StartPanelView;
    engine::Ref<TutorialSquad> tutorialSquad;
    engine::Ref<engine::SceneObject> p1;
    engine::Ref<engine::SceneObject> p2;

    void Start() override;

    void LevelUp(const std::string& text);
    void ArcherMovement();
    void CreateEnemyMetod(int index);
    void CreateFirstEnemy();
    void CreateSecondEnemy();
    void CreateThirdEnemy();
    void CreateFourthEnemy();
    void CreateLastEnemy();
    void SelectCharacterPanel();
    void CreateMushroom();
    void KillEnemy();
    void JumpPortal();

private:
    bool firstTime = true;
    bool triggered = false;

    engine::Routine TutorialRoutine();
    engine::Routine HandleStep();
    // The steps, one pass each, in their order.
    engine::Routine SetUpFirstHero();
    engine::Routine AwaitFirstMove();
    engine::Routine AwaitFirstEnemyNear();
    engine::Routine AwaitFirstKill();
    engine::Routine PlaceSecondEnemies();
    engine::Routine AwaitFirstLevelUp();
    engine::Routine AwaitFirstMushroom();
    engine::Routine PlaceThirdEnemies();
    engine::Routine AwaitMeleeEnemyNear();
    engine::Routine AwaitSecondLevelUp();
    engine::Routine AwaitSecondMushroom();
    engine::Routine PlaceFourthEnemies();
    engine::Routine AwaitThirdLevelUp();
    engine::Routine AwaitThirdMushroom();
    engine::Routine PlaceLastEnemy();
    engine::Routine ShowFightHint();
    engine::Routine AwaitLastEnemyDown();
    engine::Routine PrepareJump();
    using Step = engine::Routine (TutorialManager::*)();
    static const std::array<Step, kLastStep> kSteps;
    // A mushroom pick: its hint on every pass, and on to the next step once `count` mushrooms are in.
    void AwaitMushroom(int count, const std::string& hint);
    engine::Routine AfterDelay(float seconds);
    engine::Routine StopMovingHint();
    void ShowHint(const std::string& text);
    bool CircleNear(int enemyIndex) const;
    bool EnemyAlive(int enemyIndex) const;
    engine::SceneObject* TakeFirstJumper();
    void FinishTutorial();
};

} // namespace rw
