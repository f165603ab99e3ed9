// The battle tutorial's step machine. One routine walks the steps in order; a step with a timed
// part sets Wait and hands the timing to a second routine, which ends the step with LevelUp.
#include "interface/tutorial/TutorialManager.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/PlayerController.h"
#include "core/events/EventManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/flow/Loader.h"
#include "core/save/SaveManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"
#include "interface/tutorial/TutorialCharacterPanel.h"
#include "interface/tutorial/TutorialSquad.h"
#include "interface/tutorial/TutorialStartPanelView.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace rw {

namespace {
// KillEnemy compares the bar with 1 through this margin, so float rounding in the slider's value
// cannot hide a full bar.
constexpr float kFullBarTolerance = 0.000001f; // relative
constexpr float kFirstEnemyDelay = 1.0f;       // seconds
constexpr float kStopHintSeconds = 2.0f;
constexpr float kFirstKillDelay = 0.2f;
constexpr float kLevelHintSeconds = 3.0f;
constexpr float kNearCheckSeconds = 0.2f;
constexpr float kMeleeHintSeconds = 3.0f;
constexpr float kThirdPickCheckSeconds = 0.5f;
constexpr float kFightHintDelay = 0.5f;
constexpr float kClearHintSeconds = 2.0f;
constexpr float kJumpPrepareSeconds = 0.5f;
constexpr int kLastEnemy = 12;

SaveManager* Save() {
    GameServicesManager* services = GameServicesManager::Instance.Get();
    return services ? services->SaveManager.Get() : nullptr;
}

// With no services or no save manager the tutorial counts as not done, so the steps still play.
bool TutorialDone() {
    SaveManager* save = Save();
    return save && save->TutorialCount > 0;
}
} // namespace

void TutorialManager::Start() {
    StartRoutine("Tutorial", TutorialRoutine());
}

engine::Routine TutorialManager::TutorialRoutine() {
    firstTime = true;
    if (LevelText) LevelText->SetText("1");
    while (true) {
        if (TutorialDone()) {
            Loader::LoadScene(SceneTypes::LOAD);
            co_return;
        }
        // While a timed part holds Wait, no step runs; LevelUp clears the flag, and the next pass
        // takes the new step.
        if (!Wait) {
            // The step table covers levels 0 to 17. At 18 the portal jump takes over and this
            // routine ends, so the jump starts once.
            if (TutorialLevel >= kLastStep) {
                JumpPortal();
                co_return;
            }
            engine::Routine step = HandleStep();
            // The step is awaited to its end, so a delay inside it also holds this loop and the
            // step cannot start twice.
            co_await step;
        }
        co_await engine::NextFrame();
    }
}

// The steps in the order the tutorial takes them: entry n is the step at TutorialLevel n.
const std::array<TutorialManager::Step, TutorialManager::kLastStep> TutorialManager::kSteps{
    &TutorialManager::SetUpFirstHero,     &TutorialManager::AwaitFirstMove,      &TutorialManager::AwaitFirstEnemyNear,
    &TutorialManager::AwaitFirstKill,     &TutorialManager::PlaceSecondEnemies,  &TutorialManager::AwaitFirstLevelUp,
    &TutorialManager::AwaitFirstMushroom, &TutorialManager::PlaceThirdEnemies,   &TutorialManager::AwaitMeleeEnemyNear,
    &TutorialManager::AwaitSecondLevelUp, &TutorialManager::AwaitSecondMushroom, &TutorialManager::PlaceFourthEnemies,
    &TutorialManager::AwaitThirdLevelUp,  &TutorialManager::AwaitThirdMushroom,  &TutorialManager::PlaceLastEnemy,
    &TutorialManager::ShowFightHint,      &TutorialManager::AwaitLastEnemyDown,  &TutorialManager::PrepareJump};

// One pass of the step the tutorial stands at; a step that waits keeps the routine with it.
engine::Routine TutorialManager::HandleStep() {
    if (TutorialLevel < 0 || TutorialLevel >= kLastStep) co_return;
    engine::Routine step = (this->*kSteps[static_cast<size_t>(TutorialLevel)])();
    co_await step;
}

engine::Routine TutorialManager::SetUpFirstHero() {
    ArcherMovement();
    co_return;
}

engine::Routine TutorialManager::AwaitFirstMove() {
    // Distance is measured from the world origin, not from where the circle stood when the step
    // began.
    if (Squad && Squad->circle && glm::length(Squad->circle->Position()) > kMoveStartDistance) {
        // Without this flag the next frame would run the step again and start a second delay. The
        // level is still 1 when the delay ends, so AfterDelay places the first enemy.
        Wait = true;
        StartRoutine("Timed", AfterDelay(kFirstEnemyDelay));
    }
    co_return;
}

engine::Routine TutorialManager::AwaitFirstEnemyNear() {
    if (CircleNear(0)) {
        // Pause makes the squad drop its joystick handlers, so the circle stands still until
        // LevelUp raises Resume.
        EventManager::InvokeEvent(EventTypes::Pause);
        Wait = true;
        ShowHint("Stop moving to attack");
        StartRoutine("Timed", StopMovingHint());
    }
    co_return;
}

engine::Routine TutorialManager::AwaitFirstKill() {
    // KillEnemy is what fills the bar, so a value above zero means the first kill has been
    // counted.
    if (!Slider || Slider->Value() <= 0.0f) co_return;
    co_await engine::Wait(kFirstKillDelay);
    Wait = true;
    ShowHint("Gain enough experience and level up");
    StartRoutine("Timed", AfterDelay(kLevelHintSeconds));
}

engine::Routine TutorialManager::PlaceSecondEnemies() {
    CreateSecondEnemy();
    co_return;
}

engine::Routine TutorialManager::AwaitFirstLevelUp() {
    // Level rises in KillEnemy. Enemy 0 and enemies 1 to 3 give the four kills, 4 x 0.25, that
    // fill the first bar.
    if (Level == 1) SelectCharacterPanel();
    co_return;
}

engine::Routine TutorialManager::AwaitFirstMushroom() {
    AwaitMushroom(1, "Select mushroom to join your squad");
    co_return;
}

engine::Routine TutorialManager::PlaceThirdEnemies() {
    CreateThirdEnemy();
    co_return;
}

// Tested every 0.2 s, in index order, until one of the four comes close.
engine::Routine TutorialManager::AwaitMeleeEnemyNear() {
    triggered = false;
    while (!triggered) {
        for (int index = 4; index <= 7 && !triggered; ++index)
            triggered = CircleNear(index);
        // A hit skips this delay, so the pause follows at once; a miss retests all four after it.
        if (!triggered) co_await engine::Wait(kNearCheckSeconds);
    }
    EventManager::InvokeEvent(EventTypes::Pause);
    Wait = true;
    ShowHint("Melee characters will move towards enemies");
    StartRoutine("Timed", AfterDelay(kMeleeHintSeconds));
}

engine::Routine TutorialManager::AwaitSecondLevelUp() {
    if (Level == 2) SelectCharacterPanel();
    co_return;
}

engine::Routine TutorialManager::AwaitSecondMushroom() {
    AwaitMushroom(2, "Select another mushroom");
    co_return;
}

engine::Routine TutorialManager::PlaceFourthEnemies() {
    CreateFourthEnemy();
    co_return;
}

engine::Routine TutorialManager::AwaitThirdLevelUp() {
    if (Level == 3) {
        SelectCharacterPanel();
        // Has to come after SelectCharacterPanel, which ends by raising Pause.
        EventManager::InvokeEvent(EventTypes::Resume); // the third pick is taken with the battle running
    }
    co_return;
}

// The battle runs on, so the button is made live again at each test until the merge.
engine::Routine TutorialManager::AwaitThirdMushroom() {
    if (CharacterPanelView && CharacterPanelView->Button) CharacterPanelView->Button->interactable = true;
    ShowHint("Select a third mushroom to merge them");
    co_await engine::Wait(kThirdPickCheckSeconds);
    if (mushroomCount == 3) LevelUp("");
}

engine::Routine TutorialManager::PlaceLastEnemy() {
    CreateEnemyMetod(kLastEnemy);
    // Steps on without LevelUp, so no Resume is raised and the hint line keeps its text.
    ++TutorialLevel;
    co_return;
}

engine::Routine TutorialManager::ShowFightHint() {
    co_await engine::Wait(kFightHintDelay);
    ShowHint("Fight off the enemy");
    ++TutorialLevel;
}

engine::Routine TutorialManager::AwaitLastEnemyDown() {
    // This step runs again on each pass until the enemy falls; the flag lets the two-second wait
    // and the clearing of the hint happen on the first pass only.
    if (firstTime) {
        co_await engine::Wait(kClearHintSeconds);
        firstTime = false;
        ShowHint("");
    }
    if (!EnemyAlive(kLastEnemy)) ++TutorialLevel;
}

// The first hero and the merged mushroom leave the squad to jump into the portal.
engine::Routine TutorialManager::PrepareJump() {
    Wait = true;
    // Done while both jumpers are still in Players, because ResetMaterials walks that list and the
    // next two calls take them out.
    if (tutorialSquad) tutorialSquad->ResetMaterials();
    // Each call removes the front member, so the second call gets the next one. After the merge
    // those are the first hero and the third mushroom.
    p1 = TakeFirstJumper();
    p2 = TakeFirstJumper();
    StartRoutine("Timed", AfterDelay(kJumpPrepareSeconds));
    co_return;
}

void TutorialManager::AwaitMushroom(int count, const std::string& hint) {
    ShowHint(hint);
    // The count is the total over all picks, not those of this step: the first mushroom step waits
    // for 1, the second for 2.
    if (mushroomCount == count) LevelUp("");
}

engine::Routine TutorialManager::AfterDelay(float seconds) {
    co_await engine::Wait(seconds);
    // CreateFirstEnemy calls LevelUp itself, so calling it here as well would skip a step.
    if (TutorialLevel == 1) {
        CreateFirstEnemy();
    } else {
        LevelUp("");
    }
}

// The player has to lift the finger: only then do the heroes stand still and attack.
engine::Routine TutorialManager::StopMovingHint() {
    co_await engine::Wait(kStopHintSeconds);
    const auto& input = engine::World::Current().Get<engine::Input>();
    // Polled only after the two seconds, so the hint stays at least that long; a finger already
    // lifted ends the step at once.
    while (input.PointerHeld()) {
        co_await engine::NextFrame();
    }
    LevelUp("");
}

void TutorialManager::ShowHint(const std::string& text) {
    if (Text) Text->SetText(text);
}

// Ends a step: it lets the main routine run again, replaces the hint and raises Resume even when
// nothing was paused. Listeners therefore have to cope with repeated Resume events, as
// TutorialSquad does by unregistering first.
void TutorialManager::LevelUp(const std::string& text) {
    Wait = false;
    ShowHint(text);
    EventManager::InvokeEvent(EventTypes::Resume);
    ++TutorialLevel;
}

void TutorialManager::ArcherMovement() {
    if (Squad && !Squad->Players.empty() && Squad->Players[0]) Squad->Players[0]->Initialize(0);
    // The Resume raised in here is also what first connects an enabled squad to the joystick.
    LevelUp("Hold to move");
}

void TutorialManager::CreateEnemyMetod(int index) {
    // A missing registry or an index outside the list places nothing, and the calling step still
    // moves on.
    if (!Enemy || index < 0 || static_cast<size_t>(index) >= Enemy->enemies.size()) return;
    EnemyController* enemy = Enemy->enemies[static_cast<size_t>(index)].Get();
    if (!enemy) return;
    enemy->Owner().SetActive(true);
    enemy->Owner().SetParent(nullptr, true);
    enemy->Initialize(0);
}

void TutorialManager::CreateFirstEnemy() {
    CreateEnemyMetod(0);
    LevelUp("");
}

void TutorialManager::CreateSecondEnemy() {
    for (int index = 1; index <= 3; ++index)
        CreateEnemyMetod(index);
    LevelUp("");
}

void TutorialManager::CreateThirdEnemy() {
    for (int index = 4; index <= 7; ++index)
        CreateEnemyMetod(index);
    LevelUp("");
}

void TutorialManager::CreateFourthEnemy() {
    for (int index = 8; index <= 11; ++index)
        CreateEnemyMetod(index);
    LevelUp("");
}

void TutorialManager::CreateLastEnemy() {
    CreateEnemyMetod(kLastEnemy);
}

void TutorialManager::SelectCharacterPanel() {
    // LevelUp raises Resume, so Pause must follow it; the other way round the battle would run on
    // behind the popup. The level already stands at the step that awaits the pick when the panel
    // opens.
    LevelUp("");
    EventManager::InvokeEvent(EventTypes::Pause);
    if (CharacterPanelView) CharacterPanelView->OpenPanel();
}

// One pick per opening of the popup: a second tap during the closing animation, or a tap on a
// button made live again after the merge, picks nothing.
void TutorialManager::CreateMushroom() {
    int openings = CharacterPanelView ? CharacterPanelView->Openings() : 0;
    // After one opening the first tap takes the count from 0 to 1, and a second tap finds 1 >= 1
    // and returns. Without a panel openings is 0, so no pick is possible.
    if (mushroomCount >= static_cast<int>(Mushrooms.size()) || mushroomCount >= openings) return;
    PlayerController* mushroom = Mushrooms[static_cast<size_t>(mushroomCount)].Get();
    // Counted even if the slot is empty, so the step waiting for this total cannot hang.
    ++mushroomCount;
    if (mushroom) {
        mushroom->Owner().SetActive(true);
        if (Squad) Squad->Players.emplace_back(mushroom);
        mushroom->Initialize(0);
    }
    // The third pick merges: mushrooms 0 and 1 leave the squad and are hidden, while the third
    // stays beside the first hero.
    if (mushroomCount == static_cast<int>(Mushrooms.size()) && Squad) {
        for (size_t merged = 0; merged < 2; ++merged) {
            PlayerController* gone = Mushrooms[merged].Get();
            if (!gone) continue;
            std::erase_if(Squad->Players, [&](const auto& member) { return member.Get() == gone; });
            gone->Owner().SetActive(false);
        }
    }
    if (CharacterPanelView) CharacterPanelView->Close();
}

void TutorialManager::KillEnemy() {
    if (!Slider) return;
    Slider->SetValue(Slider->Value() + kKillExperience);
    // Read back from the slider, so the test uses the value it really holds. From an empty bar the
    // fourth kill gives 1.0: the bar returns to 0, Level goes from 0 to 1 and the label shows 2.
    float v = Slider->Value();
    if (std::abs(1.0f - v) < kFullBarTolerance * std::max(std::abs(v), 1.0f)) {
        Slider->SetValue(0.0f);
        ++Level;
        if (LevelText) LevelText->SetText(std::to_string(Level + 1));
    }
}

engine::SceneObject* TutorialManager::TakeFirstJumper() {
    if (!Squad || Squad->Players.empty()) return nullptr;
    PlayerController* hero = Squad->Players.front().Get();
    // The entry goes even when its hero is gone, so a second call always looks at the next member.
    Squad->Players.erase(Squad->Players.begin());
    if (!hero) return nullptr;
    engine::SceneObject& body = hero->Owner();
    // With the agent off and the controller destroyed, the jump tween alone moves the body. Only
    // the component is destroyed; the scene object is returned for the jump.
    if (auto* agent = body.GetComponent<engine::NavAgent>()) agent->SetEnabled(false);
    engine::World::Current().Destroy(*hero);
    return &body;
}

void TutorialManager::JumpPortal() {
    ShowHint("Well done");
    Wait = true;
    if (Portal) Portal->SetActive(true);
    if (Circle) Circle->SetActive(false);
    if (Squad) engine::World::Current().Destroy(*Squad);
    // Without a portal the heroes land at the world origin.
    glm::vec3 landing{0.0f};
    if (Portal) {
        // Set to zero first so that the tween grows the portal from nothing; growth and jump both
        // last two seconds.
        Portal->SetLocalScale(glm::vec3(0.0f));
        engine::Tweens::Scale(*Portal, 1.0f, kPortalGrowSeconds);
        // A portal centre at height 3 gives a landing height of -5.
        landing = Portal->Position() + glm::vec3(0.0f, -kPortalSink, 0.0f);
    }
    if (p1) engine::Tweens::Jump(*p1, landing, kJumpHeight, 1, kJumpSeconds);
    // The callback runs two seconds later, when this component may be gone, so it holds a
    // reference it can test first.
    engine::Ref<TutorialManager> self(this);
    // The second jumper's landing ends the tutorial; without one it ends at once, even if the
    // first is still in the air.
    if (p2) {
        engine::Tweens::Jump(*p2, landing, kJumpHeight, 1, kJumpSeconds).OnComplete([self] {
            if (self) self->FinishTutorial();
        });
    } else {
        FinishTutorial();
    }
}

// Saved before the bar starts, so quitting during the bar never replays the battle tutorial.
void TutorialManager::FinishTutorial() {
    if (SaveManager* save = Save()) {
        // The value 1 makes TutorialDone true and is the exact count TutorialMenu needs to start
        // its own part.
        save->TutorialCount = 1;
        save->Save();
    }
    if (StartPanelView) StartPanelView->Initialize();
    ShowHint("");
}

bool TutorialManager::CircleNear(int enemyIndex) const {
    // Anything missing counts as not near, so the waiting steps keep waiting.
    if (!Squad || !Squad->circle || !Enemy || static_cast<size_t>(enemyIndex) >= Enemy->enemies.size()) return false;
    EnemyController* enemy = Enemy->enemies[static_cast<size_t>(enemyIndex)].Get();
    return enemy && glm::distance(Squad->circle->Position(), enemy->Owner().Position()) < kNearRadius;
}

bool TutorialManager::EnemyAlive(int enemyIndex) const {
    // A missing enemy counts as fallen, so the last fight cannot block the tutorial.
    if (!Enemy || static_cast<size_t>(enemyIndex) >= Enemy->enemies.size()) return false;
    EnemyController* enemy = Enemy->enemies[static_cast<size_t>(enemyIndex)].Get();
    return enemy && enemy->IsAlive();
}

} // namespace rw
